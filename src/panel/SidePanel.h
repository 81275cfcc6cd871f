#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "model/Fwd.h"

namespace rpg {

class SidePanel;
using SidePanelPtr = std::shared_ptr<SidePanel>;

// The side panel beside the world: a content type on the left or right edge with its tabs
// and rows. The item messages fill its shop and box state and open its contents.
// TODO(side-panel): the frame, navigation, paint, pointer handling and the rows of each
// content; the canvas makes the main panel in initCanvas. Only the state the item messages
// write and the openings they ask for are here.
class SidePanel : public Object {
public:
    // The fixed texts of the shop and box tabs.
    static constexpr const char* BAG_TAB_LINE_1 = "Bag";
    static constexpr const char* BAG_TAB_LINE_2 = "items";
    static constexpr const char* BOX_TAB_LINE_1 = "Box";
    static constexpr const char* BOX_TAB_LINE_2 = "items";
    static constexpr const char* SHOP_CAPTION = "Shop";
    static constexpr const char* SHOP_CAPTION_KIND_1 = "Special shop";
    // Content types.
    static constexpr int32_t CONTENT_SHOP = 1;
    static constexpr int32_t CONTENT_BOX = 2;
    static constexpr int32_t CONTENT_BAG = 7;
    static constexpr int32_t CONTENT_SHOP_SIDE = 17;

    using TabName = std::array<OptText, 2>;

    // The canvas's main panel, made on first use; the second panel, or null.
    static SidePanelPtr mainPanel();
    static SidePanelPtr secondPanel;
    // 176, or the screen width when narrower.
    static int32_t panelWidth;
    static std::string shopCaption;
    // The rows of the settings list and of the options list, built by the sound manager.
    static std::vector<std::string> settingsTexts;
    static std::vector<std::string> optionTexts;
    // Two panels fit side by side.
    static bool twoPanelsFit();

    // -1 for no item or an item without options; 0 when it cannot be worn; else its first
    // option's value above the worn item's of the same type (or the value itself).
    int32_t compareWithWorn(const ItemPtr& item);
    void openShop(int32_t kind);
    void openBox();
    void openBagRight();
    void openShopSideList();
    void show() { isShown = true; }
    void refreshShopList();
    void refreshShopSideList();

    std::vector<TabName> shopTabNames;
    std::vector<int32_t> shopTabBytes;
    std::vector<int32_t> shopTabValues;
    std::map<int32_t, std::vector<TabName>> tabNames;
    int32_t boxItemCount = 0;
    bool boxFlag = false;
    bool compareBetter = false;
    int32_t contentType = 0;
    // 0 the left edge, 1 the right edge.
    int32_t edge = 0;
    int32_t shopKind = 0;
    int32_t currentTab = 0;
    int32_t rowCount = 0;
    std::array<int32_t, 2> listScroll{};
    bool isShown = false;

    static void resetStatics();

private:
    static SidePanelPtr main;
    void openContent(int32_t type, int32_t side);
};

}  // namespace rpg
