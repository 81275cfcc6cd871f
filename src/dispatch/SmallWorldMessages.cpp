#include <iterator>
#include <string>

#include "dispatch/MessageFamilies.h"
#include "model/Character.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/SidePanel.h"
#include "ui/NoticeBox.h"

namespace rpg {

namespace {

// -79: the value and the text of the character the side panel shows; nothing more without one.
void readViewedCharacter(Message& message) {
    NoticeBox::hide();
    MessageReader& reader = message.getReader();
    reader.readInt();
    const CharacterPtr viewed = SidePanel::mainPanel()->targetCharacter;
    if (!viewed) return;
    const int64_t value = reader.readLong();
    const std::string text = reader.readUTF();
    viewed->experience = value;
    viewed->viewText = text;
}

// Travel list, score bar and other small messages.
// TODO(world-extras): the handlers (the picture-and-text panel, the versus score bar, the
// keyed values and the sound switch); TODO(assist): the travel destination names. Until
// then each command is logged as not handled and changes nothing.
const MessageRow rows[] = {
    {-91, Stage::Main, &MessageTable::notHandled, "Travel destination names; MapTravel capsule hook"},
    {-88, Stage::Main, &MessageTable::notHandled, "Close dialog, back to the start menu"},
    {-85, Stage::Main, &MessageTable::notHandled, "Picture-and-text panel of the GameScreen (mode 0), GuideMascot flags (modes 1, 2)"},
    {-79, Stage::Main, &readViewedCharacter, "Value and text of the side panel's viewed character"},
    {20, Stage::Main, &MessageTable::notHandled, "Versus score bar (side 0; sub-codes 0,1,2,4,5)"},
    {24, Stage::Main, &MessageTable::notHandled, "Keyed values (sub-codes 0,2,3,4)"},
    {69, Stage::Main, &MessageTable::notHandled, "Sound switch"},
};

}  // namespace

MessageRowSpan smallWorldMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
