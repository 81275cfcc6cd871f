#pragma once

#include <cstdint>
#include <vector>

#include "net/Fwd.h"

namespace rpg::test {

// One request the client sent, as the request service handed it to the wire.
struct WireRequest {
    int8_t command;
    ByteArray body;
    bool operator==(const WireRequest&) const = default;
};

// Records every request sent from `record()` on (through the request service's observer).
class SentRequests {
public:
    void record();
    std::vector<int8_t> commands() const;

    std::vector<WireRequest> sent;
};

// A 20 x 10 tile map of 24 px tiles (480 x 240 px) whose row 5 is ground, so the ground's
// top is at y 120; map id 1.
void layFlatGroundMap();

// Replaces the body-part table with the packaged placeholder outfits, as the demo server's
// data pack sends them: parts 3s, 3s + 1 and 3s + 2 are outfit s's head, body and legs.
void usePlaceholderBodyParts();

}  // namespace rpg::test
