#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {

// One notice of the own clan: a member's message, a request with a counter or an
// invitation. The clan tab shows them from its row 2 on.
// TODO(clan): the rest of the record (sender, stamp, lines, counters) and the messages that
// fill the list.
class NoticeEntry : public Object {
public:
    // The captions of the buttons at the row's right end; empty for a notice without any.
    std::vector<std::string> buttons;

    // Newest first, at most 20.
    static ObjectVector<std::shared_ptr<NoticeEntry>> notices;
    static void resetStatics();
};

using NoticeEntryPtr = std::shared_ptr<NoticeEntry>;

}  // namespace rpg
