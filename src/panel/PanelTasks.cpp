// The main panel's tasks tab (content 0, tab 0): the own task as a block of text (its name,
// a line per step with its progress, its description), scrolled by the keys or a finger,
// and below it the button that opens the world map. The task record comes from the server
// and is read again at every paint; its arrays and step are never trusted.
#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "model/Character.h"
#include "model/CharacterClassTemplate.h"
#include "panel/PanelContentTable.h"
#include "panel/SidePanel.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/TouchScrollList.h"
#include "ui/WrappedTextEntry.h"

namespace rpg {

namespace {
using G = CanvasGraphics;

// The fixed texts of a step line: its prefix and the parts around its counts.
constexpr const char* STEP_PREFIX = "- ";
constexpr const char* COUNT_OPEN = " (";
constexpr const char* COUNT_OF = "/";
constexpr const char* COUNT_CLOSE = ")";
constexpr const char* COUNT_ASKED = " x";
constexpr int32_t LINE_HEIGHT = 12;
// The key scroll's step and the room the text keeps below its last line.
constexpr int32_t KEY_SCROLL_STEP = 5;
constexpr int32_t KEY_SCROLL_ROOM = 60;
// The hint of a character without a task wraps to this width.
constexpr int32_t HINT_WIDTH = 150;
// The character of this stage and class table entry is told how to get a task.
constexpr int32_t HINT_STAGE = 9;
constexpr int32_t HINT_CLASS = 0;

void text(CanvasGraphics& g, int32_t style, const std::string& s, int32_t x, int32_t y, int32_t align) {
    if (const GameFontPtr f = GameFont::ofStyle(style)) f->drawString(g, s, x, y, align);
}

int32_t upKey() { return Main::isMobile() ? 2 : 21; }
int32_t downKey() { return Main::isMobile() ? 8 : 22; }

bool held(int32_t key) { return GameCanvas::keysHeld[size_t(key)]; }

// The step lines of a task: finished steps pale, the current one with its count, the
// first open line wobbling and the later ones plain; a step without a text repeats the
// last one shown.
class StepLines {
public:
    StepLines(SidePanel& panel, CanvasGraphics& g, const WrappedTextEntry& task) : panel_(panel), g_(g), task_(task) {}

    void draw() {
        // The two arrays come from the server side by side: a step needs both, so the
        // shorter one decides how many steps there are.
        const size_t steps = std::min(task_.stepTexts.size(), task_.stepTargets.size());
        const int32_t current = task_.stepIndex;
        for (size_t n = 0; n < steps; ++n) {
            const int32_t i = int32_t(n);
            const OptText& own = task_.stepTexts[n];
            if (!own) {
                // A step without a text repeats the last one shown, and is not counted.
                if (i < current) continue;
                const OptText& shown = task_.stepTexts[size_t(shownIndex_)];
                line(STEP_PREFIX + shown.value_or(std::string()), openStyle());
                continue;
            }
            const int32_t count = task_.stepTargets[n];
            std::string s = STEP_PREFIX + *own;
            if (count == -1) {
                if (i < current) {
                    fixed(s, 18);
                } else {
                    line(s, openStyle());
                }
            } else if (i == current) {
                const int32_t progress = task_.progressCount;
                if (count != 1) {
                    s += COUNT_OPEN + std::to_string(progress) + COUNT_OF + std::to_string(count) + COUNT_CLOSE;
                }
                if (progress == count) {
                    fixed(s, 10);
                } else {
                    line(s, openStyle());
                }
            } else if (i < current) {
                if (count != 1) s += COUNT_OPEN + std::to_string(count) + COUNT_OF + std::to_string(count) + COUNT_CLOSE;
                fixed(s, 18);
            } else {
                if (count != 1) s += COUNT_ASKED + std::to_string(count);
                line(s, openStyle());
            }
            ++panel_.taskLineCount;
            shownIndex_ = i;
        }
    }

private:
    // A style and whether it is the open style (which sets the started flag).
    struct Style {
        int32_t font;
        int32_t wobble;
        bool open;
    };

    // The first open line wobbles in style 16; the open lines after it are in style 14.
    Style openStyle() const {
        if (started_) return {14, 0, true};
        const int32_t t = GameCanvas::tickCount;
        const bool wobbling = t % 20 >= 11 && (t % 4 == 2 || t % 4 == 3);
        return {16, wobbling ? 1 : 0, true};
    }

    void line(const std::string& s, const Style& style) {
        panel_.taskTextY += LINE_HEIGHT;
        text(g_, style.font, s, panel_.taskTextX + 5 + style.wobble, panel_.taskTextY, GameFont::ALIGN_LEFT);
        if (style.open) started_ = true;
    }
    // A finished or reached step: its own style, the started flag left as it is.
    void fixed(const std::string& s, int32_t font) { line(s, Style{font, 0, false}); }

