#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "core/Fault.h"
#include "dispatch/MessageFamilies.h"
#include "fx/SmallImageStore.h"
#include "model/AnimatedImageSet.h"
#include "model/SidePanelRecord.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/TimedEffectIcon.h"

namespace rpg {

namespace {

// ---- image sets (-63, -62) ----

constexpr const char* SET_TEXT = "image set ";
constexpr const char* FRAME_TEXT = " frame ";

// -63: an image set's definition, kept in the table by its id; a set without frames is not
// kept.
void readImageSet(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readUnsignedByte();
    const int32_t frames = r.readByte();
    Log::info(SET_TEXT + std::to_string(id));
    auto set = std::make_shared<AnimatedImageSet>(id);
    if (frames < 1) return;
    auto images = std::make_shared<std::vector<int16_t>>();
    images->reserve(size_t(frames));
    for (int32_t i = 0; i < frames; ++i) {
        images->push_back(r.readShort());
        Log::info(SET_TEXT + std::to_string(id) + FRAME_TEXT + std::to_string(images->back()));
    }
    set->images = std::move(images);
    AnimatedImageSet::keepSet(std::to_string(id), set);
}

// -62: the frames of a listed set; each real image id is queued for the small-image store.
void readImageSetFrames(Message& message) {
    MessageReader& r = message.getReader();
    const int32_t id = r.readUnsignedByte();
    const int32_t frames = r.readByte();
    if (frames < 1) return;
    const AnimatedImageSetPtr set = AnimatedImageSet::findSet(id);
    if (!set) return;
    auto images = std::make_shared<std::vector<int16_t>>();
    images->reserve(size_t(frames));
    for (int32_t i = 0; i < frames; ++i) images->push_back(r.readShort());
    set->images = images;
    for (const int16_t image : *images) {
        if (image >= 1) SmallImageStore::smallImageIdList.addElement(std::to_string(image));
    }
}

// ---- the topic list (50) and the timed text lines (65) ----

// A topic takes at least its id and two empty texts.
constexpr int32_t TOPIC_BYTES = 2 + 2 + 2;

// 50: the topics; a topic opened in any earlier run arrives read.
void readTopics(Message& message) {
    MessageReader& reader = message.getReader();
    const int32_t count = reader.readByte();
    SidePanel::topicList.removeAllElements();
    for (int32_t i = 0; i < count; ++i) {
        if (reader.available() < TOPIC_BYTES) throw Fault(FaultKind::EndOfBody, "topic list longer than its message");
        const int16_t id = reader.readShort();
        std::string title = reader.readUTF();
        std::string body = reader.readUTF();
        SidePanel::topicList.addElement(
            std::make_shared<SidePanelRecord>(std::move(title), std::move(body), id, SidePanelRecord::storedAsRead(id)));
    }
}

// 65: a timed text line added, changed, or (with 0 seconds) removed.
void readTimedTextLine(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t id = reader.readByte();
    const std::string text = reader.readUTF();
    const int16_t seconds = reader.readShort();
    if (const auto line = TimedEffectIcon::findTextLine(id)) {
        if (seconds == 0) {
            GameScreen::timedTexts.removeElement(line);
        } else {
            line->setTextLine(id, text, seconds);
        }
        return;
    }
    auto line = std::make_shared<TimedEffectIcon>();
    line->setTextLine(id, text, seconds);
    GameScreen::timedTexts.addElement(line);
}

// Image sets, effect icons and record lists.
const MessageRow rows[] = {
    {-63, Stage::Main, &readImageSet, "Image set definition: id, frame ids; stored in the image-set table"},
    {-62, Stage::Main, &readImageSetFrames, "Frame ids of a known image set; ids >= 1 queued as small-image ids"},
    {50, Stage::Main, &readTopics, "Side-panel topic list: id, title, text, read mark from LocalStore"},
    {65, Stage::Main, &readTimedTextLine, "Timed text line: id, text, seconds (add, update or remove)"},
};

}  // namespace

MessageRowSpan imageSetMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
