// Feeds raw bytes, as a damaged or hostile file in the data folder, to every reader of what
// the client keeps: the saved accounts (the store's text, then the JSON), the preferences
// file, the data packs and the small-image region table, the stored image-source list,
// sealed values and the key file, stored texts and one-byte integers, and the image
// decoder (a stored picture, a small image with its bound). The first byte picks the file;
// the rest is its content. Each file is read twice with a save between where a save exists:
// what could not be read must never be lost to the save.

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "app/ImageSource.h"
#include "store/LocalStore.h"
#include "store/SecretStore.h"
#include "core/StaticReset.h"
#include "data/DataPacks.h"
#include "fx/SmallImageCache.h"
#include "fx/SmallImageStore.h"
#include "gfx/Image.h"
#include "platform/Files.h"
#include "platform/Preferences.h"
#include "screens/Account.h"
#include "screens/AccountStore.h"

namespace {

namespace fs = std::filesystem;

const fs::path& folder() {
    static const fs::path path = [] {
        // In memory where there is a memory file system: every store write syncs its file.
        std::error_code shm;
        const fs::path base = fs::is_directory("/dev/shm", shm) ? fs::path("/dev/shm") : fs::temp_directory_path();
        // A run that was stopped leaves its folder: those of processes gone are removed.
        const std::string prefix = "rpg-store-fuzz-";
        for (fs::directory_iterator it(base, shm), end; !shm && it != end; it.increment(shm)) {
            const std::string name = it->path().filename().string();
            if (name.rfind(prefix, 0) != 0) continue;
            const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
            if (pid > 0 && ::kill(pid_t(pid), 0) != 0 && errno == ESRCH) {
                std::error_code ignored;
                fs::remove_all(it->path(), ignored);
            }
        }
        fs::path p = base / (prefix + std::to_string(::getpid()));
        fs::create_directories(p);
        // Nothing may reach the user's own folders.
        ::setenv("XDG_DATA_HOME", (p / "xdg-data").c_str(), 1);
        ::setenv("XDG_CONFIG_HOME", (p / "xdg-config").c_str(), 1);
        rpg::platform::FilesConfig config;
        config.dataDir = p / "data";
        config.assetsDir = p / "assets";
        fs::create_directories(*config.assetsDir);
        std::string error;
        if (!rpg::platform::Files::configure(config, error)) {
            std::fprintf(stderr, "store fuzzer: %s\n", error.c_str());
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            fs::remove_all(folder(), ignored);
        });
        return p;
    }();
    return path;
}

void clearStore() {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(rpg::LocalStore::getDataPath(), ec)) fs::remove_all(entry.path(), ec);
    fs::remove(rpg::platform::Files::configDir() / "preferences.json", ec);
}

rpg::ByteArray signedBytes(const uint8_t* data, size_t size) {
    return rpg::ByteArray(reinterpret_cast<const int8_t*>(data), reinterpret_cast<const int8_t*>(data) + size);
}

void fail(const char* what) {
    std::fprintf(stderr, "store fuzzer: %s\n", what);
    std::abort();
}

void accounts(const rpg::ByteArray& file) {
    rpg::LocalStore::writeBytes(rpg::AccountStore::ACCOUNTS_KEY, file);
    std::vector<rpg::AccountPtr> list;
    rpg::AccountStore::load(list);
    const bool unreadable = rpg::AccountStore::storedUnreadable;
    const rpg::OptText kept = rpg::LocalStore::exists(rpg::AccountStore::ACCOUNTS_KEY + std::string(".kept-1"))
                                  ? rpg::OptText("kept")
                                  : std::nullopt;
    for (const auto& account : list) account->openPassword();
    list.push_back(std::make_shared<rpg::Account>(int32_t(list.size()), "fuzz", "pw", "A,h,1,0;0;0"));
    const auto result = rpg::AccountStore::save(list);
    // Saved over what could not be read only when a copy of it is kept.
    if (result == rpg::AccountStore::SaveResult::Saved && unreadable) fail("saved over an unreadable list");
    if (result == rpg::AccountStore::SaveResult::Saved && kept &&
        rpg::LocalStore::readBytes(rpg::AccountStore::ACCOUNTS_KEY + std::string(".kept-1")) != file) {
        fail("the kept copy differs from the file");
    }
    list.clear();
    rpg::AccountStore::load(list);
}

