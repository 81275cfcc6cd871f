#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Object.h"
#include "fx/MapEffect.h"
#include "gfx/Fwd.h"
#include "ui/ActionListener.h"

namespace rpg {

class Command;
class Npc;
class TouchScrollList;

// The speech bubble of the game: a white box near the bottom of the screen with wrapped
// text, optionally the speaking NPC's head above its left corner, an icon at its bottom, a
// row of stars and up to three buttons. It serves a paged NPC speech with a next button, a
// long scrolling text (with a link button), the side panel's item bubble (scrolled by keys)
// and the guide NPC's speech. It lives in the map-effect list; while a speech or a long
// text is open the own character's input is blocked and the canvas gives the bubble the
// keys first.
class NpcDialog : public MapEffect, public ActionListener, public std::enable_shared_from_this<NpcDialog> {
public:
    // The actions of its own commands.
    static constexpr int32_t ACTION_LINK = 1000;
    static constexpr int32_t ACTION_CLOSE = 1001;
    static constexpr int32_t ACTION_NEXT = 8000;
    // Speeches and long texts live this long unless closed.
    static constexpr int32_t LONG_TICKS = 100000;
    static constexpr int32_t LINE_HEIGHT = 12;
    static constexpr int32_t MAX_WIDTH = 320;
    static constexpr int32_t SHORT_WIDTH = 64;
    static constexpr int32_t SHORT_TEXT = 9;
    // The box of a bubble without lines.
    static constexpr int32_t EMPTY_HEIGHT = 25;
    static constexpr int32_t NEXT_GUARD_UPDATES = 10;
    static constexpr int32_t GUIDE_NPC_ID = 5;
    // The star slots that can carry a mark; the item bubble marks no slot past the last.
    static constexpr int32_t MARKED_STAR_SLOTS = 64;
    static constexpr int32_t STAR_SPACING = 20;
    // The slot of GameFont the text is wrapped with.
    static constexpr int32_t WRAP_FONT = 17;

    // The markup: pages of a speech, a rule line, a style line (split at every marker into
    // empty, font code, [alignment,] text), a countdown line (seconds and suffix around the
    // separator). Markers match literally at the line's start.
    static constexpr const char* PAGE_SEPARATOR = "<page>";
    static constexpr const char* RULE_MARKER = "<hr>";
    static constexpr const char* STYLE_MARKER = "~";
    static constexpr const char* COUNTDOWN_MARKER = "<time>";
    static constexpr const char* COUNTDOWN_SEPARATOR = "|";
    // Between the seconds and the suffix of a countdown line.
    static constexpr const char* COUNTDOWN_UNIT = " s ";
    static constexpr const char* LINK_REFUSED_TEXT = "link not opened (only http and https): ";

    int32_t width = 100;
    std::vector<std::string> lines;
    int32_t x = 0, y = 0;
    int32_t height = 0;
    int32_t lineOffset = 0;
    int32_t displayTicks = 0;
    // What the bubble was made with; a next page is made with the same.
    int32_t ticks = 0;
    std::shared_ptr<Npc> speaker;
    int32_t pageIndex = 0;
    std::vector<std::string> pages;
    std::shared_ptr<Command> nextCommand, secondCommand, thirdCommand;
    int8_t starCount = 0;
    int8_t filledStars = 0;
    std::array<bool, MARKED_STAR_SLOTS> markedStars{};
    int32_t countdownSeconds = 0;
    bool countdownStarted = false;
    int32_t iconImage = 0;
    bool keyScroll = false;
    int32_t maxKeyScroll = 0;
    int32_t buttonLift = 0;
    int32_t dragY = 0;

    // The open paged speech; its presence is the game-wide test whether a dialogue is open.
    static std::shared_ptr<NpcDialog> openSpeech;
    // The same slot under the name the map popups and the menu read.
    static std::shared_ptr<NpcDialog>& dialogOpen;
    static std::shared_ptr<NpcDialog> openLongText;
    // Empties the map's effect lists. The open dialogue goes with them when it was one of
    // their bubbles: left set it would hide the HUD and hold the world's input for a bubble
    // that is never drawn or counted down again.
    static void clearMapEffects();
    // One speech waiting for the open one to close.
    static OptText queuedText;
    static std::shared_ptr<Npc> queuedSpeaker;
    static std::shared_ptr<TouchScrollList> longTextScroll;
    static bool guideSpeaker;
    static int32_t nextGuard;
    static constexpr int32_t firstSecondStarIndex = 7;
    static int32_t keyScrollOffset;
    static int64_t lastCountdownStep;
    // Opens a link the server sent; only http(s) reaches it. Tests replace it.
    static std::function<void(const std::string&)> openLink;

    static void showSpeech(const std::string& text, int32_t ticks, const std::shared_ptr<Npc>& speaker);
    static void queueSpeech(const std::string& text, const std::shared_ptr<Npc>& speaker);
    static void showLongText(const std::string& text, int32_t ticks, const std::shared_ptr<Npc>& speaker);
    static std::shared_ptr<NpcDialog> createBubble(const std::string& text, int32_t ticks,
                                                   const std::shared_ptr<Npc>& speaker);
    static std::shared_ptr<NpcDialog> createIconBubble(const std::string& text, int32_t ticks,
                                                       const std::shared_ptr<Npc>& speaker, int32_t icon);

    void scrollLines(int32_t delta);
    void handleInput();
    // The mission list's painter of this markup, its lines shifted up by `scroll`.
    void paintRichText(CanvasGraphics& g, int32_t scroll);
    void paint(CanvasGraphics& g) override;
    void update() override;
    void perform(int32_t actionId, const ObjectPtr& param) override;

    // One line of the markup as drawn: whether it draws, a rule, its text and alignment.
    // A style line changes `fontCode` for itself and the lines after it.
    struct StyledLine {
        bool drawn = true;
        bool rule = false;
        bool countdown = false;
        std::string text;
        // As GameFont aligns: 0 left (plain lines), 1 right, 2 centred.
        int32_t alignment = 0;
    };
    static StyledLine styleOf(const std::string& line, int32_t& fontCode);
    // The bubble's font of a markup font code; unknown codes take the default.
    static GameFontPtr bubbleFont(int32_t code);
    // The mission list's font of a code; unknown codes keep `previous`.
    static GameFontPtr richTextFont(int32_t code, const GameFontPtr& previous);
    // The seconds of a countdown line's text; what does not parse counts as 0.
    static int32_t countdownSecondsOf(const std::string& text);

    // A star slot as the bubble lays it out: its centre and which image it takes.
    enum class StarKind { Empty, Filled, SecondFilled, Marked };
    struct StarSlot {
        int32_t x, y;
        StarKind kind;
    };
    std::vector<StarSlot> starSlots() const;

    static void resetStatics();

private:
    // Closes the speech after its last page.
    void closeSpeech();
    void closeLongText();
    void paintLines(CanvasGraphics& g);
    void paintStars(CanvasGraphics& g);
    void removeSelf();
    static void fire(const std::shared_ptr<Command>& command);
};

}  // namespace rpg
