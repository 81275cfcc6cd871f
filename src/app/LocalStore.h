#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/Object.h"

namespace rpg {

using ByteArray = std::vector<int8_t>;

// The client's key-value store: one file a key in the store folder, the file's bytes being
// the value. Keys become file names through an escape that leaves ordinary keys as they are
// and maps anything else injectively, so no key (one from the server included) can pick a
// path. Writes go to a temporary file renamed over the old one.
// TODO(screens-store): DataReader, DataWriter, ByteArrays and the image-source list.
class LocalStore {
public:
    static void writeBytes(const std::string& key, const ByteArray& bytes);
    static std::optional<ByteArray> readBytes(const std::string& key);
    // A one-byte integer: the low 8 bits, read back signed; -1 when the key is missing.
    static void writeInt(const std::string& key, int32_t value);
    static int32_t readInt(const std::string& key);
    // A 16-bit big-endian byte count, then the UTF-8 bytes.
    static void writeString(const std::string& key, const std::string& text);
    static OptText readString(const std::string& key);
    static void deleteKey(const std::string& key);
    static void deleteAll();

    static std::filesystem::path getDataPath();
    static std::string fileNameOf(const std::string& key);
};

}  // namespace rpg
