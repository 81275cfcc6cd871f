// The reward list's paint: the frame, the tabs, the header, the rows with their items and
// buttons, and the help and item boxes over them. Taps are taken here, as the release
// arrives, each inside the rectangle it was painted in.
#include <algorithm>
#include <exception>
#include <string>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "fx/SmallImageStore.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemTemplate.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/RewardListPanel.h"
#include "text/UiText.h"

namespace rpg {

namespace {
constexpr const char* VALUE_SEPARATOR = " ";
constexpr int32_t BLACK = 0x000000;
constexpr int32_t WHITE = 0xFFFFFF;
// Room the item's icon takes before the stars of the information box.
constexpr int32_t ICON_ROOM = 22;
constexpr int32_t STAR_STEP = 10;
constexpr int32_t OPTION_LINE = 12;
constexpr size_t WRAP_CACHE_SIZE = 32;
constexpr int32_t TOP_LEFT = CanvasGraphics::TOP | CanvasGraphics::LEFT;
constexpr int32_t CENTRE = CanvasGraphics::HCENTER | CanvasGraphics::VCENTER;

using P = RewardListPanel;

int32_t lineHeight(int32_t style) {
    const GameFontPtr font = GameFont::ofStyle(style);
    return font ? font->getHeight() : 0;
}

void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    GameFont::drawInStyle(g, style, s, x, y, align);
}

void image(CanvasGraphics& g, const ImagePtr& picture, int32_t x, int32_t y) {
    if (picture) g.drawImage(picture, x, y, TOP_LEFT);
}

int32_t heightOf(const ImagePtr& picture) { return picture ? picture->getHeight() : 0; }

bool inside(int32_t px, int32_t py, const P::Rect& r) {
    return px >= r.x && px <= r.x + r.w && py >= r.y && py <= r.y + r.h;
}

bool released(int32_t x, int32_t y, int32_t w, int32_t h) {
    return GameCanvas::pointerReleased && GameCanvas::isPointerIn(x, y, w, h);
}

bool releasedInArea(const P::Rect& r) { return released(r.x, r.y, r.w, r.h); }

int32_t offsetY(const std::shared_ptr<TouchScrollList>& list) { return list ? list->shownY : 0; }
int32_t offsetX(const std::shared_ptr<TouchScrollList>& list) { return list ? list->shownX : 0; }

bool sparkles(const Item& item) {
    if (!item.itemTemplate) return false;
    const int32_t type = item.itemTemplate->itemType;
    return std::find(std::begin(P::SPARKLING_TYPES), std::end(P::SPARKLING_TYPES), type) != std::end(P::SPARKLING_TYPES);
}
}  // namespace

bool RewardListPanel::releasedIn(int32_t x, int32_t y, int32_t w, int32_t h) const {
    if (!released(x, y, w, h)) return false;
    // An open box is over the lists: what lies under it takes no tap.
    return !((helpShown || infoShown) && inside(GameCanvas::pointerX, GameCanvas::pointerY, boxArea()));
}

const std::vector<std::string>& RewardListPanel::wrapped(const std::string& s, int32_t width, int32_t style) {
    for (const WrapEntry& e : wrapCache) {
        if (e.width == width && e.style == style && e.text == s) return e.lines;
    }
    if (wrapCache.size() >= WRAP_CACHE_SIZE) wrapCache.clear();
    const GameFontPtr font = GameFont::ofStyle(style);
    wrapCache.push_back({s, width, style, wrapText(s, width, font.get())});
    return wrapCache.back().lines;
}

