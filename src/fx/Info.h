#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "core/ObjectVector.h"
#include "gfx/Fwd.h"
#include "screens/InfoMessage.h"

namespace rpg {

class CanvasGraphics;

// A queue of short texts shown one at a time in a speech bubble, each for a number of
// ticks that grows with its length. Characters and NPCs carry one for what they say; the
// info panel wraps one as the client's notice area.
class Info : public Object {
public:
    static constexpr int32_t BOX_WIDTH = 100;
    static constexpr int32_t MIN_TICKS = 70;
    // A line of mode 1 is held until the game screen lets it go.
    static constexpr int32_t HOLD_TICKS = 10000000;
    static constexpr int32_t HOLD_MODE_TICKS = 20;
    static constexpr int32_t MAX_QUEUED = 10;
    // The slot of GameFont the bubble wraps and draws its lines with.
    static constexpr int32_t BUBBLE_FONT = 11;

    ObjectVector<InfoMessagePtr> messages;
    // Stays set after the queue has run out.
    InfoMessagePtr current;
    int32_t boxWidth = BOX_WIDTH;
    std::vector<std::string> lines;
    int32_t tickCounter = 0;
    int32_t hideCountdown = 0;
    int32_t mode = 0;
    int32_t boxX = 0, boxY = 0, boxW = 0, boxH = 0;

    static ImagePtr tailImage;

    void addMessage(const std::string& text, int32_t messageMode);
    void update();
    // The bubble anchored at (x, y); direction 1 puts the tail on the left.
    void paint(CanvasGraphics& g, int32_t x, int32_t y, int32_t direction);
    void clear();
    // Wraps `current` and places the box relative to the anchor.
    void layout();
    // The oldest line goes; the next one, when there is one, becomes current.
    void dropOldest();

    static void loadImages();
    static void resetStatics();
};

}  // namespace rpg
