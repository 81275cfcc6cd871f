#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "dispatch/MessageFamilies.h"
#include "fx/SmallImageStore.h"
#include "model/AnimatedImageSet.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"

namespace rpg {

namespace {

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
    AnimatedImageSet::setCache.put(std::to_string(id), set);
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

// Image sets, effect icons and record lists.
// TODO(panel-lists): the handlers of 50 and 65; until then each is logged as not handled
// and changes nothing.
const MessageRow rows[] = {
    {-63, Stage::Main, &readImageSet, "Image set definition: id, frame ids; stored in the image-set table"},
    {-62, Stage::Main, &readImageSetFrames, "Frame ids of a known image set; ids >= 1 queued as small-image ids"},
    {50, Stage::Main, &MessageTable::notHandled, "Side-panel record list: id, two texts, stored flag from LocalStore"},
    {65, Stage::Main, &MessageTable::notHandled, "Timed effect icon: kind, text, seconds (add, update or remove)"},
};

}  // namespace

MessageRowSpan imageSetMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