void RewardListPanel::paint(CanvasGraphics& g) {
    if (!shown) return;
    const CanvasGraphics::ClipState clip = g.saveClip();
    const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
    try {
        image(g, background, panelX, panelY);
        image(g, closeImage, panelX + bgW - closeW, panelY + closeW / 2);
        if (released(panelX + bgW - closeW, panelY + closeW / 2, closeW, heightOf(closeImage))) {
            closePanel();
            return;
        }
        paintTabs(g);
        const RewardGroupPtr group = selected();
        if (!rewardGroups.empty() && group) paintHeader(g, *group);
        if (group && group->kind > 0 && !group->rows.empty()) {
            paintRows(g, *group);
        } else {
            text(g, TITLE_STYLE, UiText::rewardNoDataText, panelX + tabW + 35 + rowW / 2, panelY + 80,
                 GameFont::ALIGN_CENTER);
        }
        const int32_t hx = panelX + 23 + tabW / 2 - helpW / 2, hy = panelY + 55 - helpH;
        image(g, helpButton, hx, hy);
        if (released(hx, hy, helpW, helpH)) {
            helpShown = true;
            infoShown = false;
            GameCanvas::resetPointer();
        }
        const Rect box = boxArea();
        paintHelp(g, box);
        paintItemInfo(g, box);
    } catch (const std::exception& failure) {
        Log::error(std::string("reward list paint: ") + failure.what());
    }
    g.translate(tx - g.getTranslateX(), ty - g.getTranslateY());
    g.restoreClip(clip);
}

