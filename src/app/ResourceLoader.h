#pragma once

#include <memory>
#include <string>


namespace rpg {

class DataReader;

// Opens packaged data resources as readers.
class ResourceLoader {
public:
    // A reader over the packaged resource Main::res + name; null when it cannot be opened.
    static std::unique_ptr<DataReader> open(const std::string& name);
};

}  // namespace rpg