void preferences(const uint8_t* data, size_t size) {
    rpg::platform::Files::writeFileAtomic(rpg::platform::Files::configDir() / "preferences.json",
                                          rpg::platform::Bytes(data, data + size));
    rpg::platform::Preferences::reset();
    rpg::platform::Preferences::getInt("windowMode", -1);
    rpg::platform::Preferences::getString("name");
    rpg::platform::Preferences::has("x");
    rpg::platform::Preferences::setInt("windowMode", 1);
    rpg::platform::Preferences::reset();
    rpg::platform::Preferences::getInt("windowMode", -1);
}

void dataPacks(uint8_t which, const rpg::ByteArray& file) {
    const std::string& key = rpg::DataPacks::PACK_KEYS[which % rpg::DataPacks::PACK_KEYS.size()];
    rpg::LocalStore::writeBytes(key, file);
    try {
        rpg::DataPacks::buildPacks();
        rpg::DataPacks::loadBodyParts();
        rpg::SmallImageStore::loadAtlasTable();
    } catch (const std::exception&) {
        // A loader may give up on a damaged pack; it must not crash.
    }
}

void imageSources(const rpg::ByteArray& file) {
    rpg::LocalStore::writeBytes(rpg::ImageSource::STORE_KEY, file);
    try {
        rpg::ImageSource::loadStoredList();
        rpg::ImageSource::saveList();
    } catch (const std::exception&) {
    }
}

void storedValues(const rpg::ByteArray& file) {
    rpg::LocalStore::writeBytes("fuzzValue", file);
    rpg::LocalStore::readString("fuzzValue");
    rpg::LocalStore::readInt("fuzzValue");
    rpg::SecretStore::readText("fuzzValue");
    rpg::SecretStore::open(file);
    rpg::AccountStore::openMember(std::string(file.begin(), file.end()));
    // The key file itself, damaged.
    rpg::platform::Files::writeFileAtomic(rpg::platform::Files::dataDir() / rpg::SecretStore::KEY_FILE_NAME,
                                          rpg::platform::Bytes(file.begin(), file.end()));
    rpg::SecretStore::resetStatics();
    rpg::SecretStore::writeText("fuzzSecret", "pw");
    rpg::SecretStore::readText("fuzzSecret");
}

void pictures(const rpg::ByteArray& file) {
    rpg::Image::createImage(file);
    const auto small = rpg::Image::createImage(file, rpg::SmallImageCache::maxPicturePixels());
    if (small && int64_t(small->width()) * small->height() > rpg::SmallImageCache::maxPicturePixels()) {
        fail("a small image past its bound was decoded");
    }
    rpg::LocalStore::writeBytes(rpg::SmallImageStore::cacheKey(7), file);
    rpg::SmallImageStore::receiveImage(8, file);
    if (rpg::SmallImageCache::memoryBytes() > rpg::SmallImageCache::MAX_MEMORY_BYTES) fail("picture cache past bound");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    folder();
    rpg::resetAll();
    clearStore();
    const uint8_t kind = data[0];
    const rpg::ByteArray file = signedBytes(data + 1, size - 1);
    switch (kind % 8) {
        case 0: accounts(file); break;
        case 1: preferences(data + 1, size - 1); break;
        case 2: dataPacks(kind / 8, file); break;
        case 3: imageSources(file); break;
        case 4: {
            // The stored atlas table of the small images, on its own.
            rpg::LocalStore::writeBytes(rpg::SmallImageStore::ATLAS_TABLE_KEY, file);
            rpg::SmallImageStore::loadAtlasTable();
            break;
        }
        case 5: storedValues(file); break;
        case 6: pictures(file); break;
        default: {
            // Accounts as a bare JSON text, past the store's text form.
            std::vector<rpg::AccountPtr> list;
            rpg::AccountStore::loadText(std::string(file.begin(), file.end()), list);
            break;
        }
    }
    rpg::resetAll();
    return 0;
}
