#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "assist/AssistController.h"
#include "assist/AssistFeatures.h"
#include "assist/AutoAttack.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "platform/Png.h"
#include "screens/GameScreen.h"
#include "support/Screenshots.h"
#include "text/UiText.h"
#include "pixel/PixelTestSupport.h"

namespace rpg {
namespace {

// The assist overlay over a plain field: both statistics blocks, the nearby players with
// their team squares, the focused player's bar and the feature lines.
class AssistOverlayShotTest : public test::PixelTest {};

CharacterPtr nearby(int32_t id, const std::string& name, int8_t team, int32_t classIndex, int64_t hp) {
    auto c = std::make_shared<Character>();
    c->charId = id;
    c->name = name;
    c->team = team;
    c->classIndex = classIndex;
    c->hp = hp;
    c->maxHp = 5000;
    c->x = 150 + id * 20;
    c->y = 200;
    GameScreen::characters.addElement(c);
    return c;
}

TEST_F(AssistOverlayShotTest, BothStatBlocksAndTheNearbyList) {
    open(512, 300, 1);
    GameFont::createFonts();
    UiText::setLanguage(0);
    GameScreen::loadImages();
    GameScreen::potionButtonX = 470;
    GameScreen::potionButtonY = 250;
    const CharacterPtr me = Character::myCharacter();
    me->name = "Rowan";
    me->x = 120;
    me->y = 200;
    me->shownStatA = 1234567;
    me->shownStatB = 8900;
    me->shownStatC = 450;
    me->statPoints = 12;
    me->hasCompanion = true;
    const CharacterPtr pet = Character::companionCharacter();
    pet->shownStatA = 5000;
    pet->shownStatB = 600;
    pet->shownStatC = 70;
    pet->statPoints = 8;
    pet->hp = 2500;
    pet->mp = 1200;
    pet->reserveGold = 300;
    nearby(1, "Bo", 2, 0, 4200);
    const CharacterPtr kit = nearby(2, "[Oak]Kit", 5, 1, 1500);
    nearby(3, "elm", 0, 2, 800);
    nearby(4, "[Oak]Ash", 1, 0, 300);
    me->focusCharacter = kit;
    AssistController::showOwnStats = true;
    AssistController::showCompanionStats = true;
    AutoAttack::autoAttackOn = true;
    AssistFeatures::autoReviveOn = true;
    AssistFeatures::rebuildNearbyPlayers();

    g->beginFrame();
    g->setColor(0x3A6A3A);
    g->fillRect(0, 0, 512, 300);
    AssistController::paintAssistOverlay(*g);
    const platform::PixelBuffer shot = screen();
    const auto path = dataDir() / "assist-overlay.png";
    ASSERT_TRUE(platform::writePngFile(path.string(), shot));
    test::keepScreenshot(path);

    // Grouped by tag, the untagged ones at the first untagged place: Bo, elm, [Oak]Kit,
    // [Oak]Ash; their squares at the right edge (elm has no flag).
    ASSERT_EQ(AssistFeatures::nearbyPlayers.size(), 4);
    EXPECT_EQ(AssistFeatures::nearbyPlayers.elementAt(1)->name, "elm");
    EXPECT_EQ(AssistFeatures::nearbyPlayers.elementAt(3)->name, "[Oak]Ash");
    // The software renderer rounds its colours down by up to one step.
    const auto near = [&](int x, int y, int32_t wanted) {
        const int32_t got = int32_t(shot.at(x, y) >> 8);
        for (int shift = 0; shift <= 16; shift += 8) {
            if (std::abs(((got >> shift) & 0xFF) - ((wanted >> shift) & 0xFF)) > 1) return false;
        }
        return true;
    };
    const int squareX = 512 - 132 - 9 + 3;
    // The boss list is shown by default, so the nearby list begins below its rows.
    const int listTop = 85;
    EXPECT_TRUE(near(squareX, listTop + 2 + 3, 0xFF0000)) << "Bo's red square";
    EXPECT_TRUE(near(squareX, listTop + 2 * 10 + 2 + 3, 0x61C32A)) << "Kit's green square";
    EXPECT_TRUE(near(squareX, listTop + 3 * 10 + 2 + 3, 0x71F4FC)) << "Ash's blue square";
}

}  // namespace
}  // namespace rpg
