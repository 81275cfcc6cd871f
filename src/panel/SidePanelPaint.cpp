// The side panel's frame: the window, the header band, the bottom band, the tab bar, the
// scroll arrows and the close button; the content painters come from PanelContentTable.
#include <algorithm>
#include <exception>
#include <string>
#include <vector>

#include "screens/ClanIconPicker.h"
#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "assist/AssistSettingsPanel.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/Character.h"
#include "panel/PanelContentTable.h"
#include "panel/PanelTabCaption.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

// Fixed texts of the header lines; their captions are interface texts of the language.
constexpr const char* SEPARATOR_TEXT = ": ";
constexpr const char* OF_TEXT = " / ";
constexpr const char* OPEN_TEXT = " (";
constexpr const char* CLOSE_TEXT = ")";
constexpr const char* MARKED_NAME_PREFIX = "* ";
constexpr int32_t MARKED_NAME_ICON = 5427;
// The current tab's caption: black, readable on the tab's green. Slot 12, the other
// choice, is the cyan style: on that green (0x67D988) it stands at a contrast of 1.4 to 1
// and the player cannot read which tab is current.
constexpr int32_t SELECTED_TAB_TEXT_SLOT = 11;
// Header lines start this far into the panel; one that would run past the band's right
// edge (a margin inside the frame) may start as far left as the portrait's right edge.
constexpr int32_t HEADER_TEXT_X = 60;
constexpr int32_t HEADER_TEXT_MIN_X = 40;
constexpr int32_t HEADER_RIGHT_MARGIN = 3;
// A caption keeps this gap before its gauge.
constexpr int32_t GAUGE_CAPTION_GAP = 2;
constexpr int32_t OWN_GAUGE_X = 95;

GameFontPtr font(int32_t style) { return GameFont::slot(style); }

void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = font(style)) f->drawString(g, s, x, y, align);
}

void shadowText(CanvasGraphics& g, int32_t style, int32_t shadow, const std::string& s, int32_t x, int32_t y) {
    if (const GameFontPtr f = font(style)) f->drawStringShadow(g, s, x, y, GameFont::ALIGN_LEFT, font(shadow));
}

// The one caption of a one-title type, or null when the type shows its tabs.
const std::string* oneTitle(const SidePanel& p) {
    const bool second = p.isSecondPanel();
    const bool withSecond = SidePanel::secondPanel != nullptr;
    switch (p.contentType) {
        case SidePanel::CONTENT_BOX: return withSecond ? &UiText::contentTitle2 : nullptr;
        case SidePanel::CONTENT_COMBINE: return withSecond ? &UiText::contentTitle12 : nullptr;
        case SidePanel::CONTENT_TRADE: return second ? &UiText::contentTitle13 : nullptr;
        case SidePanel::CONTENT_ZONES: return &UiText::contentTitle3;
        case SidePanel::CONTENT_WORLD_MAP: return &UiText::contentTitle4;
        case SidePanel::CONTENT_BAG: return &UiText::contentTitle7;
        case SidePanel::CONTENT_HISTORY: return &UiText::contentTitle8;
        case SidePanel::CONTENT_ACHIEVEMENTS: return &UiText::contentTitle9;
        case SidePanel::CONTENT_COMMANDS: return &UiText::contentTitle10;
        case SidePanel::CONTENT_PLAYERS: return &UiText::contentTitle11;
        case SidePanel::CONTENT_TEXT_PAIRS: return &UiText::contentTitle14;
        case SidePanel::CONTENT_PLAYERS_2: return &UiText::contentTitle16;
        case SidePanel::CONTENT_SHOP_SIDE: return &UiText::contentTitle17;
        case SidePanel::CONTENT_SERVER_ITEMS: return &UiText::contentTitle18;
        case SidePanel::CONTENT_SETTINGS: return &UiText::optionsLabel;
        case SidePanel::CONTENT_SYSTEM: return &UiText::contentTitle20;
        case SidePanel::CONTENT_ACCOUNT: return &UiText::contentTitle22;
        case SidePanel::CONTENT_RANKING: return &p.rankingKey;
        case SidePanel::CONTENT_TOPICS: return &UiText::listMenuEntryE;
        case SidePanel::CONTENT_TOPIC_TEXT: return &UiText::panelListTitleA;
        default: return nullptr;
    }
}

