/*
 * Enters maps by feeding the client map-info messages (-24) and grid replies (-28) built field by
 * field, then checks the static state they leave in GameScreen, TileMap, Character and EffectList.
 * MapInfo holds the fields of one message and writes them in wire order, and the fixture passes
 * the bytes to the message handler through mapInfo() and grid(). A map with a packaged grid is
 * entered within that one call, while another one is kept until grid() delivers its cells. Records
 * refer to monster and NPC templates by index, so the template tables have to be filled before a
 * message is handled.
 */
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameCanvas.h"
#include "screens/NoticeBox.h"
#include "data/DataAssets.h"
#include "data/MapEntry.h"
#include "data/TileMap.h"
#include "dispatch/MessageHandler.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/MapParticleLayer.h"
#include "screens/MapPopup.h"
#include "ui/WrappedTextEntry.h"
#include "model/BossMonster71.h"
#include "model/BossMonster70.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/LargeSpriteMonster.h"
#include "model/MapBackgroundObject.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/Npc.h"
#include "model/NpcTemplate.h"
#include "model/Waypoint.h"
#include "net/Log.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/GameScreen.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

using test::Body;

// The client has the grid of this map itself, so a single -24 message is enough to enter it and no
// -28 request goes out.
constexpr int PACKAGED_MAP = DataAssets::MEADOW_MAP;
// No grid of this map ships with the client.
constexpr int UNPACKAGED_MAP = 200;

// Only the fields the tests vary; write() fills in the rest of the record with constants.
// templateId is an index into Monster::monsterTemplates, and the record's position in the list
// becomes the monster's id.
struct MonsterRecord {
    int templateId = 0;
    int x = 100;
    int y = 200;
    // Goes out as the last byte of the record. It outranks the template id when the class is
    // chosen.
    bool large = false;
};

// An ordinary NPC ends up 3 lower than its record says, so the default y of 200 becomes 203. The
// harvest plant, template 4, stays at 200.
struct NpcRecord {
    int templateId = 0;
    int x = 150;
    int y = 200;
};

struct ItemRecord {
    int itemId = 1;
    int x = 120;
    // With -2 the record carries one more short, so the reader has to look at the owner to find
    // where the next item starts.
    int ownerId = -1;
};

// The position counts tiles, not pixels: column 2 and row 5 become 2 and 5 times
// TileMap::tileSize. An objectId without a model in TileMap::backgroundObjectTemplates places
// nothing.
struct ObjectRecord {
    int objectId = 0;
    int column = 0;
    int row = 0;
};

// A map-info message (-24) as the server writes it.
struct MapInfo {
    int mapId = PACKAGED_MAP;
    int tileSet = 1;
    std::string name = "Meadow";
    int zone = 3;
    int ownX = 200;
    int ownY = 100;
    std::vector<std::string> waypointLabels;
    std::vector<MonsterRecord> monsters;
    // INT_MIN marks it as not set, because any value that fits a byte may be the count a test
    // wants to send.
    int monsterCount = INT_MIN;  // the count byte when it is not the record count
    std::vector<NpcRecord> npcs;
    std::vector<ItemRecord> items;
    std::vector<ObjectRecord> objects;
    std::vector<std::pair<std::string, std::string>> effects;
    // The last byte but one of the message. The value 2 makes a vanished own character reappear.
    int arrival = 0;
    // The last byte of the message, read as a flag: 1 sets TileMap::darkMap and 0 clears it.
    // Seeing it arrive therefore also shows that everything before it was read at the right width.
    int dark = 1;

