// What a hostile server sends must never exhaust the client: pictures that decode to
// gigabytes, lines to players placed anywhere, texts that take seconds to wrap, and a time
// scale that stops the world. The whole client runs on the headless host; memory is read
// from the allocator (peak resident size for the engine's own allocations), the pace is
// counted in ticks on the virtual clock.

#include <gtest/gtest.h>

#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "DispatchTestSupport.h"
#include "assist/AssistController.h"
#include "assist/AssistTexts.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageCache.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "platform/RecordingRenderer.h"
#include "platform/Png.h"
#include "ui/MessageDialog.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" size_t __sanitizer_get_current_allocated_bytes();
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*, size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace rpg {
namespace {

using test::received;

// Bytes the client holds now: the sanitizer's own count, else the heap's.
int64_t allocatedBytes() {
#if defined(__SANITIZE_ADDRESS__)
    return int64_t(__sanitizer_get_current_allocated_bytes());
#else
    return int64_t(mallinfo2().uordblks);
#endif
}

// The largest resident size the process has had, in bytes.
int64_t peakResidentBytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return int64_t(usage.ru_maxrss) * 1024;
}

// The largest single allocation while it is watched (the sanitizer's hooks see every one).
std::atomic<size_t> largestAllocation{0};
std::atomic<bool> watching{false};
void noteAllocation(const volatile void*, size_t size) {
    if (!watching) return;
    size_t seen = largestAllocation.load();
    while (size > seen && !largestAllocation.compare_exchange_weak(seen, size)) {
    }
}
void noteFree(const volatile void*) {}

class HostileServerTest : public test::DispatchTest {
protected:
    // Message -67: the id, the picture's byte count, the bytes.
    static MessagePtr smallImage(int32_t id, const std::vector<uint8_t>& png) {
        ByteArray body;
        for (const int32_t v : {id, int32_t(png.size())}) {
            for (int shift = 24; shift >= 0; shift -= 8) body.push_back(int8_t(uint32_t(v) >> shift));
        }
        body.insert(body.end(), png.begin(), png.end());
        return received(-67, std::move(body));
    }
};

// A 65 KB PNG asked for 4096 x 4096 pixels (64 MB), and twenty of them took the client from
// 35 MB to 1.37 GB. A picture past the small-image bound is not decoded, and a flood of
// pictures that each fit keeps the cache within its memory bound.
TEST_F(HostileServerTest, SmallImagesFromTheServerStayWithinTheirBounds) {
    const std::vector<uint8_t> huge = platform::encodePng(platform::PixelBuffer(4096, 4096));
    ASSERT_LT(huge.size(), 200000u);
    const int64_t before = allocatedBytes();
    for (int32_t id = 0; id < 20; ++id) handle(smallImage(5000 + id, huge));
    for (int32_t id = 0; id < 20; ++id) {
        const SmallPtr small = SmallImageStore::images.get(5000 + id);
        ASSERT_NE(small, nullptr);
        EXPECT_LE(int64_t(small->smallImage->width()) * small->smallImage->height(),
                  SmallImageCache::maxPicturePixels());
    }
    EXPECT_LT(allocatedBytes() - before, int64_t(64) << 20) << "twenty refused pictures";

    // Pictures just under the bound, far more than the cache holds, in distinct ids.
    const int64_t side = 700 * CanvasGraphics::zoom;
    ASSERT_LE(side * side, SmallImageCache::maxPicturePixels());
    const std::vector<uint8_t> large = platform::encodePng(platform::PixelBuffer(int(side), int(side)));
    const int64_t picture = side * side * 4;
    const int count = int(3 * SmallImageCache::MAX_MEMORY_BYTES / picture) + 1;
    const int64_t start = allocatedBytes();
    int64_t peak = 0;
    for (int32_t id = 0; id < count; ++id) {
        handle(smallImage(9000 + id, large));
        peak = std::max(peak, allocatedBytes() - start);
    }
    EXPECT_LE(SmallImageCache::memoryBytes(), SmallImageCache::MAX_MEMORY_BYTES);
    // The cache's bound, the engine's textures beside the decoded pixels, and one picture
    // on its way in.
    const int64_t bound = 2 * SmallImageCache::MAX_MEMORY_BYTES + 4 * picture;
    EXPECT_LT(peak, bound) << count << " pictures of " << picture << " bytes";
    std::cout << "[ hostile ] " << count << " small images of " << picture / 1024 << " KB: peak "
              << peak / (1024 * 1024) << " MB over the start, bound " << bound / (1024 * 1024) << " MB\n";
    // The latest stay, the oldest went first; what went is loaded again when drawn.
    EXPECT_NE(SmallImageStore::images.get(9000 + count - 1), nullptr);
    EXPECT_EQ(SmallImageStore::images.get(9000), nullptr);
    EXPECT_LE(SmallImageCache::storedBytes(), SmallImageCache::MAX_STORED_BYTES);
}

// The stored pictures are bounded too: a server that sends more only replaces the oldest.
TEST_F(HostileServerTest, StoredPicturesStayWithinTheirBound) {
    std::vector<uint8_t> noise(size_t(SmallImageCache::MAX_STORED_FILE_BYTES));
    uint32_t state = 1;
    for (auto& b : noise) b = uint8_t((state = state * 1664525u + 1013904223u) >> 24);
    const int count = int(SmallImageCache::MAX_STORED_BYTES / SmallImageCache::MAX_STORED_FILE_BYTES) + 4;
    for (int32_t id = 0; id < count; ++id) handle(smallImage(id, noise));
    int64_t onDisk = 0;
    for (const auto& entry : std::filesystem::directory_iterator(LocalStore::getDataPath())) {
        if (entry.path().filename().string().find(SmallImageStore::CACHE_KEY_SEPARATOR) != std::string::npos) {
            onDisk += int64_t(entry.file_size());
        }
    }
    EXPECT_LE(onDisk, SmallImageCache::MAX_STORED_BYTES);
    EXPECT_TRUE(LocalStore::exists(SmallImageStore::cacheKey(count - 1)));
    EXPECT_FALSE(LocalStore::exists(SmallImageStore::cacheKey(0)));
    // One picture past the file bound is not stored at all.
    noise.push_back(0);
    handle(smallImage(4444, noise));
    EXPECT_FALSE(LocalStore::exists(SmallImageStore::cacheKey(4444)));
}

// The nearby list draws a line to every nearby player at the position the server gives: a
// line to a point far off made the engine allocate 1.3 GB in one call.
TEST_F(HostileServerTest, LinesToPointsFarOffCostNoMemory) {
    CanvasGraphics g;
#if defined(__SANITIZE_ADDRESS__)
    static const bool hooked = __sanitizer_install_malloc_and_free_hooks(&noteAllocation, &noteFree) != 0;
    ASSERT_TRUE(hooked);
#endif
    const int64_t before = peakResidentBytes();
    largestAllocation = 0;
    watching = true;
    g.beginFrame();
    for (const int32_t far : {30000, 1000000, 2000000000}) {
        g.drawLine(10, 10, far, far / 2);
        g.drawLine(-far, 10, 10, far);
        g.drawLine(-far, -far / 3, far, far);
    }
    client->host().renderer().endFrame();
    watching = false;
    const int64_t growth = peakResidentBytes() - before;
    std::cout << "[ hostile ] lines to far points: largest allocation " << largestAllocation / 1024
              << " KB, peak resident growth " << growth / (1024 * 1024) << " MB\n";
    EXPECT_LT(growth, int64_t(64) << 20);
#if defined(__SANITIZE_ADDRESS__)
    // The screen itself is 1024 x 600 x 4 bytes: nothing drawn may ask for more than that.
    EXPECT_LE(largestAllocation.load(), size_t(1024 * 600 * 4));
#endif
}

// 32 KB of zero-width characters in one refusal text took seconds a message to wrap, and a
// server sending one every few seconds kept the window from closing. Counted in code points
// measured: a few times the text's length, not its square.
TEST_F(HostileServerTest, ALongTextThatNeverBreaksWrapsInAboutLinearWork) {
    platform::RecordingRenderer recording;
    CanvasGraphics::setRenderer(&recording);
    const int32_t zoom = CanvasGraphics::zoom;
    CanvasGraphics::zoom = 2;
    recording.setFontMetrics(0, 12);  // every character zero-width
    GameFont::createFonts();
    std::string text;
    for (int i = 0; i < 32 * 1024 / 3; ++i) text += "\xE2\x80\x8B";  // U+200B
    const size_t codePoints = 32 * 1024 / 3;
    MessageDialog dialog;
    dialog.setText(text);
    EXPECT_EQ(dialog.lines.size(), 1u);
    EXPECT_LE(recording.measuredCodePoints(), 8 * codePoints);
    CanvasGraphics::zoom = zoom;
    CanvasGraphics::setRenderer(&client->host().renderer());
    GameFont::createFonts();
}

// A time scale of 0 stopped the clock, the monsters and the keys for good (R no longer
// opened the chat line to undo it) and the client sent nothing more. Typed in the chat it
// is refused like a bad number; a huge one is capped; the ticks keep their pace.
TEST_F(HostileServerTest, NoTimeScaleStopsTheTicks) {
    platform::Host& host = client->host();
    for (const std::string line : {"/timescale 0", "/timescale -5"}) {
        EXPECT_TRUE(AssistController::Chat(line));
        EXPECT_EQ(host.timeScale(), 1.0f) << line;
    }
    const int64_t before = host.ticksRun();
    for (int i = 0; i < 50; ++i) client->tick();
    EXPECT_EQ(host.ticksRun() - before, 50) << "a tick a step at the scale in force";

    EXPECT_TRUE(AssistController::Chat("/timescale 2000000000"));
    EXPECT_EQ(host.timeScale(), platform::Host::MAX_TIME_SCALE);
    const int64_t fast = host.ticksRun();
    for (int i = 0; i < 10; ++i) client->frameWithoutTick();
    client->tick(10);
    EXPECT_LE(host.ticksRun() - fast, 10 * int64_t(platform::Host::MAX_TIME_SCALE));
    EXPECT_GT(host.ticksRun() - fast, 10);
}

}  // namespace
}  // namespace rpg
