// The server's yes/no questions about an item action or a sale, shown by the main panel and
// answered through its perform; and the font of a colour index.
#include <iterator>
#include <memory>
#include <string>

#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "gfx/GameFont.h"
#include "requests/RequestService.h"
#include "panel/PanelActionTable.h"
#include "panel/PanelConfirmArgs.h"
#include "panel/SidePanel.h"
#include "text/UiText.h"
#include "ui/Command.h"

namespace rpg {

namespace {
// The answer's action byte: 3 for a question of mode 0, else 2.
constexpr int32_t ACTION_OF_MODE_0 = 3;
constexpr int32_t ACTION_OF_OTHER_MODES = 2;

// Both buttons send their command to the panel itself: yes carries the args that its handler casts
// back, no carries nothing. Without a canvas the question is dropped and neither answer is ever
// sent.
void showQuestion(SidePanel& panel, const std::string& text, int32_t yesAction, const std::shared_ptr<PanelConfirmArgs>& args) {
    const std::shared_ptr<GameCanvas> canvas = GameCanvas::instance;
    if (!canvas) return;
    const SidePanelPtr self = panel.selfPtr();
    auto yes = std::make_shared<Command>(UiText::yesCaption, self, yesAction, args);
    auto no = std::make_shared<Command>(UiText::noCaption, self, SidePanel::ACTION_DECLINE, nullptr);
    canvas->showTwoCommandDialog(text, yes, no);
}

void confirmItemAction(SidePanel&, const ObjectPtr& param) {
    GameCanvas::closeDialog();
    // The cast gives null for a missing param or one of another type. The dialog is closed by
    // then, and no request goes out.
    const auto args = std::dynamic_pointer_cast<PanelConfirmArgs>(param);
    if (!args) return;
    // Mode 0 gives action 3; mode 1, or any other value, gives 2.
    const int32_t action = args->mode == 0 ? ACTION_OF_MODE_0 : ACTION_OF_OTHER_MODES;
    RequestService::getInstance().useItem(action, args->container, args->index, -1);
}

void confirmSale(SidePanel&, const ObjectPtr& param) {
    GameCanvas::closeDialog();
    const auto args = std::dynamic_pointer_cast<PanelConfirmArgs>(param);
    if (!args) return;
    // For a sale, index holds the 16-bit value and mode goes out as the container byte;
    // args->container stays 0 and is not read.
    RequestService::getInstance().sendSellStep(1, args->mode, args->index);
}

void decline(SidePanel&, const ObjectPtr&) { GameCanvas::closeDialog(); }

// The yes ids here must match the ones the ask methods pass to showQuestion, since the id alone
// decides how the args are read.
const PanelActionRow actions[] = {
    {SidePanel::ACTION_CONFIRM_ITEM, &confirmItemAction, "yes to the server's item question: the item action"},
    {SidePanel::ACTION_CONFIRM_SALE, &confirmSale, "yes to the server's sale question: the confirmed sale"},
    {SidePanel::ACTION_DECLINE, &decline, "no to a panel question: close the dialog"},
    {SidePanel::ACTION_DECLINE_B, &decline, "no to a panel question: close the dialog"},
    {SidePanel::ACTION_DECLINE_C, &decline, "no to a panel question: close the dialog"},
};
}  // namespace

// The span points into the static array above, so it stays valid for the whole run.
PanelActionRowSpan confirmPanelActions() { return {actions, std::size(actions)}; }

void SidePanel::askConfirmSale(int32_t mode, const std::string& text, int32_t value) {
    auto args = std::make_shared<PanelConfirmArgs>();
    args->mode = toByte(mode);
    // The sale value is narrowed to 16 bits, while an item question narrows its index to a byte,
    // although both share this field.
    args->index = toShort(value);
    // The dialog replaces whatever dialog is open.
    showQuestion(*this, text, ACTION_CONFIRM_SALE, args);
}

void SidePanel::askConfirmItemAction(int32_t mode, const std::string& text, int32_t container, int32_t index) {
    GameCanvas::closeDialog();
    auto args = std::make_shared<PanelConfirmArgs>();
    args->mode = toByte(mode);
    args->index = toByte(index);
    args->container = toByte(container);
    showQuestion(*this, text, ACTION_CONFIRM_ITEM, args);
}

// Colours without a case, such as 0 and 2, take the default. Colour 7 shares the default's plain
// style 28 and differs only in bold, 5 against 3. For example, colour 4 gives 2 in bold and 29 in
// plain.
int32_t SidePanel::fontStyleForColour(int32_t colour, bool bold) {
    switch (colour) {
        case 1: return bold ? 7 : 27;
        case 3: return bold ? 13 : 30;
        case 4: return bold ? 2 : 29;
        case 5: return bold ? 4 : 26;
        case 6: return bold ? 1 : 25;
        case 7: return bold ? 5 : 28;
        default: return bold ? 3 : 28;
    }
}

// The slot's result is passed on untested; the info popup checks such a result for null before
// drawing with it.
GameFontPtr SidePanel::fontForColour(int32_t colour, bool bold) { return GameFont::slot(fontStyleForColour(colour, bold)); }

}  // namespace rpg