    // The part that is read before the client knows whether it has the grid. If it has not, the
    // rest is kept and read later from the own position on, so the border between header() and
    // write() has to stay where the reader pauses.
    Body header() const {
        Body b;
        b.byte(mapId).byte(0).byte(tileSet).byte(0).byte(0).utf(name).byte(zone);
        return b;
    }
    // The header, then the body up to where `cut` leaves off (the whole message when -1):
    // 1 after the own position, 2 after the waypoints, 3 after the monsters.
    Body write(int cut = -1) const {
        // Field order and widths are the contract with the reader. Nothing in the message marks
        // where a field begins, so one byte too many or too few shifts everything behind it.
        Body b = header();
        b.i16(ownX).i16(ownY);
        if (cut == 1) return b;
        b.byte(int(waypointLabels.size()));
        for (size_t i = 0; i < waypointLabels.size(); ++i) {
            // Each waypoint is 20 wide and begins 40 to the right of the one before: the first
            // runs from x 300 to 320, the second from 340 to 360.
            b.i16(300 + 40 * int(i)).i16(50).i16(320 + 40 * int(i)).i16(100).boolean(false).boolean(false);
            b.utf(waypointLabels[i]);
        }
        if (cut == 2) return b;
        // An explicit monsterCount replaces this byte alone. The loop below still follows the
        // vector, so count and content can be made to disagree.
        b.byte(monsterCount == INT_MIN ? int(monsters.size()) : monsterCount);
        for (const MonsterRecord& m : monsters) {
            b.boolean(false).boolean(false).boolean(false).boolean(false).boolean(false);
            b.byte(m.templateId).byte(0).i32(500).byte(0).i32(800).i16(m.x).i16(m.y).byte(Monster::MOVE).byte(0);
            b.boolean(m.large);
        }
        if (cut == 3) return b;
        // This single byte stands between the monster records and the NPC count and is written
        // even when both lists are empty.
        b.byte(0);
        b.byte(int(npcs.size()));
        for (const NpcRecord& n : npcs) b.byte(Character::STATE_STAND).i16(n.x).i16(n.y).byte(n.templateId).i16(7);
        b.byte(int(items.size()));
        for (const ItemRecord& it : items) {
            b.i16(it.itemId).i16(0).i16(it.x).i16(200).i32(it.ownerId);
            if (it.ownerId == -2) b.i16(30);
        }
        // Objects and effects are counted with two bytes, unlike the waypoints, monsters, NPCs and
        // items above, whose counts take one.
        b.i16(int(objects.size()));
        for (const ObjectRecord& o : objects) b.i16(o.objectId).i16(o.column).i16(o.row);
        b.i16(int(effects.size()));
        for (const auto& [key, value] : effects) b.utf(key).utf(value);
        b.byte(0).byte(arrival);
        b.byte(dark);
        return b;
    }
};

// Holds the template tables and the task record that a map message is read against, plus short
// ways to send the two messages and to ask how far the entry got.
class MapEntryTest : public test::DispatchTest {
protected:
    // The tables are static and outlive a test, so each one is cleared before it is filled. That
    // keeps a template's position equal to its id.
    void SetUp() override {
        DispatchTest::SetUp();
        // Templates 0..72: 0 and 1 walk, the rest stand (so 70 to 72 are the bosses').
        Monster::monsterTemplates.clear();
        for (int i = 0; i <= 72; ++i) {
            auto t = std::make_shared<MonsterTemplate>();
            t->id = int8_t(i);
            // A value of 2 marks a template that moves. Monsters of template 0 are spread out on
            // arrival, while those of template 2 keep the x of their record.
            t->moveKind = i <= 1 ? 2 : 0;
            t->hp = 500;
            Monster::monsterTemplates.push_back(t);
        }
        Npc::npcTemplates.clear();
        // Twenty entries cover the NPC templates used below, of which 16 is the highest.
        for (int i = 0; i < 20; ++i) Npc::npcTemplates.push_back(std::make_shared<NpcTemplate>(i, "N", 0, 0, 0));
        // Task 9 lies beyond the tasks that hold back NPC templates 7 and 16, so a test that sets
        // no record of its own gets both.
        Character::myCharacter()->taskRecord =
            std::make_shared<WrappedTextEntry>(9, 0, "", "", std::vector<std::string>{}, std::vector<int16_t>{}, 0,
                                               std::vector<std::string>{});
    }

    // For a packaged map the entry is finished when this returns. For another map only the header
    // has been acted on, and a call to grid() has to follow.
    void mapInfo(const MapInfo& info, int cut = -1) { handle(test::received(-24, info.write(cut))); }
    // The number of cells is separate from width times height, so a reply can announce more than
    // it brings. Cell i holds i % 3, which makes cell 4 a 1. The leading 10 is the value the
    // client's own request starts with.
    void grid(int width, int height, int cells) {
        Body b;
        b.byte(10).byte(width).byte(height);
        for (int i = 0; i < cells; ++i) b.byte(i % 3);
        handle(test::received(-28, b));
    }
    // The instance is tested first: with no game screen made and no current screen, two null
    // pointers would compare equal and pass for a shown screen.
    bool onGameScreen() const { return GameScreen::instance && GameCanvas::currentScreen == GameScreen::instance; }
    // Message -39 is how the game screen reports to the server that it is there, so the count
    // tells how often an entry got that far.
    size_t readyRequests() const { return sentWith(-39).size(); }
};

