// The assist's three repeating loops: the combine loop, the upgrade loop and the stat raise.
// Each is a routine on the main thread that repeats a request sequence, paced by its waits,
// until a value the server reports reaches the player's target; it then ends itself with a
// line in the info panel. Running between the frame's ticks, a loop never races the tick
// that writes the values it watches (comboCurrent, upgradeCurrentPercent, abortKeyHeld).
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "assist/AssistFeatures.h"
#include "assist/EdgeWaypointMover.h"
#include "assist/FeatureDialog.h"
#include "assist/WorkerLoopTexts.h"
#include "core/Utf8.h"
#include "fx/AudioPlayer.h"
#include "fx/InfoPanel.h"
#include "model/Character.h"
#include "model/Item.h"
#include "model/ItemTemplate.h"
#include "requests/RequestService.h"
#include "panel/SidePanel.h"
#include "screens/ChatInputBox.h"
#include "screens/Menu.h"

namespace rpg {

using T = WorkerLoopTexts;

RoutineRunner::Id AssistFeatures::comboRoutine = 0;
RoutineRunner::Id AssistFeatures::upgradeRoutine = 0;
RoutineRunner::Id AssistFeatures::statRaiseRoutine = 0;

namespace {

void say(const std::string& text) { InfoPanel::getInstance()->showMessage(text, 0); }

bool bottomMenuOpen() { return GameCanvas::menu && GameCanvas::menu->isOpen; }

int32_t templateOf(const ItemPtr& item) { return item && item->itemTemplate ? item->itemTemplate->templateId : -1; }

// The first bag item, in slot order, of the worked item's template whose option 107 has
// the value the tick last read: the item the server gave back after a combine.
void repointComboItem() {
    const ItemPtr current = AssistFeatures::comboItem;
    for (const ItemPtr& item : Character::myCharacter()->bag) {
        if (item && templateOf(item) == templateOf(current) &&
            AssistFeatures::optionValue107(item) == AssistFeatures::comboCurrent) {
            AssistFeatures::comboItem = item;
            return;
        }
    }
}

void clearCombineList(SidePanel& panel) {
    panel.combineItems.removeAllElements();
    panel.popupItem = nullptr;
    if (panel.chatBox) panel.chatBox->isOpen = false;
}

}  // namespace

void AssistFeatures::startComboLoop() {
    if (!comboLoopOn || RoutineRunner::isRunning(comboRoutine)) return;
    comboRoutine = RoutineRunner::start(comboLoop());
}

void AssistFeatures::startUpgradeLoop() {
    if (!upgradeLoopOn || RoutineRunner::isRunning(upgradeRoutine)) return;
    upgradeRoutine = RoutineRunner::start(upgradeLoop());
}

Routine AssistFeatures::comboLoop() {
    auto self = getInstance();
    while (comboLoopOn) {
        const CharacterPtr me = Character::myCharacter();
        const char* ending = nullptr;
        if (abortKeyHeld) {
            ending = T::COMBO_ABORTED;
        } else if (comboItem && combineTargetCount > 0 && comboCurrent >= 0 && comboCurrent >= combineTargetCount) {
            AudioPlayer::playEffect(0, 1.0f);
            ending = T::COMBO_REACHED;
        } else if (me->gold >= 0 && me->gold <= COMBO_GOLD_FLOOR) {
            ending = T::COMBO_NO_GOLD;
        }
        if (ending) {
            say(ending);
            comboItem.reset();
            combineTargetCount = -1;
            comboLoopOn = false;
            co_return;
        }
        EdgeWaypointMover::approachNpcKind(COMBINE_NPC);
        if (comboItem && combineTargetCount > 0) {
            repointComboItem();
            const SidePanelPtr panel = SidePanel::mainPanel();
            panel->combineItems.removeAllElements();
            panel->combineItems.addElement(comboItem);
            // Combine until the server's confirmation menu opens.
            while (!bottomMenuOpen() && comboLoopOn && !abortKeyHeld) {
                std::vector<ItemPtr> items;
                for (int32_t i = 0; i < panel->combineItems.size(); ++i) items.push_back(panel->combineItems.elementRef(i));
                RequestService::getInstance().combine(1, items);
                co_await waitMs(COMBINE_WAIT_MS);
            }
            if (bottomMenuOpen()) {
                RequestService::getInstance().chooseNpcOption(COMBINE_NPC, 0);
                GameCanvas::menu->isOpen = false;
            }
            clearCombineList(*panel);
        }
        co_await waitMs(COMBO_STEP_MS);
    }
}

Routine AssistFeatures::upgradeLoop() {
    auto self = getInstance();
    while (upgradeLoopOn) {
        const char* ending = nullptr;
        const OptText& note = SidePanel::skillsNoteText;
        if (noteCount == 0) {
            ending = T::UPGRADE_NO_TARGET;
        } else if (note && note->find(skillsNoteText) != std::string::npos && upgradeCurrentPercent >= noteCount) {
            ending = T::UPGRADE_REACHED;
        } else if (abortKeyHeld) {
            ending = T::UPGRADE_ABORTED;
        }
        if (ending) {
            say(ending);
            upgradeLoopOn = false;
            co_return;
        }
        RequestService& requests = RequestService::getInstance();
        requests.requestOwnText(0);
        requests.chooseNpcOption(UPGRADE_NPC, 2);
        requests.chooseNpcOption(UPGRADE_NPC, 0);
        co_await waitMs(UPGRADE_STEP_MS);
    }
}

void AssistFeatures::readUpgradePercent() {
    const OptText& note = SidePanel::skillsNoteText;
    if (!note) return;
    const std::u32string points = Utf8::decode(*note);
    const size_t mark = points.find(U'%');
    if (mark == std::u32string::npos) return;
    const size_t space = points.substr(0, mark).rfind(U' ');
    const size_t from = space == std::u32string::npos ? 0 : space + 1;
    if (const std::optional<int32_t> n = FeatureDialog::number(Utf8::encode(points.substr(from, mark - from)))) {
        upgradeCurrentPercent = *n;
    }
}

int64_t AssistFeatures::baseStatistic(const Character& c, int32_t index) {
    switch (index) {
        case 0: return c.baseStatA;
        case 1: return c.baseStatB;
        case 2: return c.baseStatC;
        case 3: return c.baseStatD;
        case 4: return c.baseStatE;
        default: return 0;
    }
}

void AssistFeatures::startStatRaise(const std::string& text) {
    const std::optional<int32_t> v = FeatureDialog::number(text);
    const bool known = statRaiseIndex >= 0 && statRaiseIndex < int32_t(T::STAT_NAMES.size());
    // The companion's statistic only while there is a companion to watch.
    const bool watched = !statRaiseOwner || Character::myCharacter()->hasCompanion;
    if (!v || *v <= 0 || !known || !watched) {
        say(T::STAT_RAISE_ERROR);
        return;
    }
    statRaiseTarget = *v;
    // A running raise takes the new target at its next step.
    if (!RoutineRunner::isRunning(statRaiseRoutine)) statRaiseRoutine = RoutineRunner::start(statRaiseLoop());
    say(T::STAT_RAISE_START + std::string(T::STAT_NAMES[size_t(statRaiseIndex)]) + T::STAT_RAISE_TO +
        std::to_string(*v));
}

Routine AssistFeatures::statRaiseLoop() {
    auto self = getInstance();
    while (statRaiseIndex != -1 && statRaiseTarget > 0) {
        const CharacterPtr c = statRaiseOwner ? Character::companionCharacter() : Character::myCharacter();
        if (baseStatistic(*c, statRaiseIndex) >= statRaiseTarget) {
            statRaiseIndex = -1;
            statRaiseTarget = 0;
            say(T::STAT_RAISE_DONE);
            co_return;
        }
        // The request names only the statistic, whichever character is watched.
        RequestService::getInstance().raiseStat(statRaiseIndex, STAT_RAISE_STEP);
        co_await waitMs(STAT_RAISE_STEP_MS);
    }
}

}  // namespace rpg
