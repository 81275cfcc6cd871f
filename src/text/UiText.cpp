/*
 * Defines the storage of the interface text table and switches its language. The single texts are
 * defined and cleared through the list macro from the header, while the list-valued entries are
 * written out by hand, once as definitions and once in resetStatics. setLanguage records the code,
 * tells the game through TextHooks and then calls the loader of the chosen language class. Before
 * a load, readers find empty strings in lists of fixed length.
 */
#include "text/UiText.h"

#include "core/StaticReset.h"
#include "text/UiTextLanguage0.h"
#include "text/UiTextLanguage1.h"
#include "text/UiTextLanguage2.h"
#include "core/Hook.h"
#include "text/TextHooks.h"

namespace rpg {

int8_t UiText::language = 0;

// Expands to one definition per listed name, so a text added to the header's list is declared,
// defined and cleared without an edit here.
#define RPG_UI_TEXT_DEFINE(name) std::string UiText::name;
RPG_UI_SINGLE_TEXTS(RPG_UI_TEXT_DEFINE)
#undef RPG_UI_TEXT_DEFINE

const char* const UiText::commonSeparator = " ";

namespace {
// Builds that many empty strings, so indexing a cell is valid even before a language is loaded.
TextList emptyList(size_t length) { return TextList(length); }

TextListList emptyLists(size_t count, size_t length) { return TextListList(count, TextList(length)); }

// Runs during static initialisation. Reading commonSeparator then is sound because a pointer to a
// literal is set before any dynamic initialiser runs.
TextList initialTaskTargetTexts() {
    TextList texts = emptyList(4);
    texts[0] = UiText::commonSeparator;
    return texts;
}
}  // namespace

// Before any language is loaded the lists have these lengths, every cell empty but the
// separator that opens the task-target line.
TextList UiText::createRowLabels = emptyList(3);
TextList UiText::classNames = emptyList(3);
TextListList UiText::lookNamesByClass = emptyLists(3, 3);
TextList UiText::loginTips = emptyList(12);
TextList UiText::gameActionCaptions = emptyList(10);
TextList UiText::skillSlotNames = emptyList(10);
TextList UiText::skillSlotNamesShort = emptyList(10);
TextList UiText::npcMenuCaptions = emptyList(4);
TextList UiText::taskTargetTexts = initialTaskTargetTexts();
TextList UiText::panelTextList5 = emptyList(5);
TextListList UiText::mainTabCaptions4 = emptyLists(4, 2);
TextListList UiText::mainTabCaptions5 = emptyLists(5, 2);
TextListList UiText::assistTabCaptions = emptyLists(2, 2);
TextListList UiText::secondPanelTabCaptions = emptyLists(1, 2);
TextList UiText::panelTabA = emptyList(2), UiText::panelTabB = emptyList(2);
TextList UiText::panelTabC = emptyList(2), UiText::panelTabD = emptyList(2);
TextList UiText::panelTabE = emptyList(2), UiText::panelTabF = emptyList(2);
TextList UiText::panelTabG = emptyList(2), UiText::panelTabH = emptyList(2);
TextList UiText::panelTabI = emptyList(2), UiText::panelTabJ = emptyList(2);
TextList UiText::panelTabK = emptyList(2), UiText::panelTabL = emptyList(2);
TextList UiText::panelTabM = emptyList(1), UiText::panelTabN = emptyList(1);
TextList UiText::panelTabO = emptyList(2), UiText::panelTabP = emptyList(2);

namespace {
StaticReset uiTextReset(StartupRank::Texts, &UiText::resetStatics);
}  // namespace

void UiText::setLanguage(int8_t code) {
    // Stored before the callback runs, so code called from it already sees the new language here.
    // Unknown codes are stored too.
    language = code;
    switch (code) {
        case 2:
            // The callback comes before the load, so while it runs the table still holds the
            // earlier texts; it should not copy captions for the new language.
            callHook(TextHooks::languageChosen, code);
            UiTextLanguage2::loadTexts();
            break;
        case 1:
            callHook(TextHooks::languageChosen, code);
            UiTextLanguage1::loadTexts();
            break;
        case 0:
            callHook(TextHooks::languageChosen, code);
            break;
        default:
            // An unknown code keeps the texts, logo and link of the language in use.
            break;
    }
}

// Empties the table without calling the language callback or a loader, so a language has to be
// chosen again afterwards. The lengths must match the definitions above.
void UiText::resetStatics() {
    language = 0;
#define RPG_UI_TEXT_CLEAR(name) name.clear();
    RPG_UI_SINGLE_TEXTS(RPG_UI_TEXT_CLEAR)
#undef RPG_UI_TEXT_CLEAR

    createRowLabels = emptyList(3);
    classNames = emptyList(3);
    lookNamesByClass = emptyLists(3, 3);
    loginTips = emptyList(12);
    gameActionCaptions = emptyList(10);
    skillSlotNames = emptyList(10);
    skillSlotNamesShort = emptyList(10);
    npcMenuCaptions = emptyList(4);
    taskTargetTexts = initialTaskTargetTexts();
    panelTextList5 = emptyList(5);
    mainTabCaptions4 = emptyLists(4, 2);
    mainTabCaptions5 = emptyLists(5, 2);
    assistTabCaptions = emptyLists(2, 2);
    secondPanelTabCaptions = emptyLists(1, 2);
    // Pointers are listed so that the assignment reaches the static lists themselves and not
    // copies. M and N are left out because they have one line, not two, and are set separately
    // below.
    for (TextList* tab : {&panelTabA, &panelTabB, &panelTabC, &panelTabD, &panelTabE, &panelTabF,
                          &panelTabG, &panelTabH, &panelTabI, &panelTabJ, &panelTabK, &panelTabL,
                          &panelTabO, &panelTabP}) {
        *tab = emptyList(2);
    }
    panelTabM = emptyList(1);
    panelTabN = emptyList(1);
}

}  // namespace rpg
