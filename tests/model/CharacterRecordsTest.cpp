/*
 * Checks small records used around a character, mostly by building one and reading its fields or
 * the values derived from them. Two of them act beyond their own fields: adding an image set sends
 * a request, which the fixture's observer captures, and marking a panel record as read writes to
 * the local store. Effects look up their template in a static table, which has to be filled first.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/TestFixture.h"
#include "core/Fault.h"
#include "store/LocalStore.h"
#include "model/AchievementEntry.h"
#include "model/AnimatedImageSet.h"
#include "model/CharacterEffect.h"
#include "model/CharacterEffectTemplate.h"
#include "model/Clan.h"
#include "model/ProjectileImageSet.h"
#include "model/SidePanelRecord.h"
#include "net/Message.h"
#include "requests/RequestService.h"

namespace rpg {
namespace {

class CharacterRecordsTest : public test::RpgTest {
protected:
    void SetUp() override {
        RpgTest::SetUp();
        // Keeps the command and a copy of the body, with an empty array when the message has no
        // data. The lambda holds `this`, so it may run only while the fixture is alive.
        RequestService::setObserver([this](const Message& message, bool) {
            sent.push_back({message.command, message.getData().value_or(ByteArray{})});
        });
    }
    struct Sent {
        int8_t command;
        ByteArray body;
    };
    std::vector<Sent> sent;
};

TEST_F(CharacterRecordsTest, ANewClanShowsNoMembersOfFifty) {
    Clan clan;
    EXPECT_EQ(clan.memberCount, 0);
    EXPECT_EQ(clan.memberMax, 50);
    EXPECT_EQ(clan.memberText(), "0/50");
    EXPECT_EQ(clan.name, "");
    EXPECT_EQ(clan.slogan, "");
    EXPECT_FALSE(clan.textA.has_value());
    clan.memberCount = 12;
    clan.memberMax = 30;
    EXPECT_EQ(clan.memberText(), "12/30");
}

TEST_F(CharacterRecordsTest, EffectDurationsAreWholeSeconds) {
    // Fills kinds 0 to 12, which makes 13 and -1 the nearest kinds outside the table.
    for (int8_t kind = 0; kind < 13; ++kind)
        CharacterEffectTemplate::templates.push_back(std::make_shared<CharacterEffectTemplate>(kind));
    // Division by 1000 cuts towards zero: 1999 ms is 1 second and -1500 ms is -1, not -2.
    struct Case {
        int32_t ms, seconds;
    } cases[] = {{0, 0}, {999, 0}, {1000, 1}, {1999, 1}, {60500, 60}, {-1500, -1}};
    for (const Case& c : cases) {
        CharacterEffect effect(11, 77, c.ms, 5);
        EXPECT_EQ(effect.durationSeconds, c.seconds) << c.ms;
        EXPECT_EQ(effect.effectTemplate, CharacterEffectTemplate::templates[11]);
        EXPECT_EQ(effect.startTime, 77);
        EXPECT_EQ(effect.value, 5);
    }
    EXPECT_TRUE(CharacterEffect(11, 0, 0, 0).effectTemplate->makesInvisible());
    EXPECT_TRUE(CharacterEffect(12, 0, 0, 0).effectTemplate->makesInvisible());
    EXPECT_FALSE(CharacterEffect(10, 0, 0, 0).effectTemplate->makesInvisible());
    // A kind outside the table is the message's fault, not a wild read.
    EXPECT_THROW(CharacterEffect(13, 0, 0, 0), Fault);
    EXPECT_THROW(CharacterEffect(-1, 0, 0, 0), Fault);
}

// Ids are compared by their low 16 bits: 70000 - 65536 = 4464, and 65541 is found as 5. Sets 70000
// and 4464 therefore clash, and the one added earlier wins.
TEST_F(CharacterRecordsTest, ImageSetsAreFoundBySixteenBitIds) {
    auto a = std::make_shared<AnimatedImageSet>(5);
    auto b = std::make_shared<AnimatedImageSet>(70000);  // 70000 is 4464 in 16 bits
    auto c = std::make_shared<AnimatedImageSet>(4464);
    AnimatedImageSet::setList.addElement(a);
    AnimatedImageSet::setList.addElement(b);
    AnimatedImageSet::setList.addElement(c);
    EXPECT_EQ(AnimatedImageSet::findSet(5), a);
    EXPECT_EQ(AnimatedImageSet::findSet(65536 + 5), a);
    // The first set whose 16-bit id matches.
    EXPECT_EQ(AnimatedImageSet::findSet(4464), b);
    EXPECT_EQ(AnimatedImageSet::findSet(6), nullptr);
    EXPECT_TRUE(AnimatedImageSet::containsSet(70000));
    EXPECT_FALSE(AnimatedImageSet::containsSet(6));
}

// One call both lists the set and sends command -62 with the id as a single byte. The images stay
// null until something else fills them.
TEST_F(CharacterRecordsTest, AddingASetAsksTheServerForIt) {
    auto set = std::make_shared<AnimatedImageSet>(9);
    AnimatedImageSet::addSetAndRequest(set);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].command, -62);
    EXPECT_EQ(sent[0].body, (ByteArray{9}));
    EXPECT_EQ(AnimatedImageSet::findSet(9), set);
    EXPECT_EQ(set->images, nullptr);
}

TEST_F(CharacterRecordsTest, SmallRecords) {
    ProjectileImageSet projectile;
    EXPECT_EQ(projectile.images, (std::array<int32_t, 3>{0, 0, 0}));
    AchievementEntry entry("t", "x", 5, true, false);
    EXPECT_TRUE(entry.canClaim());
    entry.claimed = true;
    EXPECT_FALSE(entry.canClaim());
    EXPECT_FALSE(AchievementEntry("t", "x", 5, false, false).canClaim());

    SidePanelRecord record("title", "body", 321, false);
    // Besides setting the flag, markRead() stores 1 under the record's number written as text,
    // here "321".
    record.markRead();
    EXPECT_TRUE(record.isRead);
    EXPECT_EQ(LocalStore::readInt("321"), 1);
}

}  // namespace
}  // namespace rpg
