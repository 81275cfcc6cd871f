/*
 * Prefixes the name with the value Main::res has at the time of the call.
 */
#include "app/ResourceLoader.h"

#include "store/DataReader.h"
#include "app/Main.h"

namespace rpg {

std::unique_ptr<DataReader> ResourceLoader::open(const std::string& name) { return DataReader::open(Main::res + name); }

}  // namespace rpg
