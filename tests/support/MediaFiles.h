#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Png.h"

namespace rpg::test {

// Small media files a player could choose, made in the test.

// A mono 16-bit WAV of `samples` samples of a square wave at 22050 Hz.
inline std::vector<uint8_t> tinyWav(int samples = 2205) {
    std::vector<uint8_t> out;
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i) out.push_back(uint8_t(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        out.push_back(uint8_t(v));
        out.push_back(uint8_t(v >> 8));
    };
    auto text = [&](const char* s) { out.insert(out.end(), s, s + 4); };
    const uint32_t dataBytes = uint32_t(samples) * 2;
    text("RIFF");
    put32(36 + dataBytes);
    text("WAVE");
    text("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(22050);
    put32(22050 * 2);
    put16(2);
    put16(16);
    text("data");
    put32(dataBytes);
    for (int i = 0; i < samples; ++i) put16(uint16_t((i / 25) % 2 ? 8000 : -8000));
    return out;
}

// A PNG of w x h whose pixels come from `colour(x, y)` (0xRRGGBBAA).
template <typename Colour>
std::vector<uint8_t> tinyPng(int w, int h, Colour colour) {
    platform::PixelBuffer pixels(w, h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) pixels.set(x, y, colour(x, y));
    }
    return platform::encodePng(pixels);
}

inline void writeBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

}  // namespace rpg::test
