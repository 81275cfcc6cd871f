/*
 * Covers the two receivers of a world notice. BossTracker turns appearance and kill texts into
 * sightings, kept by boss name with the newest first, while BossNotice keeps a short list of
 * appearances that it paints as rows, together with lines to bosses, an automatic focus and a menu
 * of switches. Both hold static state and take their times from the virtual clock. Painting tests
 * clear the recording renderer, paint, and read the recorded calls back. Where the screen's popup
 * or the race bar takes up the space at the top, the rows must move down.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/AssistController.h"
#include "assist/AssistTexts.h"
#include "assist/BossNotice.h"
#include "assist/BossNoticeTexts.h"
#include "data/TileMap.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "panel/SidePanel.h"
#include "platform/RecordingRenderer.h"
#include "screens/CountdownPopup.h"
#include "screens/GameScreen.h"
#include "screens/VersusScoreBar.h"
#include "ui/Command.h"
#include "assist/AssistTestSupport.h"
#include "screens/Menu.h"

namespace rpg {
namespace {

using B = BossNoticeTexts;
using platform::RecordedCall;

// Builds a text that both receivers accept: boss name, sight phrase, then the map name, which runs
// to the end.
std::string appearance(const std::string& boss, const std::string& map) {
    return std::string(B::PREFIX_2) + boss + B::SIGHT_PHRASE_1 + map;
}
// The killer's name opens the text, and the tracker hands it back as the extra line of the
// sighting.
std::string kill(const std::string& by, const std::string& boss) {
    return by + B::KILL_PHRASE_1 + boss + B::KILL_PHRASE_2;
}

// The tracker and the notices on the virtual clock, the local time in UTC so the dates
// read the same everywhere; paints go to the recording renderer.
class BossNoticeTest : public test::AssistTest {
protected:
    void SetUp() override {
        // The value is copied into a string at once, since the setenv below may invalidate the
        // pointer that getenv returned.
        const char* tz = std::getenv("TZ");
        savedTz = tz ? std::optional<std::string>(tz) : std::nullopt;
        setenv("TZ", "UTC", 1);
        // The C library rereads TZ here; without it the new zone might not apply to the local
        // times shown.
        tzset();
        AssistTest::SetUp();
        CanvasGraphics::setRenderer(&renderer);
        GameCanvas::screenWidth = 400;
        GameCanvas::screenHeight = 300;
        g = std::make_unique<CanvasGraphics>();
        // A map's id is its position in this list: Harbour is 0 and Old Quarry is 2, the map the
        // character stands on.
        TileMap::mapNames = {"Harbour", "Green Meadow", "Old Quarry", "Still Pond"};
        TileMap::mapId = 2;
        // Own position and camera are fixed so that the line test can work out exact screen
        // coordinates.
        me->x = 100;
        GameScreen::cameraX = 40;
        GameScreen::cameraY = 20;
    }
    void TearDown() override {
        AssistTest::TearDown();
        // A TZ that was not set before is removed again and not set to an empty text, because the
        // C library treats the two differently. tzset then makes the restored zone count.
        if (savedTz) setenv("TZ", savedTz->c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }

    // Both receivers of a world notice, as the game screen offers it.
    void notice(const std::string& text) {
        BossTracker::onNoticeText(text);
        BossNotice::offer(text);
    }
    // Puts the character on the screen's list at the own height, which makes lines to it level. A
    // fightMode of 5 is what marks a boss here.
    CharacterPtr character(int32_t id, const std::string& name, int32_t fightMode, int32_t x) {
        auto c = std::make_shared<Character>();
        c->charId = id;
        c->name = name;
        c->fightMode = fightMode;
        c->x = x;
        c->y = me->y;
        GameScreen::characters.addElement(c);
        return c;
    }
    // Points into the tracker's own storage, or is null for an unknown name. Take it anew after a
    // reset or after a new name has come in.
    static const std::vector<std::shared_ptr<BossSighting>>* listOf(const std::string& name) {
        for (const auto& [key, list] : BossTracker::sightings) {
            if (key == name) return &list;
        }
        return nullptr;
    }
    // Keeps the tracker's order, so the order of names can be compared as well.
    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const auto& entry : BossTracker::sightings) out.push_back(entry.first);
        return out;
    }
    // Returns copies, so the result can still be read after renderer.clear().
    std::vector<RecordedCall> textCalls() const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op == RecordedCall::Op::DrawText) out.push_back(c);
        }
        return out;
    }
    // The colour fills drawn (a fill is a colour texture), as 0xRRGGBB.
    std::vector<RecordedCall> fills() const {
        std::vector<RecordedCall> out;
        for (const RecordedCall& c : renderer.calls()) {
            if (c.op == RecordedCall::Op::DrawTexture) out.push_back(c);
        }
        return out;
    }
    // Reads one pixel, since the texture has a single colour. The lowest byte is dropped by the
    // shift, which leaves 0xRRGGBB.
    uint32_t fillRgb(const RecordedCall& c) const { return renderer.readPixels(c.texture).at(0, 0) >> 8; }
    std::vector<std::string> menuCaptions() const {
        std::vector<std::string> out;
        for (int32_t i = 0; i < GameCanvas::menu->items.size(); ++i) {
            out.push_back(GameCanvas::menu->items.elementRef(i)->caption);
        }
        return out;
    }

    // Declared before g and so destroyed after it.
    platform::RecordingRenderer renderer;
    std::unique_ptr<CanvasGraphics> g;
    // Empty when TZ was not set at all, which TearDown must tell apart from an empty value.
    std::optional<std::string> savedTz;
};

// Every row starts from an empty tracker, plays its texts one second apart and then looks at the
// newest sighting of the one boss it names.
TEST_F(BossNoticeTest, TheTrackerReadsAppearancesAndKillsAsATable) {
    struct Case {
        const char* what;
        std::vector<std::string> texts;
        std::string boss;
        size_t sightings;
        bool appeared, died;
        std::string map, extra;
    };
    // A kill goes to the newest sighting: after Harbour and Old Quarry, the latter gets the death
    // time and the killer. A kill with no sighting before it makes an entry of its own, with no
    // appearance time and no map.
    const std::vector<Case> cases = {
        {"appearance then kill", {appearance("Golem", "Old Quarry"), kill("Bo", "Golem")}, "Golem", 1, true, true,
         "Old Quarry", "Bo"},
        {"a kill never seen", {kill("Ann", "Wyrm")}, "Wyrm", 1, false, true, B::NONE, "Ann"},
        {"two appearances, then a kill on the newest",
         {appearance("Golem", "Harbour"), appearance("Golem", "Old Quarry"), kill("Bo", "Golem")}, "Golem", 2, true,
         true, "Old Quarry", "Bo"},
        {"the second cut and phrase", {std::string(B::PREFIX_3) + "Ogre" + B::SIGHT_PHRASE_2 + "Still Pond"}, "Ogre", 1,
         true, false, "Still Pond", B::NONE},
        {"an appearance without a map records nothing", {std::string(B::PREFIX_2) + "Golem in the hills"}, "", 0,
         false, false, "", ""},
        {"the first prefix is no sighting", {std::string(B::PREFIX_1) + "Golem" + B::SIGHT_PHRASE_1 + "Harbour"}, "",
         0, false, false, "", ""},
        {"a plain notice", {"A warm wind crosses the meadow."}, "", 0, false, false, "", ""},
    };
    for (const Case& c : cases) {
        BossTracker::resetStatics();
        for (const std::string& t : c.texts) {
            BossTracker::onNoticeText(t);
            clock().advance(1000);
        }
        // An empty boss name marks the rows whose texts must not be recorded at all.
        if (c.boss.empty()) {
            EXPECT_TRUE(BossTracker::sightings.empty()) << c.what;
            continue;
        }
        ASSERT_EQ(BossTracker::sightings.size(), 1u) << c.what;
        const auto* list = listOf(c.boss);
        ASSERT_TRUE(list) << c.what;
        ASSERT_EQ(list->size(), c.sightings) << c.what;
        const BossSighting& newest = *list->front();
        EXPECT_EQ(newest.name, c.boss) << c.what;
        EXPECT_EQ(newest.appearTime.has_value(), c.appeared) << c.what;
        EXPECT_EQ(newest.deathTime.has_value(), c.died) << c.what;
        EXPECT_EQ(newest.mapLine(), c.map) << c.what;
        EXPECT_EQ(newest.extraLine(), c.extra) << c.what;
        if (!c.appeared) {
            EXPECT_EQ(newest.appearLine(), B::NONE) << c.what;
        }
        // With the newest first, index 1 is the earlier appearance; the kill must have left it
        // open.
        if (c.sightings == 2) {
            EXPECT_FALSE((*list)[1]->deathTime) << c.what << ": the older sighting keeps no death";
            EXPECT_EQ((*list)[1]->mapLine(), "Harbour") << c.what;
        }
    }
}

TEST_F(BossNoticeTest, NamesKeepTheirFirstSeenPlace) {
    // Golem and Wyrm come twice. The repeat adds a sighting to the existing name and neither moves
    // it nor lists it again.
    for (const char* name : {"Golem", "Wyrm", "Golem", "Ogre", "Wyrm"}) BossTracker::onNoticeText(appearance(name, "Harbour"));
    EXPECT_EQ(names(), (std::vector<std::string>{"Golem", "Wyrm", "Ogre"}));
    EXPECT_EQ(listOf("Golem")->size(), 2u);
}

TEST_F(BossNoticeTest, TimeLinesShowTheTimeOfDayAndTheElapsedTime) {
    // The virtual clock starts at 2026-01-01 00:00:00 UTC.
    clock().advance((14 * 3600 + 3 * 60 + 9) * 1000LL);
    BossTracker::onNoticeText(appearance("Golem", "Old Quarry"));
    const BossSighting& s = *listOf("Golem")->front();
    struct Case {
        int64_t afterMs;
        const char* elapsed;
    };
    // The rows give the time since the sighting, so the clock moves by the difference alone: from
    // 59'999 to 61'000 it advances 1'001 ms.
    int64_t passed = 0;
    // Part seconds and part minutes are cut off, so 59'999 ms is still 59 s. Minutes do not turn
    // into hours: 3 h 5 min reads 185 min.
    for (const Case& c : std::vector<Case>{{0, "0 s"}, {59'999, "59 s"}, {61'000, "1 min"},
                                           {(3 * 3600 + 5 * 60) * 1000LL, "185 min"}}) {
        clock().advance(c.afterMs - passed);
        passed = c.afterMs;
        EXPECT_EQ(s.appearLine(), std::string("14:03:09 (") + c.elapsed + ")") << c.afterMs;
    }
    EXPECT_EQ(s.deathLine(), B::NONE);
    // The switch from seconds to minutes lies at exactly 60'000 ms.
    EXPECT_EQ(BossSighting::elapsedText(0, 59'000), "59 s");
    EXPECT_EQ(BossSighting::elapsedText(0, 60'000), "1 min");
    // Plain integer division would turn -1 ms into second 0 and show 00:00. Rounding down gives
    // second -1, which is 23:59:59 of the day before.
    EXPECT_EQ(BossSighting::hourMinuteText(-1), "23:59") << "the second before 1970 rounds down";
    EXPECT_EQ(BossSighting::secondText(-1), "59");
}

TEST_F(BossNoticeTest, TheTrackerKeepsAHundredNamesAndFiftySightingsEach) {
    // Fills the tracker to its cap with different names, so the next new name has no room.
    for (int i = 0; i < int(BossTracker::MAX_BOSSES); ++i) BossTracker::onNoticeText(appearance("Boss" + std::to_string(i), "Harbour"));
    BossTracker::onNoticeText(appearance("Late", "Harbour"));
    // A kill can create an entry too, so the cap has to hold on this way in as well.
    BossTracker::onNoticeText(kill("Bo", "Late kill"));
    EXPECT_EQ(BossTracker::sightings.size(), BossTracker::MAX_BOSSES) << "a name past the cap is not added";
    EXPECT_FALSE(listOf("Late"));
    EXPECT_FALSE(listOf("Late kill"));

    // A known name still takes its sightings; past fifty the oldest goes.
    for (int i = 0; i < 60; ++i) {
        clock().advance(1000);
        BossTracker::onNoticeText(appearance("Boss7", "Map" + std::to_string(i)));
    }
    // Fetched after the sixty appearances, when the list is full; the kill below changes an entry
    // in place.
    const auto* list = listOf("Boss7");
    ASSERT_EQ(list->size(), BossTracker::MAX_SIGHTINGS);
    // Of Map0 to Map59 the fifty newest stay, which are Map59 at the front down to Map10 at the
    // back.
    EXPECT_EQ(list->front()->mapLine(), "Map59");
    EXPECT_EQ(list->back()->mapLine(), "Map10");
    // The kill fills in the front entry, so a full list neither grows nor loses its oldest
    // sighting.
    BossTracker::onNoticeText(kill("Ann", "Boss7"));
    EXPECT_EQ(list->front()->extraLine(), "Ann");
    EXPECT_EQ(list->size(), BossTracker::MAX_SIGHTINGS);
}

TEST_F(BossNoticeTest, TheSixthNoticeDropsTheOldestAndRowsAgeOnTheClock) {
    // The six appearances lie 10 s apart, and the clock ends 60 s after its start.
    for (int i = 1; i <= 6; ++i) {
        notice(appearance("Boss" + std::to_string(i), "Harbour"));
        clock().advance(10'000);
    }
    // Neither a text with the first prefix nor a kill makes a row, so the five appearances stay as
    // they are.
    BossNotice::offer(std::string(B::PREFIX_1) + "no map at all");
    BossNotice::offer(kill("Bo", "Boss6"));
    ASSERT_EQ(BossNotice::notices.size(), 5);
    EXPECT_EQ(BossNotice::notices.elementAt(0)->bossName, "Boss2");
    EXPECT_EQ(BossNotice::notices.elementAt(4)->bossName, "Boss6");
    EXPECT_EQ(BossNotice::notices.elementAt(4)->mapId, 0);
    // The clock's start plus the 60 s passed: Boss6 came at 50 s and is 10 s old, Boss2 came at 10
    // s and is 50 s old.
    const int64_t now = 1767225600000LL + 60'000;
    EXPECT_EQ(BossNotice::notices.elementAt(4)->rowText(now), "Boss6 - Harbour - 10 s ago");
    EXPECT_EQ(BossNotice::notices.elementAt(0)->rowText(now), "Boss2 - Harbour - 50 s ago");
    BossNotice unknown(appearance("Ogre", "Nowhere"));
    // 0 is a real map id, Harbour's, so an unknown map has to be -1.
    EXPECT_EQ(unknown.mapId, -1);
}

TEST_F(BossNoticeTest, RowsAreRightAlignedInAFontByMapAndLinesGreenToTheFocus) {
    CanvasGraphics::zoom = 2;
    GameFont::createFonts();
    notice(appearance("Golem", "Old Quarry"));  // here, and in sight
    notice(appearance("Ghost", "Old Quarry"));  // here, not in sight
    notice(appearance("Wyrm", "Harbour"));      // elsewhere
    // 61 s makes all three rows read "1 min ago".
    clock().advance(61'000);
    // Golem is on the screen's list and so in sight, which Ghost is not. Ogre has no notice but is
    // a boss and gets a line; Ann is neither.
    const CharacterPtr golem = character(1, "Golem", 5, 300);
    const CharacterPtr other = character(2, "Ann", 0, 20);
    const CharacterPtr second = character(3, "Ogre", 5, 60);
    me->focusCharacter = golem;
    BossNotice::drawLines = true;
    renderer.clear();
    BossNotice::paintNotices(*g);

    // Each row is outlined: its own colour over a black ring of copies.
    std::vector<RecordedCall> texts;
    size_t ring = 0;
    for (const RecordedCall& c : textCalls()) {
        // Outline copies and the row itself carry the same text, so the colour is what tells them
        // apart.
        if (c.style.colour == AssistController::outlineFont()->textColor()) ++ring;
        else texts.push_back(c);
    }
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(ring, 3u * 8u) << "eight outline copies a row";
    const std::vector<std::string> expected = {"Golem - Old Quarry - 1 min ago", "Ghost - Old Quarry - 1 min ago",
                                               "Wyrm - Harbour - 1 min ago"};
    // One font for each case: the boss is on this map and in sight, on this map but not in sight,
    // or on another map.
    const GameFontPtr fonts[] = {AssistController::highlightFont(), GameFont::ofStyle(7), GameFont::ofStyle(11)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i].text, expected[i]);
        EXPECT_EQ(texts[i].style.colour, fonts[i]->textColor()) << i;
        EXPECT_EQ(texts[i].style.align, platform::TextAlign::Right) << i;
    }
    EXPECT_LT(texts[0].rect.y, texts[1].rect.y);
    EXPECT_LT(texts[1].rect.y, texts[2].rect.y);

    // Lines: one per kind-5 character, from the own character, in screen coordinates.
    const std::vector<RecordedCall> lines = fills();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(fillRgb(lines[0]), 0x00FF00u) << "to the focused boss";
    // World positions lose the camera and are doubled by the zoom: the line starts at (100 - 40) *
    // 2 = 120 and is 400 wide.
    EXPECT_FLOAT_EQ(lines[0].rect.x, float((100 - 40) * 2));
    EXPECT_FLOAT_EQ(lines[0].rect.w, float((300 - 100) * 2));
    EXPECT_FLOAT_EQ(lines[0].rect.y, float((120 - 20) * 2));
    EXPECT_EQ(fillRgb(lines[1]), 0xFF0000u);
    // Ogre stands to the left of the character, so the rectangle begins at the boss, at (60 - 40)
    // * 2 = 40, and not at the character.
    EXPECT_FLOAT_EQ(lines[1].rect.x, float((60 - 40) * 2));
    (void)other;

    // With the list and the lines both off, painting must not draw a thing, although the notices
    // and the focus are still there.
    BossNotice::showList = false;
    BossNotice::drawLines = false;
    renderer.clear();
    BossNotice::paintNotices(*g);
    EXPECT_TRUE(renderer.draws().empty());
}

// The question at the top right counts its seconds under its button, where the first row
// stands: while it shows, the rows (and the player list under them) begin below the count.
TEST_F(BossNoticeTest, WhileAQuestionShowsTheRowsBeginBelowItsSeconds) {
    CanvasGraphics::zoom = 2;
    GameFont::createFonts();
    GameCanvas::screenWidth = 512;
    notice(appearance("Golem", "Old Quarry"));
    // Paints afresh and returns the highest text position, outline copies included. Recorded
    // positions are in zoomed pixels, so halving them gives the units that firstRowY uses.
    const auto firstRowTop = [&] {
        renderer.clear();
        BossNotice::paintNotices(*g);
        float top = 1e9f;
        for (const RecordedCall& c : textCalls()) top = std::min(top, c.rect.y / 2);
        return top;
    };
    // Measured before the question exists, as the place to compare with and to return to.
    const float plain = firstRowTop();
    EXPECT_EQ(BossNotice::firstRowY(), BossNotice::FIRST_ROW_Y);
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    auto question = std::make_shared<CountdownPopup>();
    question->show("Shall we walk the meadow tonight?", std::make_shared<Command>("Yes", nullptr, 1, nullptr),
                   std::make_shared<Command>("No", nullptr, 2, nullptr));
    // The button's height is part of the sum for countBottom below, so it is fixed at 24 before
    // the popup is updated and its position read.
    question->yesCommand->height = 24;
    question->update();
    screen->yesNoPopup = question;
    const GameFontPtr count = GameFont::darkTextFont();
    ASSERT_TRUE(count);
    // The count ends at the button's top plus 24, a gap of 5 and the height of its font.
    const int32_t countBottom = question->yesCommand->y + question->yesCommand->height + 5 + count->getHeight();
    EXPECT_GE(BossNotice::firstRowY(), countBottom);
    // The painted rows have to follow the value firstRowY reports; the 1 leaves room for rounding.
    EXPECT_GE(firstRowTop(), plain + float(BossNotice::firstRowY() - BossNotice::FIRST_ROW_Y) - 1);
    // With a single notice, the bottom lies one row step below the first row.
    EXPECT_EQ(BossNotice::rowsBottom(), BossNotice::firstRowY() + BossNotice::rowStep());
    // Gone, the rows stand at their place again.
    screen->yesNoPopup.reset();
    EXPECT_EQ(firstRowTop(), plain);
}

TEST_F(BossNoticeTest, WhileARaceBarShowsTheRowsBeginBelowItsCaptions) {
    CanvasGraphics::zoom = 2;
    GameFont::createFonts();
    GameCanvas::screenWidth = 512;
    GameScreen::screenWidth = 512;
    TileMap::mapId = 2;
    notice(appearance("Stone Golem", "Old Quarry"));
    const std::shared_ptr<GameScreen> screen = GameScreen::getInstance();
    GameScreen::statusPanelMode = 1;
    // The bar belongs to map 2, where the character stands; the last part of the test relies on
    // this.
    GameScreen::versusBar = std::make_shared<VersusScoreBar>(0, int16_t(2), "Meadow", "Quarry", 3, 120);
    renderer.clear();
    // The bar is painted for real and its captions are measured, so the test does not depend on
    // fixed caption positions.
    screen->paintVersusBar(*g, 256, 0, 200);
    float captionsBottom = 0;
    for (const RecordedCall& c : textCalls()) {
        if (c.text == "Meadow" || c.text == "Quarry") {
            // The two captions use different fonts, 4 for Meadow and 6 for Quarry, so each bottom
            // is worked out with its own height.
            const GameFontPtr font = SidePanel::fontForColour(c.text == "Meadow" ? 4 : 6, true);
            captionsBottom = std::max(captionsBottom, c.rect.y / 2 + float(font->getHeight()));
        }
    }
    // If no caption were found, the bottom would stay 0 and the comparison with the rows would
    // prove nothing.
    ASSERT_GT(captionsBottom, 0) << "the bar draws its two captions";
    renderer.clear();
    BossNotice::paintNotices(*g);
    const std::vector<RecordedCall> rows = textCalls();
    // Likewise, with no rows the loop below would pass without checking anything.
    ASSERT_FALSE(rows.empty());
    for (const RecordedCall& c : rows) EXPECT_GE(c.rect.y / 2, captionsBottom) << c.text;
    // On another map the bar is not drawn and the rows keep their place.
    TileMap::mapId = 3;
    EXPECT_EQ(BossNotice::firstRowY(), BossNotice::FIRST_ROW_Y);
    // The bar is static, so it is taken away before another test can meet it.
    GameScreen::versusBar.reset();
}

TEST_F(BossNoticeTest, TheFocusMovesAtMostTwiceASecondAndNeverToTheExcludedPrefix) {
    // The clone comes first in the list and has a boss's fightMode, so its name's prefix is what
    // rules it out. Golem stands before Ogre and is the one to be chosen.
    const CharacterPtr clone = character(1, std::string(B::EXCLUDED_PREFIX) + "Golem", 5, 150);
    const CharacterPtr player = character(2, "Ann", 0, 160);
    const CharacterPtr golem = character(3, "Golem", 5, 170);
    const CharacterPtr ogre = character(4, "Ogre", 5, 180);

    BossNotice::autoFocusTick();
    EXPECT_FALSE(me->focusCharacter) << "off by default";

    BossNotice::autoFocus = true;
    struct Step {
        int64_t advanceMs;
        CharacterPtr dropFocusTo;  // what the player focused in between
        CharacterPtr expected;
    };
    // Starts well past any earlier focus time, so the first step may act at once.
    clock().advance(1000);
    // The half second runs from the last focus the tick made, and calls that come too soon do not
    // restart it: 100 + 399 + 1 = 500 moves the focus, then 250 + 250 does so again.
    const std::vector<Step> steps = {
        {0, nullptr, golem},          // the clone is passed over
        {100, player, player},        // 100 ms later: too soon, the player's choice stays
        {399, player, player},        // 499 ms: still too soon
        {1, player, golem},           // 500 ms
        {250, ogre, ogre},            // too soon again
        {250, ogre, golem},           // the next half second
    };
    for (size_t i = 0; i < steps.size(); ++i) {
        clock().advance(steps[i].advanceMs);
        // A null here means the player did nothing, so the focus from the step before stays.
        if (steps[i].dropFocusTo) me->focusCharacter = steps[i].dropFocusTo;
        BossNotice::autoFocusTick();
        EXPECT_EQ(me->focusCharacter, steps[i].expected) << "step " << i;
    }

    // Only clones on the map: nothing is focused.
    GameScreen::characters.removeAllElements();
    GameScreen::characters.addElement(clone);
    me->focusCharacter = nullptr;
    // A full second passes, so the time limit cannot be the reason that nothing is focused.
    clock().advance(1000);
    BossNotice::autoFocusTick();
    EXPECT_FALSE(me->focusCharacter);
}

TEST_F(BossNoticeTest, TheMenuShowsEachSwitchAndItsActionsFlipAndReport) {
    GameCanvas::menu = Menu::create();
    BossNotice::showMenu();
    ASSERT_TRUE(GameCanvas::menu->isOpen);
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Boss list [on]", "Lines to bosses [off]", "Focus on bosses [off]"}));
    struct Case {
        int32_t action;
        bool* flag;
        bool after;
        const char* report;
    };
    // The command holds its listener weakly; locking it keeps the listener alive for the calls
    // below.
    const ActionListenerPtr listener = GameCanvas::menu->items.elementRef(0)->listener.lock();
    ASSERT_TRUE(listener);
    // The list starts on, so action 1 first turns it off, and the last row turns it on again. By
    // then all three switches are on, as the check after the loop expects.
    for (const Case& c : std::vector<Case>{{1, &BossNotice::showList, false, AssistTexts::BOSS_LIST_OFF},
                                           {2, &BossNotice::drawLines, true, AssistTexts::BOSS_LINES_ON},
                                           {3, &BossNotice::autoFocus, true, AssistTexts::BOSS_FOCUS_ON},
                                           {1, &BossNotice::showList, true, AssistTexts::BOSS_LIST_ON}}) {
        listener->perform(c.action, nullptr);
        EXPECT_EQ(*c.flag, c.after) << c.action;
        EXPECT_EQ(lastMessage(), c.report) << c.action;
    }
    listener->perform(4, nullptr);
    EXPECT_TRUE(BossNotice::showList && BossNotice::drawLines && BossNotice::autoFocus) << "other actions do nothing";
    // The captions show the states at the time the menu is built, so it is closed and opened again
    // to read the new ones.
    GameCanvas::menu->isOpen = false;
    BossNotice::showMenu();
    EXPECT_EQ(menuCaptions(), (std::vector<std::string>{"Boss list [on]", "Lines to bosses [on]", "Focus on bosses [on]"}));
}

TEST_F(BossNoticeTest, AnOpenSightingsListIsRecountedWhenANoticeArrives) {
    const SidePanelPtr panel = SidePanel::mainPanel();
    BossTracker::onNoticeText(appearance("Golem", "Harbour"));
    // The panel takes part in the recount while it is shown with the assist content, so its state
    // is set up before the next notice comes in.
    panel->contentType = SidePanel::CONTENT_ASSIST;
    panel->setType(0);
    panel->isShown = true;
    panel->tabIndex = 4;
    panel->refreshBossList();
    EXPECT_EQ(panel->rowCount, 1);
    BossTracker::onNoticeText(appearance("Wyrm", "Harbour"));
    EXPECT_EQ(panel->rowCount, 2) << "the boss list counts the new name";

    // Index 0 is Golem, the first name seen. The rows now count his sightings, one so far, and no
    // longer the two names.
    panel->bossIndex = 0;
    panel->setupBossSightings();
    EXPECT_EQ(panel->rowCount, 1);
    BossTracker::onNoticeText(appearance("Golem", "Old Quarry"));
    EXPECT_EQ(panel->rowCount, 2) << "the sightings list counts the new sighting";

    // Golem now gets a third sighting, but the row count stays at the 2 it had when the panel was
    // hidden.
    panel->isShown = false;
    BossTracker::onNoticeText(appearance("Golem", "Still Pond"));
    EXPECT_EQ(panel->rowCount, 2) << "a hidden panel is left alone";
}

}  // namespace
}  // namespace rpg