// The boxes and captions of a tab set along the tab bar, the current tab in its own colour.
void paintTabBoxes(const SidePanel& p, CanvasGraphics& g, const SidePanel::TabSet& names) {
    const int32_t count = int32_t(names.size());
    for (int32_t i = 0; i < count; ++i) {
        const bool selected = i == p.tabIndex;
        const int32_t x = p.tabBarX + i * p.tabWidth;
        // The tab's box: its colour inside a one-pixel rim.
        g.setColor(SidePanel::FRAME_OUTER);
        g.fillRect(x, SidePanel::TAB_TOP, p.tabWidth - 1, SidePanel::TAB_HEIGHT);
        g.setColor(selected ? SidePanel::TAB_SELECTED : SidePanel::TAB_NORMAL);
        g.fillRect(x + 1, SidePanel::TAB_TOP + 1, p.tabWidth - 3, SidePanel::TAB_HEIGHT - 2);
        if (i == p.hoveredTab) g.drawImage(SidePanel::markerImage, x + p.tabWidth / 2, 62, G::HCENTER | G::VCENTER);
        const SidePanel::TabName& name = names[size_t(i)];
        const std::string first = name[0].value_or(std::string());
        const std::string second = name[1].value_or(std::string());
        // The light style of the other tabs would vanish on the current tab's green: it
        // takes a dark one. Each line stays inside the box's rim.
        const int32_t style = selected ? SELECTED_TAB_TEXT_SLOT : 14;
        const GameFontPtr f = font(style);
        if (!f) continue;
        const std::vector<std::string> lines =
            PanelTabCaption::fit(*f, first, second, p.tabWidth - PanelTabCaption::BOX_INSET);
        if (lines.size() == 1) {
            f->drawString(g, lines[0], x + p.tabWidth / 2, 59, GameFont::ALIGN_CENTER);
        } else {
            f->drawString(g, lines[0], x + p.tabWidth / 2, 53, GameFont::ALIGN_CENTER);
            f->drawString(g, lines[1], x + p.tabWidth / 2, 64, GameFont::ALIGN_CENTER);
        }
    }
}
}  // namespace

void SidePanel::paint(CanvasGraphics& g) {
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.translate(panelX - slideOffset, panelY);
    if (mainPanel()->animationMode != -1) {
        // The combine animation, drawn by the main panel alone, over the whole screen.
        if (main.get() == this) paintCombineAnimation(g);
        return;
    }
    g.setColor(FRAME_OUTER);
    g.fillRect(panelX, panelY, panelWidth, panelHeight);
    g.setColor(FRAME_INNER);
    g.fillRect(panelX + 1, panelY + 1, panelWidth - 2, panelHeight - 2);
    try {
        paintHeader(g);
    } catch (const std::exception&) {
        // A header that cannot draw (a record missing) leaves the band as it is.
    }
    paintBottomBand(g);
    paintTabBar(g);
    paintContent(g);
    g.translate(-g.getTranslateX(), -g.getTranslateY());
    g.setClip(0, -200, GameCanvas::screenWidth, GameCanvas::screenHeight + 200);
    paintInfoPopup(g);
    if (slideOffset == slideTarget && !(GameCanvas::menu && GameCanvas::menu->isOpen)) paintCloseButton(g);
    if (iconPickerOpen()) iconPicker->paint(g);
    g.translate(panelX - slideOffset, panelY);
}

void SidePanel::paintContent(CanvasGraphics& g) {
    const PanelContentRow* row = PanelContentTable::find(contentType, mainTabKind());
    if (row && row->paint) row->paint(*this, g);
}

void SidePanel::paintCloseButton(CanvasGraphics& g) {
    const std::shared_ptr<Command> button = closeCommand;
    if (!button) return;
    g.drawImage(button->image ? button->image : closeImage, button->x, button->y, G::TOP | G::LEFT);
    if (GameCanvas::pointerDown && GameCanvas::isPointerIn(button->x, button->y, button->width, button->height)) {
        g.drawImage(markerImage, button->x + 8, button->y + 8, G::HCENTER | G::VCENTER);
    }
}

void SidePanel::paintHeader(CanvasGraphics& g) {
    g.setClip(panelX + 1, panelY, panelWidth - 2, contentY - 2);
    g.setColor(HEADER_BAND);
    g.fillRect(panelX, panelY, panelWidth - 2, HEADER_HEIGHT);
    const PanelContentRow* row = PanelContentTable::find(contentType, mainTabKind());
    if (row && row->header) {
        row->header(*this, g);
        return;
    }
    paintPortrait(g, Character::myCharacter());
    paintOwnHeader(g);
}

