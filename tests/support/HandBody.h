#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "store/LocalStore.h"

namespace rpg::test {

// A message body written out by hand, byte by byte, so tests of what the client writes do
// not lean on the client's own writer: bytes, big-endian numbers and texts.
class HandBody {
public:
    HandBody& b(int v) {
        bytes.push_back(int8_t(v));
        return *this;
    }
    HandBody& s16(int v) { return b(v >> 8).b(v); }
    HandBody& i32(int32_t v) { return b(v >> 24).b(v >> 16).b(v >> 8).b(v); }
    HandBody& utf(const std::string& text) {
        s16(int(text.size()));
        for (char c : text) b(c);
        return *this;
    }
    // The same bytes unsigned, as the wire and the protocol peer see them.
    std::vector<uint8_t> wire() const { return std::vector<uint8_t>(bytes.begin(), bytes.end()); }

    ByteArray bytes;
};

}  // namespace rpg::test
