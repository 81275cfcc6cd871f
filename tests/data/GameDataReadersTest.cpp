/*
 * Feeds hand-built byte blocks to the readers of game data and checks the tables they fill.
 * Template blocks are read straight from a message, while data packs are first written to local
 * storage under their key and then loaded from there. Results land in static tables of the game
 * classes, so several tests put a known entry there beforehand to tell a replaced table from an
 * untouched one. Much of the attention goes to counts: their signedness, their check against the
 * bytes left, and what remains in memory and storage when a block is cut short or damaged.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/Fault.h"
#include "store/LocalStore.h"
#include "assist/AssistController.h"
#include "data/DataPacks.h"
#include "data/GameDataBlocks.h"
#include "data/TemplateReaders.h"
#include "data/TileMap.h"
#include "fx/DartTemplate.h"
#include "fx/ImageEffectTemplate.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/CharacterClassTemplate.h"
#include "model/CharacterStateTable.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "model/Npc.h"
#include "model/ProjectileImageSet.h"
#include "model/Skill.h"
#include "model/SkillOptionTemplate.h"
#include "model/SkillPaint.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "net/MessageReader.h"
#include "model/SkillTable.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"
#include "screens/ScreensAssets.h"
#include "support/GameDataBodies.h"

namespace rpg {
namespace {

using test::Body;
using test::GameDataBodies;

class GameDataReadersTest : public test::DispatchTest {
protected:
    static MessageReader reader(const Body& body) { return MessageReader(body.bytes()); }
    // Gives an empty optional when nothing is kept under the key, which lets a test tell "not
    // stored" from stored bytes.
    static std::optional<ByteArray> stored(const std::string& key) { return LocalStore::readBytes(key); }
};

TEST_F(GameDataReadersTest, MapNameCountIsUnsignedWhileNpcAndMonsterCountsAreSigned) {
    Body b;
    // The same byte value, 200, is used for the map count and the NPC count. The first is read as
    // 200 names, the second as a negative number, so no NPC bytes follow it and the next byte is
    // already the monster count.
    b.byte(9).byte(200);
    for (int i = 0; i < 200; ++i) b.utf("m" + std::to_string(i));
    b.byte(200);  // NPCs: -56, none
    b.byte(1).byte(5).utf("Bat").i32(70).byte(20).byte(2).byte(0);
    // A leftover template is put in the table so that finding it empty later proves that the
    // reader replaced it, even for a count of none.
    Npc::npcTemplates = {std::make_shared<NpcTemplate>()};
    MessageReader r = reader(b);
    TemplateReaders::readTemplates(r);
    EXPECT_EQ(GameScreen::dataVersions[1], 9);
    ASSERT_EQ(TileMap::mapNames.size(), 200u);
    EXPECT_EQ(TileMap::mapNames[199], "m199");
    EXPECT_TRUE(Npc::npcTemplates.empty());
    ASSERT_EQ(Monster::monsterTemplates.size(), 1u);
    const MonsterTemplate& bat = *Monster::monsterTemplates[0];
    EXPECT_EQ(bat.moveKind, 5);
    EXPECT_EQ(bat.name, "Bat");
    EXPECT_EQ(bat.hp, 70);
    EXPECT_EQ(bat.range, 20);
    EXPECT_EQ(bat.speed, 2);
    EXPECT_EQ(bat.dartKind, 0);
    EXPECT_EQ(bat.sprite, nullptr);
    // Nothing may be left over: a field read with the wrong width would leave bytes here or shift
    // the values checked above.
    EXPECT_EQ(r.available(), 0);

    // The same for the monster count.
    MessageReader monsters = reader(Body().byte(9).byte(0).byte(0).byte(200));
    TemplateReaders::readTemplates(monsters);
    EXPECT_TRUE(Monster::monsterTemplates.empty());
}

TEST_F(GameDataReadersTest, NpcTemplatesCarryTheirIdLookAndMenus) {
    MessageReader r = reader(GameDataBodies::templates(3));
    TemplateReaders::readTemplates(r);
    ASSERT_EQ(Npc::npcTemplates.size(), 1u);
    const NpcTemplate& npc = *Npc::npcTemplates[0];
    EXPECT_EQ(npc.templateId, 0);
    EXPECT_EQ(npc.name, "Keeper");
    EXPECT_EQ(npc.head, 10);
    EXPECT_EQ(npc.body, 11);
    EXPECT_EQ(npc.leg, 12);
    EXPECT_EQ(npc.menuTexts, (std::vector<std::vector<std::string>>{{"Talk", "Trade"}}));
    EXPECT_EQ(TileMap::mapNames, (std::vector<std::string>{"Town", "Field"}));
}

// A count the bytes left cannot hold fails before anything is made for it.
TEST_F(GameDataReadersTest, ACountBeyondTheBytesLeftFailsBeforeAllocating) {
    // The old monster stays as a marker. Since the same pointer must survive each failing block,
    // the reader may not replace the table before the monster count has passed its check.
    auto old = std::make_shared<MonsterTemplate>();
    Monster::monsterTemplates = {old};
    struct Case {
        const char* what;
        Body body;
    };
    // Each body is well formed up to one oversized count: 100 monsters with a single text left,
    // 120 menu entries with nothing left, and 255 map names with one present.
    const Case cases[] = {
        {"monster count", Body().byte(1).byte(0).byte(0).byte(100).utf("x")},
        {"menu entries", Body().byte(1).byte(0).byte(1).utf("N").i16(1).i16(2).i16(3).byte(1).byte(120)},
        {"map names", Body().byte(1).byte(255).utf("only")},
    };
    for (const Case& c : cases) {
        MessageReader r = reader(c.body);
        EXPECT_THROW(TemplateReaders::readTemplates(r), Fault) << c.what;
        ASSERT_EQ(Monster::monsterTemplates.size(), 1u) << c.what;
        EXPECT_EQ(Monster::monsterTemplates[0], old) << c.what;
    }
    // Reading the count uses up the only byte, so 127 entries of at least 8 bytes each face an
    // empty remainder and must fail. A negative count asks for no bytes and becomes 0 even there.
    MessageReader levels = reader(Body().byte(127));
    EXPECT_THROW(TemplateReaders::checkedCount(levels, levels.readByte(), 8), Fault);
    EXPECT_EQ(TemplateReaders::checkedCount(levels, -5, 8), 0u);
}

TEST_F(GameDataReadersTest, SkillLevelsJoinTheSkillTableReplacingTheSameId) {
    // This skill already holds id 5, the id the block brings, so the look-up below shows whether
    // the new level took its place.
    auto old = std::make_shared<Skill>();
    old->id = 5;
    SkillTable::add(old);
    MessageReader r = reader(GameDataBodies::skills(4, 5));
    TemplateReaders::readSkillTemplates(r);
    EXPECT_EQ(GameScreen::dataVersions[2], 4);
    ASSERT_EQ(GameScreen::getInstance()->skillOptionTemplates.size(), 1u);
    EXPECT_EQ(GameScreen::getInstance()->skillOptionTemplates[0]->name, "Power");
    ASSERT_EQ(GameScreen::classTemplates.size(), 1u);
    const CharacterClassTemplate& fighter = *GameScreen::classTemplates[0];
    EXPECT_EQ(fighter.name, "Fighter");
    ASSERT_EQ(fighter.skillTemplates.size(), 1u);
    const SkillTemplatePtr& strike = fighter.skillTemplates[0];
    EXPECT_EQ(strike->id, 2);
    EXPECT_EQ(strike->iconId, 77);
    EXPECT_EQ(strike->descriptionLines, (std::vector<std::string>{"Hits hard."}));
    const SkillPtr level = SkillTable::get(5);
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level, old);
    // The link must run both ways: the level points to its template, and the template lists the
    // same object as its first level, not a copy.
    EXPECT_EQ(level->skillTemplate, strike);
    EXPECT_EQ(strike->level(0), level);
    EXPECT_EQ(level->powerRequired, 1000);
    EXPECT_EQ(level->manaUse, 12);
    EXPECT_EQ(level->cooldownMs, 800);
    EXPECT_EQ(level->rangeX, 60);
    EXPECT_EQ(level->maxTargets, 2);
    EXPECT_EQ(level->price, 3);
    EXPECT_EQ(level->text, "lvl");
}

TEST_F(GameDataReadersTest, ItemPartsAreReadAndKeptByKind) {
    MessageReader all = reader(GameDataBodies::itemTemplates(6));
    // With true as the second argument, the raw bytes of the block are also stored, under a key
    // that depends on the kind of part. The stored bytes must equal the whole block, version
    // included, so that it can be read again later.
    ASSERT_TRUE(TemplateReaders::readItemData(all, true));
    ASSERT_NE(TemplateTableById::get(1), nullptr);
    EXPECT_EQ(TemplateTableById::get(1)->name, "Shield");
    EXPECT_EQ(TemplateTableById::get(1)->partId, -1);
    EXPECT_TRUE(TemplateTableById::get(1)->templateFlag);
    EXPECT_EQ(stored(TemplateReaders::ITEM_TEMPLATES_KEY), std::optional<ByteArray>(GameDataBodies::itemTemplates(6).bytes()));

    // An empty range still keeps the part and the block's version.
    MessageReader empty = reader(GameDataBodies::itemRange(6, 10, 10));
    ASSERT_TRUE(TemplateReaders::readItemData(empty, true));
    EXPECT_EQ(TemplateTableById::templates.count(), 2);
    EXPECT_EQ(stored(TemplateReaders::ITEM_TEMPLATE_RANGE_KEY), std::optional<ByteArray>(GameDataBodies::itemRange(6, 10, 10).bytes()));
    EXPECT_EQ(stored(ScreensAssets::DATA_VERSION_KEYS[3]), std::optional<ByteArray>(ByteArray{6}));

    // A kind outside the block reads nothing more and keeps nothing.
    MessageReader other = reader(Body().byte(6).byte(3).byte(1));
    EXPECT_TRUE(TemplateReaders::readItemData(other, true));
    // Version and kind are consumed, and the third byte stays unread. The call still returns true,
    // so an unknown kind does not count as a failure.
    EXPECT_EQ(other.available(), 1);

    MessageReader parts = reader(GameDataBodies::animatedParts(6));
    // With false the table is filled all the same, but nothing is written to storage.
    ASSERT_TRUE(TemplateReaders::readItemData(parts, false));
    EXPECT_EQ(CharacterStateTable::animatedPartTable, (std::vector<std::vector<int32_t>>{{7, 8, 9}}));
    EXPECT_FALSE(stored(TemplateReaders::ANIMATED_PARTS_KEY));
}

TEST_F(GameDataReadersTest, ItemOptionCountIsOneByteWithCompactCountsOff) {
    // This switch is static and decides how the option count is encoded, so it has to be set
    // before the reader runs.
    AssistController::compactCounts = false;
    MessageReader r = reader(Body().byte(2).byte(0).byte(200).utf("a").byte(1));
    // 200 options cannot fit in what is left: nothing is made, nothing kept.
    EXPECT_FALSE(TemplateReaders::readItemData(r, true));
    EXPECT_FALSE(stored(TemplateReaders::ITEM_OPTIONS_KEY));
    // The smallest block that succeeds: one option with a name and a type byte. Compared with the
    // refused block, only the count differs.
    MessageReader one = reader(Body().byte(2).byte(0).byte(1).utf("a").byte(1));
    ASSERT_TRUE(TemplateReaders::readItemData(one, true));
    ASSERT_EQ(GameScreen::getInstance()->itemOptionTemplates.size(), 1u);
    EXPECT_EQ(GameScreen::getInstance()->itemOptionTemplates[0]->optionType, 1);
}

TEST_F(GameDataReadersTest, ATruncatedItemPartKeepsWhatWasReadAndStoresNothing) {
    Body b = GameDataBodies::itemTemplates(7);
    ByteArray bytes = b.bytes();
    // Dropping five bytes breaks the second item while the first is still complete. The reader
    // therefore adds the sword, returns false at the shield, and must not store the incomplete
    // block.
    bytes.resize(bytes.size() - 5);
    MessageReader r(bytes);
    EXPECT_FALSE(TemplateReaders::readItemData(r, true));
    EXPECT_EQ(TemplateTableById::get(0)->name, "Sword");
    EXPECT_EQ(TemplateTableById::get(1), nullptr);
    EXPECT_FALSE(stored(TemplateReaders::ITEM_TEMPLATES_KEY));
}

// --- data packs --------------------------------------------------------------------------

class DataPacksTest : public GameDataReadersTest {
protected:
    static void store(const std::string& key, const Body& body) { LocalStore::writeBytes(key, body.bytes()); }
    // Writes one skill paint with a single standing step. The twelve numbers after the frame are 0
    // to 11 in order, so each field reveals its position: effect1 must read 0 and projectileY 11.
    // A field skipped or swapped in the loader shows up as a wrong number.
    static void paint(Body& b, int id, int hit) {
        b.i16(id).i16(hit).byte(0).byte(1);
        b.byte(3);
        for (int k = 0; k < 12; ++k) b.i16(k);
        b.byte(0);
    }
};

TEST_F(DataPacksTest, SkillPaintsFillTheSkillTableSizedTableAndId1111TakesTheLastPackSlot) {
    // The table's length follows the skill table and not the pack: 300 skills give 300 slots,
    // although the pack carries only 40 paints.
    for (int id = 0; id < 300; ++id) {
        auto s = std::make_shared<Skill>();
        s->id = int16_t(id);
        SkillTable::add(s);
    }
    Body b;
    b.i16(40);
    // Ids 0 to 38 fill their own slots. The first two carry hit effects 0 and -4, which must both
    // turn into the default, while the 7 of the others is kept.
    for (int i = 0; i < 39; ++i) paint(b, i, i == 0 ? 0 : i == 1 ? -4 : 7);
    // This id lies far outside the table, so it is moved to the last slot of the pack, 40 - 1 =
    // 39, and the paint's own id is rewritten to 39 as well.
    paint(b, DataPacks::LAST_SLOT_PAINT_ID, 5);
    store(DataPacks::SKILL_PAINT_KEY, b);
    DataPacks::loadSkillPaints();
    ASSERT_EQ(GameScreen::skillPaints.size(), 300u);
    ASSERT_NE(GameScreen::skillPaints[39], nullptr);
    EXPECT_EQ(GameScreen::skillPaints[39]->id, 39);
    EXPECT_EQ(GameScreen::skillPaints[39]->hitEffect, 5);
    EXPECT_EQ(GameScreen::skillPaints[0]->hitEffect, DataPacks::DEFAULT_HIT_EFFECT);
    EXPECT_EQ(GameScreen::skillPaints[1]->hitEffect, DataPacks::DEFAULT_HIT_EFFECT);
    EXPECT_EQ(GameScreen::skillPaints[2]->hitEffect, 7);
    ASSERT_EQ(GameScreen::skillPaints[2]->standingSteps.size(), 1u);
    const SkillPaintStep& step = GameScreen::skillPaints[2]->standingSteps[0];
    EXPECT_EQ(step.frame, 3);
    EXPECT_EQ(step.effect1, 0);
    EXPECT_EQ(step.projectileY, 11);
    // Slots past the pack's count stay null, so whoever uses the table must expect gaps.
    EXPECT_EQ(GameScreen::skillPaints[40], nullptr);
}

TEST_F(DataPacksTest, ImageEffectFrameCountIsUnsigned) {
    Body b;
    // Read as a signed byte, 200 would be -56 and the effect would have no frames. The last frame
    // is checked too, to show that all 200 were read in step.
    b.i16(1).i16(12).byte(200);
    for (int i = 0; i < 200; ++i) b.i16(i).byte(1).byte(-1);
    store(DataPacks::IMAGE_EFFECT_KEY, b);
    DataPacks::loadImageEffectTemplates();
    ASSERT_EQ(GameScreen::imageEffectTemplates.size(), 1u);
    EXPECT_EQ(GameScreen::imageEffectTemplates[0]->id, 12);
    ASSERT_EQ(GameScreen::imageEffectTemplates[0]->frames.size(), 200u);
    EXPECT_EQ(GameScreen::imageEffectTemplates[0]->frames[199], (ImageEffectFrame{1, -1, 199}));
}

TEST_F(DataPacksTest, ABodyPartOfAnUnknownKindStopsTheLoaderWithALogLine) {
    Body b;
    // Four parts are announced, but only the first two have a known kind. A head takes three
    // images and the other kind two, so the size of a part depends on its kind, and past an
    // unknown one the loader cannot tell where the next part begins.
    b.i16(4);
    b.byte(BodyPart::KIND_HEAD);
    for (int i = 0; i < 3; ++i) b.i16(100 + i).byte(1).byte(2);
    b.byte(BodyPart::KIND_OTHER);
    for (int i = 0; i < 2; ++i) b.i16(200 + i).byte(0).byte(0);
    b.byte(5);
    // Plenty of bytes follow, so the loader stops because of the kind and not because the data ran
    // out.
    for (int i = 0; i < 40; ++i) b.byte(0);
    store(DataPacks::BODY_PART_KEY, b);
    // The capture has to exist before the load, or the log line would be missed.
    Log::Capture capture;
    DataPacks::loadBodyParts();
    ASSERT_EQ(GameScreen::bodyParts.size(), 4u);
    ASSERT_NE(GameScreen::bodyParts[0], nullptr);
    EXPECT_EQ(GameScreen::bodyParts[0]->images[2]->smallImageId, 102);
    ASSERT_NE(GameScreen::bodyParts[1], nullptr);
    // Parts read before the stop are kept and the remaining slots stay null, with the table at its
    // announced size of four.
    EXPECT_EQ(GameScreen::bodyParts[1]->kind, BodyPart::KIND_OTHER);
    EXPECT_EQ(GameScreen::bodyParts[2], nullptr);
    EXPECT_EQ(GameScreen::bodyParts[3], nullptr);
    EXPECT_TRUE(capture.contains(DataPacks::BODY_PART_LOG_PREFIX));
}

TEST_F(DataPacksTest, AMissingOrOverlongPackLeavesTheTableAsItWas) {
    auto kept = std::make_shared<ProjectileImageSet>();
    GameScreen::projectileImageSets = {kept};
    DataPacks::loadProjectileImageSets();  // nothing stored
    EXPECT_EQ(GameScreen::projectileImageSets, std::vector<std::shared_ptr<ProjectileImageSet>>{kept});
    // The count promises 30000 sets while a single number follows, so the loader must give up
    // before it touches the table.
    store(DataPacks::PROJECTILE_KEY, Body().i16(30000).i16(1));
    DataPacks::loadProjectileImageSets();
    EXPECT_EQ(GameScreen::projectileImageSets, std::vector<std::shared_ptr<ProjectileImageSet>>{kept});
    // A sound pack under the same key does replace the table, which shows that the earlier loads
    // were refused for their content.
    store(DataPacks::PROJECTILE_KEY, Body().i16(1).i16(4).i16(100).i16(101).i16(102));
    DataPacks::loadProjectileImageSets();
    ASSERT_EQ(GameScreen::projectileImageSets.size(), 1u);
    EXPECT_EQ(GameScreen::projectileImageSets[0]->id, 4);
    EXPECT_EQ(GameScreen::projectileImageSets[0]->images, (std::array<int32_t, 3>{100, 101, 102}));
}

TEST_F(DataPacksTest, DartFieldsComeInTheirPackOrder) {
    Body b;
    // Each list starts with its own count, and a count of 0 means that the next list follows at
    // once. In the second line, 2 introduces frames 1 and 2, two zeros leave the inner trail and
    // spark empty, and 1 introduces 9. Head frames are nested: one row, then its length 3, then 4,
    // 5 and 6.
    b.i16(1).i16(3).i16(2).i16(5).i16(40);          // id, steps per tick, speed, spark chance
    b.i16(2).i16(1).i16(2).i16(0).i16(0).i16(1).i16(9);  // trail, inner, spark, alt spark
    b.i16(1).i16(3).i16(4).i16(5).i16(6).i16(0);    // head rows, under-head rows
    store(DataPacks::DART_KEY, b);
    DataPacks::loadDartTemplates();
    ASSERT_EQ(GameScreen::dartTemplates.size(), 1u);
    const DartTemplate& dart = *GameScreen::dartTemplates[0];
    EXPECT_EQ(dart.id, 3);
    EXPECT_EQ(dart.stepsPerTick, 2);
    // The speed in the pack is in whole units, and the loader scales it by 256, so 5 becomes 1280.
    EXPECT_EQ(dart.speed, 5 * 256);
    EXPECT_EQ(dart.sparkChance, 40);
    EXPECT_EQ(dart.trailFrames, (std::vector<int16_t>{1, 2}));
    EXPECT_TRUE(dart.innerTrailFrames.empty());
    EXPECT_TRUE(dart.sparkFrames.empty());
    EXPECT_EQ(dart.altSparkFrames, (std::vector<int16_t>{9}));
    EXPECT_EQ(dart.headFrames, (std::vector<std::vector<int16_t>>{{4, 5, 6}}));
    EXPECT_TRUE(dart.underHeadFrames.empty());
}

TEST_F(DataPacksTest, APackBlockWithADamagedPackIsNotTakenAsCurrent) {
    // A length of -1 yields no blob rather than an empty one. Dereferencing the temporary pointer
    // gives an lvalue reader that lives until the end of the statement.
    EXPECT_EQ(DataPacks::readBlob(*std::make_unique<MessageReader>(Body().i32(-1).bytes())), std::nullopt);
    Body b;
    b.byte(8);
    // The first pack is intact, so the block fails only at the second, whose length of 1000 has no
    // bytes behind it.
    GameDataBodies::pack(b, Body().i16(0));
    b.i32(1000);  // runs past the end
    GameScreen::dataVersions[4] = 8;
    handle(test::received(-87, b));
    // The version becomes -1 in memory and in storage, not the 8 that the block carried, so the
    // damaged data does not pass for the current version.
    EXPECT_EQ(GameScreen::dataVersions[0], -1);
    EXPECT_EQ(stored(ScreensAssets::DATA_VERSION_KEYS[0]), std::optional<ByteArray>(ByteArray{-1}));
    EXPECT_EQ(sentWith(-87).size(), 1u);  // asked for once more
    handle(test::received(-87, b));
    EXPECT_EQ(sentWith(-87).size(), 1u);  // and not again in the same check
    EXPECT_TRUE(sentWith(-28).empty());   // nothing confirmed
}

}  // namespace
}  // namespace rpg