// The lists get stale entries first, since finding them empty afterwards would otherwise prove
// nothing. The monsters then show how a crowd sharing one point is pulled apart.
TEST_F(MapEntryTest, APackagedMapEmptiesTheOldListsAndSpreadsAMovingGroup) {
    auto oldMonster = std::make_shared<Monster>();
    GameScreen::monsters.addElement(oldMonster);
    GameScreen::npcs.addElement(std::make_shared<Npc>(-1, 1, 0, 0, 0, 0));
    GameScreen::mapItems.addElement(std::make_shared<MapItem>(-1, 9, 0, 0, 0, 0));
    TileMap::waypoints.addElement(std::make_shared<Waypoint>(int16_t(0), int16_t(0), int16_t(1), int16_t(1), false, false));
    MapPopup::addPopup(std::make_shared<MapPopup>("Old", 0, 0));
    GameScreen::autoFightSuspended = true;

    MapInfo info;
    // 21 walkers (template 0), then one that stands (template 2).
    for (int i = 0; i < 21; ++i) info.monsters.push_back({0, 100, 200});
    info.monsters.push_back({2, 100, 200});
    mapInfo(info);

    // An assertion that stops the test, because the indexed reads below need all 22 entries.
    ASSERT_EQ(GameScreen::monsters.size(), 22);
    EXPECT_EQ(GameScreen::npcs.size(), 0);
    EXPECT_EQ(GameScreen::mapItems.size(), 0);
    EXPECT_EQ(TileMap::waypoints.size(), 0);
    EXPECT_FALSE(GameScreen::autoFightSuspended) << "a new map ends the pause of the auto-fight";
    for (int32_t i = 0; i < 22; ++i) EXPECT_NE(GameScreen::monsters.elementAt(i), oldMonster);

    struct Spread {
        int index, direction, x;
    };
    // The expected x fits 100 + 10 - index % 20: index 3 gives 107, index 19 gives 91, and index
    // 20 starts over at 110. Among the rows checked, the direction is -1 for indexes 0 and 3, the
    // multiples of 3, and 1 for the others.
    for (const Spread& s : {Spread{0, -1, 110}, Spread{1, 1, 109}, Spread{2, 1, 108}, Spread{3, -1, 107},
                            Spread{19, 1, 91}, Spread{20, 1, 110}}) {
        const MonsterPtr m = GameScreen::monsters.elementAt(s.index);
        EXPECT_EQ(m->monsterId, s.index);
        EXPECT_EQ(m->direction, s.direction) << "index " << s.index;
        EXPECT_EQ(m->x, s.x) << "index " << s.index;
        EXPECT_EQ(m->homeX, 100) << "the home stays where the record put it";
    }
    EXPECT_EQ(GameScreen::monsters.elementAt(21)->x, 100) << "a standing template is not spread";

    EXPECT_EQ(TileMap::mapId, PACKAGED_MAP);
    EXPECT_EQ(TileMap::mapName, "Meadow");
    EXPECT_EQ(TileMap::zoneId, 3);
    EXPECT_TRUE(TileMap::darkMap);
    EXPECT_GT(TileMap::mapWidth, 0);
    const CharacterPtr me = Character::myCharacter();
    EXPECT_EQ(me->x, 200);
    EXPECT_EQ(me->sentY, 100);
    EXPECT_EQ(me->actionState, Character::STATE_FALL);
    EXPECT_TRUE(onGameScreen());
    EXPECT_FALSE(Character::waitingForMap);
    EXPECT_FALSE(GameCanvas::mapLoading);
    EXPECT_EQ(readyRequests(), 1u) << "the game screen tells the server once";
    EXPECT_EQ(MessageHandler::keptMapMessage, nullptr);
    EXPECT_TRUE(sentWith(-28).empty()) << "a packaged grid is not asked for";
    EXPECT_TRUE(NoticeBox::noticeVisible);
    EXPECT_EQ(NoticeBox::noticeLine1, "Meadow");
    EXPECT_EQ(NoticeBox::noticeLine2, OptText(UiText::dispatchNoticeB + " 3"));
    EXPECT_EQ(NoticeBox::noticeTicks, 30);
}

