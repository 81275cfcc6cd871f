/*
 * Keeps each value as one file whose name is derived from the key. The integer and text forms are
 * thin encodings over writeBytes and readBytes, which do the file work, and both readers turn a
 * missing or unusable value into a plain result instead of a fault. A write that fails is logged
 * and its caller is not told.
 */
#include "app/LocalStore.h"

#include <system_error>

#include "app/Main.h"
#include "net/Log.h"
#include "platform/Files.h"

namespace rpg {

namespace fs = std::filesystem;

fs::path LocalStore::getDataPath() { return platform::Files::dataDir() / "store"; }

// Escapes a byte outside the plain set as % and two hex digits: "a b" becomes "a%20b". The % is
// itself escaped, as "%25", so two keys cannot meet in one name. The empty key gets a lone "%",
// which no other key can give, as there two digits follow each %. A leading dot is escaped too, so
// ".." becomes "%2E." and never names the parent folder.
std::string LocalStore::fileNameOf(const std::string& key) {
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    if (key.empty()) return "%";
    for (size_t i = 0; i < key.size(); ++i) {
        // Unsigned, so that a byte above 127 gives a shift result of 8 to 15 and not a negative
        // index into hex.
        unsigned char c = static_cast<unsigned char>(key[i]);
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                     c == '-' || (c == '.' && i > 0);
        if (plain) {
            out.push_back(char(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

void LocalStore::writeBytes(const std::string& key, const ByteArray& bytes) {
    std::error_code ec;
    // The error code is dropped here; a folder that could not be made shows up as a failed write
    // below.
    fs::create_directories(getDataPath(), ec);
    const fs::path path = getDataPath() / fileNameOf(key);
    platform::Bytes raw(bytes.begin(), bytes.end());
    if (!platform::Files::writeFileAtomic(path, raw)) {
        Log::info("store write failed: " + fileNameOf(key));
        return;
    }
    Main::onFileWritten(path.string());
}

std::optional<ByteArray> LocalStore::readBytes(const std::string& key) {
    const fs::path path = getDataPath() / fileNameOf(key);
    std::error_code ec;
    // A missing file is an ordinary answer and is not logged, unlike a file that exists but cannot
    // be read.
    if (!fs::exists(path, ec)) return std::nullopt;
    auto raw = platform::Files::readFile(path);
    if (!raw) {
        Log::info("store read failed: " + fileNameOf(key));
        return std::nullopt;
    }
    return ByteArray(raw->begin(), raw->end());
}

// Values outside -128 to 127 wrap: 300 is stored as 44 and 200 reads back as -56. A stored -1
// looks the same as a missing key.
void LocalStore::writeInt(const std::string& key, int32_t value) { writeBytes(key, ByteArray{int8_t(uint8_t(value))}); }

int32_t LocalStore::readInt(const std::string& key) {
    auto bytes = readBytes(key);
    // An empty file is never written by writeInt; it reads as missing.
    if (!bytes || bytes->empty()) return -1;
    return (*bytes)[0];
}

void LocalStore::writeString(const std::string& key, const std::string& text) {
    if (text.size() > 0xFFFF) {
        Log::info("store text too long for its length field: " + fileNameOf(key));
        return;
    }
    ByteArray bytes;
    bytes.reserve(text.size() + 2);
    // High byte first: a text of 300 bytes starts with 1 and 44, since 1 * 256 + 44 = 300.
    bytes.push_back(int8_t(uint8_t(text.size() >> 8)));
    bytes.push_back(int8_t(uint8_t(text.size())));
    for (char c : text) bytes.push_back(int8_t(c));
    writeBytes(key, bytes);
}

OptText LocalStore::readString(const std::string& key) {
    auto bytes = readBytes(key);
    if (!bytes) return std::nullopt;
    if (bytes->size() < 2) return std::nullopt;
    // The count is read back signed, as the codec reads texts.
    const int16_t count = int16_t(uint16_t(uint8_t((*bytes)[0])) << 8 | uint8_t((*bytes)[1]));
    // The count must fit in the bytes after the two-byte header; bytes beyond it are ignored.
    if (count < 0 || size_t(count) > bytes->size() - 2) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(bytes->data() + 2), size_t(count));
}

void LocalStore::deleteKey(const std::string& key) {
    std::error_code ec;
    fs::remove(getDataPath() / fileNameOf(key), ec);
}

void LocalStore::deleteAll() {
    Log::error("store cleared");
    std::error_code ec;
    fs::directory_iterator it(getDataPath(), ec);
    if (ec) return;
    for (const auto& entry : it) {
        // Each removal has its own error code, so one file that stays does not end the loop.
        std::error_code removeError;
        fs::remove(entry.path(), removeError);
    }
}

}  // namespace rpg
