#pragma once

#include <cstdint>
#include <string>

#include "core/Object.h"

namespace rpg {

// One topic of the side panel's topic list: its list line, its text, and whether the
// player has opened it (an unread topic blinks a mark in the list).
class SidePanelRecord : public Object {
public:
    SidePanelRecord() = default;
    SidePanelRecord(std::string title, std::string body, int16_t topicId, bool isRead)
        : title(std::move(title)), body(std::move(body)), topicId(topicId), isRead(isRead) {}

    std::string title;
    std::string body;
    // Its decimal text is the topic's key in the local store.
    int16_t topicId = 0;
    bool isRead = false;

    // Opening the topic: it is read from now on, also in later runs (the store keeps 1
    // under the decimal text of its id).
    void markRead();
    // Whether a topic of this id was opened in any run.
    static bool storedAsRead(int16_t topicId);
};

}  // namespace rpg