void RewardListPanel::paintTabs(CanvasGraphics& g) {
    if (rewardGroups.empty()) {
        text(g, TITLE_STYLE, UiText::rewardNoDataText, panelX + 23 + tabH / 2, panelY + 70, GameFont::ALIGN_CENTER);
        return;
    }
    if (!tabScroll) buildTabScroll();
    if (!rowScroll) buildRowScroll();
    if (!itemScroll) buildItemScroll();
    const Rect area = tabArea();
    const int32_t scroll = offsetY(tabScroll);
    g.setClip(area.x, area.y, area.w, area.h);
    g.translate(0, -scroll);
    int32_t v = 0;
    for (size_t i = 0; i < rewardGroups.size(); ++i) {
        const RewardGroupPtr& group = rewardGroups[i];
        if (!group || group->kind <= 0) continue;
        const int32_t y = panelY + 60 + v * (tabH + 2);
        ++v;
        // Tabs scrolled wholly out of the area are neither drawn nor tapped.
        if (y - scroll + tabH < area.y || y - scroll > area.y + area.h) continue;
        image(g, tabImages[int32_t(i) == selectedGroup ? 1 : 0], panelX + 23, y);
        text(g, TITLE_STYLE, group->title, panelX + 23 + tabW / 2, panelY + 65 + (v - 1) * (tabH + 2),
             GameFont::ALIGN_CENTER);
        if (releasedIn(panelX + 23, y - scroll, tabW, tabH) && releasedInArea(area)) {
            selectedGroup = int32_t(i);
            buildItemScroll();
            buildRowScroll();
            buildInfoScroll();
            GameCanvas::resetPointer();
        }
    }
    g.translate(0, scroll);
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void RewardListPanel::paintHeader(CanvasGraphics& g, const RewardGroup& group) {
    std::string header;
    if (group.kind == 2) {
        header = UiText::rewardDailyHeader;
    } else {
        header = UiText::rewardValueHeader + FormatUtil::formatThousands(groupValue(selectedGroup)) + VALUE_SEPARATOR +
                 group.valueLabel;
    }
    text(g, HEADER_STYLE, header, panelX + tabW + 35 + rowW / 2, panelY + 60 - lineHeight(TITLE_STYLE) - 7,
         GameFont::ALIGN_CENTER);
}

void RewardListPanel::paintRows(CanvasGraphics& g, const RewardGroup& group) {
    const Rect area = rowArea();
    const int32_t scroll = offsetY(rowScroll);
    for (size_t i = 0; i < group.rows.size(); ++i) {
        const RewardRowPtr& row = group.rows[i];
        const int32_t rowY = int32_t(i) * (rowH + 5);
        if (!row) continue;
        if (rowY - scroll + rowH + 5 < 0 || rowY - scroll > area.h) continue;
        g.setClip(area.x, area.y, area.w, area.h);
        g.translate(0, -scroll);
        image(g, rowBackground, panelX + tabW + 35, panelY + 60 + rowY);
        g.translate(0, scroll);
        paintItems(g, *row, rowY);
        g.setClip(area.x, area.y, area.w, area.h);
        g.translate(0, -scroll);
        text(g, CAPTION_STYLE, row->caption, panelX + tabW + 40, panelY + 72 + rowY - lineHeight(CAPTION_STYLE),
             GameFont::ALIGN_LEFT);
        paintButton(g, group, *row, rowY);
        g.translate(0, scroll);
        const int32_t bx = panelX + tabW + 25 + rowW - stampW + 7;
        // The claim goes out whatever the button shows: the server decides. It takes a tap: a
        // drag that ends on a button was scrolling the rows.
        if (releasedIn(bx, panelY + 75 + rowY - scroll, btnW, btnH) && releasedInArea(area) && releaseIsTap()) {
            RequestService::getInstance().claimReward(row->rewardIndex);
            GameCanvas::resetPointer();
        }
    }
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void RewardListPanel::paintItems(CanvasGraphics& g, const RewardRow& row, int32_t rowY) {
    const Rect area = itemArea();
    const int32_t scrollX = offsetX(itemScroll), scrollY = offsetY(rowScroll);
    g.setClip(area.x, area.y, area.w, area.h);
    g.translate(-scrollX, -scrollY);
    for (size_t j = 0; j < row.items.size(); ++j) {
        const int32_t x = panelX + tabW + 40 + int32_t(j) * (cellW + 5), y = panelY + 75 + rowY;
        if (x - scrollX + cellW < area.x) continue;
        if (x - scrollX > area.x + area.w) break;
        image(g, itemCell, x, y);
        const ItemPtr& item = row.items[j];
        if (!item || !item->itemTemplate) continue;
        SmallImageStore::drawSmallImage(g, item->itemTemplate->iconId, x + cellW / 2, y + cellH / 2,
                                        CanvasGraphics::TRANS_NONE, CENTRE);
        if (const GameFontPtr count = GameFont::ofStyle(COUNT_STYLE)) {
            count->drawStringShadow(g, UiText::rewardCountPrefix + std::to_string(item->quantity), x + cellW / 2 + 2,
                                    y + cellH / 2 + 2, GameFont::ALIGN_CENTER, GameFont::ofStyle(TITLE_STYLE));
        }
        if (sparkles(*item)) SidePanel::paintSparkleBorder(x, y, cellW, cellH, SPARKLE_RUNNERS, SPARKLE_COLOURS, g);
        // A drag that ends on an item was scrolling a list: its box opens on a tap.
        if (releasedIn(x - scrollX, y - scrollY, cellW, cellH) && releasedInArea(area) && releaseIsTap()) {
            openItemInfo(item);
            GameCanvas::resetPointer();
        }
    }
    g.translate(scrollX, scrollY);
}

void RewardListPanel::paintButton(CanvasGraphics& g, const RewardGroup& group, const RewardRow& row, int32_t rowY) {
    const int32_t bx = panelX + tabW + 25 + rowW - stampW + 7, by = panelY + 75 + rowY;
    const RewardButton form = buttonFor(group, row, groupValue(selectedGroup));
    if (form == RewardButton::Stamp) {
        image(g, claimedStamp, bx, by);
        return;
    }
    image(g, claimImages[form == RewardButton::Reached ? 0 : 1], bx, by);
    const std::string& caption = row.special != 0 ? UiText::rewardSpecialCaption : UiText::rewardClaimCaption;
    text(g, TITLE_STYLE, caption, bx + btnW / 2, by + btnH / 3, GameFont::ALIGN_CENTER);
}

void RewardListPanel::paintHelp(CanvasGraphics& g, const Rect& box) {
    if (!helpShown) return;
    const int32_t x = box.x, y = box.y, w = box.w, h = box.h;
    g.setColor(HELP_FRAME);
    g.fillRoundRect(x, y, w, h, BOX_RADIUS);
    g.setColor(WHITE);
    g.fillRoundRect(x + 1, y + 1, w - 2, h - 2, BOX_RADIUS);
    image(g, closeImage, x + w - closeW - 5, y + 3);
    image(g, helpTitle, x + w / 2 - titleW / 2, y + 3);
    if (released(x + w - closeW - 5, y + 3, closeW, heightOf(closeImage))) {
        helpShown = false;
        buildTabScroll();
        GameCanvas::resetPointer();
        return;
    }
    g.setClip(x, y, w, h);
    const RewardGroupPtr group = selected();
    if (rewardGroups.empty() || !group) {
        text(g, SMALL_STYLE, UiText::rewardNoDataText, x + w / 2, y + h / 2, GameFont::ALIGN_CENTER);
    } else {
        const int32_t step = lineHeight(SMALL_STYLE);
        int32_t lineY = y + 10 + titleH;
        for (const std::string& line : wrapped(group->description, w - 12, SMALL_STYLE)) {
            if (lineY > y + h) break;
            text(g, SMALL_STYLE, line, x + 6, lineY, GameFont::ALIGN_LEFT);
            lineY += step;
        }
    }
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void RewardListPanel::paintItemInfo(CanvasGraphics& g, const Rect& box) {
    if (!infoShown || !infoItem) return;
    const int32_t x = box.x, y = box.y, w = box.w, h = box.h;
    const Item& item = *infoItem;
    g.setColor(WHITE);
    g.fillRoundRect(x, y, w, h, BOX_RADIUS);
    if (item.itemTemplate) {
        SmallImageStore::drawSmallImage(g, item.itemTemplate->iconId, x + 3, y + 3, CanvasGraphics::TRANS_NONE,
                                        TOP_LEFT);
    }
    image(g, closeImage, x + w - closeW - 5, y + 3);
    if (released(x + w - closeW - 5, y + 3, closeW, heightOf(closeImage))) {
        infoShown = false;
        infoItem.reset();
        buildTabScroll();
        GameCanvas::resetPointer();
        return;
    }
    if (item.itemTemplate) text(g, NAME_STYLE, item.itemTemplate->name, x + 32, y + 10, GameFont::ALIGN_LEFT);
    g.setColor(BLACK);
    g.fillRoundRect(x + 5, y + 35, w - 10, 2, BOX_RADIUS);
    for (int32_t k = 0; k < infoStars; ++k) image(g, SidePanel::starImages[0], x + 10 + ICON_ROOM + STAR_STEP * k, y + 23);
    for (int32_t k = 0; k < infoFilledStars; ++k) {
        image(g, SidePanel::starImages[1], x + 10 + ICON_ROOM + STAR_STEP * k, y + 23);
    }
    g.setClip(x + 5, y + 39, w - 10, h - 80);
    const int32_t scroll = offsetY(infoScroll);
    g.setColor(BLACK);
    g.fillRoundRect(x + w - 6, y + 40, 4, h - 80, BOX_RADIUS);
    g.setColor(WHITE);
    g.fillRect(x + w - 6, y + 41 + scroll, 2, 20);
    g.translate(offsetX(infoScroll), -scroll);
    if (item.quantity > 0) {
        text(g, HEADER_STYLE, UiText::rewardQuantityLabel + std::to_string(item.quantity), x + 6, y + 41,
             GameFont::ALIGN_LEFT);
    }
    if (item.options) {
        int32_t lineY = y + 53;
        for (const ItemOptionPtr& option : *item.options) {
            if (!option || !option->optionTemplate) continue;
            const int32_t id = option->templateId();
            if (id == STAR_OPTION_A || id == STAR_OPTION_B) continue;
            for (const std::string& line : wrapped(option->getText(), w - 12, OPTION_STYLE)) {
                text(g, OPTION_STYLE, line, x + 6, lineY, GameFont::ALIGN_LEFT);
                lineY += OPTION_LINE;
            }
        }
        text(g, SMALL_STYLE, UiText::rewardDescriptionLabel, x + 6, lineY, GameFont::ALIGN_LEFT);
        lineY += OPTION_LINE;
        if (item.itemTemplate) {
            const int32_t step = lineHeight(SMALL_STYLE);
            for (const std::string& line : wrapped(item.itemTemplate->description, w - 12, SMALL_STYLE)) {
                text(g, SMALL_STYLE, line, x + 6, lineY, GameFont::ALIGN_LEFT);
                lineY += step;
            }
        }
    }
    g.translate(-offsetX(infoScroll), scroll);
    g.setClip(0, 0, GameCanvas::screenWidth, GameCanvas::screenHeight);
}

}  // namespace rpg
