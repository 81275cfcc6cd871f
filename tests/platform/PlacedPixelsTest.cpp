#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/SdlRenderer.h"

namespace rpg {
namespace {

using platform::PlacedPixels;

// The kept pixels start half a page from the output's first pixel in the low bits of their
// addresses, wherever the output and the kept room fall, and hold all the pixels asked for.
TEST(PlacedPixelsTest, StartHalfAPageFromTheOutputWhereverEitherFalls) {
    std::vector<uint32_t> output(8192);
    const auto address = [](const void* p) { return reinterpret_cast<uintptr_t>(p); };
    PlacedPixels kept;
    for (const size_t count : {size_t(1), size_t(7), size_t(1024 * 600), size_t(1920 * 1080)}) {
        for (const size_t skip : {0, 1, 4, 5, 8, 512, 1023, 1024, 1030}) {
            const uint32_t* const beside = output.data() + skip;
            kept.place(count, beside);
            ASSERT_NE(kept.data(), nullptr);
            EXPECT_EQ((address(kept.data()) - address(beside)) % 4096, 2048u) << count << " " << skip;
            // Every pixel asked for lies in the room (the sanitizers watch these).
            kept.data()[count - 1] = 2;
            kept.data()[0] = 1;
            EXPECT_EQ(kept.data()[count - 1], count == 1 ? 1u : 2u);
        }
    }
    kept.release();
    EXPECT_EQ(kept.data(), nullptr);
}

}  // namespace
}  // namespace rpg
