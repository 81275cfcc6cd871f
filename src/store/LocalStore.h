#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/Fwd.h"
#include "core/Object.h"

namespace rpg {

// What the stores have to tell the player about their own files.
enum class StoreNotice { TextKeptAside, TextUnreadable, SecretKeyUnreadable, SecretKeyReplaced };

// The client's key-value store: one file a key directly in the store folder, the file's
// bytes being the value, with no header and no index. Stores written by one build are read
// by the next, so the layout never changes:
// - bytes: the bytes as they are;
// - a one-byte integer: the value's low 8 bits, read back signed (-1 when the key is
//   missing, so a stored -1 or 255 reads like a missing key);
// - a text: its UTF-8 byte count as 16 bits big-endian, then the bytes.
// Keys become file names through an escape that leaves ordinary keys as they are and maps
// anything else injectively, so no key (one from the server included) can pick a path.
// Writes go to a temporary file renamed over the old one: a write that fails or is cut off
// leaves the old value. No operation throws. A write or read that fails is always logged
// (the file name and the reason, never the value); the callers a player asked decide
// what the player is told.
class LocalStore {
public:
    // The longest text the text form reads back: its length is written as 16 bits but read
    // signed, so a text of 32,768 bytes or more would be written and then never read again.
    static constexpr size_t MAX_TEXT_BYTES = 32767;
    // Between a key and the number of a copy kept aside.
    static constexpr const char* KEPT_ASIDE_SEPARATOR = ".kept-";
    // How many copies of one key's unreadable values are kept; past it the next is refused.
    static constexpr int32_t MAX_KEPT_ASIDE = 20;

    // Between the store folder and a key's file name.
    static constexpr const char* PATH_SEPARATOR = "/";
    // The address of the last server connected to: host, separator, port.
    static constexpr const char* LAST_SERVER_KEY = "lastServer";

    // True when the bytes were stored (a failure is logged and keeps the old value). The
    // store folder is mode 0700 and every file in it 0600.
    static bool writeBytes(const std::string& key, const ByteArray& bytes);
    static std::optional<ByteArray> readBytes(const std::string& key);
    static void writeInt(const std::string& key, int32_t value);
    static int32_t readInt(const std::string& key);
    // False when the text was not stored: longer than MAX_TEXT_BYTES, or the write failed.
    static bool writeString(const std::string& key, const std::string& text);
    static OptText readString(const std::string& key);
    static void writeLastServer(const std::string& address);
    static void deleteKey(const std::string& key);
    // Whether the key has a file, readable or not.
    static bool exists(const std::string& key);
    // Copies the key's file to a new key beside it (the key, KEPT_ASIDE_SEPARATOR and the
    // first number not yet taken) and gives that key; none when the copy failed. A value
    // equal to the last copy kept is not copied again: its key is given.
    static OptText keepAside(const std::string& key);
    // readString for a text that saves rewrite (a list the player built): one that is there
    // but does not read is first kept aside (logged, and the player told once), so no later
    // save can lose it. When no copy can be made, writeString refuses that key until the
    // next start.
    static OptText readStringKeepingUnreadable(const std::string& key);
    // What the player is to be told about a stored text kept aside (once a run); empty when
    // there is nothing new. The canvas shows it.
    static std::string takeNotice();

    // Installed by the shell at start-up. noticeText gives the player's text of a notice in
    // the current language; while it is not installed a notice is empty, so nothing is
    // shown. fileWritten hears of every file the store has written; none is told while it
    // is not installed.
    static std::function<std::string(StoreNotice)> noticeText;
    static std::function<void(const std::string&)> fileWritten;
    // The text of `notice` through noticeText, empty while it is not installed.
    static std::string noticeTextOf(StoreNotice notice);

    static void resetStatics();
    static void deleteAll();

    static std::filesystem::path getDataPath();
    // Letters, digits, '_', '-' and a '.' that does not lead stay as they are; every other
    // byte becomes '%' and two upper-case hex digits; the empty key is "%".
    static std::string fileNameOf(const std::string& key);

private:
    static std::filesystem::path pathOf(const std::string& key);
};

}  // namespace rpg
