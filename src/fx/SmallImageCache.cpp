/*
 * Keeps the accounts of two budgets, decoded pictures in memory and picture files in the store
 * folder, and picks what goes when one is exceeded. It holds no pixels: add only names the ids its
 * caller must drop, while admitStored deletes files itself. Each side pairs a list, oldest first,
 * with a map of iterators into it, so list, map and byte total have to change together.
 */
#include "fx/SmallImageCache.h"

#include <algorithm>
#include <filesystem>
#include <list>
#include <system_error>
#include <unordered_map>

#include "store/LocalStore.h"
#include "core/StaticReset.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "net/Log.h"

namespace rpg {

namespace fs = std::filesystem;

namespace {

// `bytes` includes the entry overhead, so remove subtracts exactly what add put on the total.
struct Held {
    std::list<int32_t>::iterator place;
    int64_t bytes = 0;
};

struct Stored {
    std::string fileName;
    int64_t bytes = 0;
};

// The maps can keep list iterators because a std::list iterator stays valid while other nodes are
// added, moved or erased.
struct State {
    // Least recently used first.
    std::list<int32_t> order;
    std::unordered_map<int32_t, Held> held;
    int64_t memoryBytes = 0;

    // Oldest first; filled from the store folder at the first picture stored in a run.
    bool storedScanned = false;
    std::list<Stored> stored;
    std::unordered_map<std::string, std::list<Stored>::iterator> storedByName;
    int64_t storedBytes = 0;
};

State& state() {
    static State s;
    return s;
}

StaticReset smallImageCacheReset(StartupRank::Application, &SmallImageCache::resetStatics);

// The separator test comes first, so name[0] is read only from a name that is not empty.
bool isSmallImageFile(const std::string& name) {
    return name.find(SmallImageStore::CACHE_KEY_SEPARATOR) != std::string::npos && name[0] != '.';
}

// Runs once until the next reset; the flag is set first, so a folder that cannot be read is not
// tried again. Age is the file's last write time.
void scanStored(State& s) {
    if (s.storedScanned) return;
    s.storedScanned = true;
    std::vector<std::pair<fs::file_time_type, Stored>> found;
    std::error_code ec;
    for (fs::directory_iterator it(LocalStore::getDataPath(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (!isSmallImageFile(name)) continue;
        std::error_code entryError;
        const auto size = it->file_size(entryError);
        const auto time = it->last_write_time(entryError);
        if (!entryError) found.push_back({time, {name, int64_t(size)}});
    }
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [time, entry] : found) {
        s.storedBytes += entry.bytes;
        s.stored.push_back(std::move(entry));
        s.storedByName[s.stored.back().fileName] = std::prev(s.stored.end());
    }
}

// Drops only the record; deleting the file is left to the caller.
void forgetStored(State& s, const std::string& name) {
    const auto found = s.storedByName.find(name);
    if (found == s.storedByName.end()) return;
    s.storedBytes -= found->second->bytes;
    s.stored.erase(found->second);
    s.storedByName.erase(found);
}

}  // namespace

int64_t SmallImageCache::maxPicturePixels() {
    // A zoom below 1 counts as 1. At zoom 2 the limit is 524288 * 4 = 2097152 pixels.
    const int64_t zoom = std::max<int64_t>(1, CanvasGraphics::zoom);
    return MAX_PICTURE_LOGICAL_PIXELS * zoom * zoom;
}

std::vector<int32_t> SmallImageCache::add(int32_t id, int64_t bytes) {
    State& s = state();
    // An id added again first gives back its old cost, then joins the end as the newest.
    remove(id);
    const int64_t cost = std::max<int64_t>(0, bytes) + ENTRY_OVERHEAD_BYTES;
    s.order.push_back(id);
    s.held[id] = {std::prev(s.order.end()), cost};
    s.memoryBytes += cost;
    std::vector<int32_t> dropped;
    // The new id is in the list, so front() exists; stopping at it means a picture larger than the
    // whole budget is still kept, alone.
    while (s.memoryBytes > MAX_MEMORY_BYTES && s.order.front() != id) {
        const int32_t oldest = s.order.front();
        dropped.push_back(oldest);
        remove(oldest);
    }
    return dropped;
}

void SmallImageCache::touch(int32_t id) {
    State& s = state();
    const auto found = s.held.find(id);
    if (found == s.held.end()) return;
    // splice moves the node itself, so the iterator kept in `held` still points to it.
    s.order.splice(s.order.end(), s.order, found->second.place);
}

void SmallImageCache::remove(int32_t id) {
    State& s = state();
    const auto found = s.held.find(id);
    if (found == s.held.end()) return;
    s.memoryBytes -= found->second.bytes;
    s.order.erase(found->second.place);
    s.held.erase(found);
}

void SmallImageCache::clear() {
    State& s = state();
    s.order.clear();
    s.held.clear();
    s.memoryBytes = 0;
}

int64_t SmallImageCache::memoryBytes() { return state().memoryBytes; }

bool SmallImageCache::admitStored(const std::string& key, int64_t bytes) {
    State& s = state();
    if (bytes > MAX_STORED_FILE_BYTES) {
        Log::reportError("small image not stored: " + std::to_string(bytes) + " bytes");
        return false;
    }
    scanStored(s);
    const std::string name = LocalStore::fileNameOf(key);
    // A replaced file must count once: 5000 bytes over an old 3000 raise the total by 2000.
    forgetStored(s, name);
    while (s.storedBytes + bytes > MAX_STORED_BYTES && !s.stored.empty()) {
        const std::string oldest = s.stored.front().fileName;
        std::error_code ec;
        // A failed delete is ignored and the record dropped all the same, so the loop moves on
        // with each pass.
        fs::remove(LocalStore::getDataPath() / oldest, ec);
        forgetStored(s, oldest);
    }
    s.stored.push_back({name, bytes});
    s.storedByName[name] = std::prev(s.stored.end());
    s.storedBytes += bytes;
    return true;
}

int64_t SmallImageCache::storedBytes() {
    scanStored(state());
    return state().storedBytes;
}

// This also clears the scan flag, so the next use of the stored side reads the folder again.
void SmallImageCache::resetStatics() { state() = State(); }

}  // namespace rpg
