#pragma once

#include <cstdint>
#include <string>

#include "store/LocalStore.h"
#include "core/Object.h"

namespace rpg {

// The store values that are credentials (the saved password, the guest keys): sealed with a
// secret-key box under a per-user key file before they reach the store, in files of mode
// 0600. A sealed value starts with a marker byte no plain text value can start with (its
// first byte is the high byte of a length below 32768), so a value an older build wrote in
// the clear is still read, and sealed when it is next written.
class SecretStore {
public:
    // The key file in the data folder: 32 random bytes, mode 0600, made on first use.
    static constexpr const char* KEY_FILE_NAME = "secret.key";
    static constexpr uint8_t SEALED_MARKER = 0xFF;
    static constexpr uint8_t SEALED_VERSION = 1;

    // An empty text means "nothing saved" and holds no secret: it is stored as a plain text.
    static void writeText(const std::string& key, const std::string& text);
    // Absent when the key is missing or its sealed value cannot be opened (another key file,
    // damaged bytes): a value that cannot be trusted reads as none.
    static OptText readText(const std::string& key);

    // The sealed form and back, for the store and its tests.
    static ByteArray seal(const std::string& text);
    static OptText open(const ByteArray& sealed);
    static bool isSealed(const ByteArray& bytes);

    static void resetStatics();

    // What the player is to be told about the key file, once; empty when nothing.
    static std::string takeNotice();
    // Between the key file's name and the number of a damaged key kept aside.
    static constexpr const char* DAMAGED_SEPARATOR = ".damaged-";
    // How many damaged keys are kept; past it a damaged key is left in place and unused.
    static constexpr int32_t MAX_DAMAGED_KEPT = 20;

private:
    // Loads or makes the key; false when neither worked (then nothing is written). A key
    // file that is there but cannot be read is never replaced: every sealed value depends
    // on it. Without a key until the next start nothing is opened or sealed.
    static bool loadKey();
    static bool keyLoaded;
    static bool keyUnreadable;
    static ByteArray key;
};

}  // namespace rpg