// The large flag is looked at before the template id. Record 0 has both the flag and id 70 and
// becomes a LargeSpriteMonster; without the flag, 70 and 71 get their own classes and 5 stays a
// plain Monster.
TEST_F(MapEntryTest, TheMonsterKindFollowsTheFirstRuleThatApplies) {
    MapInfo info;
    info.monsters = {{70, 100, 200, true}, {70, 120, 200}, {71, 140, 200}, {5, 160, 200}};
    mapInfo(info);
    ASSERT_EQ(GameScreen::monsters.size(), 4);
    EXPECT_NE(std::dynamic_pointer_cast<LargeSpriteMonster>(GameScreen::monsters.elementAt(0)), nullptr);
    EXPECT_EQ(std::dynamic_pointer_cast<BossMonster70>(GameScreen::monsters.elementAt(0)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BossMonster70>(GameScreen::monsters.elementAt(1)), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<BossMonster71>(GameScreen::monsters.elementAt(2)), nullptr);
    // typeid asks for the exact class. A cast to Monster would succeed for the derived classes too
    // and prove nothing.
    EXPECT_EQ(typeid(*GameScreen::monsters.elementAt(3)), typeid(Monster));
    EXPECT_EQ(GameScreen::monsters.elementAt(2)->monsterId, 2);
}

// As a signed byte 200 is -56, so a loop up to the count makes no pass. No records are written
// either, so the fields behind the count still line up and the entry completes.
TEST_F(MapEntryTest, ACountByteOf128OrMoreReadsNoRecords) {
    MapInfo info;
    info.monsterCount = 200;
    mapInfo(info);
    EXPECT_EQ(GameScreen::monsters.size(), 0);
    EXPECT_TRUE(onGameScreen());
}

// The pet's id decides. The first map has one record, which gets id 0, so the pet with id 1 is
// appended behind it. In the second map a record takes id 1 itself and the pet stays out.
TEST_F(MapEntryTest, TheOwnPetIsPutBackAboveTheOwnCharacterOnlyWhenTheMapLacksIt) {
    auto pet = std::make_shared<Monster>();
    pet->monsterId = 1;
    Character::myCharacter()->petMonster = pet;
    MapInfo info;
    info.monsters = {{2, 100, 200}};
    mapInfo(info);
    ASSERT_EQ(GameScreen::monsters.size(), 2);
    EXPECT_EQ(GameScreen::monsters.elementAt(1), pet);
    EXPECT_EQ(pet->x, 200);
    // The pet takes over the character's x of 200 and is put 40 above the message's own y: 100 -
    // 40 = 60.
    EXPECT_EQ(pet->y, 60);

    info.monsters = {{2, 100, 200}, {2, 130, 200}};  // the second record has the pet's id
    mapInfo(info);
    EXPECT_EQ(GameScreen::monsters.size(), 2);
    // The x of 130 comes from the second record, so id 1 now belongs to the map's monster and not
    // to the pet.
    EXPECT_EQ(GameScreen::findMonster(1)->x, 130);
}

// Template 7 is missing at task 7 step 1 and present at step 2. Template 16 is missing at task 5
// and present at task 7. The case with task 5 and step 9 shows that a high step does not make up
// for a low task id. Template 6 is left out in all four cases.
TEST_F(MapEntryTest, NpcsOfUnreachedTasksAreSkippedAndThePlantAsksForItsState) {
    struct Case {
        int taskId, step;
        std::vector<int> made;  // template ids of the NPCs made, in order
    };
    for (const Case& c : {Case{9, 0, {4, 7, 16, 3}}, Case{7, 1, {4, 16, 3}}, Case{7, 2, {4, 7, 16, 3}},
                          Case{5, 9, {4, 3}}}) {
        Character::myCharacter()->taskRecord =
            std::make_shared<WrappedTextEntry>(c.taskId, c.step, "", "", std::vector<std::string>{},
                                               std::vector<int16_t>{}, 0, std::vector<std::string>{});
        // Cleared for each case, so that the single -34 request counted below belongs to this map.
        sent.clear();
        MapInfo info;
        // Template 6 leads the list so that its absence shows: the plant, written second, ends up
        // at index 0. A skipped NPC is still read in full, or the records behind it would be
        // garbled.
        info.npcs = {{6}, {4, 150, 200}, {7}, {16}, {3, 180, 200}};
        mapInfo(info);
        std::vector<int> made;
        for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) made.push_back(GameScreen::npcs.elementAt(i)->templateId());
        EXPECT_EQ(made, c.made) << "task " << c.taskId << " step " << c.step;
        ASSERT_NE(GameScreen::harvestNpc, nullptr);
        EXPECT_EQ(GameScreen::npcs.elementAt(0), GameScreen::harvestNpc);
        EXPECT_EQ(GameScreen::harvestNpc->y, 200) << "the plant stands on its point";
        EXPECT_EQ(GameScreen::npcs.elementAt(int32_t(made.size()) - 1)->y, 203) << "an NPC stands 3 lower";
        const auto harvest = sentWith(-34);
        ASSERT_EQ(harvest.size(), 1u);
        EXPECT_EQ(harvest[0].body, (ByteArray{2}));
    }
}

