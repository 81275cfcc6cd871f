#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/ObjectVector.h"
#include "model/Fwd.h"
#include "ui/TouchScrollList.h"

namespace rpg {

class CanvasGraphics;
class Command;

// A small window over the side panel that lists the image sets a clan may take as its icon,
// with the own character wearing the chosen one above the list. It slides in from the left
// edge and back out; confirming sends the chosen set, with the typed name when the player
// has no clan yet.
class ClanIconPicker {
public:
    static constexpr int32_t ACTION_CONFIRM = 1;
    static constexpr int32_t ACTION_CANCEL = 2;
    static constexpr int32_t WIDTH = 170;
    static constexpr int32_t FULL_HEIGHT = 170;
    static constexpr int32_t COMPACT_HEIGHT = 118;
    static constexpr int32_t ROW_HEIGHT = 24;
    static constexpr int32_t HEADER_HEIGHT = 50;
    static constexpr const char* PRICE_SEPARATOR = " ";

    ClanIconPicker();

    int32_t x = 0, y = 0, width = WIDTH, height = FULL_HEIGHT;
    int32_t rowHeight = ROW_HEIGHT;
    int32_t headerHeight = HEADER_HEIGHT;
    int32_t rowCount = 0;
    std::shared_ptr<Command> confirmCommand, cancelCommand, thirdCommand;
    // Made anew at each layout.
    static std::shared_ptr<TouchScrollList> scroll;
    int32_t slideTarget = 0, slideOffset = 0, slideFraction = 0;
    bool sliding = false;
    // The preview alone: no list.
    bool compact = false;
    std::string clanName;
    bool useGivenList = false;
    ObjectVector<AnimatedImageSetPtr> givenList;
    bool hasClan = false;
    int32_t cursor = -1, chosen = -1;

    // Shown from the moment it opens until it has slid back out.
    bool isOpen() const { return sliding; }
    void open(bool compactMode);
    void close();
    void layout();
    // Each tick: the list's fling and the slide.
    void updateMotion();
    // Each tick while open: the commands by key and tap, the cursor by keys and taps.
    void updateKeys();
    void perform(int32_t actionId);
    void paint(CanvasGraphics& g);

    // The rows: the given list in list mode, else every image set the client knows.
    const ObjectVector<AnimatedImageSetPtr>& rows() const;

    static void resetStatics();
};

}  // namespace rpg
