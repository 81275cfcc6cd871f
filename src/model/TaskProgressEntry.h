#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Object.h"

namespace rpg {

// One line of the own character's task-progress list: a count toward a goal, with a title
// and a text; the side panel draws it (in its done font once the goal is reached).
class TaskProgressEntry : public Object {
public:
    TaskProgressEntry(int8_t entryKind, int32_t progress, int16_t goal, std::string entryTitle,
                      std::string entryText, int8_t monsterTemplateIndex, int8_t extraByte)
        : entryKind(entryKind),
          progress(progress),
          goal(goal),
          entryTitle(std::move(entryTitle)),
          entryText(std::move(entryText)),
          monsterTemplateIndex(monsterTemplateIndex),
          extraByte(extraByte) {}

    // The key the count message looks for.
    int8_t entryKind;
    int32_t progress;
    int16_t goal;
    std::string entryTitle;
    std::string entryText;
    int8_t monsterTemplateIndex;
    int8_t extraByte;
};

}  // namespace rpg
