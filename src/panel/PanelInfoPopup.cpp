// The info bubble beside the side panel: an item's text (class, name, options, requirement,
// description, stars), the bubble's placement above the command menu, and its paint with
// the item's icon or a figure and the item's level mark.
#include <algorithm>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/GameCanvas.h"
#include "core/Fault.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/Character.h"
#include "model/CharacterStateTable.h"
#include "model/Item.h"
#include "model/ItemOption.h"
#include "model/ItemOptionTemplate.h"
#include "model/ItemTemplate.h"
#include "net/Log.h"
#include "panel/ItemInfoText.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"
#include "text/UiText.h"
#include "screens/Menu.h"

namespace rpg {

namespace {

using G = CanvasGraphics;
namespace T = ItemInfoText;

constexpr int32_t QUALITY_OPTION = 41;
constexpr int32_t FILLED_STARS_OPTION = 102;
constexpr int32_t STAR_SLOTS_OPTION = 107;
constexpr int32_t MARKED_STARS_OPTION = 228;
// Items of this type show no level mark.
constexpr int32_t UNMARKED_TYPE = 5;

constexpr int32_t POPUP_WIDTH = 180;
constexpr int32_t WRAP_WIDTH = 170;
constexpr int32_t POPUP_TICKS = 10'000'000;
constexpr int32_t APPEAR_OFFSET = 7;
constexpr int32_t TEXT_OFFSET = 10;
constexpr int32_t EXTRA_HEIGHT = 18;
constexpr int32_t TOP_MARGIN = 10;

// Keeps the low eight bits and reads them as signed: 5 stays 5, 200 becomes -56 and 256 becomes 0.
int8_t toSignedByte(int32_t v) { return int8_t(uint8_t(uint32_t(v) & 0xFF)); }

// The standing figure of three part ids: the first frame's head, legs and body.
void paintFigure(CanvasGraphics& g, const std::array<int32_t, 3>& parts, int32_t x, int32_t y) {
    // The parts come as head, body, legs but are drawn as head, legs, body, so the body covers the
    // others where they overlap. A place's dy counts upwards: with y 40, an image dy of 2 and a
    // place dy of 10, the top edge lies at 32.
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(0);
    const auto part = [&](int32_t partId, const CharacterStateTable::PartPlace& place) {
        const BodyPart& body = deref(at(GameScreen::bodyParts, partId));
        const BodyPartImage& image = deref(at(body.images, place.image));
        SmallImageStore::drawSmallImage(g, image.smallImageId, x + place.dx + image.dx, y + image.dy - place.dy,
                                        G::TRANS_NONE, G::TOP | G::LEFT);
    };
    part(parts[0], f.head);
    part(parts[2], f.legs);
    part(parts[1], f.body);
}

}  // namespace

// Besides returning the text, this writes the star fields of the bubble. It only sets them and
// never clears them, so it expects a fresh bubble, as showItemInfo gives it.
std::string SidePanel::itemInfoText(const Item& item, NpcDialog& bubble) {
    const ItemTemplate& kind = deref(item.itemTemplate);
    const CharacterPtr me = Character::myCharacter();
    std::string text;
    // The class line, when the item is for another class; the template's class byte is
    // its gender code.
    if (kind.gender != me->classIndex && kind.gender >= 0 && kind.gender <= 2) {
        const size_t c = size_t(kind.gender);
        text += std::string(T::CLASS_PREFIX) + (c < UiText::classNames.size() ? UiText::classNames[c] : std::string());
    }
    // Empty option slots (an option id the server sent as -1) are passed over.
    std::vector<ItemOptionPtr> options;
    // The loops below use every collected option without a null test, so null entries must be
    // dropped here.
    if (item.options) {
        for (const ItemOptionPtr& option : *item.options) {
            if (option) options.push_back(option);
        }
    }
    // The suffix is found in a pass of its own because the name comes before the option lines in
    // the text. With several upgrade options the last one wins.
    std::string suffix;
    for (const ItemOptionPtr& option : options) {
        if (option->templateId() == Item::UPGRADE_OPTION) {
            suffix = std::string(Item::UPGRADE_OPENING) + std::to_string(option->param) + Item::UPGRADE_CLOSING;
        }
    }
    bool named = false;
    for (const ItemOptionPtr& option : options) {
        if (option->templateId() != QUALITY_OPTION) continue;
        named = true;
        // A param of 1 to 4 picks the prefix at param - 1, so 3 takes the third entry. The check
        // keeps other values from reading outside the array.
        if (option->param >= 1 && option->param <= 4) {
            text += std::string(T::QUALITY_PREFIXES[option->param - 1]) + kind.name + suffix;
        }
    }
    if (!named) {
        text += std::string(T::TEMPLATE_ID_PREFIX) + std::to_string(kind.templateId) + Item::UPGRADE_CLOSING + kind.name +
                suffix;
    }
    for (const ItemOptionPtr& option : options) {
        const int32_t id = option->templateId();
        // A name-only option works as a switch: param 1 lists its label, 0 lists it with the
        // switched-off prefix, and any other value adds nothing.
        if (deref(option->optionTemplate).isNameOnly()) {
            if (option->param == 1) text += std::string(T::OPTION_PREFIX) + option->getLabel();
            if (option->param == 0) text += std::string(T::SWITCHED_OFF_PREFIX) + option->getLabel();
        } else {
            const std::string line = option->getText();
            if (!line.empty()) {
                // The home names of the bubble's star fields: the slots are its starCount,
                // the filled ones its filledStars.
                if (id == FILLED_STARS_OPTION) {
                    bubble.filledStars = toSignedByte(option->param);
                } else if (id == STAR_SLOTS_OPTION) {
                    bubble.starCount = toSignedByte(option->param);
                } else if (id != Item::UPGRADE_OPTION) {
                    // The upgrade option is left out here because the suffix after the name
                    // already shows it.
                    text += std::string(T::OPTION_PREFIX) + line;
                }
            }
        }
        // This stands outside the branch above, so the marks are set whether or not the option is
        // name-only.
        if (id == MARKED_STARS_OPTION) {
            Log::info(std::string(T::MARK_LOG_OPENING) + option->optionTemplate->optionName + T::MARK_LOG_MIDDLE +
                      std::to_string(option->param));
            // The marks have room for a fixed number of slots: a larger value marks up to the last.
            const int32_t last = std::min(option->param, NpcDialog::MARKED_STAR_SLOTS);
            // The last index is exclusive: if the first index were 2, a param of 5 would mark 2, 3
            // and 4, and a param of 2 or less would mark none.
            for (int32_t k = NpcDialog::firstSecondStarIndex; k < last; ++k) bubble.markedStars[size_t(k)] = true;
        }
    }
    // A value of 0 or 1 means there is no requirement to print, and only the normal prefix is
    // added.
    if (kind.strengthValue > 1) {
        const std::string requirement =
            UiText::requiredPowerCaption + T::REQUIREMENT_SEPARATOR + std::to_string(kind.strengthValue);
        // Meeting the value exactly is enough. With 500 against a required 800, the warning shows
        // both numbers; with 800 it shows the requirement alone.
        if (me->experience < kind.strengthValue) {
            text += std::string(T::WARNING_PREFIX) + requirement + T::WARNING_PREFIX + UiText::ownPowerCaption +
                    T::REQUIREMENT_SEPARATOR + std::to_string(me->experience);
        } else {
            text += std::string(T::NORMAL_PREFIX) + requirement;
        }
    } else {
        text += T::NORMAL_PREFIX;
    }
    return text;
}

// The new bubble replaces the old one before the text is built, so a failure below cannot leave
// the previous item's bubble on show. The exception is logged and does not reach the caller.
void SidePanel::showItemInfo(const ItemPtr& item) {
    const auto bubble = std::make_shared<NpcDialog>();
    infoPopup = bubble;
    try {
        Item& shown = deref(item);
        std::string text = itemInfoText(shown, *bubble);
        // The comparison result is stored on the item itself, not on the bubble.
        shown.compareValue = compareWithWorn(item);
        const ItemTemplate& kind = deref(shown.itemTemplate);
        text += std::string(T::LINE_BREAK) + T::DESCRIPTION_PREFIX + kind.description;
        if (!shown.extraText.empty()) {
            if (!kind.description.empty()) text += T::LINE_BREAK;
            text += std::string(T::EXTRA_PREFIX) + shown.extraText;
        }
        // starCount has been filled by itemInfoText by now. The room has to be added before
        // placement, which derives the bubble's height from the wrapped lines.
        if (bubble->starCount > 0) text += T::STAR_ROOM;
        placeInfoPopup(*bubble, text);
        popupIcon = kind.iconId;
        // paintInfoPopup prefers a figure to the icon, so a figure left from an earlier popup
        // would hide this item's icon.
        popupBodyParts.reset();
        popupCharacter.reset();
    } catch (const std::exception& failure) {
        Log::info(std::string(T::FAILURE_LOG) + failure.what());
    }
}

void SidePanel::placeInfoPopup(NpcDialog& bubble, const std::string& text) {
    bubble.width = POPUP_WIDTH;
    bubble.x = position == 0 ? 3 : panelX - std::abs(POPUP_WIDTH - panelWidth) - 5;
    const GameFontPtr& font = GameFont::slot(NpcDialog::WRAP_FONT);
    // Without a font there are no lines, and paintInfoPopup then draws nothing.
    bubble.lines = font ? font->wrapToArray(text, WRAP_WIDTH) : std::vector<std::string>{};
    bubble.speaker.reset();
    bubble.displayTicks = bubble.ticks = POPUP_TICKS;
    bubble.lineOffset = APPEAR_OFFSET;
    const int32_t lines = int32_t(bubble.lines.size());
    bubble.height = lines * NpcDialog::LINE_HEIGHT + EXTRA_HEIGHT;
    // On a screen 320 high the limit is 240. A text of 400 pixels wants 418, is cut to 240 and
    // gets a scroll range of 400 - 320 + 97 = 177. At 223 pixels, the shortest text over the
    // limit, the range is exactly 0.
    const int32_t highest = GameCanvas::screenHeight - 80;
    if (bubble.height > highest) {
        bubble.height = highest;
        bubble.keyScroll = true;
        bubble.maxKeyScroll = std::max(0, lines * NpcDialog::LINE_HEIGHT - GameCanvas::screenHeight + 97);
        // The scroll offset is shared by all NpcDialog objects, so a new bubble would otherwise
        // open at the position where the last one was left.
        NpcDialog::keyScrollOffset = 0;
    }
    const std::shared_ptr<Menu> menu = GameCanvas::menu;
    // Without a menu the bubble stands on the bottom edge of the screen.
    int32_t menuY = menu ? menu->menuY : GameCanvas::screenHeight;
    bubble.y = menuY - bubble.height;
    // A bubble that would reach over the top pushes the menu down with it.
    if (bubble.y < TOP_MARGIN) {
        // With the menu at 200 and a height of 240, y would be -40: the menu moves down by 50 to
        // 250 and the bubble to 10, so its lower edge still meets the menu.
        menuY += TOP_MARGIN - bubble.y;
        bubble.y = TOP_MARGIN;
        if (menu) menu->menuY = menuY;
    }
    bubble.buttonLift = TEXT_OFFSET;
}

void SidePanel::paintInfoPopup(CanvasGraphics& g) {
    const std::shared_ptr<NpcDialog> bubble = infoPopup;
    if (!bubble || bubble->lines.empty()) return;
    bubble->paint(g);
    const int32_t x0 = bubble->x, y0 = bubble->y;
    const int32_t iconX = x0 + 8, iconY = y0 + 2;
    // This point anchors both the figure and the level mark below, so changing it for one content
    // moves both. The icon keeps its own fixed place.
    int32_t fx = x0 + 13, fy = y0 + 11;
    if (contentType == CONTENT_RANKING) {
        fx = x0 + 18;
        fy = y0 + 37;
    } else if (contentType == CONTENT_MAIN && tabIndex == MAIN_TAB_CLAN) {
        if (showingClanList) {
            fx = x0 + 8;
            fy = y0 + 11;
        } else if (popupBodyParts || popupCharacter) {
            fx = x0 + 21;
            fy = y0 + 40;
        }
    }
    try {
        // At most one picture is drawn: the part ids come first, then the character, then the
        // icon, where -1 stands for no icon.
        if (popupBodyParts) {
            paintFigure(g, *popupBodyParts, fx, fy);
        } else if (popupCharacter) {
            popupCharacter->paintBody(g, fx + 5, fy + 25, 1, 0, false);
        } else if (popupIcon != -1) {
            SmallImageStore::drawSmallImage(g, popupIcon, iconX, iconY, G::TRANS_NONE, G::TOP | G::LEFT);
        }
    } catch (const std::exception&) {
        // A figure whose parts are not loaded yet leaves its place empty; the mark still draws.
    }
    // The mark is read from popupItem, which showItemInfo does not set, so it follows whatever
    // item is stored there and not the text in the bubble.
    const ItemPtr item = popupItem;
    if (!item || !item->itemTemplate || item->itemTemplate->itemType == UNMARKED_TYPE) return;
    const int32_t v = item->itemTemplate->level;
    // Levels 0 and -1 both mean no mark, so the smallest minus mark shown is for -2.
    if (v == 0 || v == -1) return;
    g.drawImage(v > 0 ? plusMark : minusMark, fx - 7, fy + 13, G::HCENTER | G::VCENTER);
    // The sign shows only in the mark and the font, and the number is drawn without it: level 5
    // gives the plus mark and "5" in slot 7, level -3 the minus mark and "3" in slot 1.
    const GameFontPtr& font = GameFont::slot(v > 0 ? 7 : 1);
    if (font) font->drawString(g, std::to_string(std::abs(v)), fx + 1, fy + 8, GameFont::ALIGN_LEFT);
}

}  // namespace rpg
