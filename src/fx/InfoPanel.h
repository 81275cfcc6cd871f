#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "core/Object.h"
#include "fx/Info.h"

namespace rpg {

class CanvasGraphics;
class Character;

// The client's notice area: an Info bubble with a small animated mascot that floats beside
// the own character on the game screen, follows it with smoothing, shows every notice any
// part of the client posts, and flies off the top of the screen when its queue has run out.
// showMessage of the shared instance is the client-wide way to tell the player something.
class InfoPanel : public Object {
public:
    static constexpr int32_t PARKED_Y = -40;
    static constexpr int32_t HIDE_TICKS = 200;
    static constexpr int32_t FLY_AWAY_TICKS = 20;
    static constexpr int32_t CLASS_COUNT = 3;
    // Room left between the bubble's box and the edge of an open side panel it keeps off.
    static constexpr int32_t SIDE_PANEL_GAP = 3;
    // Room left between the two panels' bubbles when both show.
    static constexpr int32_t BUBBLE_GAP = 4;

    InfoPanel();

    // Small-image ids of the mascot per own-character class: two animation frames and the
    // class's head (used for the speakers the server names no head for).
    std::array<std::array<int32_t, 3>, CLASS_COUNT> mascotImages{};
    std::shared_ptr<Info> info;
    int32_t direction = 1;
    int32_t mascotFrame = 0;
    int32_t mascotTicks = 0;
    int32_t targetY = 0, currentY = 0, fractionY = 0;
    int32_t targetX = 0, currentX = 0, fractionX = 0;
    bool parked = false;
    // Cleared while an NPC dialogue is open.
    bool enabled = true;
    // The game screen's second panel (player lines), which also hides under its prompt.
    bool isSecond = false;

    // The shared instance, which is also the game screen's first panel.
    static std::shared_ptr<InfoPanel> getInstance();
    // The game screen's second panel (the lines of other players).
    static std::shared_ptr<InfoPanel> getSecond();
    // One update of both of the game screen's panels; their paint.
    static void updateBoth();
    static void paintBoth(CanvasGraphics& g);

    void showMessage(const std::string& text, int32_t mode);
    void update();
    void paint(CanvasGraphics& g);
    void clear();
    void resetMascots();
    // The mascot's head for a class (0 outside the table).
    int32_t classHead(int32_t classIndex) const;
    // Ends a mode-1 hold: the held lines get 10 more ticks.
    void releaseHold();
    // Every queued line but those of exactly `keep` ticks gets 10 more ticks.
    void shortenLines(int32_t keep);

    // ---- the second panel's player lines ----
    // A line another player sent: the panel remembers him as its target; the line goes into
    // the side panel's message history always, and into this panel's queue only while the
    // history's switch lets private messages pop up. `altFont` picks the history row's font.
    void addPlayerInfo(const std::string& text, const std::shared_ptr<Character>& sender, bool altFont);
    // The character id of the last player line's sender, -1 for none.
    int32_t targetId = -1;
    static constexpr int32_t PLAYER_LINE_TICKS = 300;

    static void resetStatics();

private:
    // Where the panel goes beside the own character: left of it when it faces right.
    int32_t besideOwnX() const;
    // x moved off an open side panel onto the world's side of it, where the bubble fits.
    // The second panel's x moved beside the first panel's bubble while that one shows, on
    // the side where the screen has room, so that the two bubbles never cover each other.
    int32_t clearOfFirstPanel(int32_t x) const;
    int32_t clearOfSidePanels(int32_t x) const;

    static void smooth(int32_t target, int32_t& shown, int32_t& fraction);
    static std::shared_ptr<InfoPanel> instance;
    static std::shared_ptr<InfoPanel> second;
};

using InfoPanelPtr = std::shared_ptr<InfoPanel>;

}  // namespace rpg
