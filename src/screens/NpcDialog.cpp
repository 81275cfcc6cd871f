/*
 * Builds the speech bubbles of the dialogue and runs them from creation to closing. createBubble
 * wraps the text, sizes the box, makes it the current dialogue and adds it to the map effects;
 * paged speeches and scrolling long texts are both built on it. After that update places and ages
 * the bubble, handleInput turns keys and taps into commands, and perform turns pages, opens links
 * or closes. The open speech, the long text with its scroll list, the one waiting speech and the
 * page-turn guard are static, so all bubbles share them. Opening a speech or long text blocks the
 * character's input, and the matching close method has to release it.
 */
#include "screens/NpcDialog.h"

#include <algorithm>

#include "app/GameCanvas.h"
#include "app/Main.h"
#include "core/Fault.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "core/Utf8.h"
#include "fx/InfoPanel.h"
#include "fx/SmallImageStore.h"
#include "fx/SoundManager.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapPopup.h"
#include "model/Character.h"
#include "model/Npc.h"
#include "core/GameMath.h"
#include "net/Log.h"
#include "panel/SidePanel.h"
#include "platform/Browser.h"
#include "platform/Clock.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"
#include "ui/Command.h"
#include "screens/Menu.h"
#include "ui/Screen.h"
#include "ui/TouchScrollList.h"