// With no record to compare against, nothing is held back, and even template 16, which task 5
// hides, is made. The item behind the NPCs shows that reading goes on in step after them.
TEST_F(MapEntryTest, WithoutATaskRecordTheTaskNpcsAndEverythingAfterThemAreOnTheMap) {
    Character::myCharacter()->taskRecord.reset();
    MapInfo info;
    info.npcs = {{8}, {16}, {3}};
    info.items = {{5, 100}};
    mapInfo(info);
    std::vector<int> made;
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) made.push_back(GameScreen::npcs.elementAt(i)->templateId());
    EXPECT_EQ(made, (std::vector<int>{8, 16, 3}));
    ASSERT_EQ(GameScreen::mapItems.size(), 1);
    EXPECT_EQ(GameScreen::mapItems.elementAt(0)->mapItemId, 5);
    EXPECT_TRUE(onGameScreen());
}

TEST_F(MapEntryTest, ArrivalReappearsOnModeTwoAndTheCatchSpotShowsItsArrivalOnItsOwnMap) {
    const auto screen = GameScreen::getInstance();
    CreateCharacterScreen::justCreated = true;
    GameScreen::holdReleaseTicks = 40;
    Character::myCharacter()->vanished = true;
    // Reset before both entries, so that they start alike and justCreated is what decides whether
    // the body-part pack is read.
    GameScreen::gameScreenShown = false;
    MapInfo info;
    info.arrival = 2;
    {
        // The body parts the creation screen loaded are kept: no pack is read.
        Log::Capture log;
        mapInfo(info);
        EXPECT_FALSE(log.contains("body-part pack"));
    }
    {
        Log::Capture log;
        GameScreen::gameScreenShown = false;
        mapInfo(info);
        EXPECT_TRUE(log.contains("body-part pack")) << "the next map reads the pack again";
    }
    EXPECT_FALSE(Character::myCharacter()->vanished);
    ASSERT_NE(EffectList::find(107), nullptr) << "the own character comes back with its effect";
    // The effect is placed 25 below the own position, here at 100 + 25 = 125.
    EXPECT_EQ(EffectList::find(107)->y, info.ownY + 25);
    EXPECT_FALSE(CreateCharacterScreen::justCreated) << "read on the way in, then cleared";
    EXPECT_EQ(GameScreen::holdReleaseTicks, 0);

    struct Case {
        int mapId, zone;
        bool arrives;
    };
    // The spot belongs to one map and one zone. The two cases below differ in the zone alone, so a
    // matching map id is not enough to show the arrival.
    screen->arrivalX = 300;
    screen->arrivalY = 180;
    screen->arrivalMapId = PACKAGED_MAP;
    screen->arrivalZoneId = 3;
    for (const Case& c : {Case{PACKAGED_MAP, 3, true}, Case{PACKAGED_MAP, 4, false}}) {
        // Set for each case and not once before the loop, so that no case depends on what the
        // entry before it left behind.
        screen->catchSpotMode = true;
        MapInfo spot;
        spot.mapId = c.mapId;
        spot.zone = c.zone;
        mapInfo(spot);
        const EffectPtr arrival = EffectList::find(17);
        EXPECT_EQ(arrival != nullptr, c.arrives) << "zone " << c.zone;
        if (arrival) {
            // The effect hangs 77 above the spot's y, so 180 gives 103.
            EXPECT_EQ(arrival->y, 180 - 77);
        }
    }
    // Without the mode nothing arrives, whatever the spot.
    screen->catchSpotMode = false;
    // A default MapInfo is the packaged map in zone 3, which is the spot itself. Only the mode
    // being off can keep the effect away.
    mapInfo(MapInfo{});
    EXPECT_EQ(EffectList::find(17), nullptr);
}

