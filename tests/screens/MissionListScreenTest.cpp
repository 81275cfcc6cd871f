/*
 * Drives the collection screen through its own calls, keys and pointer taps, and checks paging,
 * selection, description text, bars, sounds and sent requests. The fixture enters the world first
 * and makes the screen over it; show() or setEntries() then hands over a list, and update() looks
 * up the entry under the selected slot. Input goes through the canvas's static key and pointer
 * state, which updateKey() reads. Sounds, draws and requests pile up in recorders, so a test
 * clears the one it is about to count. Later tests exercise an entry by itself: its sparkles and
 * its monster preview.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "support/TestFixture.h"
#include "support/WorldFixture.h"
#include "app/GameCanvas.h"
#include "fx/SoundManager.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "fx/FrameImage.h"
#include "model/Character.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/Monster.h"
#include "model/MonsterTemplate.h"
#include "platform/RecordingAudio.h"
#include "screens/CollectionEntry.h"
#include "screens/GameScreen.h"
#include "screens/MissionListScreen.h"
#include "screens/NpcDialog.h"
#include "screens/ScreensAssets.h"
#include "text/UiText.h"

namespace rpg {
namespace {

using platform::AudioCall;
// Ids run on from here without gaps, so the first slot of page p must hold 100 + (p - 1) * 5: 100,
// 105, 110.
constexpr int32_t FIRST_ID = 100;
// The sound manager's clip of an effect, and the page and button sounds.
constexpr int32_t clipOf(int32_t effect) { return 3 + effect; }
// Effect numbers, not clip numbers: clipOf() turns 29 into clip 32 and 28 into clip 31, which is
// what the audio log holds.
constexpr int32_t PAGE_SOUND = 29, BUTTON_SOUND = 28;

// Builds an entry without options (nullopt) and without a monster to preview (-1 as template id).
// Its progress of 1 out of 2 leaves it incomplete, so it does not sparkle unless a test raises
// that. The second argument of setEntry counts from 1: id 102 gets 3.
CollectionEntryPtr makeEntry(int32_t id, int8_t level = 1, int8_t owned = 0, int8_t kind = 0) {
    auto entry = std::make_shared<CollectionEntry>();
    entry->setEntry(id, id - FIRST_ID + 1, 20300, kind, 0, -1, "Entry " + std::to_string(id), "About it.", nullptr,
                    std::nullopt);
    entry->setLevel(level);
    entry->setOwned(owned);
    entry->setProgress(1, 2);
    return entry;
}

// Marks the first of every three entries as owned. With 11 entries those are 100, 103, 106 and
// 109, which is what the second tab is later expected to show.
ObjectVector<CollectionEntryPtr> entries(int count) {
    ObjectVector<CollectionEntryPtr> list;
    for (int i = 0; i < count; ++i) list.addElement(makeEntry(FIRST_ID + i, 1, int8_t(i % 3 == 0 ? 1 : 0)));
    return list;
}

// The template may be null: such an option has no text to show, which the description test uses to
// make a gap between levels.
ItemOptionPtr option(const std::shared_ptr<ItemOptionTemplate>& t, int32_t param, int8_t requiredLevel) {
    auto o = std::make_shared<ItemOption>(t, param);
    o->requiredLevel = requiredLevel;
    return o;
}

// The game screen current on a flat map of a 400 x 300 screen, the mission list made over
// it, every request and sound recorded.
class MissionListScreenTest : public test::RecordingTest {
protected:
    // The order matters: the game screen is made current before the mission list exists, so that
    // there is a world underneath to go back to. Sound is loaded and switched on because tests
    // compare the clips played.
    void SetUp() override {
        RecordingTest::SetUp();
        UiText::setLanguage(0);
        GameFont::createFonts();
        test::layFlatGroundMap();
        game = GameScreen::getInstance();
        game->switchToMe();
        SoundManager::getInstance()->loadSounds(0);
        GameCanvas::soundEnabled = true;
        screen = MissionListScreen::getInstance();
        requests.record();
    }

    // The closing update() is needed: selectedEntry is looked up there, not when the entries are
    // set or the slot changes.
    void show(int count) {
        screen->setEntries(entries(count), 0, count);
        screen->switchToMe();
        screen->update();
    }
    // How many draws took the image's texture.
    int drawsOf(const ImagePtr& image) const {
        // An image that is not there counts as not drawn, which also keeps the loop from reading a
        // null pointer. Draws are told apart by texture, so two images sharing one would be
        // counted together.
        if (!image) return 0;
        int n = 0;
        for (const auto& call : renderer.draws()) n += call.texture == image->texture() ? 1 : 0;
        return n;
    }
    // Copies the static slot table into a vector so it can be compared with a literal list. It
    // holds entry ids, with -1 for an empty slot.
    std::vector<int32_t> slots() const {
        return std::vector<int32_t>(MissionListScreen::pageSlots.begin(), MissionListScreen::pageSlots.end());
    }
    // Lists the clips in the order they were started, since the audio log was last cleared. Other
    // kinds of audio call are left out.
    std::vector<int32_t> soundsPlayed() {
        std::vector<int32_t> out;
        for (const AudioCall& c : audio().callsOf(AudioCall::Op::PlayOnce)) out.push_back(c.index);
        return out;
    }
    // One key press as a frame sees it: the flag is raised, updateKey() acts on it, and update()
    // brings the selected entry up to date.
    void press(int key) {
        GameCanvas::keysPressed[size_t(key)] = true;
        screen->updateKey();
        screen->update();
    }
    // The canvas's pointer state as its pointer events leave it.
    static void down(int32_t x, int32_t y) {
        GameCanvas::pointerDown = true;
        // Clears what the last up() left set, or the new press would look like a release at the
        // same time.
        GameCanvas::pointerUp = GameCanvas::pointerReleased = false;
        drag(x, y);
    }
    // Moves the pointer and leaves the flags alone, so between down() and up() it is a drag with
    // the pointer held.
    static void drag(int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
    }
    // Raises both release flags, as the counterpart of down(), which lowers both.
    static void up(int32_t x, int32_t y) {
        GameCanvas::pointerDown = false;
        GameCanvas::pointerUp = GameCanvas::pointerReleased = true;
        drag(x, y);
    }
    // A tap at a logical point: down, then up, with a key step on each.
    void tap(int32_t x, int32_t y) {
        down(x, y);
        // The press needs a key step of its own: the arrow test shows that pressing marks a
        // control and letting go makes it act.
        screen->updateKey();
        up(x, y);
        screen->updateKey();
        screen->update();
    }

    // Kept so tests can check that leaving the mission list makes this same object the current
    // screen again.
    std::shared_ptr<GameScreen> game;
    std::shared_ptr<MissionListScreen> screen;
    test::SentRequests requests;
};

// A page has five slots, so 11 entries take 5 + 5 + 1. Also covers the switch to the owned entries
// and the way back through a new list.
TEST_F(MissionListScreenTest, ElevenEntriesGiveThreePagesTheLastWithOneEntryAndFourEmptySlots) {
    show(11);
    EXPECT_EQ(screen->pageCount, 3);
    EXPECT_EQ(screen->page, 1);
    // The first tab starts on the middle slot, while the second tab is expected to start on slot
    // 0.
    EXPECT_EQ(screen->selectedSlot, 2);
    EXPECT_EQ(slots(), (std::vector<int32_t>{100, 101, 102, 103, 104}));
    ASSERT_TRUE(screen->selectedEntry);
    EXPECT_EQ(screen->selectedEntry->id, 102);
    screen->changePage(1);
    screen->changePage(1);
    EXPECT_EQ(screen->page, 3);
    EXPECT_EQ(slots(), (std::vector<int32_t>{110, -1, -1, -1, -1}));
    // The last page has no next one; an empty slot selects nothing.
    screen->changePage(1);
    EXPECT_EQ(screen->page, 3);
    // The slot stays at 2 while the page holds just one entry, so the lookup finds -1 there and
    // must leave no entry selected.
    screen->update();
    EXPECT_FALSE(screen->selectedEntry);

    // The second tab holds the owned entries (100, 103, 106, 109): one page, slot 0.
    screen->toggleTab();
    EXPECT_FALSE(MissionListScreen::showAllEntries);
    EXPECT_EQ(screen->pageCount, 1);
    EXPECT_EQ(screen->page, 1);
    EXPECT_EQ(screen->selectedSlot, 0);
    EXPECT_EQ(slots(), (std::vector<int32_t>{100, 103, 106, 109, -1}));

    // A new collection while the second tab shows: the first tab, filled from the new list.
    ObjectVector<CollectionEntryPtr> next;
    next.addElement(makeEntry(200));
    // The new list has to replace both the tab and the page table. If the tab stayed, entry 200,
    // which is not owned, would not be shown.
    screen->setEntries(next, 1, 1);
    EXPECT_TRUE(MissionListScreen::showAllEntries);
    EXPECT_EQ(slots(), (std::vector<int32_t>{200, -1, -1, -1, -1}));
    EXPECT_EQ(screen->pageCount, 1);
}

// Goes through the edges by calling moveSelection() directly, then repeats one crossing with real
// key presses to include the sound.
TEST_F(MissionListScreenTest, SelectionMovesAcrossPagesAndStopsAtTheEnds) {
    struct Case {
        const char* name;
        int32_t page, slot, direction;
        int32_t wantPage, wantSlot;
    } cases[] = {
        {"right within a page", 1, 2, 1, 1, 3},
        {"right past slot 4 opens the next page at slot 0", 1, 4, 1, 2, 0},
        {"left below slot 0 goes to slot 4 of the page before", 2, 0, -1, 1, 4},
        {"left on slot 0 of page 1 stays", 1, 0, -1, 1, 0},
        {"right on slot 4 of the last page stays", 3, 4, 1, 3, 4},
    };
    show(11);
    for (const Case& c : cases) {
        // The page is written directly, so fillPage() must follow to rebuild the slot table. The
        // slot is set after that, so the row's value is the one in force.
        screen->page = c.page;
        screen->fillPage();
        screen->selectedSlot = c.slot;
        // A non-zero mark: a real move must bring the scroll back to 0 for the new entry, while a
        // move stopped at an end must leave 24 as it is.
        MissionListScreen::descriptionScroll = 24;
        screen->moveSelection(c.direction);
        EXPECT_EQ(screen->page, c.wantPage) << c.name;
        EXPECT_EQ(screen->selectedSlot, c.wantSlot) << c.name;
        // Shows that the slot table was refilled on crossing: page 2 must start with 100 + 5 =
        // 105. On page 3 it is 110, and slot 4 there is empty, so the selection runs to the last
        // slot and not to the last entry.
        EXPECT_EQ(MissionListScreen::pageSlots[0], FIRST_ID + (c.wantPage - 1) * 5) << c.name;
        const bool moved = c.page != c.wantPage || c.slot != c.wantSlot;
        EXPECT_EQ(MissionListScreen::descriptionScroll, moved ? 0 : 24) << c.name;
    }
    // By keys: right from slot 2 three times reaches slot 0 of page 2, with its page sound.
    screen->page = 1;
    screen->fillPage();
    screen->selectedSlot = 2;
    audio().clear();
    // Slot 2 goes to 3, to 4, then to slot 0 of page 2. Just one page sound is expected, so the
    // two steps within the page are silent.
    for (int i = 0; i < 3; ++i) press(GameScreen::rightKey());
    EXPECT_EQ(screen->page, 2);
    EXPECT_EQ(screen->selectedSlot, 0);
    ASSERT_TRUE(screen->selectedEntry);
    EXPECT_EQ(screen->selectedEntry->id, 105);
    EXPECT_EQ(soundsPlayed(), (std::vector<int32_t>{clipOf(PAGE_SOUND)}));
}

// Checks how options are grouped by the level they need, and which of them are marked as reached
// (~1~) or not yet reached (~2~).
TEST_F(MissionListScreenTest, TheDescriptionListsTheOptionGroupsUpToTheFirstLevelWithoutOne) {
    auto strength = std::make_shared<ItemOptionTemplate>(0, "Strength+#", 0);
    auto entry = std::make_shared<CollectionEntry>();
    // The options are not in level order: level 3 stands before level 2. The one for level 2 has
    // no template and so no text, which makes the gap that ends the listing.
    std::vector<ItemOptionPtr> options = {option(strength, 5, 0), option(strength, 10, 1), option(strength, 30, 3),
                                          option(nullptr, 1, 2)};
    entry->setEntry(7, 1, 0, 0, 0, -1, "Slime", "A slime.", nullptr, options);
    entry->setLevel(1);
    entry->setOwned(1);
    const std::string text = entry->descriptionText();
    // Level 0 options come under a heading of their own, later levels under the level label and
    // number. The # of the template's text is replaced by the parameter, so 5 gives Strength+5.
    const std::string want = std::string(CollectionEntry::DESCRIPTION_OPENING) + "A slime.\n" + "~0~" +
                             UiText::collectionOptionLabel + "\n<hr>\n~1~Strength+5\n" + "~0~" +
                             UiText::collectionLevelLabel + " 1\n<hr>\n~1~Strength+10\n";
    EXPECT_EQ(text, want);
    // Level 2 has only an option without a text, so level 3 is never reached.
    EXPECT_EQ(text.find("Strength+30"), std::string::npos);

    // Locked: everything at level 0; a level-1 option while not owned.
    entry->setLevel(0);
    // At level 0 even the option that needs level 0 is marked as not reached, although the entry
    // is still owned.
    EXPECT_NE(entry->descriptionText().find("~2~Strength+5\n"), std::string::npos);
    entry->setLevel(1);
    entry->setOwned(0);
    // Level 1 is enough for the level 0 option, owned or not. The level 1 option also needs the
    // entry to be owned, so it changes to ~2~.
    EXPECT_NE(entry->descriptionText().find("~1~Strength+5\n"), std::string::npos);
    EXPECT_NE(entry->descriptionText().find("~2~Strength+10\n"), std::string::npos);
    // No options: the text alone; the bubble's lines are 12 px and its scroll starts at 0.
    entry->setEntry(7, 1, 0, 0, 0, -1, "Slime", "A slime.", nullptr, std::nullopt);
    // Setting the same entry again must drop the earlier options; otherwise Strength+5 would still
    // be in the text.
    EXPECT_EQ(entry->descriptionText(), std::string(CollectionEntry::DESCRIPTION_OPENING) + "A slime.\n");
    ASSERT_TRUE(entry->descriptionBubble);
    // The height has no margin added, unlike a speech bubble, which adds 25 px to its lines.
    EXPECT_EQ(entry->descriptionBubble->height, int32_t(entry->descriptionBubble->lines.size()) * 12);
    EXPECT_EQ(entry->maxScroll(), 0);
}

// Both bars scale an image's size by a fraction, so the cases aim at a zero maximum and at a
// negative count.
TEST_F(MissionListScreenTest, TheLevelBarAndTheOverallProgressFollowTheirCounts) {
    show(4);
    // 1 of 4 is 25 percent, the factor expected for the progress bar's width below.
    MissionListScreen::setCounts(1, 4);
    const int32_t fillHeight = MissionListScreen::levelFillImage->getHeight();
    const int32_t progressWidth = MissionListScreen::progressImage->getWidth();
    struct Case {
        int8_t progress, max;
        int32_t fill;
    } cases[] = {{1, 2, fillHeight / 2}, {2, 2, fillHeight}, {0, 0, 0}, {3, 0, 0}, {-1, 2, 0}};
    for (const Case& c : cases) {
        // Half progress gives half the image height and full progress the whole of it. A maximum
        // of 0 gives 0 even with progress 3, so nothing is divided by it, and -1 of 2 does not
        // turn into a negative height.
        screen->selectedEntry->setProgress(c.progress, c.max);
        screen->update();
        EXPECT_EQ(screen->levelFill, c.fill) << int(c.progress) << "/" << int(c.max);
    }
    EXPECT_EQ(screen->progressWidth, progressWidth * 25 / 100);
    // progressMax 0: the paint draws the bar's frame and no fill.
    screen->selectedEntry->setProgress(0, 0);
    screen->update();
    // Forgets earlier draws, so the counts below belong to this one paint.
    renderer.clear();
    screen->paint(*g);
    EXPECT_EQ(drawsOf(MissionListScreen::levelFrameImage), 1);
    EXPECT_EQ(drawsOf(MissionListScreen::levelFillImage), 0);

    // An empty collection has made no progress.
    screen->setEntries(ObjectVector<CollectionEntryPtr>(), 3, 0);
    screen->update();
    EXPECT_EQ(screen->progressWidth, 0);
    EXPECT_FALSE(screen->selectedEntry);
}

// The kind picks a frame from two image strips, so a kind off either end must be left out. Kinds 0
// to 6 exist: 6 is the last that draws, while 7 and -1 lie just outside.
TEST_F(MissionListScreenTest, AKindOutsideTheSevenDrawsNoFrameAndNoBadge) {
    for (int8_t kind : {int8_t(6), int8_t(7), int8_t(-1)}) {
        ObjectVector<CollectionEntryPtr> list;
        list.addElement(makeEntry(FIRST_ID, 1, 0, kind));
        screen->setEntries(list, 1, 1);
        // The only entry is in slot 0; the first tab's usual slot 2 would be empty.
        screen->selectedSlot = 0;
        screen->update();
        renderer.clear();
        screen->paint(*g);
        const int want = kind == 6 ? 1 : 0;
        // One draw for kind 6 also shows that the four empty slots draw no badge.
        EXPECT_EQ(drawsOf(MissionListScreen::badgeStrip->image), want) << int(kind);
        EXPECT_EQ(drawsOf(MissionListScreen::kindFrameStrip->image), want) << int(kind);
    }
}

// Runs the keys in one sequence, since the later steps rest on the state the earlier ones left:
// scroll, claim, change tab, go back.
TEST_F(MissionListScreenTest, KeysClaimSwitchTabsScrollAndReturnWithTheirSounds) {
    ObjectVector<CollectionEntryPtr> list = entries(3);
    // A long description scrolls.
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "word ";
    // Index 2 is entry 102, the one under the slot selected at the start, so its long text is the
    // one the keys scroll.
    list.elementAt(2)->setEntry(102, 3, 0, 0, 0, -1, "Long", longText, nullptr, std::nullopt);
    screen->setEntries(list, 1, 3);
    screen->switchToMe();
    screen->update();
    // The range must be larger than one step of 12, or the first press would be cut short by the
    // limit and prove nothing about the step.
    ASSERT_GT(screen->selectedEntry->maxScroll(), 12);
    audio().clear();

    // One press moves the text by 12 px, the height of a line. The second press up finds the
    // scroll at 0 and must not take it to -12.
    press(Screen::downKey());
    EXPECT_EQ(MissionListScreen::descriptionScroll, 12);
    press(Screen::upKey());
    press(Screen::upKey());
    EXPECT_EQ(MissionListScreen::descriptionScroll, 0);

    // The world's own requests under the screen (the assist's companion refresh) aside.
    requests.sent.clear();
    press(Screen::fireKey());
    ASSERT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(requests.sent[0].command, 127);
    // The body ends with the id of the selected entry, 102.
    EXPECT_EQ(requests.sent[0].body, (ByteArray{1, 0, 102}));

    press(Screen::LEFT_SOFT_KEY);
    EXPECT_FALSE(MissionListScreen::showAllEntries);
    EXPECT_EQ(screen->selectedSlot, 0);
    // As clip numbers this is 31, 32, 31, for every press since the log was cleared, scrolling
    // included.
    EXPECT_EQ(soundsPlayed(), (std::vector<int32_t>{clipOf(BUTTON_SOUND), clipOf(PAGE_SOUND), clipOf(BUTTON_SOUND)}));

    // Back: the world again, its camera free, and no new arrival told to the server.
    EXPECT_TRUE(GameScreen::cameraFrozen);
    press(Screen::RIGHT_SOFT_KEY);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<Screen>(game));
    EXPECT_FALSE(GameScreen::cameraFrozen);
    EXPECT_FALSE(GameScreen::hudHidden);
    // The list was last cleared before the claim, so this looks at what the claim, the change of
    // tab and the return sent.
    for (const auto& s : requests.sent) EXPECT_NE(s.command, -39);
}

// The world must keep ticking beneath the screen, but its camera may not follow its target until
// the player goes back.
TEST_F(MissionListScreenTest, TheWorldGoesOnUnderneathWhileItsCameraStandsStill) {
    show(3);
    // Gives the camera room to the right; on a small map its limit could hold it in place, and the
    // test would pass for the wrong reason.
    GameScreen::cameraMaxX = 1000;
    GameScreen::cameraX = 100;
    const int32_t x = GameScreen::cameraX;
    GameScreen::cameraTargetX = x + 100;
    // Counts down by one with each world update, so three updates take it from 5 to 2 and prove
    // that the world ran.
    GameScreen::holdReleaseTicks = 5;
    for (int i = 0; i < 3; ++i) screen->update();
    EXPECT_EQ(GameScreen::holdReleaseTicks, 2);
    EXPECT_EQ(GameScreen::cameraX, x);
    // Back in the world the camera moves again.
    screen->pressButton(MissionListScreen::BUTTON_BACK);
    EXPECT_FALSE(GameScreen::cameraFrozen);
    // With the target still 100 px away, one step is enough to show that the camera is free again.
    GameScreen::updateCamera();
    EXPECT_NE(GameScreen::cameraX, x);
}

// Follows one pointer through slots, arrows, buttons and the description. Coordinates come from
// the screen's own layout methods plus a few pixels, to land inside each control.
TEST_F(MissionListScreenTest, TapsSelectSlotsPageAndPressButtons) {
    show(7);
    // A tap on slot 4 selects it.
    tap(MissionListScreen::slotX(4) + 15, MissionListScreen::slotY(4) + 15);
    EXPECT_EQ(screen->selectedSlot, 4);
    ASSERT_TRUE(screen->selectedEntry);
    EXPECT_EQ(screen->selectedEntry->id, 104);
    // Holding the next arrow shows it pressed; letting go pages on.
    const int32_t ax = MissionListScreen::arrowX(MissionListScreen::ARROW_NEXT) + 2;
    const int32_t ay = MissionListScreen::arrowY() + 2;
    down(ax, ay);
    screen->updateKey();
    EXPECT_TRUE(screen->arrowPressed[MissionListScreen::ARROW_NEXT]);
    renderer.clear();
    // Paints once with the arrow held down, so that the pressed look is drawn too; no assertion
    // reads the result.
    screen->paint(*g);
    up(ax, ay);
    screen->updateKey();
    EXPECT_EQ(screen->page, 2);
    EXPECT_EQ(slots(), (std::vector<int32_t>{105, 106, -1, -1, -1}));
    // The page has turned on the release itself; the pressed mark is checked after one further key
    // step.
    screen->updateKey();
    EXPECT_FALSE(screen->arrowPressed[MissionListScreen::ARROW_NEXT]);
    // The claim button sends the selected entry.
    screen->selectedSlot = 1;
    screen->update();
    requests.sent.clear();
    tap(MissionListScreen::buttonX(MissionListScreen::BUTTON_CLAIM) + 5,
        MissionListScreen::buttonY() + 5);
    ASSERT_EQ(requests.sent.size(), 1u);
    EXPECT_EQ(requests.sent[0].body, (ByteArray{1, 0, 106}));
    // A drag over the description moves its scroll by the pointer's movement.
    std::string longText;
    for (int i = 0; i < 40; ++i) longText += "word ";
    screen->selectedEntry->setEntry(106, 7, 0, 0, 0, -1, "Long", longText, nullptr, std::nullopt);
    const int32_t dx = MissionListScreen::descriptionX() + 50, dy = MissionListScreen::descriptionY() + 60;
    down(dx, dy);
    screen->updateKey();
    // Pulling the pointer up by 20 moves the text by 20. The next move goes 30 px down, from dy -
    // 20 to dy + 10, and 20 - 30 is held at 0.
    drag(dx, dy - 20);
    screen->updateKey();
    EXPECT_EQ(MissionListScreen::descriptionScroll, 20);
    drag(dx, dy + 10);
    screen->updateKey();
    EXPECT_EQ(MissionListScreen::descriptionScroll, 0);
    // Below the area the pointer does not drag it.
    drag(dx, dy + 30);
    screen->updateKey();
    // A move of 70 px upward that starts below the area: had it counted, the scroll would be well
    // above 0.
    drag(dx, dy - 40);
    screen->updateKey();
    EXPECT_EQ(MissionListScreen::descriptionScroll, 0);
    // Ends the drag, so that the tap on the back button starts from a released pointer.
    up(dx, dy - 40);
    screen->updateKey();
    // The back button leaves.
    tap(MissionListScreen::buttonX(MissionListScreen::BUTTON_BACK) + 5, MissionListScreen::buttonY() + 5);
    EXPECT_EQ(GameCanvas::currentScreen, std::static_pointer_cast<Screen>(game));
}

// Sparkles are made while painting, so the checks call paintSparkles() and then look at the list
// it leaves.
TEST_F(MissionListScreenTest, ACompleteEntrySparklesAndAnIncompleteOneDoesNot) {
    auto complete = makeEntry(FIRST_ID);
    complete->setProgress(3, 3);
    auto incomplete = makeEntry(FIRST_ID + 1);
    for (int i = 0; i < 3; ++i) {
        // Starts each round from an empty list. Number and places are checked as ranges, 1 to 4
        // sparkles with both coordinates from 5 to 24, because the test fixes neither.
        complete->sparkles.clear();
        complete->paintSparkles(*g, 0, 0);
        ASSERT_GE(complete->sparkles.size(), 1u);
        ASSERT_LE(complete->sparkles.size(), 4u);
        for (const ScreenPoint& s : complete->sparkles) {
            EXPECT_GE(s.x, 5);
            EXPECT_LE(s.x, 24);
            EXPECT_GE(s.y, 5);
            EXPECT_LE(s.y, 24);
        }
        EXPECT_EQ(complete->sparkles[0].delay, 0);
    }
    incomplete->paintSparkles(*g, 0, 0);
    EXPECT_TRUE(incomplete->sparkles.empty());
    // A sparkle whose strip frame comes to the frame count goes.
    complete->sparkles = {ScreenPoint(10, 10, 0)};
    // Puts the strip frame exactly at the frame count, one past the last valid frame for a sparkle
    // with delay 0.
    GameCanvas::tickCount = ScreensAssets::MISSION_SPARKLE_FRAMES * CollectionEntry::SPARKLE_TICKS_PER_FRAME;
    // No longer complete, so the paint adds no new sparkles and an empty list shows that the old
    // one was removed.
    complete->progress = 0;
    complete->paintSparkles(*g, 0, 0);
    EXPECT_TRUE(complete->sparkles.empty());
}

// A preview without its sprite asks for it while painting, which happens every frame, so the
// requests have to be spaced out.
TEST_F(MissionListScreenTest, AMonsterPreviewAsksForItsSpriteAtMostOnceIn1500Ms) {
    // Makes index 55 valid before the template is put there.
    Monster::monsterTemplates.resize(60);
    const int32_t templateId = 55;
    Monster::monsterTemplates[templateId] = std::make_shared<MonsterTemplate>();
    auto entry = std::make_shared<CollectionEntry>();
    entry->setEntry(1, 1, 0, 0, 0, templateId, "Beast", "", nullptr, std::nullopt);
    ASSERT_TRUE(entry->previewMonster);
    EXPECT_EQ(entry->previewMonster->templateId, templateId);
    struct Step {
        int64_t at;
        bool asks;
    } steps[] = {{10000, true}, {10500, false}, {11499, false}, {11500, true}, {12000, false}, {13100, true}};
    // Time counts from the last request, not from the last paint: 11499 is 1499 ms after the first
    // and stays silent, 11500 asks. 12000 is then 500 ms after that one and silent, and 13100 is
    // 1600 ms after it and asks.
    for (const Step& s : steps) {
        GameCanvas::tickTime = s.at;
        requests.sent.clear();
        // The cache let the sprite go again: it is still missing.
        Monster::monsterTemplates[templateId]->sprite.reset();
        entry->paintPreview(*g, 100, 100);
        EXPECT_EQ(!requests.sent.empty(), s.asks) << s.at;
    }
}

}  // namespace
}  // namespace rpg