namespace rpg {

std::shared_ptr<NpcDialog> NpcDialog::openSpeech;
// A second name for the same pointer, not a copy: setting or clearing openSpeech changes both,
// which is why resetStatics does not list it.
std::shared_ptr<NpcDialog>& NpcDialog::dialogOpen = NpcDialog::openSpeech;
std::shared_ptr<NpcDialog> NpcDialog::openLongText;
OptText NpcDialog::queuedText;
std::shared_ptr<Npc> NpcDialog::queuedSpeaker;
std::shared_ptr<TouchScrollList> NpcDialog::longTextScroll;
bool NpcDialog::guideSpeaker = false;
// Updates left in which ACTION_NEXT is ignored. Each new bubble sets it again, and updating
// bubbles count it down.
int32_t NpcDialog::nextGuard = 0;
int32_t NpcDialog::keyScrollOffset = 0;
// Clock time in milliseconds of the last countdown step, shared by all bubbles and restarted when
// one is created.
int64_t NpcDialog::lastCountdownStep = 0;

namespace {
StaticReset npcDialogReset(StartupRank::Screens, &NpcDialog::resetStatics);

using G = CanvasGraphics;

// A rule's offset below its line's y: the middle of the line's own row.
constexpr int32_t RULE_DROP = NpcDialog::LINE_HEIGHT / 2;

int64_t now() { return platform::Clock::current().currentTimeMillis(); }

// Searching backwards from position 0 can match only at the start, so this is a prefix test that
// does not scan the rest of the line.
bool startsWith(const std::string& text, const char* marker) { return text.rfind(marker, 0) == 0; }

// A bubble beside the shown side panel paints even at the screen's edge.
bool sidePanelShown() { return SidePanel::mainPanel()->isShown; }

// The four star pictures are the side panel's, loaded with its other images.
ImagePtr starImage(NpcDialog::StarKind kind) { return SidePanel::starImages.at(size_t(kind)); }

InfoPanelPtr firstPanel() { return InfoPanel::getInstance(); }

bool gameScreenHasSoftKey() {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    return screen && (screen->leftCommand || screen->centreCommand || screen->rightCommand);
}

bool menuShown() { return GameCanvas::menu && GameCanvas::menu->isOpen; }

// A key outside the table counts as not pressed, so callers may pass a key code without checking
// it first.
bool pressed(int32_t key) { return key >= 0 && key < GameCanvas::KEY_COUNT && GameCanvas::keysPressed[size_t(key)]; }
bool held(int32_t key) { return key >= 0 && key < GameCanvas::KEY_COUNT && GameCanvas::keysHeld[size_t(key)]; }
void consume(int32_t key) {
    if (key >= 0 && key < GameCanvas::KEY_COUNT) GameCanvas::keysPressed[size_t(key)] = false;
}
// Both flags go together, so that a tap which has fired a command is not taken as a second one
// later in the same tick.
void consumeRelease() {
    GameCanvas::pointerReleased = false;
    GameCanvas::pointerUp = false;
}

void defaultOpenLink(const std::string& url) {
    // Only http(s), and never through a shell; a failure to open is ignored.
    platform::Browser::open(url);
}
}  // namespace

// Can be replaced, so link handling may go elsewhere than the browser; resetStatics puts this
// default back.
std::function<void(const std::string&)> NpcDialog::openLink = defaultOpenLink;

void NpcDialog::resetStatics() {
    openSpeech.reset();
    openLongText.reset();
    queuedText.reset();
    queuedSpeaker.reset();
    longTextScroll.reset();
    guideSpeaker = false;
    nextGuard = 0;
    keyScrollOffset = 0;
    lastCountdownStep = 0;
    openLink = defaultOpenLink;
}

// ------------------------------------------------------------------ creation

std::shared_ptr<NpcDialog> NpcDialog::createBubble(const std::string& text, int32_t bubbleTicks,
                                                   const std::shared_ptr<Npc>& speaker) {
    nextGuard = NEXT_GUARD_UPDATES;
    auto bubble = std::make_shared<NpcDialog>();
    const int32_t menuWidth = menuShown() ? Menu::itemWidth : 0;
    bubble->width = std::min(GameCanvas::screenWidth - menuWidth - 30, MAX_WIDTH);
    // Counts characters, not bytes, so accented text is not taken for longer than it reads. The
    // order of the three width rules matters: a short text overrides the computed width, and a
    // canvas 128 px wide overrides both.
    if (Utf8::decode(text).size() <= size_t(SHORT_TEXT)) bubble->width = SHORT_WIDTH;
    if (GameCanvas::screenWidth == 128) bubble->width = 128;
    const GameFontPtr& font = GameFont::slot(WRAP_FONT);
    // The 10 px are the 5 px margins left and right that paintLines keeps. Without the font there
    // are no lines, and the box gets its empty height.
    bubble->lines = font ? font->wrapToArray(text, bubble->width - 10) : std::vector<std::string>{};
    // displayTicks is counted down while ticks keeps the starting value, from which the next page
    // of a speech gets its full time again.
    bubble->displayTicks = bubble->ticks = bubbleTicks;
    // One row per line on top of the empty box. The height is capped at 80 px less than the
    // canvas, so on a canvas 240 px high the box stops at 160.
    const int32_t wanted = int32_t(bubble->lines.size()) * LINE_HEIGHT - bubble->lineOffset + EMPTY_HEIGHT;
    // On canvases under 80 px high the cap would go below the empty box.
    bubble->height = std::max(std::min(wanted, GameCanvas::screenHeight - 80), EMPTY_HEIGHT);
    bubble->speaker = speaker;
    // Takes over as the current dialogue. An earlier bubble that has a speaker notices this in its
    // next update and removes itself.
    Character::npcDialog = bubble;
    MapEffect::mapEffects.addElement(bubble);
    guideSpeaker = speaker && speaker->charId == GUIDE_NPC_ID;
    if (guideSpeaker) firstPanel()->showMessage("", 1);
    lastCountdownStep = now();
    return bubble;
}

std::shared_ptr<NpcDialog> NpcDialog::createIconBubble(const std::string& text, int32_t bubbleTicks,
                                                       const std::shared_ptr<Npc>& speaker, int32_t icon) {
    std::shared_ptr<NpcDialog> bubble = createBubble(text, bubbleTicks, speaker);
    bubble->iconImage = icon;
    // Added after the height cap, so the icon always gets its strip; paint centres it 15 px above
    // the lower edge.
    bubble->height += 15;
    return bubble;
}

void NpcDialog::showSpeech(const std::string& text, int32_t speechTicks, const std::shared_ptr<Npc>& speaker) {
    Character::inputBlocked = true;
    std::vector<std::string> split = GameMath::split(text, PAGE_SEPARATOR);
    // The first page is read before the vector is moved into the bubble; the other way round,
    // split would be empty here.
    std::shared_ptr<NpcDialog> bubble = createBubble(split.front(), speechTicks, speaker);
    bubble->pages = std::move(split);
    bubble->pageIndex = 0;
    openSpeech = bubble;
    const std::string& caption = bubble->pages.size() == 1 ? UiText::okCaption : UiText::nextCaption;
    bubble->nextCommand = std::make_shared<Command>(caption, bubble, ACTION_NEXT, nullptr,
                                                    GameCanvas::screenWidth / 2 - 35, GameCanvas::screenHeight - 35);
    SoundManager::getInstance()->playDialog();
}

void NpcDialog::queueSpeech(const std::string& text, const std::shared_ptr<Npc>& speaker) {
    if (!openSpeech) {
        showSpeech(text, LONG_TICKS, speaker);
        return;
    }
    // There is one waiting place: with A open, queueing B and then C leaves only C to follow A.
    // closeSpeech shows it.
    queuedText = text;
    queuedSpeaker = speaker;
}

void NpcDialog::showLongText(const std::string& text, int32_t textTicks, const std::shared_ptr<Npc>& speaker) {
    const InfoPanelPtr panel = firstPanel();
    if (!(speaker && speaker->charId == GUIDE_NPC_ID) && panel->enabled) panel->enabled = false;
    Character::inputBlocked = true;
    std::shared_ptr<NpcDialog> bubble = createBubble(text, textTicks, speaker);
    openLongText = bubble;
    bubble->buttonLift = 5;
    bubble->pages = {text};
    // Placed here already, because the scroll list takes its rectangle from x and y now and cannot
    // wait for the first update.
    bubble->y = GameCanvas::screenHeight - bubble->height - 20;
    bubble->x = GameCanvas::screenWidth / 2 - bubble->width / 2 - 1;
    longTextScroll = std::make_shared<TouchScrollList>();
    longTextScroll->setup(int32_t(bubble->lines.size()), LINE_HEIGHT, bubble->x, bubble->y - 5 + LINE_HEIGHT,
                          bubble->width + 2, bubble->height - 25, true, 1);
    SoundManager::getInstance()->playDialog();
}

// ------------------------------------------------------------------ per tick

void NpcDialog::update() {
    // Set anew in each update, so a change made to the panel's enabled flag elsewhere lasts only
    // until the next update of a bubble.
    if (longTextScroll) {
        firstPanel()->enabled = false;
        longTextScroll->updateMotion();
    } else {
        firstPanel()->enabled = true;
    }
    const int32_t w = GameCanvas::screenWidth, h = GameCanvas::screenHeight;
    // The box is painted 2 px wider than width, hence the extra 1: on a 320 px canvas a width of
    // 180 gives x 69, and the box from 69 to 251 is centred on 160.
    x = w / 2 - width / 2 - 1;
    if (menuShown()) {
        // With a menu open the bubble stands directly on its upper edge; otherwise it keeps 5 px
        // from the canvas bottom, or 20 px when there are buttons to clear.
        y = GameCanvas::menu->menuY - height;
        buttonLift = 0;
    } else {
        int32_t base = -5;
        buttonLift = 0;
        if (gameScreenHasSoftKey() || nextCommand || secondCommand) {
            buttonLift = 5;
            base = -20;
        }
        y = h - height + base;
    }
    // A bubble created with 1 tick goes in its first update. A negative count is never lowered and
    // never equals 0, so time alone does not end such a bubble.
    if (displayTicks > 0) --displayTicks;
    if (nextGuard > 0) {
        --nextGuard;
    } else {
        // The dialogue has settled: the panel lets its pending line go and its lines go soon.
        const InfoPanelPtr panel = firstPanel();
        panel->info->mode = 0;
        panel->shortenLines(70);
    }
    // The text starts lower and slides up one pixel per update until its offset is 1.
    if (lineOffset > 1) --lineOffset;
    // Only a bubble with a speaker gives way to a newer dialogue; one without a speaker runs until
    // its ticks are over.
    const bool replaced = speaker && Character::npcDialog.get() != this;
    if (replaced || displayTicks == 0) removeSelf();
}

void NpcDialog::clearMapEffects() {
    if (const std::shared_ptr<NpcDialog> open = Character::npcDialog) {
        const MapEffectPtr asEffect = open;
        // Checked before the lists are emptied, since afterwards the bubble could not be found. A
        // dialogue that is in neither list stays current.
        if (MapEffect::mapEffects.contains(asEffect) || MapEffect::backEffects.contains(asEffect))
            Character::npcDialog.reset();
    }
    MapEffect::mapEffects.removeAllElements();
    MapEffect::backEffects.removeAllElements();
}

void NpcDialog::removeSelf() {
    // Keeps the bubble alive to the end of the method, because the pointers dropped below may be
    // the last ones to it. This needs the bubble to be owned by a shared_ptr, as createBubble
    // makes it.
    const std::shared_ptr<NpcDialog> self = shared_from_this();
    // A bubble that has gone is no longer the open dialogue: left in place it would keep the
    // HUD's paint and taps waiting for a bubble nobody sees.
    if (Character::npcDialog == self) Character::npcDialog.reset();
    MapEffect::mapEffects.removeElement(self);
    MapEffect::backEffects.removeElement(self);
}

void NpcDialog::scrollLines(int32_t delta) {
    // The inner max keeps the upper bound from falling below 0, where std::clamp would be
    // undefined.
    keyScrollOffset = std::clamp(keyScrollOffset + delta * LINE_HEIGHT, 0, std::max(0, maxKeyScroll));
}

void NpcDialog::fire(const std::shared_ptr<Command>& command) {
    if (command) command->performAction();
}

void NpcDialog::handleInput() {
    // Held: a command may close this bubble and drop the last reference elsewhere.
    const std::shared_ptr<NpcDialog> self = shared_from_this();
    const int32_t up = Screen::upKey(), down = Screen::downKey(), fireKey = Screen::fireKey();
    if (keyScroll) {
        if (pressed(down)) {
            consume(down);
            scrollLines(1);
        } else if (pressed(up)) {
            consume(up);
            scrollLines(-1);
        }
        // The drag span is measured from the bubble's top.
        if (GameCanvas::pointerDown && GameCanvas::isPointerIn(x, y, width + 2, height)) {
            // A dragY of 0 means that no drag is under way, so the first touch only records its
            // position. After that the text follows the finger: moving from y 100 up to 90 adds 10
            // to the offset.
            if (dragY != 0) {
                keyScrollOffset = std::clamp(keyScrollOffset + dragY - GameCanvas::pointerY, 0, std::max(0, maxKeyScroll));
            }
            dragY = GameCanvas::pointerY;
        } else {
            dragY = 0;
        }
    }
    const std::shared_ptr<TouchScrollList> scroll = longTextScroll;
    // The list is shared, so only the bubble that owns the long text may drive it.
    if (scroll && openLongText.get() == this) {
        scroll->updateTouch();
        // Reads held keys where the key scroll above reads pressed ones: the target moves on by a
        // line in each call for as long as the key is down, within 0 and maxY.
        if (held(up)) {
            scroll->targetY = std::max(0, scroll->targetY - LINE_HEIGHT);
        } else if (held(down)) {
            scroll->targetY = std::min(scroll->maxY, scroll->targetY + LINE_HEIGHT);
        }
    }
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    const bool middleTapped = screen && Screen::isCommandTapped(screen->centreCommand);
    const bool nextTapped = nextCommand && Screen::isCommandTapped(nextCommand);
    if (pressed(fireKey) || middleTapped || nextTapped) {
        // The fire key stands for the first command there is, in this order. With none, neither
        // the key nor the tap is used up here.
        const std::shared_ptr<Command> first = nextCommand ? nextCommand : secondCommand ? secondCommand : thirdCommand;
        if (first) {
            // The input is cleared before the command runs, since the command may open another
            // bubble or dialog that would react to the same press.
            consume(fireKey);
            consumeRelease();
            fire(first);
            return;
        }
    }
    // While the long text is being dragged, the pointer belongs to the list and not to the two
    // side commands.
    if (scroll && scroll->dragging) return;
    if (secondCommand && (pressed(Screen::LEFT_SOFT_KEY) || Screen::isCommandTapped(secondCommand))) {
        consume(Screen::LEFT_SOFT_KEY);
        consumeRelease();
        fire(secondCommand);
        return;
    }
    if (thirdCommand && (pressed(Screen::RIGHT_SOFT_KEY) || Screen::isCommandTapped(thirdCommand))) {
        consume(Screen::RIGHT_SOFT_KEY);
        consumeRelease();
        fire(thirdCommand);
    }
}

// ------------------------------------------------------------------ actions

void NpcDialog::perform(int32_t actionId, const ObjectPtr& param) {
    // Closing a speech drops the shared pointers to it, so this one holds the bubble until the
    // action has finished.
    const std::shared_ptr<NpcDialog> self = shared_from_this();
    switch (actionId) {
        case ACTION_NEXT: {
            // Stops one press, or quick repeats of it, from running through a page that has only
            // just appeared.
            if (nextGuard > 0) return;
            // The command moves from page to page; the open speech is the one it pages.
            const std::shared_ptr<NpcDialog> speech = openSpeech ? openSpeech : self;
            // With three pages, index 0 leads to 1 and 1 to 2; from 2 the next would be 3, which
            // does not exist, so the speech closes.
            const size_t next = size_t(speech->pageIndex) + 1;
            if (next < speech->pages.size()) {
                // Every page is a new bubble, because width, lines and height are worked out from
                // its own text. The list of pages is copied along, so each page can find the one
                // after it.
                std::shared_ptr<NpcDialog> page = createBubble(speech->pages[next], speech->ticks, speech->speaker);
                page->pages = speech->pages;
                page->pageIndex = int32_t(next);
                page->nextCommand = speech->nextCommand;
                // All pages share one command object, so its listener has to move to the page now
                // open.
                if (page->nextCommand) page->nextCommand->listener = page;
                openSpeech = page;
                return;
            }
            speech->closeSpeech();
            return;
        }
        case ACTION_LINK: {
            // An absent parameter or one of another type gives null here; it is refused like an
            // address that cannot be opened and logged as 0 bytes.
            const std::shared_ptr<BoxedText> link = std::dynamic_pointer_cast<BoxedText>(param);
            if (link && platform::Browser::isOpenable(link->value)) {
                if (openLink) openLink(link->value);
            } else {
                // Logged without the address: it is the server's text.
                Log::info(LINK_REFUSED_TEXT + std::to_string(link ? link->value.size() : 0) + " bytes");
            }
            // The question dialog goes whether the link was opened or refused; the long text
            // behind it closes only on a PC.
            GameCanvas::closeDialog();
            if (Main::isPC) closeLongText();
            return;
        }
        case ACTION_CLOSE:
            closeLongText();
            return;
        default:
            return;
    }
}

void NpcDialog::closeSpeech() {
    Character::npcDialog.reset();
    openSpeech.reset();
    const InfoPanelPtr panel = firstPanel();
    panel->enabled = true;
    // Must come before the queued speech is shown: showSpeech blocks input again, and releasing it
    // afterwards would free the character under an open dialogue.
    Character::inputBlocked = false;
    if (queuedText) {
        // Copied out and cleared first, so the waiting place is free by the time the next speech
        // opens.
        const std::string text = *queuedText;
        const std::shared_ptr<Npc> speaker = queuedSpeaker;
        queuedText.reset();
        queuedSpeaker.reset();
        showSpeech(text, LONG_TICKS, speaker);
    } else if (guideSpeaker) {
        panel->releaseHold();
    }
}

void NpcDialog::closeLongText() {
    // Without the scroll list, later updates enable the info panel again. The bubble stays in the
    // effect list for now; one with a speaker sees in its next update that it is no longer current
    // and removes itself.
    longTextScroll.reset();
    Character::npcDialog.reset();
    openLongText.reset();
    const InfoPanelPtr panel = firstPanel();
    panel->enabled = true;
    Character::inputBlocked = false;
    if (guideSpeaker) {
        panel->info->mode = 0;
        if (panel->info->current) panel->info->current->displayTicks = 10;
    }
}

// ------------------------------------------------------------------ markup

NpcDialog::StyledLine NpcDialog::styleOf(const std::string& line, int32_t& fontCode) {
    // fontCode is passed in and out: a styled line sets it and the plain lines after it keep it.
    // The caller must therefore go through the lines in order from the first.
    StyledLine out;
    if (startsWith(line, RULE_MARKER)) {
        out.rule = true;
        return out;
    }
    if (startsWith(line, COUNTDOWN_MARKER)) {
        out.countdown = true;
        out.alignment = GameFont::ALIGN_CENTER;
        out.text = line.substr(std::char_traits<char>::length(COUNTDOWN_MARKER));
        return out;
    }
    if (!startsWith(line, STYLE_MARKER)) {
        out.text = line;
        return out;
    }
    const std::vector<std::string> fields = GameMath::split(line, STYLE_MARKER);
    // Writing M for the marker, M1Mhello splits into an empty field, 1 and hello: font 1, centred.
    // A fourth field puts an alignment before the text. A marker inside the text itself makes too
    // many fields, and the line is dropped with the font code unchanged.
    if (fields.size() != 3 && fields.size() != 4) {
        out.drawn = false;
        return out;
    }
    fontCode = tryParseInt(fields[1]).value_or(-1);
    int32_t alignment = GameFont::ALIGN_CENTER;
    if (fields.size() == 4) alignment = tryParseInt(fields[2]).value_or(-1);
    out.text = fields.back();
    out.alignment = alignment;
    // A styled line shows only when aligned right or centred; with another value it still takes up
    // its row but is left blank.
    out.drawn = alignment == GameFont::ALIGN_RIGHT || alignment == GameFont::ALIGN_CENTER;
    return out;
}

GameFontPtr NpcDialog::bubbleFont(int32_t code) {
    switch (code) {
        case 0: return GameFont::slot(6);
        case 1: return GameFont::slot(8);
        case 2: return GameFont::slot(2);
        case 3: return GameFont::slot(17);
        case 4: return GameFont::slot(19);
        case 5: return GameFont::slot(18);
        case 7: return GameFont::slot(1);
        case 8: return GameFont::slot(4);
        // Also reached by -1, the code before any styled line and for a font number that cannot be
        // read.
        default: return GameFont::slot(11);
    }
}

GameFontPtr NpcDialog::richTextFont(int32_t code, const GameFontPtr& previous) {
    switch (code) {
        case 0: return GameFont::slot(3);
        case 1: return GameFont::slot(8);
        case 2: return GameFont::slot(1);
        case -1: return GameFont::slot(20);
        // An unknown code keeps the font in use: after code 1, a line with code 5 stays in slot 8.
        // Code -1 goes back to the starting font.
        default: return previous;
    }
}

int32_t NpcDialog::countdownSecondsOf(const std::string& text) {
    const std::vector<std::string> parts = GameMath::split(text, COUNTDOWN_SEPARATOR);
    // The seconds stand before the separator and the caption after it; a number that cannot be
    // read counts as 0.
    return tryParseInt(parts.front()).value_or(0);
}

// ------------------------------------------------------------------ paint

void NpcDialog::paint(CanvasGraphics& g) {
    const std::shared_ptr<GameScreen> screen = GameScreen::instance;
    if (screen && screen->arrivalPending && screen->arrivalAtPoint) return;
    GameCanvas::resetView(g);
    if ((x <= 0 || y <= 0) && !sidePanelShown()) return;
    // Portrait and icon sit 1 px lower for three ticks out of ten: tick 12 leaves 2 and moves them
    // down, tick 17 leaves 7 and does not.
    const int32_t bob = imod(GameCanvas::tickCount, 10) < 3 ? 1 : 0;
    if (speaker) {
        SmallImageStore::drawSmallImage(g, speaker->portraitId, x + 14, y + bob, 0, G::LEFT | G::BOTTOM);
    }
    MapPopup::paintBox(g, x, y, width + 2, height, 0xFFFFFF, false);
    if (iconImage != 0) {
        SmallImageStore::drawSmallImage(g, iconImage, x + (width + 2) / 2, y + height - 15 + bob, 0,
                                        G::HCENTER | G::VCENTER);
    }
    const bool longText = longTextScroll && openLongText.get() == this;
    int32_t shift = 0;
    if (longText) {
        // The lower 16 px stay outside the clip, so scrolled lines do not run into the strip of
        // stars and buttons.
        g.setClip(x, y, width + 2, height - 16);
        shift = longTextScroll->shownY;
    } else if (keyScroll) {
        g.setClip(x, y + 1, width + 2, height - 17);
        shift = keyScrollOffset;
    }
    g.translate(0, -shift);
    paintLines(g);
    // Takes back exactly the shift above, so that only the lines scroll.
    g.translate(0, shift);
    GameCanvas::resetView(g);
    paintStars(g);
    if (nextCommand) {
        nextCommand->paint(g);
    } else {
        if (secondCommand) secondCommand->paint(g);
        if (thirdCommand) thirdCommand->paint(g);
    }
}

void NpcDialog::paintLines(CanvasGraphics& g) {
    int32_t fontCode = -1;
    for (size_t i = 0; i < lines.size(); ++i) {
        const StyledLine line = styleOf(lines[i], fontCode);
        // Rows are counted by index, so a skipped line still keeps its place and those below do
        // not move up.
        const int32_t lineY = y + lineOffset + LINE_HEIGHT * (int32_t(i) + 1) - buttonLift;
        if (line.rule) {
            // Text stands below the y it is drawn at, so the rule goes through the middle of
            // its own 12-pixel row; 6 px above that y it ran through the line before it.
            g.setColor(0x000000);
            g.fillRect(x + 10, lineY + RULE_DROP, width - 18, 1);
            continue;
        }
        if (!line.drawn) continue;
        std::string text = line.text;
        if (line.countdown) {
            // The seconds are read from the text once, at the first paint; later paints go on from
            // the bubble's own counter, as the text still holds the starting number.
            if (!countdownStarted) {
                countdownStarted = true;
                countdownSeconds = countdownSecondsOf(line.text);
            }
            const int64_t t = now();
            // Each paint takes off at most one second: after a gap of 3500 ms, 30 becomes 29 and
            // the next step is a full second away.
            if (t - lastCountdownStep >= 1000) {
                lastCountdownStep = t;
                if (countdownSeconds > 0) --countdownSeconds;
            }
            const std::vector<std::string> parts = GameMath::split(line.text, COUNTDOWN_SEPARATOR);
            text = std::to_string(countdownSeconds) + COUNTDOWN_UNIT + (parts.size() > 1 ? parts[1] : std::string());
        }
        const GameFontPtr font = bubbleFont(fontCode);
        if (!font) continue;
        if (line.alignment == GameFont::ALIGN_RIGHT) {
            font->drawString(g, text, x + width - 5, lineY, GameFont::ALIGN_RIGHT);
        } else if (line.alignment == GameFont::ALIGN_CENTER) {
            font->drawString(g, text, x + width / 2, lineY, GameFont::ALIGN_CENTER);
        } else {
            font->drawString(g, text, x + 5, lineY, GameFont::ALIGN_LEFT);
        }
    }
}

void NpcDialog::paintRichText(CanvasGraphics& g, int32_t scroll) {
    // Remembers the caller's translation, which the last line restores by the difference: from 20,
    // a scroll of 30 leads to -10, and adding 30 returns to 20.
    const int32_t tx = g.getTranslateX(), ty = g.getTranslateY();
    g.translate(0, -scroll);
    int32_t fontCode = -1;
    GameFontPtr font = GameFont::slot(20);
    for (size_t i = 0; i < lines.size(); ++i) {
        const int32_t before = fontCode;
        const StyledLine line = styleOf(lines[i], fontCode);
        if (fontCode != before || startsWith(lines[i], STYLE_MARKER)) font = richTextFont(fontCode, font);
        // Unlike in the bubble, the first line starts at the top offset itself, without the extra
        // row and without the button lift.
        const int32_t lineY = y + lineOffset + LINE_HEIGHT * int32_t(i);
        if (line.rule) {
            // As in the bubble: through the middle of the rule's own row, clear of the line above.
            g.setColor(0xFFFFFF);
            g.fillRect(x + 10, lineY + RULE_DROP, width - 20, 1);
            continue;
        }
        if (!line.drawn || !font) continue;
        if (line.alignment == GameFont::ALIGN_RIGHT) {
            font->drawString(g, line.text, x + width - 5, lineY, GameFont::ALIGN_RIGHT);
        } else if (line.alignment == GameFont::ALIGN_CENTER) {
            font->drawString(g, line.text, x + width / 2, lineY, GameFont::ALIGN_CENTER);
        } else {
            font->drawString(g, line.text, x + 5, lineY, GameFont::ALIGN_LEFT);
        }
    }
    g.translate(tx - g.getTranslateX(), ty - g.getTranslateY());
}

std::vector<NpcDialog::StarSlot> NpcDialog::starSlots() const {
    std::vector<StarSlot> slots;
    if (starCount <= 0) return slots;
    const int32_t centre = x + (width + 2) / 2;
    const int32_t count = starCount;
    // Up to four stars fit in one row; beyond that the upper row takes the larger half, so 7 stars
    // become 4 and 3.
    const int32_t top = count <= 4 ? count : (count + 1) / 2;
    auto row = [&](int32_t first, int32_t n, int32_t rowY) {
        // Half the row's span to the left of the centre: three stars begin one spacing before it,
        // four begin one and a half.
        const int32_t left = centre - (n - 1) * STAR_SPACING / 2;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t index = first + k;
            StarKind kind = StarKind::Empty;
            // The bound check comes before the array is read, so stars past the marked slots are
            // simply not marked.
            if (index >= firstSecondStarIndex && index < MARKED_STAR_SLOTS && markedStars[size_t(index)]) {
                kind = StarKind::Marked;
            }
            // Decided last, so a filled star overrides its mark. With filledStars 4 and
            // firstSecondStarIndex 3, stars 0 to 2 are Filled, 3 is SecondFilled and later ones
            // are Marked or Empty.
            if (index < filledStars) kind = index >= firstSecondStarIndex ? StarKind::SecondFilled : StarKind::Filled;
            slots.push_back({left + k * STAR_SPACING, rowY, kind});
        }
    };
    if (count <= 4) {
        row(0, count, y + height - 13);
    } else {
        row(0, top, y + height - 17);
        row(top, count - top, y + height - 8);
    }
    return slots;
}

void NpcDialog::paintStars(CanvasGraphics& g) {
    for (const StarSlot& slot : starSlots()) {
        g.drawImage(starImage(slot.kind), slot.x, slot.y, G::HCENTER | G::VCENTER);
    }
}

}  // namespace rpg