// Item 5 comes twice. The first, at x 100, keeps its place; the second is read and dropped. Item 7
// arriving with x 210 shows that both the dropped record and the extra field of item 6 were
// consumed.
TEST_F(MapEntryTest, AMapItemAlreadyListedIsNotAddedTwice) {
    MapInfo info;
    // The second one's owner -2 carries one more field.
    info.items = {{5, 100}, {6, 110, -2}, {5, 200}, {7, 210}};
    mapInfo(info);
    ASSERT_EQ(GameScreen::mapItems.size(), 3);
    EXPECT_EQ(GameScreen::mapItems.elementAt(0)->x, 100);
    EXPECT_EQ(GameScreen::mapItems.elementAt(1)->mapItemId, 6);
    EXPECT_EQ(GameScreen::mapItems.elementAt(2)->mapItemId, 7);
    EXPECT_EQ(GameScreen::mapItems.elementAt(2)->x, 210);
    EXPECT_TRUE(onGameScreen());
}

// Follows one message through its two halves: the header sets off the grid request and the wait,
// and the grid reply then lets the kept body run. Waiting flag and kept message have to be set
// together and cleared together.
TEST_F(MapEntryTest, WithoutAPackagedGridTheMapWaitsForTheServersGrid) {
    MapInfo info;
    info.mapId = UNPACKAGED_MAP;
    info.monsters = {{2, 100, 200}};
    info.dark = 0;
    // Set to the opposite of what the message says, so that the false seen at the end must come
    // from the kept message's last byte.
    TileMap::darkMap = true;
    mapInfo(info);

    const auto asked = sentWith(-28);
    ASSERT_EQ(asked.size(), 1u);
    // The map id travels in one byte, where 200 is stored as the signed value -56.
    EXPECT_EQ(asked[0].body, (ByteArray{10, int8_t(UNPACKAGED_MAP)}));
    EXPECT_EQ(GameScreen::monsters.size(), 0) << "nothing is built before the grid";
    EXPECT_FALSE(onGameScreen());
    EXPECT_TRUE(Character::waitingForMap);
    EXPECT_NE(MessageHandler::keptMapMessage, nullptr);

    // A width above 127 reads unsigned.
    grid(130, 2, 260);
    EXPECT_EQ(TileMap::mapWidth, 130);
    EXPECT_EQ(TileMap::mapHeight, 2);
    EXPECT_EQ(TileMap::tiles.size(), 260u);
    EXPECT_EQ(TileMap::tiles[4], 1);
    EXPECT_EQ(GameScreen::monsters.size(), 1) << "the kept message ran from its first body field";
    EXPECT_EQ(Character::myCharacter()->groundX, 200);
    // So short a map has its bottom edge everywhere: the character rises into it.
    EXPECT_TRUE(Character::myCharacter()->ascending);
    EXPECT_FALSE(TileMap::darkMap) << "its last byte read as the dark-map flag";
    EXPECT_TRUE(onGameScreen());
    EXPECT_FALSE(Character::waitingForMap);
    EXPECT_EQ(MessageHandler::keptMapMessage, nullptr);
    EXPECT_GE(readyRequests(), 1u);
}

TEST_F(MapEntryTest, AGridLargerThanItsMessageOrWithoutAKeptMapFailsAndStopsTheWait) {
    MapInfo info;
    info.mapId = UNPACKAGED_MAP;
    mapInfo(info);
    Log::Capture log;
    // 20 by 20 announces 400 cells and one is missing. The size has to be compared with the bytes
    // left before the tile array is made.
    grid(20, 20, 399);
    EXPECT_FALSE(Character::waitingForMap);
    EXPECT_FALSE(onGameScreen());
    EXPECT_EQ(MessageHandler::keptMapMessage, nullptr);
    EXPECT_TRUE(TileMap::tiles.empty()) << "nothing is allocated for a grid the body cannot fill";
    EXPECT_TRUE(log.contains("map grid failed"));

    // And a grid reply with no map waiting for it.
    grid(2, 2, 4);
    EXPECT_FALSE(Character::waitingForMap);
    EXPECT_FALSE(onGameScreen());

    // The next map is taken as usual.
    info.mapId = PACKAGED_MAP;
    mapInfo(info);
    EXPECT_TRUE(onGameScreen());
}

