#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/ActionListener.h"
#include "core/Fwd.h"
#include "ui/Fwd.h"
#include "ui/Command.h"
#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "screens/Fwd.h"

namespace rpg {

// The pop-up row of choices along the bottom of the screen. Entries slide up one after the
// other, the row scrolls sideways under the finger with a kinetic fling, keys move the
// highlight, and a chosen entry fires only once the row has slid away again. Handlers of
// server menus read `selected` after the entry has fired.
class Menu : public Object, public ActionListener, public std::enable_shared_from_this<Menu> {
public:
    static constexpr int32_t ITEM_SPAN = 60;
    // Countdowns before the chosen entry starts the closing slide.
    static constexpr int32_t TAP_FIRE_TICKS = 10;
    static constexpr int32_t KEY_FIRE_TICKS = 2;
    static constexpr int32_t FLING_START_SPEED = 1000;
    static constexpr int32_t CONSUMED_DRAG_START = -1000;

    bool isOpen = false;
    ObjectVector<CommandPtr> items;
    // -1 for none; keeps the fired entry's index after closing.
    int32_t selected = 0;
    int32_t menuX = 0;
    int32_t menuY = 0;
    int32_t itemHeight = ITEM_SPAN;
    CommandPtr selectCommand;
    CommandPtr closeCommand;
    // Ticks since the slide began; entry i moves only once slideStep > i.
    int32_t slideStep = 0;
    int32_t hitWidth = 0;
    bool dragging = false;
    int32_t dragTicks = 0;
    int32_t dragStartX = 0;
    // Pointer x of the last three ticks of a touch, newest first.
    std::array<int32_t, 3> pointerHistory{};
    bool touchedDuringFling = false;
    int32_t fireCountdown = 0;
    // Hundredths of a pixel per tick.
    int32_t flingSpeed = 0;
    // Sixteenths carried between the smoothing steps.
    int32_t scrollRemainder = 0;
    bool closing = false;
    bool closeAndFire = false;
    bool closeOnly = false;

    static int32_t itemWidth;
    static std::vector<int32_t> itemY;
    static int32_t scrollTarget;
    static int32_t scrollPos;
    static int32_t scrollMax;
    static ImagePtr itemImage;
    static ImagePtr selectedItemImage;

    // The select and close commands take their captions and the close position from the
    // texts and the screen size in force now.
    static std::shared_ptr<Menu> create();

    // The mode the bar was last opened with: 0 plain, MODE_NPC for an NPC's choices.
    static constexpr int32_t MODE_NPC = 2;
    int32_t mode = 0;
    // The mode and flag the server's own menus open with; nothing of the bar reads them yet.
    static constexpr int32_t MODE_SERVER = 3;
    bool secondMode = false;

    void startAt(const ObjectVector<CommandPtr>& commands);
    // Opens as the plain form does and keeps the mode the caller names.
    void startAt(const ObjectVector<CommandPtr>& commands, int32_t openMode, bool secondModeFlag = false);
    void startAt(const ObjectVector<CommandPtr>& commands, int32_t x, int32_t y);
    void update();
    void updateKey();
    void paint(CanvasGraphics& g);
    // Arrowheads at the screen edges where the row goes on past them; part of paint.
    void paintScrollCues(CanvasGraphics& g) const;

    // Where an entry's caption goes: the first line's offset below the entry's top, the line
    // pitch and how many lines show. Up to three lines keep the 14-pixel pitch about the
    // entry's middle; more come closer together (down to 12 pixels) so that the caption
    // keeps clear of the entry's edges, and lines that still do not fit are left out, the
    // last shown one ending in an ellipsis.
    struct CaptionPlacement {
        int32_t firstY;
        int32_t pitch;
        int32_t shown;
    };
    static CaptionPlacement placeCaption(int32_t lines);
    static constexpr int32_t CAPTION_EDGE = 4;
    static constexpr int32_t CAPTION_MIN_PITCH = 12;
    bool isAnimating() const;

    // The bar's own commands route nothing.
    void perform(int32_t actionId, const ObjectPtr& param) override;

    static void loadImages();
    static void resetStatics();

    // The soft-key bar the row stands on: 24 pixels, 15 on screens 160 pixels high or less.
    static int32_t softBarHeight();

private:
    Menu() = default;
    void updateScroll();
    void finishClose();
    void endDrag();
    void moveSelection(int32_t step);
    bool pointerOverBar() const;
};

}  // namespace rpg
