/*
 * Encrypts texts with libsodium's secretbox before LocalStore writes them, and decrypts them on
 * reading. seal and open both call loadKey, which reads the key file on first need, creates it
 * when absent, and keeps the key in memory until resetStatics. When no key can be had, writeText
 * leaves the stored value alone and readText gives nothing for a sealed one. A stored value
 * without the sealed header is read as a plain text record.
 */
#include "store/SecretStore.h"

#include <sodium.h>

#include <algorithm>
#include <exception>
#include <system_error>
#include <utility>

#include "core/ByteArrays.h"
#include "store/DataWriter.h"
#include "core/StaticReset.h"
#include "net/Log.h"
#include "platform/Files.h"

namespace rpg {

bool SecretStore::keyLoaded = false;
bool SecretStore::keyUnreadable = false;
ByteArray SecretStore::key;

namespace {
StaticReset secretStoreReset(StartupRank::Application, &SecretStore::resetStatics);

constexpr size_t HEADER_SIZE = 2;
constexpr const char* KEY_UNAVAILABLE = "secret key unavailable: ";
constexpr const char* OPEN_FAILED = "sealed value unreadable: ";

std::string pendingNotice;

bool sodiumReady() {
    // sodium_init returns 1 when the library was already set up, so only a negative result is a
    // failure. The static keeps the first answer for the whole process.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Renames the damaged key to the first free name beside it; false when it stays in place.
bool moveAside(const std::filesystem::path& path) {
    for (int32_t n = 1; n <= SecretStore::MAX_DAMAGED_KEPT; ++n) {
        const auto aside = path.parent_path() / (path.filename().string() + SecretStore::DAMAGED_SEPARATOR +
                                                 std::to_string(n));
        std::error_code ec;
        // A name that cannot be checked counts as taken, because rename may replace an existing
        // file and so destroy an earlier damaged key.
        if (std::filesystem::exists(aside, ec) || ec) continue;
        std::filesystem::rename(path, aside, ec);
        return !ec;
    }
    return false;
}
}  // namespace

void SecretStore::resetStatics() {
    // Wiped before clear(), which would leave the key's bytes in memory.
    if (!key.empty()) sodium_memzero(key.data(), key.size());
    key.clear();
    keyLoaded = false;
    keyUnreadable = false;
    pendingNotice.clear();
}

std::string SecretStore::takeNotice() { return std::exchange(pendingNotice, std::string()); }

bool SecretStore::loadKey() {
    if (keyLoaded) return true;
    // Asked again only at the next start: the player was told once.
    if (keyUnreadable) return false;
    if (!sodiumReady()) {
        Log::reportError(std::string(KEY_UNAVAILABLE) + "sodium");
        return false;
    }
    const auto path = platform::Files::dataDir() / KEY_FILE_NAME;
    std::error_code ec;
    const bool present = std::filesystem::exists(path, ec);
    // An error from exists() does not prove the file absent, so it takes this branch with no bytes
    // and ends as unreadable, not as a reason to create a new key.
    if (present || ec) {
        auto raw = present ? platform::Files::readFile(path) : std::nullopt;
        if (raw && raw->size() == crypto_secretbox_KEYBYTES) {
            key = ByteArrays::toSigned(*raw);
            sodium_memzero(raw->data(), raw->size());
            keyLoaded = true;
            return true;
        }
        // A key that cannot be read now (its mode, its owner, a passing read error) may be
        // readable at the next start: replacing it would lose every sealed value for good.
        // One that reads but has the wrong length is damaged: it is kept beside a new one.
        if (!raw || !moveAside(path)) {
            if (raw) sodium_memzero(raw->data(), raw->size());
            keyUnreadable = true;
            Log::reportError(std::string(KEY_UNAVAILABLE) + KEY_FILE_NAME +
                             " cannot be read; saved passwords are not opened or sealed until the next start");
            pendingNotice = LocalStore::noticeTextOf(StoreNotice::SecretKeyUnreadable);
            return false;
        }
        Log::reportError(std::string(KEY_UNAVAILABLE) + KEY_FILE_NAME + " was damaged; kept aside and replaced");
        pendingNotice = LocalStore::noticeTextOf(StoreNotice::SecretKeyReplaced);
    }
    platform::Bytes fresh(crypto_secretbox_KEYBYTES);
    crypto_secretbox_keygen(fresh.data());
    // The key has to be on disk before it is used: values sealed with a key held in memory alone
    // could not be opened after a restart. A failed write sets neither flag, so the next call
    // tries again.
    if (!platform::Files::writeFileAtomic(path, fresh)) {
        Log::reportError(std::string(KEY_UNAVAILABLE) + KEY_FILE_NAME + " not written");
        sodium_memzero(fresh.data(), fresh.size());
        return false;
    }
    key = ByteArrays::toSigned(fresh);
    sodium_memzero(fresh.data(), fresh.size());
    keyLoaded = true;
    return true;
}

bool SecretStore::isSealed(const ByteArray& bytes) {
    // Looks at the two header bytes alone, so a true result does not promise that the value opens.
    return bytes.size() >= HEADER_SIZE && uint8_t(bytes[0]) == SEALED_MARKER && uint8_t(bytes[1]) == SEALED_VERSION;
}

ByteArray SecretStore::seal(const std::string& text) {
    if (!loadKey()) return {};
    // Layout: header, nonce, authentication tag, then as many encrypted bytes as the text has. An
    // 8-byte text takes 2 + 24 + 16 + 8 = 50 bytes. No sealed value is empty, so an empty result
    // can stand for a missing key.
    const size_t sealedSize = HEADER_SIZE + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES + text.size();
    std::vector<unsigned char> out(sealedSize);
    out[0] = SEALED_MARKER;
    out[1] = SEALED_VERSION;
    unsigned char* nonce = out.data() + HEADER_SIZE;
    // A fresh nonce for every write: the same text never seals to the same bytes.
    randombytes_buf(nonce, crypto_secretbox_NONCEBYTES);
    crypto_secretbox_easy(nonce + crypto_secretbox_NONCEBYTES, reinterpret_cast<const unsigned char*>(text.data()),
                          text.size(), nonce, reinterpret_cast<const unsigned char*>(key.data()));
    return ByteArrays::toSigned(out);
}

OptText SecretStore::open(const ByteArray& sealed) {
    if (!isSealed(sealed)) return std::nullopt;
    const size_t minimum = HEADER_SIZE + crypto_secretbox_NONCEBYTES + crypto_secretbox_MACBYTES;
    // The size is tested first, so a cut-off value does not cause a key to be loaded or created.
    // It also keeps the subtractions below from wrapping: 50 bytes leave a box of 24 and a text of
    // 8.
    if (sealed.size() < minimum || !loadKey()) return std::nullopt;
    const auto* bytes = reinterpret_cast<const unsigned char*>(sealed.data());
    const unsigned char* nonce = bytes + HEADER_SIZE;
    const unsigned char* box = nonce + crypto_secretbox_NONCEBYTES;
    const size_t boxSize = sealed.size() - HEADER_SIZE - crypto_secretbox_NONCEBYTES;
    std::string text(boxSize - crypto_secretbox_MACBYTES, '\0');
    // Fails when the tag does not match, as with another key or changed bytes; the buffer is then
    // dropped, not returned.
    if (crypto_secretbox_open_easy(reinterpret_cast<unsigned char*>(text.data()), box, boxSize, nonce,
                                   reinterpret_cast<const unsigned char*>(key.data())) != 0) {
        return std::nullopt;
    }
    return text;
}

void SecretStore::writeText(const std::string& storeKey, const std::string& text) {
    // An empty text is stored as a plain record, so a saved value can be blanked even when no key
    // is available.
    if (text.empty()) {
        try {
            DataWriter writer;
            writer.writeUTF(text);
            LocalStore::writeBytes(storeKey, writer.toByteArray().value_or(ByteArray{}));
            writer.close();
        } catch (const std::exception&) {
            Log::info(std::string("store text not written: ") + LocalStore::fileNameOf(storeKey));
        }
        return;
    }
    ByteArray sealed = seal(text);
    // Without a key nothing is written: never the clear text in its place.
    if (sealed.empty()) return;
    LocalStore::writeBytes(storeKey, sealed);
}

OptText SecretStore::readText(const std::string& storeKey) {
    auto bytes = LocalStore::readBytes(storeKey);
    if (!bytes) return std::nullopt;
    if (!isSealed(*bytes)) return LocalStore::readString(storeKey);
    OptText text = open(*bytes);
    // The sealed file is left as it is, so it can still open later if its key becomes readable.
    if (!text) Log::info(OPEN_FAILED + LocalStore::fileNameOf(storeKey));
    return text;
}

}  // namespace rpg
