/*
 * Declares the platform classes ahead, so headers can name them without their definitions.
 */
#pragma once

#include <memory>

namespace rpg::platform {

class Clock;
class SystemClock;
class VirtualClock;
class Renderer;
class RecordingRenderer;
class SdlRenderer;
class Host;
class SdlHost;
class App;
class Files;
class Preferences;
class Device;

}  // namespace rpg::platform
