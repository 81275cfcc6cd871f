#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "core/Object.h"

namespace rpg {

// One side goal of the own character's task-progress list: a count toward a required
// count, with a title and a text. The server adds entries and raises their counts; no view
// of the client shows the list.
class TaskProgressEntry : public Object {
public:
    TaskProgressEntry(int32_t entryId, int32_t currentCount, int16_t requiredCount, std::string title, std::string text,
                      int32_t targetKind, int32_t extraByte)
        : entryId(entryId),
          currentCount(currentCount),
          requiredCount(requiredCount),
          title(std::move(title)),
          text(std::move(text)),
          targetKind(targetKind),
          extraByte(extraByte) {}

    // The key the count message looks for; 0 picks one of the two captions of the progress
    // line, any other value the other.
    int32_t entryId;
    int32_t currentCount;
    int16_t requiredCount;
    std::string title;
    std::string text;
    // An index into the monster template table.
    int32_t targetKind;
    int32_t extraByte;
};

}  // namespace rpg