void SidePanel::paintPortrait(CanvasGraphics& g, const CharacterPtr& character) {
    if (!character) return;
    SmallImageStore::drawSmallImage(g, character->headIcon(), panelX + 25, HEADER_HEIGHT, G::TRANS_NONE,
                                    G::BOTTOM | G::HCENTER);
}

int32_t SidePanel::paintHeaderLines(CanvasGraphics& g, const std::vector<HeaderLine>& lines) const {
    const int32_t right = panelX + panelWidth - HEADER_RIGHT_MARGIN;
    int32_t widest = 0;
    for (const HeaderLine& line : lines) {
        if (line.font) widest = std::max(widest, line.font->stringWidth(line.text));
    }
    const int32_t x = std::max(panelX + HEADER_TEXT_MIN_X, std::min(panelX + HEADER_TEXT_X, right - widest));
    for (const HeaderLine& line : lines) {
        if (!line.font) continue;
        // Ringed rather than shadowed: the header's cyan lines on the brown band read only so.
        line.font->drawStringOutline(g, PanelTabCaption::cut(*line.font, line.text, right - x), x, line.y,
                                     GameFont::ALIGN_LEFT, line.shadow);
    }
    return x;
}

void SidePanel::paintGaugeCaption(CanvasGraphics& g, const HeaderLine& caption, int32_t x, int32_t gaugeX) const {
    if (!caption.font) return;
    const int32_t right = gaugeX - GAUGE_CAPTION_GAP;
    x = std::max(panelX + HEADER_TEXT_MIN_X, std::min(x, right - caption.font->stringWidth(caption.text)));
    caption.font->drawStringOutline(g, PanelTabCaption::cut(*caption.font, caption.text, right - x), x, caption.y,
                                    GameFont::ALIGN_LEFT, caption.shadow);
}

void SidePanel::paintCharacterHeader(CanvasGraphics& g, const CharacterPtr& character) {
    if (!character) return;
    // Open question: the game screen's login flag byte marks the name, and which message sets
    // that byte is not known; the name shows unmarked.
    constexpr bool marked = false;
    std::vector<HeaderLine> lines;
    lines.push_back({(marked ? std::string(MARKED_NAME_PREFIX) : std::string()) + character->name, 4, font(3), font(5)});
    if (character->experience > 0) {
        // A character whose level has a name shows its rank; any other its title: the text
        // the server gave while the panel shows it, else its own status text.
        const bool ranked = character->level >= 0 && size_t(character->level) < character->levelNames.size();
        const std::string& title = character->viewText.empty() ? character->statusText : character->viewText;
        lines.push_back({ranked ? character->levelText() : title, 27, font(13), font(14)});
    }
    lines.push_back({UiText::headerPowerLabel + SEPARATOR_TEXT + FormatUtil::formatThousands(character->experience), 38, font(13), font(14)});
    // The lines inside the header's clip; the gauge's caption starts with them.
    const int32_t x = paintHeaderLines(g, lines);
    if (marked) SmallImageStore::drawSmallImage(g, MARKED_NAME_ICON, panelX + 55, 4, G::TRANS_NONE, G::TOP | G::LEFT);
    const int32_t gaugeMax = character->maxStamina;
    if (gaugeMax > 0) {
        paintGaugeCaption(g, {UiText::headerGaugeLabel, 16, font(13), font(14)}, x, panelX + OWN_GAUGE_X);
        g.drawImage(gaugeBackImage, panelX + OWN_GAUGE_X, 19, G::TOP | G::LEFT);
        const int32_t fillWidth = G::getImageWidth(gaugeFillImage);
        g.setClip(panelX + OWN_GAUGE_X, 19, character->stamina * fillWidth / gaugeMax, 20);
        g.drawImage(gaugeFillImage, panelX + OWN_GAUGE_X, 19, G::TOP | G::LEFT);
    }
    g.setClip(-g.getTranslateX(), -g.getTranslateY(), GameCanvas::screenWidth, GameCanvas::screenHeight);
}

void SidePanel::paintOwnHeader(CanvasGraphics& g) { paintCharacterHeader(g, Character::myCharacter()); }

