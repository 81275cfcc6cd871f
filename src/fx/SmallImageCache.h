#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace rpg {

// What the small images cost, and the order they go in when they cost too much: the
// pictures kept in memory (by their pixels) and the pictures kept in the store (by their
// file bytes). A server picks the ids and sends the pictures, so neither may grow with
// what it sends: past either bound the least recently used go first.
class SmallImageCache {
public:
    // The largest picture of one id, in logical pixels (times the zoom squared on the
    // screen). The largest real use is a frame strip cut from an atlas-sized picture: four
    // frames of up to 255 x 255 (a larger region is no atlas placement), 255 x 1020. Twice
    // that leaves room; a picture asking for more is not decoded (a 65 KB PNG on the wire
    // asked for 4096 x 4096, 64 MB).
    static constexpr int64_t MAX_PICTURE_LOGICAL_PIXELS = int64_t(512) * 1024;
    // The pictures held in memory at most: four of the largest at zoom 4 (32 MB each), or
    // about five hundred 64 x 64 icons at zoom 4, more than a screen ever shows at once.
    static constexpr int64_t MAX_MEMORY_BYTES = int64_t(128) << 20;
    // What an entry costs besides its pixels (the table's node, the picture's record), so
    // that a flood of distinct one-pixel pictures is bounded too.
    static constexpr int64_t ENTRY_OVERHEAD_BYTES = 256;
    // The stored picture files at most, together. The pictures of a long-played world come
    // to a few megabytes; a server that sends more only replaces the oldest.
    static constexpr int64_t MAX_STORED_BYTES = int64_t(64) << 20;
    // One stored picture at most: the largest picture above compresses far below it.
    static constexpr int64_t MAX_STORED_FILE_BYTES = int64_t(4) << 20;

    // The decoded pixels a picture may have at the current zoom.
    static int64_t maxPicturePixels();

    // The id's picture now costs `bytes`: gives the ids to drop (least recently used
    // first, never this one) so that the total stays within MAX_MEMORY_BYTES.
    static std::vector<int32_t> add(int32_t id, int64_t bytes);
    // The id's picture was drawn.
    static void touch(int32_t id);
    static void remove(int32_t id);
    static void clear();
    static int64_t memoryBytes();

    // Whether a picture of `bytes` may be stored under the key (a small-image key); makes
    // room by deleting the oldest stored pictures. False for a picture too large to keep.
    static bool admitStored(const std::string& key, int64_t bytes);
    static int64_t storedBytes();

    static void resetStatics();
};

}  // namespace rpg
