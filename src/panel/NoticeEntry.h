#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "ui/ActionListener.h"

namespace rpg {

// One notice of the own clan: a member's message, a request with a counter or an
// invitation. The clan tab shows them from its row 2 on.
class NoticeEntry : public Object, public ActionListener {
public:
    static constexpr int32_t KIND_MESSAGE = 0;
    static constexpr int32_t KIND_REQUEST = 1;
    static constexpr int32_t KIND_INVITATION = 2;
    static constexpr int32_t MAX_NOTICES = 20;
    // The server counts notice times from this second on.
    static constexpr int64_t TIME_BASE = 1'000'000'000;
    static constexpr const char* MORE_LINES_MARK = "...";
    static constexpr const char* AGE_SEPARATOR = " ";
    static constexpr const char* COUNT_OPENING = " (";
    static constexpr const char* COUNT_SEPARATOR = "/";
    static constexpr const char* COUNT_CLOSING = ")";

    // A notice with the same id replaces this one.
    int32_t noticeId = 0;
    int32_t kind = 0;
    int32_t senderId = 0;
    std::string senderName;
    // Seconds since 1970; 0 means no time, and the age is then not computed.
    int64_t sentTime = 0;
    // A message's text, wrapped to the panel.
    std::vector<std::string> messageLines;
    // Non-zero draws a message in the second font.
    int8_t altFont = 0;
    int8_t senderRole = 0;
    int32_t ageSeconds = 0;
    // A request's answers so far and answers asked for (0: not counted).
    int32_t currentCount = 0;
    int32_t requiredCount = 0;
    // The captions of the buttons at the row's right end; empty for a notice without any.
    std::vector<std::string> buttons;

    // A request whose every asked answer came.
    bool isFinishedRequest() const { return requiredCount != 0 && requiredCount == currentCount; }

    // Puts a notice into the list: in place of the one with its id (or at the front with
    // moveToFront), else at the end for position -1 and at the front otherwise; finished
    // requests met before that are dropped, and the list keeps its last 20.
    static void addNotice(const std::shared_ptr<NoticeEntry>& entry, int32_t position, bool moveToFront);
    // The seconds since the notice was sent, by the clock.
    void updateAge();
    // The text part of the notice's row, whose top-left is (x, y).
    void paintNotice(CanvasGraphics& g, int32_t x, int32_t y) const;
    // The name font style of a clan role.
    static int32_t roleFontStyle(int32_t role);

    // Notices are only shown: a command on one does nothing.
    void perform(int32_t, const ObjectPtr&) override {}

    // Newest first, at most 20. The assist's clan notice reader reads it too.
    static ObjectVector<std::shared_ptr<NoticeEntry>> notices;
    static void resetStatics();
};

using NoticeEntryPtr = std::shared_ptr<NoticeEntry>;

}  // namespace rpg
