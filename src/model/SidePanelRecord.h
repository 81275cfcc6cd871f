#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"

namespace rpg {

// A record of one of the side panel's lists: its list line, the body of its detail view,
// and whether the player has opened it (an unread record blinks in the list).
class SidePanelRecord : public Object {
public:
    SidePanelRecord() = default;
    SidePanelRecord(std::string title, std::string body, int16_t recordId, bool read)
        : title(std::move(title)), body(std::move(body)), recordId(recordId), read(read) {}

    std::string title;
    std::string body;
    int16_t recordId = 0;
    bool read = false;

    // Opening the record: it is read from now on, also in later runs (the store keeps 1
    // under the decimal text of its id).
    void markRead();
};

}  // namespace rpg
