/*
 * Keeps each value in its own file, with every key passing through fileNameOf before it becomes a
 * path. The integer and text forms are encodings laid over writeBytes and readBytes, which do the
 * file work and turn failures into false or an absent value. A text that exists but cannot be
 * decoded goes through keepAside; if no copy can be made, its key enters unkeptKeys, which
 * writeString consults before every save. Notices wait in pendingNotice until takeNotice collects
 * them.
 */
#include "store/LocalStore.h"

#include <cerrno>
#include <cstring>
#include <exception>
#include <set>
#include <system_error>
#include <utility>

#include "core/ByteArrays.h"
#include "store/DataReader.h"
#include "store/DataWriter.h"
#include "core/StaticReset.h"
#include "net/Log.h"
#include "platform/Files.h"

namespace rpg {

namespace fs = std::filesystem;

namespace {
constexpr const char* WRITE_FAILED = "store write failed: ";
constexpr const char* READ_FAILED = "store read failed: ";
constexpr const char* TEXT_READ_FAILED = "store text unreadable: ";
constexpr const char* TEXT_WRITE_FAILED = "store text not written: ";
constexpr const char* STORE_CLEARED = "store cleared";
constexpr const char* TEXT_TOO_LONG = "store text too long: ";
constexpr const char* TEXT_NOT_KEPT = "store text not written over its unkept unreadable value: ";

StaticReset localStoreReset(StartupRank::Application, &LocalStore::resetStatics);

// Unreadable texts that could not be copied aside: a save would lose them.
std::set<std::string> unkeptKeys;
std::string pendingNotice;
bool noticeGiven = false;
}  // namespace

// Also drops the two installed hooks, so they have to be installed again before notices have a
// text or writes are reported. Clearing unkeptKeys lets refused keys be written again.
void LocalStore::resetStatics() {
    unkeptKeys.clear();
    pendingNotice.clear();
    noticeText = nullptr;
    fileWritten = nullptr;
    noticeGiven = false;
}

std::function<std::string(StoreNotice)> LocalStore::noticeText;
std::function<void(const std::string&)> LocalStore::fileWritten;

std::string LocalStore::noticeTextOf(StoreNotice notice) { return noticeText ? noticeText(notice) : std::string(); }

// Hands over the text and leaves an empty one, so a notice is delivered to one caller.
std::string LocalStore::takeNotice() { return std::exchange(pendingNotice, std::string()); }

fs::path LocalStore::getDataPath() { return platform::Files::dataDir() / "store"; }

fs::path LocalStore::pathOf(const std::string& key) {
    // The escaped name holds no separator and no leading dot, so the joined path stays directly
    // inside the store folder: "../a" becomes "%2E.%2Fa".
    return fs::path(getDataPath().string() + PATH_SEPARATOR + fileNameOf(key));
}

std::string LocalStore::fileNameOf(const std::string& key) {
    static const char* const hex = "0123456789ABCDEF";
    // No escaped name is "%" alone, so the empty key cannot meet another.
    if (key.empty()) return "%";
    std::string out;
    for (size_t i = 0; i < key.size(); ++i) {
        // Unsigned, so that bytes of 128 and above give hex indexes of 0 to 15 rather than
        // negative ones.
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

bool LocalStore::writeBytes(const std::string& key, const ByteArray& bytes) {
    // Only the file name is logged: values may be secrets.
    try {
        std::error_code ec;
        platform::Files::makePrivateFolder(getDataPath(), ec);
        const fs::path path = pathOf(key);
        // Cleared first, so the reason logged below cannot be left over from an earlier call.
        errno = 0;
        if (!platform::Files::writeFileAtomic(path, ByteArrays::toUnsigned(bytes))) {
            Log::reportError(WRITE_FAILED + fileNameOf(key) + ": " + std::strerror(errno));
            return false;
        }
        if (fileWritten) fileWritten(path.string());
        return true;
    } catch (const std::exception& failure) {
        Log::reportError(WRITE_FAILED + fileNameOf(key) + ": " + failure.what());
        return false;
    }
}

std::optional<ByteArray> LocalStore::readBytes(const std::string& key) {
    try {
        const fs::path path = pathOf(key);
        std::error_code ec;
        // A missing file is an ordinary answer, so it is not logged as a failed read.
        if (!fs::exists(path, ec)) return std::nullopt;
        auto raw = platform::Files::readFile(path);
        if (!raw) {
            Log::reportError(READ_FAILED + fileNameOf(key));
            return std::nullopt;
        }
        return ByteArrays::toSigned(*raw);
    } catch (const std::exception& failure) {
        Log::reportError(READ_FAILED + fileNameOf(key) + ": " + failure.what());
        return std::nullopt;
    }
}

// 200 is stored as the byte C8 and comes back from readInt as -56. The result of writeBytes is
// dropped, so the caller does not learn of a failure.
void LocalStore::writeInt(const std::string& key, int32_t value) { writeBytes(key, ByteArray{int8_t(uint8_t(value))}); }

int32_t LocalStore::readInt(const std::string& key) {
    auto bytes = readBytes(key);
    // An empty file is never written by writeInt; it reads as missing.
    if (!bytes || bytes->empty()) return -1;
    return (*bytes)[0];
}

bool LocalStore::writeString(const std::string& key, const std::string& text) {
    if (text.size() > MAX_TEXT_BYTES) {
        // Written, it could never be read back: the old value stays instead.
        Log::reportError(TEXT_TOO_LONG + fileNameOf(key) + ": " + std::to_string(text.size()) + " bytes");
        return false;
    }
    // The file still holds the sole copy of an unreadable text; writing here would destroy it.
    if (unkeptKeys.count(key) != 0) {
        Log::reportError(TEXT_NOT_KEPT + fileNameOf(key));
        return false;
    }
    try {
        DataWriter writer;
        writer.writeUTF(text);
        // An empty text still makes a record, two zero length bytes, so it reads back as empty and
        // not as missing.
        const bool written = writeBytes(key, writer.toByteArray().value_or(ByteArray{}));
        writer.close();
        return written;
    } catch (const std::exception& failure) {
        // Nothing was written: the old value stays.
        Log::reportError(TEXT_WRITE_FAILED + fileNameOf(key) + ": " + failure.what());
        return false;
    }
}

OptText LocalStore::readString(const std::string& key) {
    auto bytes = readBytes(key);
    if (!bytes) return std::nullopt;
    try {
        DataReader reader(std::move(*bytes));
        std::string text = reader.readUTF();
        reader.close();
        return text;
    } catch (const std::exception& failure) {
        // Shorter than its length field says, or a length of 32768 or more (read signed).
        Log::reportError(TEXT_READ_FAILED + fileNameOf(key) + ": " + failure.what());
        return std::nullopt;
    }
}

void LocalStore::writeLastServer(const std::string& address) { writeString(LAST_SERVER_KEY, address); }

void LocalStore::deleteKey(const std::string& key) {
    try {
        std::error_code ec;
        fs::remove(pathOf(key), ec);
    } catch (const std::exception&) {
        // Deleting what is not there is no failure.
    }
}

bool LocalStore::exists(const std::string& key) {
    std::error_code ec;
    return fs::exists(pathOf(key), ec);
}

OptText LocalStore::keepAside(const std::string& key) {
    // Works on the raw bytes, since the value being rescued is one that does not decode as text.
    const std::optional<ByteArray> bytes = readBytes(key);
    if (!bytes) return std::nullopt;
    OptText last;
    // Copies are numbered from 1, and the walk stops at the first free number, with last holding
    // the taken one before it. With 1 and 2 taken, a value equal to copy 2 gives that key back and
    // a different one is written as copy 3. A copy that cannot be read compares as different.
    for (int32_t n = 1; n <= MAX_KEPT_ASIDE; ++n) {
        const std::string copy = key + KEPT_ASIDE_SEPARATOR + std::to_string(n);
        if (exists(copy)) {
            last = copy;
            continue;
        }
        // The same damaged value found at every start is kept once.
        if (last && readBytes(*last) == bytes) return last;
        if (!writeBytes(copy, *bytes)) return std::nullopt;
        return copy;
    }
    // With all the numbers taken, a value equal to the last copy still counts as kept, so its key
    // stays writable.
    if (last && readBytes(*last) == bytes) return last;
    Log::reportError("store value not kept aside: " + fileNameOf(key) + " has " + std::to_string(MAX_KEPT_ASIDE) +
                     " copies");
    return std::nullopt;
}

OptText LocalStore::readStringKeepingUnreadable(const std::string& key) {
    OptText text = readString(key);
    // readString gives nothing both for a missing key and for an unreadable one; the file's
    // presence tells them apart, so a missing key causes no copy and no notice.
    if (!text && exists(key)) {
        const OptText kept = keepAside(key);
        Log::reportError("store text unreadable: " + fileNameOf(key) +
                         (kept ? " kept as " + fileNameOf(*kept) : std::string(" and not kept aside")));
        if (!kept) unkeptKeys.insert(key);
        // One message covers every text of the run: the player learns where to look once.
        if (!noticeGiven) {
            noticeGiven = true;
            pendingNotice = noticeTextOf(kept ? StoreNotice::TextKeptAside : StoreNotice::TextUnreadable);
        }
    }
    return text;
}

void LocalStore::deleteAll() {
    Log::error(STORE_CLEARED);
    try {
        std::error_code ec;
        // The error code covers opening the folder alone; a failure while stepping through it
        // throws and ends in the catch below. Each removal has its own code, so one file that
        // stays does not stop the rest.
        fs::directory_iterator it(getDataPath(), ec);
        if (ec) return;
        for (const auto& entry : it) {
            std::error_code removeError;
            fs::remove(entry.path(), removeError);
        }
    } catch (const std::exception&) {
        // A folder that cannot be listed is left as it is.
    }
}

}  // namespace rpg
