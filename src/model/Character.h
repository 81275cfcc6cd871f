#pragma once

#include <cstdint>
#include <memory>

#include "app/Object.h"

namespace rpg {

class WrappedTextEntry;

// A player on the map.
// TODO(world-core): the character itself (its fields, update and paint); only what the
// map background and the map popups read of the own character is here.
class Character : public Object {
public:
    // The own character, made on first use.
    static std::shared_ptr<Character> myCharacter();
    // Set while a map is being entered; the map background paints nothing meanwhile.
    static bool mapLoading;

    // Map pixels.
    int32_t x = 0;
    int32_t y = 0;
    // Null while the character has no task.
    std::shared_ptr<WrappedTextEntry> currentTask;

    static void resetStatics();

private:
    static std::shared_ptr<Character> own;
};

}  // namespace rpg
