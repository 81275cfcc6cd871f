/*
 * Reads server messages that carry map data, sprites and images, and puts the results into state
 * shared with the rest of the program, such as TileMap, GameScreen, Monster and the image stores.
 * The table at the end binds each message number to a handler, and mapDataMessages hands that
 * table out. A handler takes its fields from the message's reader in wire order, so reads can't be
 * reordered, even where a value is used late or not at all. Some handlers build a complete value
 * before publishing it, while others change shared state as they read, which decides what a fault
 * halfway leaves behind.
 */
#include <exception>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "core/Fault.h"
#include "store/FormatUtil.h"
#include "store/LocalStore.h"
#include "data/TileMap.h"
#include "dispatch/MessageFamilies.h"
#include "fx/EffectData.h"
#include "fx/ImageEffect.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/Image.h"
#include "model/MapBackgroundObject.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "gfx/ImageCache.h"
#include "net/Log.h"
#include "net/Message.h"
#include "net/MessageReader.h"
#include "screens/GameScreen.h"

namespace rpg {

namespace {

// The store key of a background image kept at a zoom: the zoom, this, the image id.
constexpr const char* BACKGROUND_STORE_SEPARATOR = "bgimage";
// The flag whose clearing shows a puff over the monster.
constexpr int32_t PUFF_EFFECT = 77;
constexpr const char* FRAME_TABLE_FAILED_TEXT = "monster frame table not stored: ";

// Turns an absent block into a fault, so callers always get a byte array to work on. An empty
// block is not absent and passes through.
ByteArray requireBlock(Message& message) {
    std::optional<ByteArray> block = FormatUtil::readMessageBlock(message);
    if (!block) throwFault(FaultKind::NullAccess, "missing byte block");
    // The explicit move is needed: returning *block alone would copy the bytes, since only the
    // optional itself is a local variable.
    return std::move(*block);
}

void loadWithMode(EffectData& data, const ByteArray& block, int32_t mode) {
    if (mode == 0) {
        data.readSpriteBytes(block);
    } else {
        data.readMessageBytes(block, mode);
    }
}

// The rows of a monster frame table; a short body leaves it unread.
std::vector<std::vector<int32_t>> readMonsterFrameTable(MessageReader& reader) {
    const int8_t n = reader.readByte();
    // The count is a signed byte, so 127 rows is the most a table can have. A negative one must
    // stop here, because the cast to size_t would turn it into an enormous size.
    if (n < 0) throwFault(FaultKind::IndexOutOfRange, "negative frame table size");
    std::vector<std::vector<int32_t>> table(static_cast<size_t>(n));
    for (auto& row : table) {
        const int8_t m = reader.readByte();
        if (m < 0) throwFault(FaultKind::IndexOutOfRange, "negative frame row size");
        row.resize(static_cast<size_t>(m));
        // Each row brings its own length. The bytes 2, 1, 5, 2, 7, -1 give two rows: {5} and {7,
        // -1}.
        for (int32_t& v : row) v = reader.readByte();
    }
    return table;
}

// Keeps at most one entry per key: a known key has its table replaced in place, and only a new key
// is appended.
void storeFrameTable(const std::string& key, std::vector<std::vector<int32_t>> table) {
    for (auto& entry : Monster::frameTableMap) {
        if (entry.first == key) {
            entry.second = std::move(table);
            return;
        }
    }
    Monster::frameTableMap.emplace_back(key, std::move(table));
}

// 11: a monster template's sprite, sheet image, play kind and frame table.
void readMonsterSprite(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t templateId = reader.readByte();
    const int8_t mode = reader.readByte();
    MonsterTemplate& templ = deref(at(Monster::monsterTemplates, templateId));
    // The sprite object is created once and then refilled by later messages, so whoever shares the
    // pointer sees the new data.
    if (!templ.sprite) templ.sprite = std::make_shared<EffectData>();
    EffectData& sprite = *templ.sprite;
    loadWithMode(sprite, requireBlock(message), mode);
    for (int32_t i = 0; i < GameScreen::monsters.size(); ++i) {
        const MonsterPtr m = GameScreen::monsters.elementAt(i);
        // The sheet image and play kind come later in the body, so loadSprite runs before this
        // message's values for them are in place.
        if (m && m->templateId == templateId) m->loadSprite();
    }
    sprite.image = Image::createImage(requireBlock(message));
    sprite.kind = reader.readByte();
    // Only kinds 1 and 2 are followed by a frame table; for the others the message ends here.
    if (sprite.kind != 1 && sprite.kind != 2) return;
    try {
        // The table is read completely before storeFrameTable is entered, so a fault in reading
        // keeps the table already stored under this id. The sprite and image set above stay in
        // either case.
        storeFrameTable(std::to_string(templateId), readMonsterFrameTable(reader));
    } catch (const Fault& failure) {
        Log::info(std::string(FRAME_TABLE_FAILED_TEXT) + failure.what());
    }
}

// -66: an effect's sprite data and image.
void readEffectSprite(Message& message) {
    MessageReader& reader = message.getReader();
    const int16_t effectId = reader.readShort();
    const std::optional<ByteArray> block = FormatUtil::readMessageBlock(message);
    EffectData& data = deref(EffectData::findLoaded(effectId));
    // Here the mode byte follows the sprite block, whereas message 11 sends it before the block.
    // That is why the block is held until the mode is known.
    const int8_t mode = reader.readByte();
    if (!block) throwFault(FaultKind::NullAccess, "missing byte block");
    loadWithMode(data, *block, mode);
    data.image = Image::createImage(requireBlock(message));
}

// -32: a background-object image, kept in memory, in the store at high zoom, and tinted.
void readBackgroundImage(Message& message) {
    MessageReader& reader = message.getReader();
    const int16_t imageId = reader.readShort();
    std::optional<ByteArray> bytes = FormatUtil::readSizedBytes(reader);
    if (!bytes) throwFault(FaultKind::EndOfBody, "background image bytes");
    const ImagePtr image = Image::createImage(*bytes);
    MapBackgroundObject::backgroundImageCache[MapBackgroundObject::plainKey(imageId)] = image;
    if (CanvasGraphics::zoom >= 2) {
        // At zoom 2, image 45 is stored under "2bgimage45". The bytes are stored as received, not
        // the decoded image.
        LocalStore::writeBytes(std::to_string(CanvasGraphics::zoom) + BACKGROUND_STORE_SEPARATOR +
                                   std::to_string(imageId),
                               *bytes);
    }
    MapBackgroundObject::retintImage(imageId, image);
    MapBackgroundObject::trimImages();
}

// -31: the map's background objects.
void readBackgroundObjects(Message& message) {
    MessageReader& reader = message.getReader();
    TileMap::backgroundObjects.removeAllElements();
    const int16_t n = reader.readShort();
    for (int32_t i = 0; i < n; ++i) {
        auto object = std::make_shared<MapBackgroundObject>();
        // The id is the object's position in this message, not a value sent by the server.
        object->objectId = i;
        object->imageId = reader.readShort();
        object->layer = reader.readByte();
        object->x = reader.readShort();
        object->y = reader.readShort();
        const int8_t m = reader.readByte();
        // The two lists arrive interleaved, one byte for each in turn: with m = 2, the bytes 1, 2,
        // 3, 4 give listA {1, 3} and listB {2, 4}.
        for (int32_t j = 0; j < m; ++j) {
            object->listA.push_back(reader.readByte());
            object->listB.push_back(reader.readByte());
        }
        // An object is added only once all its fields are read. The old list is already gone, so a
        // fault midway leaves just the objects finished so far.
        TileMap::backgroundObjects.addElement(object);
    }
}

std::vector<int8_t> readSignedBytes(MessageReader& reader, int16_t n) {
    if (n < 0) throwFault(FaultKind::IndexOutOfRange, "negative table size");
    std::vector<int8_t> table;
    for (int32_t i = 0; i < n; ++i) table.push_back(reader.readByte());
    return table;
}

// -93: the background byte table.
void readBackgroundBytes(Message& message) {
    MessageReader& reader = message.getReader();
    TileMap::backgroundByteTable = readSignedBytes(reader, reader.readShort());
}

// -77: the small-image kinds, with as many empty slots.
void readSmallImageKinds(Message& message) {
    MessageReader& reader = message.getReader();
    const int16_t n = reader.readShort();
    // This call must come before the assign below: it rejects a negative n, which the cast to
    // size_t would otherwise turn into a huge slot count.
    SmallImageStore::smallImageKinds = readSignedBytes(reader, n);
    SmallImageStore::smallImageCount = n;
    SmallImageStore::smallImageSlots.assign(size_t(n), nullptr);
}

// -82: per tile set, the rules that OR a flag value into the tiles they list.
void readTileRules(Message& message) {
    MessageReader& reader = message.getReader();
    const int8_t sets = reader.readByte();
    if (sets < 0) throwFault(FaultKind::IndexOutOfRange, "negative tile set count");
    // The two tables run in parallel: values[s][r] belongs to the tile list tiles[s][r]. A rule
    // with value 4 and tiles 7 and 9 adds 4 to one and {7, 9} to the other. Both are built locally
    // and moved into TileMap at the end, so a fault leaves the previous rules whole.
    std::vector<std::vector<int32_t>> values(static_cast<size_t>(sets));
    std::vector<std::vector<std::vector<int32_t>>> tiles(static_cast<size_t>(sets));
    for (size_t s = 0; s < size_t(sets); ++s) {
        const int8_t rules = reader.readByte();
        // A negative rule or tile count acts like zero, as the loop simply doesn't run.
        for (int32_t r = 0; r < rules; ++r) {
            values[s].push_back(reader.readInt());
            const int8_t k = reader.readByte();
            std::vector<int32_t> list;
            for (int32_t j = 0; j < k; ++j) list.push_back(reader.readByte());
            tiles[s].push_back(std::move(list));
        }
    }
    TileMap::tileTypeValues = std::move(values);
    TileMap::tileTypeTiles = std::move(tiles);
}

// 68: a map item lying on the map; an id already listed is not added twice.
void readMapItem(Message& message) {
    MessageReader& reader = message.getReader();
    const int16_t id = reader.readShort();
    const int16_t templateId = reader.readShort();
    const int16_t x = reader.readShort();
    const int16_t y = reader.readShort();
    const int32_t ownerId = reader.readInt();
    // The extra short is in the body only when the owner id is -2; for other owners it is 0 and
    // nothing is read.
    const int32_t extra = ownerId == -2 ? reader.readShort() : 0;
    auto item = std::make_shared<MapItem>(ownerId, id, templateId, x, y, extra);
    for (int32_t i = 0; i < GameScreen::mapItems.size(); ++i) {
        const MapItemPtr& other = GameScreen::mapItems.elementRef(i);
        // The item already on the list wins, and the position and owner just read are dropped.
        if (other && other->mapItemId == item->mapItemId) return;
    }
    GameScreen::mapItems.addElement(item);
}

void readMonsterFlag(Message& message, size_t flag) {
    MessageReader& reader = message.getReader();
    // The byte is a position in the monster list, 0 to 255, not a monster id.
    Monster& monster = deref(GameScreen::monsters.elementAt(reader.readUnsignedByte()));
    const bool value = reader.readBoolean();
    monster.monsterFlags[flag] = value;
    // Flags count from 0 here, so index 3 is the one message 86 sets. The old value isn't
    // compared: clearing a flag that is already clear plays the effect again.
    if (flag == 3 && !value) ImageEffect::playAt(PUFF_EFFECT, monster.x, monster.y - 9, 1);
}

// A table row holds a plain function taking only the message, so each flag needs its own wrapper
// to supply the index.
void readMonsterFlag1(Message& message) { readMonsterFlag(message, 0); }
void readMonsterFlag2(Message& message) { readMonsterFlag(message, 1); }
void readMonsterFlag3(Message& message) { readMonsterFlag(message, 2); }
void readMonsterFlag4(Message& message) { readMonsterFlag(message, 3); }
void readMonsterFlag5(Message& message) { readMonsterFlag(message, 4); }

// 66: an image cached by key; any failure ends the message without effect.
void readKeyedImage(Message& message) {
    try {
        MessageReader& reader = message.getReader();
        const std::string key = reader.readUTF();
        const int8_t kind = reader.readByte();
        const std::optional<ByteArray> block = FormatUtil::readMessageBlock(message);
        if (!block) return;
        // The image is decoded before putImage is entered, so bytes that make createImage throw
        // leave the cache entry for this key as it was.
        ImageCache::putImage(key, Image::createImage(*block), kind);
    } catch (const std::exception& failure) {
        Log::info(std::string("keyed image: ") + failure.what());
    }
}

// Map data, sprite and image messages.
const MessageRow rows[] = {
    {-93, Stage::Main, &readBackgroundBytes, "Background byte table"},
    {-82, Stage::Main, &readTileRules, "Tile-type rules per tile set"},
    {-77, Stage::Main, &readSmallImageKinds, "Small-image table size and kinds"},
    {-66, Stage::Main, &readEffectSprite, "Effect sprite data and image"},
    {-32, Stage::Main, &readBackgroundImage, "Background-object image (cached, saved at zoom 2+)"},
    {-31, Stage::Main, &readBackgroundObjects, "Background objects of the map"},
    {11, Stage::Main, &readMonsterSprite, "Monster template sprite data, image, play kind, frame table"},
    {66, Stage::Main, &readKeyedImage, "Image cached by key (also in the pre-stage)"},
    {68, Stage::Main, &readMapItem, "A map item lies on the map (no duplicates)"},
    {81, Stage::Main, &readMonsterFlag1, "Monster option flag 1"},
    {82, Stage::Main, &readMonsterFlag2, "Monster option flag 2"},
    {85, Stage::Main, &readMonsterFlag3, "Monster option flag 3"},
    {86, Stage::Main, &readMonsterFlag4, "Monster option flag 4 (effect 77 when cleared)"},
    {87, Stage::Main, &readMonsterFlag5, "Monster option flag 5"},
};

}  // namespace

// The span only points at the table, which has static storage and so stays valid for as long as
// the program runs.
MessageRowSpan mapDataMessages() { return {rows, std::size(rows)}; }

}  // namespace rpg
