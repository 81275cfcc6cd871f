#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {

class ImageSource;
using ImageSourcePtr = std::shared_ptr<ImageSource>;

// One server image set, by its identifier and version, and the two lists of them: the one
// the server last sent and the one kept in the store.
class ImageSource final : public Object {
public:
    // The store key of the kept list: a 16-bit count, then per entry the identifier as a
    // text and the version as one signed byte.
    static constexpr const char* STORE_KEY = "imageSources";

    ImageSource(std::string id, int32_t version);

    std::string ID;
    int32_t version;

    static ObjectVector<ImageSourcePtr> serverList;
    static ObjectVector<ImageSourcePtr> storedList;

    // Reads the kept list into storedList (a damaged record keeps what was read before the
    // damage) and asks the server for image sources.
    static void loadStoredList();
    // Keeps serverList in the store.
    static void saveList();

    static void resetStatics();
};

}  // namespace rpg
