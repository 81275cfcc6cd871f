#include <iterator>

#include "dispatch/MessageFamilies.h"
#include "dispatch/WorldNoticeMessages.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// A world notice: one text for the notice bar, the boss tracker and the boss rows.
void readWorldNotice(Message& message) { GameScreen::getInstance()->addWorldNotice(message.getReader().readUTF()); }

const MessageRow rows[] = {
    {WORLD_NOTICE_MESSAGE, Stage::Main, &readWorldNotice, "World notice for the notice bar and the boss tracker"},
};

}  // namespace

MessageRowSpan worldNoticeMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
