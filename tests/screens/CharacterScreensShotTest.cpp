#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "app/GameCanvas.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/CharacterStateTable.h"
#include "model/ModelAssets.h"
#include "screens/CharacterSlot.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/GameScreen.h"
#include "screens/SelectCharacterScreen.h"
#include "support/Screenshots.h"
#include "support/ClientHarness.h"
#include "support/TestFixture.h"
#include "support/UiHarnessSupport.h"
#include "support/WorldFixture.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// The character screens on the headless client, with the packaged placeholder outfits as
// the body-part table, as a player would see them after a login.
class CharacterScreensShotTest : public test::PlainScreenClientTest {
protected:
    void SetUp() override {
        test::PlainScreenClientTest::SetUp();
        CharacterStateTable::loadImages();
        test::usePlaceholderBodyParts();
    }
    // Written under the test's folder and copied where the team looks at screenshots.
    platform::PixelBuffer shoot(const std::string& name) {
        const auto path = dataDir() / name;
        EXPECT_TRUE(client->writeScreenshot(path.string()));
        test::keepScreenshot(path);
        return client->screen();
    }
    static bool anyColour(const platform::PixelBuffer& shot) {
        for (uint32_t p : shot.pixels) {
            if ((p & 0xFFFFFF00u) != 0) return true;
        }
        return false;
    }
};

TEST_F(CharacterScreensShotTest, TheSelectScreenWithTwoCharacters) {
    auto screen = SelectCharacterScreen::getInstance();
    SelectCharacterScreen::slots = {std::make_shared<CharacterSlot>(11, "Alder", 0, 1, 2, 1200),
                                    std::make_shared<CharacterSlot>(12, "Birch", 3, 4, 5, 80)};
    screen->setupSlots(2);
    screen->switchToMe();
    client->tick(6);
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    EXPECT_TRUE(anyColour(shoot("select.png")));
}

TEST_F(CharacterScreensShotTest, TheCreateScreenWithItsNameField) {
    auto screen = CreateCharacterScreen::getInstance();
    screen->switchToMe();
    // The first class: its preview stands on the tile set the client packages.
    // The placeholder outfits repeat up the table (head, body, legs in turn), so head 30,
    // body 1 and legs 2 of the first class's second look are there.
    const size_t outfits = GameScreen::bodyParts.size();
    while (GameScreen::bodyParts.size() < 65) GameScreen::bodyParts.push_back(GameScreen::bodyParts[GameScreen::bodyParts.size() % outfits]);
    CreateCharacterScreen::classIndex = 0;
    CreateCharacterScreen::lookIndex = 1;
    CreateCharacterScreen::focusRow = 1;
    screen->applyClassPreview();
    client->tick(6);
    EXPECT_EQ(GameCanvas::currentScreen, screen);
    EXPECT_TRUE(anyColour(shoot("create.png")));
}

}  // namespace
}  // namespace rpg