// A fault behind the header must not leave the player waiting. The game screen is still shown, and
// whatever was built before the fault stays, so the expected counts follow from how far each body
// reads.
TEST_F(MapEntryTest, AFaultInTheBodyRunsTheRecoveryEntryAndKeepsWhatWasBuilt) {
    struct Case {
        const char* what;
        MapInfo info;
        int cut;
        int waypoints, monsters;
    };
    MapInfo waypointsOnly;
    waypointsOnly.waypointLabels = {"East"};
    waypointsOnly.monsters = {{2, 100, 200}, {2, 100, 200}};
    MapInfo badTemplate = waypointsOnly;
    // The table ends at template 72, so 99 fails on the second record, after the waypoint and the
    // first monster are already in their lists.
    badTemplate.monsters = {{2, 100, 200}, {99, 100, 200}};
    for (const Case& c : {Case{"cut after the own position", waypointsOnly, 1, 0, 0},
                          Case{"cut after the waypoints", waypointsOnly, 2, 1, 0},
                          Case{"a monster of no template", badTemplate, -1, 1, 1}}) {
        sent.clear();
        // Emptied for each case, so that onGameScreen() can only become true through that case's
        // own entry.
        GameCanvas::currentScreen = nullptr;
        clock().advance(2000);  // past the error log's rate limit
        Log::Capture log;
        mapInfo(c.info, c.cut);
        EXPECT_TRUE(onGameScreen()) << c.what;
        EXPECT_FALSE(Character::waitingForMap) << c.what;
        EXPECT_EQ(readyRequests(), 2u) << c.what << ": the entry's own and the recovery's";
        EXPECT_EQ(TileMap::waypoints.size(), c.waypoints) << c.what;
        EXPECT_EQ(GameScreen::monsters.size(), c.monsters) << c.what;
        EXPECT_TRUE(log.contains("map info failed")) << c.what;
    }
}

// Unlike a fault in the body, one in the header has no recovery: the screen is not shown, no -39
// goes out, and the log line carries the message number. The wait must not be left on, or the next
// map would suffer.
TEST_F(MapEntryTest, AHeaderCutShortFailsThatMessageAndTheNextMapIsTaken) {
    MapInfo info;
    Body cut;
    // Three single bytes are written where the header has five before its name and zone.
    cut.byte(PACKAGED_MAP).byte(0).byte(1);
    {
        Log::Capture log;
        handle(test::received(-24, cut));
        EXPECT_FALSE(onGameScreen());
        EXPECT_EQ(readyRequests(), 0u);
        EXPECT_TRUE(log.contains("-24"));
    }
    info.monsters = {{2, 100, 200}};
    mapInfo(info);
    EXPECT_TRUE(onGameScreen());
    EXPECT_EQ(GameScreen::monsters.size(), 1);
    EXPECT_FALSE(Character::waitingForMap);
}

TEST_F(MapEntryTest, EffectEntriesMakeEffectsAndParticleLayers) {
    GameCanvas::graphicsLevel = 0;
    // Four values are enough: id, layer, x and y. The rest fall back to repeats -1, pause 1, mode
    // 1 and a loop of -1 to -1, as the first comparison below spells out.
    MapEntry::applyMapEffectEntry(MapEntry::EFFECT_KEY, "12,2,300,400");
    MapEntry::applyMapEffectEntry(MapEntry::EFFECT_KEY, "13,1,5,6,3,2,7,8,9");
    MapEntry::applyMapEffectEntry(MapEntry::PARTICLE_KEY, "4");
    // A key that is neither of the two known ones is ignored, so the counts below stay at two
    // effects and one layer.
    MapEntry::applyMapEffectEntry("other", "1");
    ASSERT_EQ(EffectList::effects.size(), 2);
    const EffectPtr a = EffectList::effects.elementAt(0);
    // The sixth value is the pause; the seventh the play mode, the eighth and ninth mode 0's loop.
    EXPECT_EQ(std::vector<int>({a->id, a->layer, a->x, a->y, a->repeats, a->pauseTicks, a->mode, a->loopStart,
                                a->loopEnd}),
              std::vector<int>({12, 2, 300, 400, -1, 1, 1, -1, -1}));
    const EffectPtr b = EffectList::effects.elementAt(1);
    EXPECT_EQ(std::vector<int>({b->repeats, b->pauseTicks, b->mode, b->loopStart, b->loopEnd}),
              std::vector<int>({3, 2, 7, 8, 9}));
    ASSERT_EQ(MapParticleLayer::layers.size(), 1);
    EXPECT_EQ(MapParticleLayer::layers.elementAt(0)->kind, 4);

    GameCanvas::graphicsLevel = 1;
    MapEntry::applyMapEffectEntry(MapEntry::EFFECT_KEY, "12,2,300,400");
    EXPECT_EQ(EffectList::effects.size(), 2) << "no effects above full graphics";
    // The two settings are separate: graphicsLevel above 0 holds back effects, and lowGraphics
    // holds back particle layers.
    GameCanvas::lowGraphics = true;
    MapEntry::applyMapEffectEntry(MapEntry::PARTICLE_KEY, "4");
    EXPECT_EQ(MapParticleLayer::layers.size(), 1) << "no particles in low detail";
}