    SidePanel& panel_;
    CanvasGraphics& g_;
    const WrappedTextEntry& task_;
    int32_t shownIndex_ = 0;
    bool started_ = false;
};

}  // namespace

int32_t SidePanel::mapButtonLift() { return GameCanvas::screenHeight <= 300 ? -15 : -20; }

bool SidePanel::mapButtonShown() { return worldMapEnabled && !GameScreen::isMapInBand() && !GameScreen::isMapAbove62(); }

void SidePanel::paintTaskTab(CanvasGraphics& g) {
    const int32_t b = mapButtonLift();
    const int32_t buttonX = contentX + contentWidth / 2;
    const int32_t buttonY = contentY + contentHeight + b;
    if (mapButtonShown()) {
        const ImagePtr& image = mapButtonPressed == 1 ? GameScreen::wideButtonPressedImage : GameScreen::wideButtonImage;
        g.drawImage(image, buttonX, buttonY, G::HCENTER | G::VCENTER);
        text(g, 5, UiText::worldMapButtonCaption, buttonX, buttonY - 5, GameFont::ALIGN_CENTER);
    }
    taskTextX = contentX + 5;
    taskTextTop = contentY + 14;
    taskTextY = contentY + 14;
    g.setClip(contentX, contentY, contentWidth, contentHeight - 35);
    int32_t offset = 0;
    if (touchScroll) {
        offset = touchScroll->shownY;
        const int32_t arrowX = contentX + contentWidth - 12;
        if (offset > 0) g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_MIRROR_ROT180, arrowX, contentY + 3, G::TOP | G::LEFT);
        if (offset < touchScroll->maxY) {
            g.drawRegion(arrowImage, 0, 0, 9, 6, G::TRANS_NONE, arrowX, contentY + contentHeight - 45, G::TOP | G::LEFT);
        }
        g.translate(0, -offset);
    }
    taskLineCount = 0;
    const CharacterPtr own = Character::myCharacter();
    const std::shared_ptr<WrappedTextEntry> task = own->taskRecord;
    if (task) {
        const int32_t lines = int32_t(task->titleLines.size());
        for (int32_t k = 0; k < lines; ++k) {
            text(g, 14, task->titleLines[size_t(k)], contentX + contentWidth / 2, taskTextY - 5 + LINE_HEIGHT * k,
                 GameFont::ALIGN_CENTER);
            ++taskLineCount;
        }
        taskTextY += LINE_HEIGHT * (lines - 1);
        StepLines(*this, g, *task).draw();
        taskTextY += 5;
        for (const std::string& s : task->textLines) {
            taskTextY += LINE_HEIGHT;
            text(g, 12, s, taskTextX + 5, taskTextY, GameFont::ALIGN_LEFT);
            ++taskLineCount;
        }
    } else if (own->progressStage == HINT_STAGE && own->classTemplate && own->classTemplate->index == HINT_CLASS) {
        const GameFontPtr hintFont = GameFont::ofStyle(18);
        const std::vector<std::string> lines =
            hintFont ? hintFont->wrapToArray(UiText::noTaskHint, HINT_WIDTH) : std::vector<std::string>{};
        for (size_t k = 0; k < lines.size(); ++k) {
            taskTextY = taskTextTop + LINE_HEIGHT * int32_t(k);
            text(g, 18, lines[k], taskTextX + 5, taskTextY, GameFont::ALIGN_LEFT);
        }
    } else {
        g.translate(0, offset);
        return;
    }
    g.translate(0, offset);
    if (!touchScroll) {
        // Made once after each setType, with the line count of this first paint.
        touchScroll = std::make_shared<TouchScrollList>();
        touchScroll->setup(taskLineCount, LINE_HEIGHT, contentX, contentY, contentWidth, contentHeight + b - 40, true, 1);
    }
}

void SidePanel::updateTaskTabKeys() {
    if (held(upKey())) taskKeyScroll -= KEY_SCROLL_STEP;
    if (held(downKey())) taskKeyScroll += KEY_SCROLL_STEP;
    taskKeyScroll = std::clamp(taskKeyScroll, 0, std::max(0, taskLineCount * LINE_HEIGHT - contentHeight + KEY_SCROLL_ROOM));
    if (touchScroll) {
        const std::shared_ptr<TouchScrollList> list = touchScroll;
        if (!GameCanvas::isTouch) list->targetY = list->shownY = taskKeyScroll;
        list->updateTouch();
    }
    mapButtonPressed = -1;
    const int32_t buttonX = contentX + contentWidth / 2;
    const int32_t buttonY = contentY + contentHeight + mapButtonLift();
    const bool dragged = touchScroll && touchScroll->dragging;
    if (mapButtonShown() && !dragged && GameCanvas::isPointerIn(buttonX - 35, buttonY - 15, 70, 30)) {
        mapButtonPressed = 1;
        if (GameCanvas::pointerTapped) {
            SoundManager::getInstance()->playClick();
            fireCountdown = 2;
            fireByPointer = true;
            GameCanvas::resetPointer();
        }
    }
}

namespace {

void paintTasks(SidePanel& panel, CanvasGraphics& g) { panel.paintTaskTab(g); }
void openMap(SidePanel& panel) { panel.openWorldMap(); }
void taskKeys(SidePanel& panel) {
    panel.updateTaskTabKeys();
    // The tab takes the keys and the tap of this tick for itself.
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerTapped = false;
}

const PanelContentRow rows[] = {
    {SidePanel::CONTENT_MAIN, SidePanel::MAIN_TAB_TASKS, &paintTasks, nullptr, &openMap, &taskKeys, nullptr,
     "main panel: the tasks tab and its world-map button"},
};

}  // namespace

PanelContentRowSpan tasksPanelContents() { return {rows, std::size(rows)}; }

}  // namespace rpg
