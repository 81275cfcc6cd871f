#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"

namespace rpg {

// The values of the assist settings typed into the side panel's text input: walk speed,
// time scale, two chat texts, an item id to remove, the searched boss name, the limit
// number, the typing line and the frame rate (kinds 0 to 8). A typed value is applied,
// confirmed and, for the texts and the removal list, stored; a number that does not read
// keeps the old value and the box open. Also the small menus of the settings page's rows.
class AssistSettingsInput : public Object {
public:
    static constexpr int32_t KIND_WALK_SPEED = 0, KIND_TIME_SCALE = 1, KIND_AUTO_CHAT = 2, KIND_SERVER_CHAT = 3,
                             KIND_REMOVAL = 4, KIND_SEARCH_NAME = 5, KIND_LIMIT = 6, KIND_MARQUEE = 7,
                             KIND_FRAME_RATE = 8;

    static std::shared_ptr<AssistSettingsInput> instance();

    // The side panel's input box titled and hinted for the kind, emptied and shown.
    static void openInput(int32_t kind);
    // The typed text of the panel's box; nothing for a title of none of the kinds.
    static void applyInput(const std::string& text);
    // The kind a box title names, -1 for none.
    static int32_t kindOfTitle(const std::string& title);

    // The menus of the removal list (value row 4), the own picture (feature row 13) and the
    // own music (feature row 14), beside the panel's selected row.
    static void showRemovalListMenu();
    static void showBackgroundMenu();
    static void showMusicMenu();

    static void resetStatics();

private:
    static std::shared_ptr<AssistSettingsInput> instance_;
};

}  // namespace rpg
