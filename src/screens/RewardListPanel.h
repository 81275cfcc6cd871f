#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "gfx/Fwd.h"
#include "model/Fwd.h"
#include "ui/ActionListener.h"
#include "ui/TouchScrollList.h"

namespace rpg {

class CanvasGraphics;
class GameFont;

// One reward of a group: a caption, the items it gives and the value at which it is reached.
struct RewardRow {
    // Empty slots stay null.
    std::vector<ItemPtr> items;
    std::string caption;
    int32_t threshold = 0;
    // The reward's place in the own character's entryStates, and what a claim sends.
    int32_t rewardIndex = 0;
    // Non-zero: the button shows the second caption and never the stamp.
    int8_t special = 0;
    // Sent with the row; nothing uses it.
    int32_t keptValue = 0;
};

using RewardRowPtr = std::shared_ptr<RewardRow>;

// One tab of the reward list. Groups of kind 0 or less get no tab; kind 2 has its own header
// and reaches a row only at exactly its threshold.
struct RewardGroup {
    // rowCount slots; those no entry filled stay null.
    std::vector<RewardRowPtr> rows;
    int32_t rowCount = 0;
    int32_t groupId = 0;
    std::string title;
    // The help text.
    std::string description;
    int32_t kind = 0;
    // Shown after the player's value in the header.
    std::string valueLabel;
};

using RewardGroupPtr = std::shared_ptr<RewardGroup>;

// What the claim button of a row shows.
enum class RewardButton { Reached, Unreached, Stamp };

// The reward list: a centred panel over the game screen with a column of tabs (one per listed
// group) and the selected group's rows, each with its items and a claim button or a stamp. The
// data comes from message 103 into rewardGroups and the own character's groupValues and
// entryStates; the panel keeps none of its own and paints from them every frame. Taps act
// while it paints, as the release arrives; the four lists scroll in updateScrolling.
class RewardListPanel : public ActionListener, public std::enable_shared_from_this<RewardListPanel> {
public:
    static constexpr int32_t ACTION_OPEN = 999;
    // Font styles: tab and button captions, the header, row captions, help and small texts,
    // the item counts (with the title style as shadow), the item name and its options.
    static constexpr int32_t TITLE_STYLE = 5, HEADER_STYLE = 19, CAPTION_STYLE = 10, SMALL_STYLE = 14;
    static constexpr int32_t COUNT_STYLE = 3, NAME_STYLE = 19, OPTION_STYLE = 6;
    static constexpr int32_t ACTION_MAIN_PANEL = 1000;
    static constexpr int32_t REQUEST_CLAIM = 105;
    // Scroll-wheel pixels per notch (the platform's 0.1 a notch, times 250).
    static constexpr int32_t WHEEL_STEP = 25;
    static constexpr int32_t SPARKLE_RUNNERS = 6;
    static constexpr int32_t SPARKLE_COLOURS = 4;
    static constexpr int32_t BOX_RADIUS = 10;
    static constexpr int32_t HELP_FRAME = 0x221303;
    // The item types whose cells sparkle.
    static constexpr int32_t SPARKLING_TYPES[] = {5, 11, 21, 23, 24, 72, 75};
    // Options the information box leaves out (the star rows show them).
    static constexpr int32_t STAR_OPTION_A = 102, STAR_OPTION_B = 107;
    // The on-screen button that opens the list: a square in the top band, left of the round
    // menu button, so that the boss rows and the player list below keep the right edge.
    static constexpr int32_t OPEN_BUTTON_SIZE = 30;
    static constexpr int32_t OPEN_BUTTON_RIGHT = 46;
    static constexpr int32_t OPEN_BUTTON_TOP = 4;

    // The groups of the last message 103, in the server's order.
    static std::vector<RewardGroupPtr> rewardGroups;

    static std::shared_ptr<RewardListPanel> getInstance();
    // The panel exists and is open.
    static bool isShown();
    static void resetStatics();

    RewardListPanel();

    ImagePtr background, itemCell, closeImage, helpButton, helpTitle, claimedStamp, rowBackground, openButton;
    std::array<ImagePtr, 2> tabImages, claimImages;
    int32_t bgW = 0, bgH = 0, cellW = 0, cellH = 0, tabW = 0, tabH = 0, btnW = 0, btnH = 0;
    int32_t closeW = 0, helpW = 0, helpH = 0, titleW = 0, titleH = 0, stampW = 0, rowW = 0, rowH = 0;

