/*
 * Hands hand-built message bodies to the client's dispatch and checks what they leave behind:
 * recorded sounds, darts among the map effects, flags and the game screen's transfer state. The
 * fixture gives the own character id 7 and position (100, 200), so a body that carries a character
 * id means it by 7 and someone else by another number. Much of the checked state is static or kept
 * on the one game screen, so messages sent within a test build on what the earlier ones left.
 */
#include <gtest/gtest.h>

#include <memory>

#include "data/TileMap.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "fx/MapEffect.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "model/Character.h"
#include "model/CompanionSprite.h"
#include "model/DartEffect.h"
#include "fx/DartTemplate.h"
#include "screens/GameScreen.h"
#include "DispatchTestSupport.h"

namespace rpg {
namespace {

using platform::AudioCall;
using test::Body;

// What the messages of the own character's state show and sound: gains, the special aura,
// status 42 and the map transfer.
class FxMessagesTest : public test::DispatchTest {
protected:
    void SetUp() override {
        DispatchTest::SetUp();
        SoundManager::getInstance()->loadSounds(0);
        // Forgets whatever loading the sounds recorded, so that plays() counts what a message
        // caused.
        audio().clear();
        own = Character::myCharacter();
        own->charId = 7;
        own->x = 100;
        own->y = 200;
        // The transfer tests read GameScreen::instance directly, so the screen has to exist by
        // then.
        GameScreen::getInstance();
    }
    void send(int command, const Body& body) { handle(test::received(command, body)); }
    std::vector<AudioCall> plays() { return audio().callsOf(AudioCall::Op::PlayOnce); }
    static int darts() {
        int n = 0;
        // Map effects of other kinds may share the list; the cast to DartEffect yields null for
        // them and they add 0.
        for (const MapEffectPtr& e : MapEffect::mapEffects) n += std::dynamic_pointer_cast<DartEffect>(e) ? 1 : 0;
        return n;
    }
    CharacterPtr own;
};

TEST_F(FxMessagesTest, AGainSoundsAndTheMatchingCompanionThrowsItsDart) {
    struct Case {
        int subCode;
        int16_t companion;
        int64_t before, after;
        bool sounds;
        int darts;
    };
    // Filled before the first message, since a gain throws no dart without templates, as the next
    // test shows.
    for (int i = 0; i < 30; ++i) GameScreen::dartTemplates.push_back(std::make_shared<DartTemplate>());
    // Sub-code 5 is HP (companion 5003), 6 is MP (companion 5001); a loss is silent.
    for (const Case& c : {Case{5, 5003, 10, 30, true, 1}, Case{5, 5001, 10, 30, true, 0}, Case{6, 5001, 10, 30, true, 1},
                          Case{6, 5003, 10, 30, true, 0}, Case{5, 5003, 30, 10, false, 0}}) {
        // The effect list and the audio log outlive a case, so both are emptied for the counts to
        // belong to this message.
        MapEffect::mapEffects.removeAllElements();
        audio().clear();
        own->companionSprite = std::make_shared<CompanionSprite>();
        own->companionSprite->spriteImageId = c.companion;
        (c.subCode == 5 ? own->hp : own->mp) = c.before;
        send(-30, Body().byte(c.subCode).i32(int32_t(c.after)));  // values go as ints here
        EXPECT_EQ(darts(), c.darts) << c.subCode << " " << c.companion;
        client->tick();  // a sound made outside the host's frame plays on its next one
        const auto p = plays();
        if (c.sounds) {
            ASSERT_EQ(p.size(), 1u) << c.subCode << " " << c.companion;
            EXPECT_EQ(p[0].index, 3 + 20);
            EXPECT_FLOAT_EQ(p[0].volume, 0.5f);
        } else {
            EXPECT_TRUE(p.empty());
        }
    }
}

TEST_F(FxMessagesTest, WithoutTheDartsTemplateAGainStillShowsItsValue) {
    own->companionSprite = std::make_shared<CompanionSprite>();
    own->companionSprite->spriteImageId = 5003;
    own->hp = 10;
    // HP goes from 10 to 30 with the matching companion 5003, so the missing templates are what
    // keeps the dart away.
    send(-30, Body().byte(5).i32(30));
    EXPECT_EQ(darts(), 0);
    EXPECT_EQ(GameScreen::instance->shownHp, 30);
}

TEST_F(FxMessagesTest, TheSpecialAuraIsRememberedForTheOwnCharacterOnly) {
    auto other = std::make_shared<Character>();
    other->charId = 20;
    GameScreen::characters.addElement(other);
    // Character 20 can be found, so the flag staying false below is not due to an unknown id.
    ASSERT_TRUE(GameScreen::findCharacter(20));
    send(-64, Body().i32(20).byte(30));
    EXPECT_FALSE(GameScreen::specialAuraSeen);
    send(-64, Body().i32(7).byte(29));
    EXPECT_FALSE(GameScreen::specialAuraSeen);
    // The two messages that must not set the flag come first; after this one it is true and could
    // no longer show a wrong match.
    send(-64, Body().i32(7).byte(30));
    EXPECT_TRUE(GameScreen::specialAuraSeen);
}

TEST_F(FxMessagesTest, Status42IsKeptForTheOwnCharacterOnly) {
    // The first byte switches the status on or off, the third names it and the int is the
    // character: 99 is not the own id 7, so nothing changes.
    send(-124, Body().byte(1).byte(0).byte(42).i32(99));
    EXPECT_FALSE(own->effect42On);
    send(-124, Body().byte(1).byte(0).byte(42).i32(7));
    EXPECT_TRUE(own->effect42On);
    send(-124, Body().byte(0).byte(0).byte(42).i32(7));
    EXPECT_FALSE(own->effect42On);
}

// Body of a -83 that starts a transfer, marked by its leading 0; a leading 1 ends it. The 300 and
// 120 come out as transferX and transferY.
Body transferStart(int mapId, int zone, int characterId) {
    return Body().byte(0).i16(mapId).i16(4).byte(zone).i32(characterId).utf("x").i16(300).i16(120).byte(1);
}

TEST_F(FxMessagesTest, TheOwnTransferLeavesWithItsEffectAndEndsOnTheMapItLedTo) {
    TileMap::mapId = 12;
    TileMap::zoneId = 1;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    // Map 12 and zone 1 are where the player stands, so the screen goes into its leaving state.
    send(-83, transferStart(12, 1, 7));
    EXPECT_TRUE(screen->isLeavingMap());
    EXPECT_EQ(screen->transferX, 300);
    EXPECT_EQ(screen->transferY, 120);
    EXPECT_TRUE(screen->transferFlag);
    const EffectPtr effect = EffectList::find(20);
    ASSERT_TRUE(effect);
    EXPECT_EQ(effect->x, own->x);
    // The effect sits 77 above the character: 200 - 77 = 123.
    EXPECT_EQ(effect->y, own->y - 77);
    send(-83, Body().byte(1));
    EXPECT_FALSE(screen->isLeavingMap());
    EXPECT_TRUE(screen->arrivalPending);
}

TEST_F(FxMessagesTest, AnotherCharactersTransferLeavesWithoutEffectHereOrFadesElsewhere) {
    TileMap::mapId = 12;
    TileMap::zoneId = 1;
    CanvasGraphics::zoom = 2;
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    send(-83, transferStart(12, 1, 20));
    EXPECT_TRUE(screen->isLeavingMap());
    EXPECT_FALSE(EffectList::find(20));
    // Ends the leaving state of the first transfer, so the check after the next message judges
    // that message alone.
    screen->clearLeaveMapEffect();

    // Map 13 is not the current map 12, so the screen fades instead of leaving. This needs the
    // zoom of 2 set above.
    send(-83, transferStart(13, 1, 20));
    EXPECT_FALSE(screen->isLeavingMap());
    EXPECT_TRUE(screen->transferFade);
    // The transfer led elsewhere: its end only drops the fade and the flag.
    send(-83, Body().byte(1));
    EXPECT_FALSE(screen->transferFade);
    EXPECT_FALSE(screen->transferFlag);

    CanvasGraphics::zoom = 1;
    // The same message at zoom 1 sets no fade.
    send(-83, transferStart(13, 1, 20));
    EXPECT_FALSE(screen->transferFade);
}

}  // namespace
}  // namespace rpg
