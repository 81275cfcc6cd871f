#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>

namespace rpg::test {

// Screenshots a test takes are kept as test output for a person to look at: copied into
// <build>/test-output/screenshots (or $RPG_TEST_OUTPUT/screenshots), under the file's own
// name. A copy that fails is no test failure; the test checks the picture itself.
void keepScreenshot(const std::filesystem::path& file);

// The folder keepScreenshot copies into.
std::filesystem::path screenshotFolder();

// The contrast ratio of two 0xRRGGBB colours as screens count it (1 to 21); text reads
// well from 4.5 on.
inline double contrastRatio(uint32_t a, uint32_t b) {
    const auto luminance = [](uint32_t rgb) {
        const auto channel = [](uint32_t c) {
            const double v = double(c & 0xFF) / 255.0;
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
    };
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace rpg::test