    bool shown = false;
    int32_t panelX = 0, panelY = 0;
    int32_t selectedGroup = 0;
    std::shared_ptr<TouchScrollList> tabScroll, rowScroll, itemScroll, infoScroll;
    // The list that owns the pointer during a drag; null for none.
    TouchScrollList* activeList = nullptr;
    int32_t maxItemsPerRow = 0;
    bool helpShown = false, infoShown = false;
    ItemPtr infoItem;
    // The star counts of the item in the information box, as the side panel's item
    // information gives them when the box opens.
    int32_t infoStars = 0, infoFilledStars = 0;

    void perform(int32_t actionId, const ObjectPtr& param) override;
    // Every frame; nothing while not shown.
    void paint(CanvasGraphics& g);
    // Every tick; nothing while not shown.
    void updateScrolling();

    // The on-screen control of action 999: painted with the HUD, tapped in the world touch.
    void paintOpenButton(CanvasGraphics& g);
    bool tapOpenButton();

    // What a row's button shows in its group at the player's value.
    static RewardButton buttonFor(const RewardGroup& group, const RewardRow& row, int32_t value);
    // The player's value for a group and whether a reward is claimed; outside the arrays,
    // 0 and not claimed.
    static int32_t groupValue(int32_t groupIndex);
    static bool isClaimed(int32_t rewardIndex);

    // The text broken into lines no wider than `width` in the font: at spaces, and at the
    // three line-break texts inside words. A word wider than the width stands alone on its
    // line. A width of 0 or less, or no font, throws.
    static std::vector<std::string> wrapText(const std::string& text, int32_t width, GameFont* font);

    // The layout rectangles.
    struct Rect {
        int32_t x, y, w, h;
    };
    int32_t listHeight() const;
    Rect tabArea() const;
    Rect rowArea() const;
    Rect itemArea() const;
    Rect boxArea() const;
    Rect infoListArea() const;

    void buildTabScroll();
    void buildRowScroll();
    void buildItemScroll();
    void buildInfoScroll();
    void closePanel();
    // The selected group when it is in the list; null otherwise.
    RewardGroupPtr selected() const;

private:
    void loadImages();
    void updateList(TouchScrollList& list, const Rect& area, int32_t wheel, bool pressedNow);
    void paintTabs(CanvasGraphics& g);
    void paintHeader(CanvasGraphics& g, const RewardGroup& group);
    void paintRows(CanvasGraphics& g, const RewardGroup& group);
    void paintItems(CanvasGraphics& g, const RewardRow& row, int32_t rowY);
    void paintButton(CanvasGraphics& g, const RewardGroup& group, const RewardRow& row, int32_t rowY);
    void paintHelp(CanvasGraphics& g, const Rect& box);
    void paintItemInfo(CanvasGraphics& g, const Rect& box);
    void openItemInfo(const ItemPtr& item);
    // A release inside the rectangle, not under an open box: the panel acts on it.
    bool releasedIn(int32_t x, int32_t y, int32_t w, int32_t h) const;
    // wrapText of a text the panel paints every frame, kept until the text or width changes.
    const std::vector<std::string>& wrapped(const std::string& text, int32_t width, int32_t style);

    struct WrapEntry {
        std::string text;
        int32_t width = 0, style = 0;
        std::vector<std::string> lines;
    };
    std::vector<WrapEntry> wrapCache;
    // The pointer was down at the last scroll step: a press is new only on the step it
    // goes down (the canvas's pressed flag stays up until someone takes it).
    bool pointerWasDown = false;
    // The current (or last) touch moved beyond the canvas's drag distance at some step. The
    // canvas forgets it on the release, and its tap flag is gone by the time the panel paints.
    bool touchDragged = false;
    // This scroll step's release, and whether a list ended a drag with it.
    bool stepReleased = false, releaseTaken = false;
    // The release ends a touch that never moved beyond the drag distance: a tap.
    bool releaseIsTap() const;
};

}  // namespace rpg
