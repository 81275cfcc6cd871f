/*
 * Defines the static picture-request hook, which starts empty, and hands its clearing function to
 * a StaticReset object.
 */
#include "gfx/GfxHooks.h"

#include "core/StaticReset.h"

namespace rpg {

std::function<void(const std::string&)> GfxHooks::requestPicture;

namespace {
StaticReset gfxHooksReset(StartupRank::Graphics, &GfxHooks::resetStatics);
}  // namespace

void GfxHooks::resetStatics() { requestPicture = nullptr; }

}  // namespace rpg
