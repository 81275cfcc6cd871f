#include "panel/SidePanel.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "core/StaticReset.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"

namespace rpg {

SidePanelPtr SidePanel::main;
SidePanelPtr SidePanel::secondPanel;
int32_t SidePanel::panelWidth = 176;
std::string SidePanel::shopCaption;
std::vector<std::string> SidePanel::settingsTexts;
std::vector<std::string> SidePanel::optionTexts;

namespace {
StaticReset sidePanelReset(StartupRank::Panel, &SidePanel::resetStatics);

// The first option that is there; empty slots are passed over.
ItemOptionPtr firstOption(const Item& item) {
    if (!item.options) return nullptr;
    for (const ItemOptionPtr& option : *item.options) {
        if (option) return option;
    }
    return nullptr;
}
}  // namespace

void SidePanel::resetStatics() {
    main.reset();
    secondPanel.reset();
    panelWidth = 176;
    shopCaption.clear();
    settingsTexts.clear();
    optionTexts.clear();
}

SidePanelPtr SidePanel::mainPanel() {
    if (!main) main = std::make_shared<SidePanel>();
    return main;
}

bool SidePanel::twoPanelsFit() { return 2 * panelWidth < GameCanvas::screenWidth; }

int32_t SidePanel::compareWithWorn(const ItemPtr& item) {
    const ItemOptionPtr option = item ? firstOption(*item) : nullptr;
    if (!option) return -1;
    if (!item->isWearable()) return 0;
    const int32_t type = item->itemTemplate ? item->itemTemplate->itemType : -1;
    for (const ItemPtr& worn : Character::myCharacter()->equipment) {
        if (!worn || !worn->itemTemplate || worn->itemTemplate->itemType != type) continue;
        const ItemOptionPtr wornOption = firstOption(*worn);
        const int32_t result = option->param - (wornOption ? wornOption->param : 0);
        compareBetter = result >= 0;
        return result;
    }
    compareBetter = true;
    return option->param;
}

void SidePanel::openContent(int32_t type, int32_t side) {
    contentType = type;
    edge = side;
    currentTab = 0;
    listScroll = {0, 0};
}

void SidePanel::openShop(int32_t kind) {
    shopKind = kind;
    openContent(CONTENT_SHOP, 0);
    refreshShopList();
}

void SidePanel::openBox() {
    openContent(CONTENT_BOX, 0);
    if (twoPanelsFit()) {
        tabNames[CONTENT_BOX] = {TabName{std::string(BOX_TAB_LINE_1), std::string(BOX_TAB_LINE_2)}};
        secondPanel = std::make_shared<SidePanel>();
        secondPanel->openContent(CONTENT_BAG, 1);
    } else {
        tabNames[CONTENT_BOX] = {TabName{std::string(BOX_TAB_LINE_1), std::string(BOX_TAB_LINE_2)},
                                 TabName{std::string(BAG_TAB_LINE_1), std::string(BAG_TAB_LINE_2)}};
    }
}

void SidePanel::openBagRight() { openContent(CONTENT_BAG, 1); }

void SidePanel::openShopSideList() {
    shopKind = 2;
    openContent(CONTENT_SHOP_SIDE, 1);
    refreshShopSideList();
}

void SidePanel::refreshShopList() {
    const auto& pages = Character::myCharacter()->itemPages;
    rowCount = currentTab >= 0 && size_t(currentTab) < pages.size() ? int32_t(pages[size_t(currentTab)].size()) : 0;
}

void SidePanel::refreshShopSideList() {
    const auto& pages = Character::myCharacter()->itemPages;
    rowCount = pages.size() > 4 ? int32_t(pages[4].size()) : 0;
    listScroll[0] = std::min(listScroll[0], std::max(0, rowCount - 1));
}

}  // namespace rpg