void SidePanel::paintStatsHeader(CanvasGraphics& g) {
    const CharacterPtr own = Character::myCharacter();
    paintHeaderLines(
        g, {{UiText::panelStatLabelA + SEPARATOR_TEXT + std::to_string(own->hp) + OF_TEXT + std::to_string(own->maxHp), 2, font(13), font(14)},
            {UiText::panelStatLabelB + SEPARATOR_TEXT + std::to_string(own->mp) + OF_TEXT + std::to_string(own->maxMp), 14, font(13), font(14)},
            {UiText::panelInfoLabelM + SEPARATOR_TEXT + std::to_string(own->shownStatA), 26, font(13), font(14)},
            {UiText::panelInfoLabelN + SEPARATOR_TEXT + std::to_string(own->shownStatB) + OPEN_TEXT + UiText::panelInfoLabelT +
                 SEPARATOR_TEXT + std::to_string(own->baseStatC) + CLOSE_TEXT,
             38, font(13), font(14)}});
}

void SidePanel::paintTabBar(CanvasGraphics& g) {
    // The assist settings page draws its own tab set first, then the frame's runs as usual.
    if (contentType == CONTENT_ASSIST) paintTabBoxes(*this, g, AssistSettingsPanel::tabCaptions());
    if (const std::string* title = oneTitle(*this)) {
        g.setColor(SEPARATOR);
        g.fillRect(panelX + 1, SEPARATOR_Y, panelWidth - 2, 1);
        text(g, 5, *title, contentX + contentWidth / 2, 59, GameFont::ALIGN_CENTER);
        return;
    }
    if (tabIndex == 3 && mainHasFiveTabs()) g.translate(-slideOffset, 0);
    paintTabBoxes(*this, g, tabNames);
    // The clan tab's marker blinks while the game screen has a new notice.
    if (contentType == CONTENT_MAIN && mainHasFiveTabs() && GameScreen::newsMarker && GameCanvas::tickCount % 4 == 0) {
        g.drawImage(markerImage, tabBarX + 3 * tabWidth + tabWidth / 2, 77, G::HCENTER | G::VCENTER);
    }
    g.setColor(SEPARATOR);
    g.fillRect(1, SEPARATOR_Y, panelWidth - 2, 1);
}

void SidePanel::paintBottomBand(CanvasGraphics& g) {
    if (contentType == CONTENT_TRADE && (tabIndex == 2 || isSecondPanel())) return;
    const int32_t h = panelHeight;
    g.setClip(-g.getTranslateX(), -g.getTranslateY(), GameCanvas::screenWidth, GameCanvas::screenHeight);
    g.setColor(BOTTOM_BAND);
    g.fillRect(panelX + 1, h - 15, panelWidth - 2, 14);
    g.setColor(SEPARATOR);
    g.fillRect(panelX + 1, h - 15, panelWidth - 2, 1);
    g.drawImage(currencyIcons[0], panelX + 11, h - 7, G::HCENTER | G::VCENTER);
    g.drawImage(currencyIcons[1], panelX + 75, h - 8, G::HCENTER | G::VCENTER);
    g.drawImage(currencyIcons[2], panelX + 130, h - 8, G::HCENTER | G::VCENTER);
    const CharacterPtr own = Character::myCharacter();
    shadowText(g, 13, 14, own->goldText.value_or(std::string()), panelX + 24, h - 13);
    shadowText(g, 13, 14, own->secondCurrencyText.value_or(std::string()), panelX + 85, h - 13);
    shadowText(g, 13, 14, own->thirdCurrencyText.value_or(std::string()), panelX + 140, h - 13);
}

void SidePanel::paintScrollArrows(CanvasGraphics& g) {
    const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
    g.translate(-tx, -ty);
    const bool pagedShop = main.get() == this && shopKind == 2 && tabIndex >= 0 && size_t(tabIndex) < pageCounts.size() &&
                           pageCounts[size_t(tabIndex)] > 1;
    const int32_t x = contentX + contentWidth - 12;
    if ((scrollOffset > 24 && rowCount > 0) || pagedShop) {
        g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_MIRROR_ROT180, x, contentY + 3, G::TOP | G::LEFT);
    }
    if ((scrollOffset < maxScroll && rowCount > 0) || pagedShop) {
        g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_NONE, x, contentY + contentHeight - 8, G::TOP | G::LEFT);
    }
    g.translate(tx, ty);
}

}  // namespace rpg
