#include "e2e/MainRoadFixture.h"

#include "core/StaticReset.h"
#include "screens/MapBackground.h"
#include "screens/NoticeBox.h"

namespace rpg {
namespace {

// A player who comes back: the first start downloads the data pack and plays into the
// world; the client then quits and starts again on the same data folder, where the data are
// current, and plays into the world once more. Both world frames must show the figures
// themselves, drawn with the packaged art, not only their names and ground shadows.
class ReturningPlayerRoadTest : public MainRoadTest {
protected:
    // The client quits (its statics go back, as the program's exit does) and starts again
    // on the same data folder against a peer that plays the demo world anew.
    void restart() {
        client.reset();
        peer->stop();
        peer.reset();
        resetAll();
        startPeerAndClient();
    }

    // The road of a later start: the splash hands over to the start menu, which is in menu
    // mode at once since the stored data pack is the server's; Play (the stored guest) opens
    // the character list.
    std::vector<RoadStep> laterStartRoad() {
        std::vector<RoadStep> road;
        road.push_back({"the splash of a later start", [] {}, [] { return showing(SplashScreen::instance); },
                        "r01-splash"});
        road.push_back({"the start menu, no download: the data pack is current", [] {},
                        [] {
                            return showing(GameCanvas::startMenuScreen) && StartMenuScreen::dataReady &&
                                   StartMenuScreen::menuMode && GameSession::getInstance()->isConnected();
                        },
                        "r02-startmenu"});
        road.push_back(entryRoad(false).back());
        road.back().shot = "r03-select";
        const auto world = worldRoad();
        road.push_back(world[0]);
        road.push_back(world[1]);
        road.back().shot = "r04-meadow";
        return road;
    }

    // Bo comes down by capsule; the frame is judged once he stands on the meadow.
    RoadStep boStands() {
        return {"Bo stands on the meadow", [] {}, [] { return bo() != nullptr && TransportCapsule::capsules.empty(); },
                "b0-bo"};
    }

    // The share of a box of the screen (logical pixels) whose pixels change when `hide`
    // takes something out of the frame. Each picture is of a frame of its own: the client
    // paints no more often than it ticks.
    double changedShare(const std::function<void(bool)>& hide, int32_t x, int32_t y, int32_t w, int32_t h) {
        const int zoom = CanvasGraphics::zoom;
        client->tick();
        const platform::PixelBuffer with = client->screen();
        hide(true);
        client->tick();
        const platform::PixelBuffer without = client->screen();
        hide(false);
        client->tick();
        int changed = 0, total = 0;
        for (int py = std::max(y * zoom, 0); py < std::min((y + h) * zoom, with.height); ++py) {
            for (int px = std::max(x * zoom, 0); px < std::min((x + w) * zoom, with.width); ++px) {
                ++total;
                changed += with.at(px, py) != without.at(px, py);
            }
        }
        return total == 0 ? 0.0 : double(changed) / total;
    }

    // The share of the first skill slot's middle that its skill's icon covers. The slot is
    // drawn unchosen in both frames, so only the icon tells them apart.
    double skillIconShare() {
        std::vector<std::shared_ptr<Skill>>& bar =
            GameScreen::mobileFlag != 1 ? GameScreen::skillBar2 : GameScreen::skillBar1;
        if (bar.empty() || !bar[0] || GameScreen::skillSlotOffsetsX.empty()) return 0.0;
        const CharacterPtr me = Character::myCharacter();
        const SkillPtr skill = bar[0], chosen = me->currentSkill;
        me->currentSkill.reset();
        // The touch layout hides a bar of one skill, so while it is looked at a second slot
        // holds the skill too and the bar stays on screen, with or without the first icon.
        std::vector<std::shared_ptr<Skill>>& counted = GameScreen::skillBar1;
        const bool lend = counted.size() > 1 && !counted[1];
        if (lend) counted[1] = skill;
        client->tick();
        const int32_t x = GameScreen::skillBarX + GameScreen::skillSlotOffsetsX[0] + 7;
        const int32_t y = GameScreen::skillSlotOffsetsY[0] + 7;
        const double share = changedShare([&](bool h) { bar[0] = h ? nullptr : skill; }, x, y, 12, 12);
        if (lend) counted[1].reset();
        me->currentSkill = chosen;
        return share;
    }

    // The share of the figure's box (its body, between the name above and the shadow at
    // its feet) that the figure covers.
    double figureShare(const std::function<void(bool)>& hide, int32_t worldX, int32_t worldY) {
        return changedShare(hide, worldX - GameScreen::cameraX - 6,
                            worldY + MapBackground::groundOffsetY - GameScreen::cameraY - 26, 12, 18);
    }

