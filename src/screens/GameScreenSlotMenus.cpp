// The slot menus of the skill bars: the side panel's skills tab opens one for a learned
// skill, and the chosen entry puts the skill into that slot of the bar (the game screen's
// actions 11120 and 11121 move it and send the bar).
#include <memory>
#include <string>
#include <utility>

#include "app/GameCanvas.h"
#include "model/Character.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "net/Log.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"

namespace rpg {

namespace {

// Ten entries, each carrying the skill and its slot number as text; `caption` names slot i.
template <typename Caption>
void openSlotMenu(const std::shared_ptr<SkillTemplate>& skill, int32_t action, Caption&& caption) {
    if (!skill || !GameCanvas::menu) return;
    // The learned skill of the template; null when it is not learned.
    const SkillPtr learned = Character::myCharacter()->findLearnedSkill(skill->id);
    ObjectVector<CommandPtr> commands;
    for (int32_t i = 0; i < GameScreen::SKILL_BAR_LENGTH; ++i) {
        auto param = std::make_shared<Boxed<std::pair<SkillPtr, std::string>>>(std::make_pair(learned, std::to_string(i)));
        commands.addElement(std::make_shared<Command>(caption(i), action, param));
    }
    GameCanvas::menu->startAt(commands);
}

}  // namespace

void GameScreen::showSkillBar1SlotMenu(const std::shared_ptr<SkillTemplate>& skill) {
    openSlotMenu(skill, ACTION_SLOT_BAR1, [](int32_t i) { return UiText::skillBarSlotCaption + std::to_string(i + 1); });
}

void GameScreen::showSkillBar2SlotMenu(const std::shared_ptr<SkillTemplate>& skill) {
    Log::info(SLOT_MENU_LOG_TEXT);
    openSlotMenu(skill, ACTION_SLOT_BAR2, [](int32_t i) {
        return size_t(i) < UiText::skillSlotNames.size() ? UiText::skillSlotNames[size_t(i)] : std::string();
    });
}

}  // namespace rpg