// With low detail on, map 46 keeps its objects and effects and map 50 loses both. Dropped records
// still have to be read, since the message goes on behind them.
TEST_F(MapEntryTest, LowDetailDropsTheDecorationExceptOnItsOwnMaps) {
    auto model = std::make_shared<MapBackgroundObject>();
    model->objectId = 3;
    model->imageId = 40;
    model->layer = 2;
    TileMap::backgroundObjectTemplates.removeAllElements();
    TileMap::backgroundObjectTemplates.addElement(model);
    GameCanvas::lowGraphics = true;
    GameCanvas::graphicsLevel = 0;
    struct Case {
        int mapId;
        int objects, effects;
    };
    for (const Case& c : {Case{46, 1, 1}, Case{50, 0, 0}}) {
        MapInfo info;
        info.mapId = c.mapId;
        // Object 77 has no model, so map 46 ends up with one placed object from two records.
        info.objects = {{3, 2, 5}, {77, 0, 0}};
        info.effects = {{MapEntry::EFFECT_KEY, "12,2,300,400"}};
        info.monsters = {{2, 100, 200}};
        // Emptied so that the count below holds the effects of this map alone.
        EffectList::effects.removeAllElements();
        mapInfo(info);
        // A map without a packaged grid is finished only by this reply, so the counts are taken
        // after it.
        grid(4, 4, 16);
        EXPECT_EQ(TileMap::backgroundObjects.size(), c.objects) << "map " << c.mapId;
        EXPECT_EQ(EffectList::effects.size(), c.effects) << "map " << c.mapId;
        EXPECT_EQ(GameScreen::monsters.size(), 1) << "the rest of the message still reads, map " << c.mapId;
        EXPECT_TRUE(onGameScreen());
        // The checks below read element 0, which map 50 does not have.
        if (c.objects == 0) continue;
        const std::shared_ptr<MapBackgroundObject> placed = TileMap::backgroundObjects.elementAt(0);
        ASSERT_NE(placed, nullptr);
        EXPECT_EQ(placed->x, 2 * TileMap::tileSize);
        EXPECT_EQ(placed->y, 5 * TileMap::tileSize);
        EXPECT_EQ(placed->imageId, 40);
    }
}

// Enters the same map twice with different objects. Images are cached under their id as text, and
// the second entry has to drop 41, which it no longer uses, while it takes in 42.
TEST_F(MapEntryTest, BackgroundImagesOfAnotherMapAreEvicted) {
    auto model = [](int objectId, int imageId) {
        auto m = std::make_shared<MapBackgroundObject>();
        m->objectId = objectId;
        m->imageId = int16_t(imageId);
        m->layer = 2;
        return m;
    };
    TileMap::backgroundObjectTemplates.removeAllElements();
    TileMap::backgroundObjectTemplates.addElement(model(1, 41));
    TileMap::backgroundObjectTemplates.addElement(model(2, 42));
    MapInfo info;
    info.objects = {{1, 0, 0}};
    mapInfo(info);
    EXPECT_EQ(MapBackgroundObject::backgroundImageCache.count("41"), 1u);
    // No image reply is sent in this test, so the cache entry for 41 exists before any image data
    // has come.
    const size_t asked = sentWith(RequestService::BACKGROUND_IMAGE).size();
    EXPECT_EQ(asked, 1u) << "an image that is not packaged is asked for";
    info.objects = {{2, 0, 0}};
    mapInfo(info);
    EXPECT_EQ(MapBackgroundObject::backgroundImageCache.count("41"), 0u);
    EXPECT_EQ(MapBackgroundObject::backgroundImageCache.count("42"), 1u);
    // Both key lists have to follow the cache: after the second entry they name 42 alone.
    EXPECT_EQ(MapBackgroundObject::loadedImageKeys, std::vector<std::string>{"42"});
    EXPECT_EQ(MapBackgroundObject::mapImageKeys, std::vector<std::string>{"42"});
}

}  // namespace
}  // namespace rpg