    // What of the own character, Bo, the warden and the first skill slot's icon is not
    // drawn (empty when all are).
    std::string missingFigures() {
        std::string missing;
        const auto check = [&](const std::string& name, const std::function<void(bool)>& hide, int32_t x, int32_t y) {
            const double share = figureShare(hide, x, y);
            // A figure covers most of its box (four fifths of it and more); what stands
            // about it without its body (a name, a shadow, a marker) a quarter at most.
            if (share < 0.5) missing += " " + name + " (" + std::to_string(int(share * 100)) + "% drawn)";
        };
        const CharacterPtr me = Character::myCharacter();
        check(DemoScript::CHARACTER_NAME, [me](bool h) { me->vanished = h; }, me->x, me->y);
        if (const CharacterPtr him = bo()) {
            check(DemoScript::BO_NAME, [him](bool h) { him->vanished = h; }, him->x, him->y);
        } else {
            missing += " Bo (not on the map)";
        }
        const NpcPtr warden = GameScreen::npcs.elementAt(0);
        if (warden) {
            const int32_t state = warden->actionState;
            check("the warden", [warden, state](bool h) { warden->actionState = h ? Character::STATE_HIDDEN : state; },
                  warden->x, warden->y);
        } else {
            missing += " the warden (not on the map)";
        }
        const double icon = skillIconShare();
        // The demo's blade is a thin diagonal: a quarter of the slot's middle; none of it
        // when the icon is left out.
        if (icon < 0.1) missing += " the first skill slot's icon (" + std::to_string(int(icon * 100)) + "% drawn)";
        return missing;
    }
};

TEST_F(ReturningPlayerRoadTest, BothStartsOnOneDataFolderDrawTheFigures) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    road.push_back(boStands());
    ASSERT_EQ(walk(road), "");
    EXPECT_EQ(missingFigures(), "") << "on the first start";
    shoot("r00-first-world");

    restart();
    auto again = laterStartRoad();
    again.push_back(boStands());
    again.back().shot = "r05-bo";
    ASSERT_EQ(walk(again), "");
    EXPECT_EQ(missingFigures(), "") << "on the second start";
    EXPECT_TRUE(peer->errors().empty()) << describe();
}

// The meadow's sky as the player sees it: the logo at the top is a small plate the sky shows
// through (not a large opaque plate over the sky), and the waterfall comes down out of the
// top of the screen and runs on behind the hills, not ending in the air above them.
TEST_F(ReturningPlayerRoadTest, TheSkyShowsThroughTheLogoAndTheFallRunsBehindTheHills) {
    ASSERT_EQ(walkIntoTheMeadow(), "");
    // The map's name box stands over the sky at first.
    for (int i = 0; i < 1000 && NoticeBox::noticeVisible; ++i) client->tick();
    ASSERT_FALSE(NoticeBox::noticeVisible);
    client->tick();
    shoot("r06-meadow-sky");
    const platform::PixelBuffer frame = client->screen();
    const int zoom = CanvasGraphics::zoom;
    const int32_t W = GameCanvas::screenWidth;
    const auto rgb = [&](int32_t x, int32_t y) { return frame.at(x * zoom + zoom / 2, y * zoom + zoom / 2) >> 8; };

    const ImagePtr logo = LoginScreen::logoImage;
    ASSERT_TRUE(logo);
    EXPECT_LE(logo->getWidth(), 90);
    EXPECT_LE(logo->getHeight(), 30);
    // A spot of the plate beside the letters: drawn (it changes when the logo is left out)
    // and bluer than the plate's gold, the sky showing through it.
    const int32_t plateX = (W - logo->getWidth()) / 2 + 18, plateY = 3 + 5;
    const double plate = changedShare([logo](bool h) { LoginScreen::logoImage = h ? nullptr : logo; }, plateX, plateY, 1, 1);
    LoginScreen::logoImage = logo;
    EXPECT_GT(plate, 0.0) << "no plate at the logo's place";
    EXPECT_GT(int(rgb(plateX, plateY) & 0xFF), 0x4A + 20) << std::hex << rgb(plateX, plateY);

    // A column of pixels down the fall (between two of its streaks): water from the top
    // down, then the hills' green.
    const int32_t fallX = 300 - (GameScreen::cameraX >> MapBackground::parallaxShifts[2]) + 27;
    ASSERT_GE(fallX, 0);
    ASSERT_LT(fallX, W);
    const auto water = [](uint32_t c) { return (c & 0xFF) > 0xD0 && ((c >> 16) & 0xFF) < 0xA0; };
    ASSERT_TRUE(water(rgb(fallX, 1))) << std::hex << rgb(fallX, 1);
    int32_t y = 1;
    while (y + 1 < GameCanvas::screenHeight && water(rgb(fallX, y + 1))) ++y;
    const uint32_t below = rgb(fallX, y + 1);
    const int r = int(below >> 16), g = int((below >> 8) & 0xFF), b = int(below & 0xFF);
    EXPECT_TRUE(g > r + 20 && g > b) << "below the fall's end at " << y << ": " << std::hex << below;
}

}  // namespace
}  // namespace rpg
