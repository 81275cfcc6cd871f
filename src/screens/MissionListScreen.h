#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ObjectVector.h"
#include "fx/Fwd.h"
#include "gfx/Fwd.h"
#include "screens/CollectionEntry.h"
#include "ui/Screen.h"

namespace rpg {

// The collection over the living world: a panel in the screen centre that shows the
// server's entries five at a time on an arc of icons, with page arrows, a tab between all
// entries and the owned ones, the overall progress, and for the selected entry its title,
// number, level bar, kind badge, live preview and scrolling description. The claim button
// sends the selected entry's id to the server. The camera stands still while it shows.
class MissionListScreen : public Screen {
public:
    static constexpr int32_t PAGE_SLOTS = 5;
    static constexpr int32_t EMPTY_SLOT = -1;
    static constexpr int32_t PANEL_WIDTH = 200, PANEL_HEIGHT = 219;
    static constexpr int32_t SLOT_SIZE = 30;
    static constexpr int32_t BUTTON_BOX = 20, BUTTON_BOX_LEAD = 5;
    static constexpr int32_t BUTTON_TAB = 0, BUTTON_CLAIM = 1, BUTTON_BACK = 2;
    static constexpr int32_t ARROW_PREVIOUS = 0, ARROW_NEXT = 1;
    static constexpr int32_t KINDS = 7;
    // The frames of the slot marks' strip.
    static constexpr int32_t MARK_EMPTY = 0, MARK_EMPTY_SELECTED = 1, MARK_NOT_OBTAINED = 2, MARK_BOUNCER = 3,
                             MARK_SELECTED = 7, MARK_OWNED = 8, MARK_FRAMES = 9;
    static constexpr int32_t SELECTED_LIFT = 10;
    static constexpr int32_t LINE_STEP = 12;
    static constexpr int32_t DESCRIPTION_OPEN_STEP = 4;
    static constexpr int32_t TAB_MARK_SIZE = 17;
    static constexpr int32_t SPARKLE_SIZE = 11;
    // The request's kind byte of a claim.
    static constexpr int32_t CLAIM_KIND = 1;
    // GameFont slots of the title and the number line.
    static constexpr int32_t TITLE_FONT = 4, NUMBER_FONT = 20;

    static std::shared_ptr<MissionListScreen> instance;
    static std::shared_ptr<MissionListScreen> getInstance();
    static bool isCurrent();

    // The collection as the server gave it, and its owned entries in list order.
    static ObjectVector<CollectionEntryPtr> allEntries;
    static ObjectVector<CollectionEntryPtr> ownedEntries;
    static int32_t ownedCount;
    static int32_t totalCount;
    // true: the first tab (all entries).
    static bool showAllEntries;
    static std::array<int32_t, PAGE_SLOTS> pageSlots;
    static int32_t descriptionScroll;
    static int32_t descriptionOpenHeight;

    static ImagePtr panelImage, titleImage, progressImage, tabMarkImage, levelFrameImage, levelFillImage,
        descriptionImage, arrowImage;
    static std::array<ImagePtr, 3> buttonImages;
    static FrameImagePtr badgeStrip, kindFrameStrip, markStrip, sparkleStrip;

    MissionListScreen();

    int32_t page = 1;
    int32_t pageCount = 0;
    int32_t selectedSlot = 2;
    CollectionEntryPtr selectedEntry;
    int32_t bounce = 0;
    std::array<bool, 2> arrowPressed{};
    std::array<bool, 3> buttonPressed{};
    // The pointer's last y of a drag over the description, none while the pointer is up.
    std::optional<int32_t> dragY;
    int32_t progressWidth = 0;
    int32_t levelFill = 0;

    // A new collection: page 1, slot 2, the first tab.
    void setEntries(const ObjectVector<CollectionEntryPtr>& list, int32_t owned, int32_t total);
    static void setCounts(int32_t owned, int32_t total);
    static void buildOwnedList();
    // The list of the shown tab.
    static const ObjectVector<CollectionEntryPtr>& shownList();
    void fillPage();
    void toggleTab();
    void changePage(int32_t direction);
    void moveSelection(int32_t direction);
    void scrollDescription(int32_t lines);
    void pressButton(int32_t button);

    void switchToMe() override;
    void update() override;
    void updateKey() override;
    void paint(CanvasGraphics& g) override;
    void handleListPointer();

    // Geometry, from the canvas size.
    static int32_t panelX();
    static int32_t panelY();
    static int32_t descriptionX();
    static int32_t descriptionY();
    static int32_t slotX(int32_t slot);
    static int32_t slotY(int32_t slot);
    static int32_t arrowX(int32_t arrow);
    static int32_t arrowY();
    static int32_t buttonX(int32_t button);
    static int32_t buttonY();
    // The title line of an entry as drawn.
    static std::string titleLine(const CollectionEntry& entry);

    static void resetStatics();

private:
    void updateEntryFigures();
    void paintPanel(CanvasGraphics& g);
    void paintSelected(CanvasGraphics& g);
    void paintDescription(CanvasGraphics& g);
    void paintArrows(CanvasGraphics& g);
    void paintSlots(CanvasGraphics& g);
    void resetDescription();
    static void loadImages();
};

}  // namespace rpg
