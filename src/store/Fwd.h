/*
 * Forward-declares the store classes, so headers can name them without their full definitions.
 */
#pragma once

namespace rpg {

class DataReader;
class DataWriter;
class FormatUtil;
class LocalStore;
class SecretStore;
class SystemUtil;

}  // namespace rpg
