/*
 * Builds, updates and paints NPCs on top of the character code they inherit from. The constructor
 * resolves a shared template, which supplies the template id, the name and the body parts.
 * updateNpc runs the countdown, picks a talk icon and then hands over to the character update.
 * Painting is split: paintNpc draws the shadow, the figure chosen by template id and the talk
 * icon, while paintNpcName draws the name. Both can set the icon's height offset that
 * paintTalkIcon reads. The template table and the vanishing state are static, so NPCs share them.
 */
#include "model/Npc.h"

#include <string>

#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "core/StaticReset.h"
#include "fx/Effect.h"
#include "fx/EffectList.h"
#include "ui/WrappedTextEntry.h"
#include "assist/AssistFeatures.h"
#include "data/TileMap.h"
#include "fx/ImageEffectTemplate.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "gfx/Small.h"
#include "model/BodyPart.h"
#include "model/BodyPartImage.h"
#include "model/CharacterClassTemplate.h"
#include "model/CharacterStateTable.h"
#include "model/Monster.h"
#include "model/NpcTemplate.h"
#include "core/GameMath.h"
#include "platform/Clock.h"
#include "screens/GameScreen.h"
#include "screens/NpcDialog.h"

namespace rpg {

std::vector<std::shared_ptr<NpcTemplate>> Npc::npcTemplates;
bool Npc::vanishActive = false;
bool Npc::serverMark = false;
int32_t Npc::vanishTicks = 0;

namespace {
StaticReset npcReset(StartupRank::Model, &Npc::resetStatics);

using G = CanvasGraphics;
constexpr int32_t BOTTOM_CENTRE = G::HCENTER | G::BOTTOM;
// The class master's template by class index.
constexpr int32_t MASTER_TEMPLATES[] = {-1, 9, 9, 10, 10, 11, 11};

int64_t now() { return platform::Clock::current().currentTimeMillis(); }

GameFontPtr font(int32_t slot) { return GameFont::slot(slot); }

// The image-effect template numbered from 1, or null.
std::shared_ptr<ImageEffectTemplate> imageEffectTemplate(int32_t n) {
    // With three templates loaded, 3 reads element 2, while 0 and 4 give null.
    return n >= 1 && n <= int32_t(GameScreen::imageEffectTemplates.size()) ? GameScreen::imageEffectTemplates[size_t(n - 1)]
                                                                          : nullptr;
}

// The NPC template that the own task's current step points at: none (-1) without a task.
int32_t taskStepNpcTemplate() { return GameScreen::taskStepNpcId(); }

// Whether the own character's stage (9 or 10, kept from its own record) lets the class
// master speak.
bool ownStageCallsMaster() {
    const int8_t stage = Character::myCharacter()->progressStage;
    return stage == 9 || stage == 10;
}

}  // namespace

void Npc::resetStatics() {
    npcTemplates.clear();
    vanishActive = false;
    serverMark = false;
    vanishTicks = 0;
}

// An index of -1 makes an NPC without a template: templateId() then gives -1, and paintNpc draws
// it only in fight mode.
Npc::Npc(int32_t index, int32_t state, int32_t atX, int32_t atY, int32_t id, int32_t portrait) {
    trackGround = true;
    npcIndex = index;
    portraitId = portrait;
    x = groundX = atX;
    y = groundY = atY;
    actionState = state;
    // The character update lets another character without HP die; an NPC has none to lose.
    hp = maxHp = shownHp = 1;
    if (index != -1) {
        npcTemplate = at(npcTemplates, id);
        // The empty name goes into the shared template itself, so other readers of that template
        // find a value too.
        if (npcTemplate && !npcTemplate->name) npcTemplate->name = std::string();
    }
    if (id == 23 || id == 42) height = 45;
    // For this template the state doubles as the index into countdownFrames, and updateNpc leaves
    // its ground point alone.
    if (id == TEMPLATE_COUNTDOWN) {
        trackGround = false;
        countdownFrame = state;
    }
    if (npcTemplate) name = npcTemplate->name.value_or(std::string());
}

int32_t Npc::templateId() const { return npcTemplate ? npcTemplate->templateId : -1; }

void Npc::startCountdown(int32_t frame, int32_t seconds) {
    countdownFrame = frame;
    countdownSeconds = seconds;
    // Taking the time here makes the first second run in full from the start of the countdown.
    lastCountdownTime = now();
}

// chooseTalkIcon keeps an icon once it is set, so a changed task or stage shows only after this
// reset. Frame -1 makes paintTalkIcon draw nothing until an icon is chosen again.
void Npc::clearTalkIcons() {
    for (int32_t i = 0; i < GameScreen::npcs.size(); ++i) {
        const NpcPtr npc = GameScreen::npcs.elementAt(i);
        if (!npc) continue;
        npc->talkIcon.reset();
        npc->talkIconFrame = -1;
    }
}

// Decides between two roles. The master of the own class, when the stage calls for him, gets an
// icon without a task or at its last step. Any other NPC gets one only if the current task step
// points at it. For class index 3 the master is template 10.
void Npc::chooseTalkIcon() {
    if (talkIcon) return;
    const CharacterPtr own = Character::myCharacter();
    // The class template's index wins; the character's own classIndex serves while no class
    // template is set.
    const int32_t c = own->classTemplate ? own->classTemplate->index : own->classIndex;
    const int32_t master = c >= 0 && c < 7 ? MASTER_TEMPLATES[c] : -1;
    // Class 0 has -1 in the table, the same value templateId() gives without a template, so c > 0
    // keeps those two from matching.
    const bool isMaster = ownStageCallsMaster() && c > 0 && templateId() == master;
    const int32_t g = taskStepNpcTemplate();
    const std::shared_ptr<WrappedTextEntry> task = own->taskRecord;
    if (!isMaster) {
        if (g != templateId()) return;
        if (task) talkIcon = imageEffectTemplate(TALK_ICON_TASK);
        talkIconFrame = 0;
        return;
    }
    if (!task) {
        talkIcon = imageEffectTemplate(TALK_ICON_MASTER);
        talkIconFrame = 0;
    } else if (task->stepIndex == int32_t(task->stepTexts.size()) - 1) {
        // Steps count from 0: with four step texts this is stepIndex 3. At steps 0 to 2 the master
        // carries no icon.
        talkIcon = imageEffectTemplate(TALK_ICON_MASTER_LAST_STEP);
        talkIconFrame = 0;
    }
}

void Npc::updateNpc() {
    if (templateId() == TEMPLATE_COUNTDOWN) {
        const int64_t t = now();
        // Counts by the clock, not by ticks, and takes off at most one second per call. If 1200 ms
        // have passed, the count drops by 1 and the next second is measured from now. It stops at
        // 0.
        if (t - lastCountdownTime >= 1000) {
            lastCountdownTime = t;
            countdownSeconds = std::max(0, countdownSeconds - 1);
        }
    }
    if (trackGround) updateGroundPoint();
    chooseTalkIcon();
    Character::update();
    // Comes after Character::update so that this direction and frame are the last ones written in
    // the step. On this map NPCs turn towards the own character, and those with an even template
    // id swap between frames 0 and 1 at each update.
    if (TileMap::mapId == FACING_MAP) {
        direction = Character::myCharacter()->x < x ? -1 : 1;
        if (templateId() % 2 == 0) frameIndex = frameIndex == 0 ? 1 : 0;
    }
}

bool Npc::isHidden() const {
    return Character::waitingForMap || !isOnScreen() || actionState == STATE_HIDDEN;
}

// An open dialog counts as no focus, so the arrow disappears and the name drops back to its lower
// place during a talk.
bool Npc::isFocused() const {
    const CharacterPtr own = Character::ownCharacter;
    return own && own->focusNpc.get() == this && !NpcDialog::dialogOpen;
}

// The anchor is bottom centre, so atY is the arrow's lower edge and atX its middle.
void Npc::paintArrow(CanvasGraphics& g, int32_t atX, int32_t atY) {
    g.drawRegion(Monster::arrowImage, 0, 0, 9, 6, G::TRANS_NONE, atX, atY, BOTTOM_CENTRE);
}

// Gives -1 without a frame list or with an index outside it; callers take a negative id as nothing
// to draw.
int32_t Npc::countdownImageId() const {
    if (!countdownFrames || countdownFrame < 0 || countdownFrame >= int32_t(countdownFrames->size())) return -1;
    return (*countdownFrames)[size_t(countdownFrame)];
}

int32_t Npc::countdownImageHeight() const {
    const int32_t id = countdownImageId();
    return id < 0 ? 0 : smallImageHeight(id);
}

void Npc::paintNpc(CanvasGraphics& g) {
    if (isHidden() || AssistFeatures::lightEntities) return;
    // Fight mode is checked before the template, so a fighting NPC is painted by the character
    // code even without one.
    if (fightMode != 0) {
        Character::paint(g);
        return;
    }
    if (!npcTemplate) return;
    const int32_t id = templateId();
    if (id != TEMPLATE_NONE && id != TEMPLATE_VANISHING_COUNTDOWN && id != TEMPLATE_COUNTDOWN) {
        g.drawImage(TileMap::shadowImage, x, y, G::HCENTER | G::VCENTER);
    }
    const bool focused = isFocused();
    switch (id) {
        case TEMPLATE_SIGN:
            SmallImageStore::drawSmallImage(g, SIGN_IMAGE, x, y, G::TRANS_NONE, BOTTOM_CENTRE);
            if (focused) paintArrow(g, x, y - height + 4);
            // Has to be set before paintTalkIcon at the end of this method, which subtracts it
            // from y in the same pass.
            talkIconOffset = 60;
            break;
        case TEMPLATE_NONE: break;
        case TEMPLATE_ZONE_SIGN: {
            SmallImageStore::drawSmallImage(g, ZONE_SIGN_IMAGE, x, y + 5, G::TRANS_NONE, BOTTOM_CENTRE);
            if (focused) paintArrow(g, x, y - height - 9);
            if (const GameFontPtr f = font(SMALL_FONT))
                f->drawString(g, std::to_string(TileMap::zoneId), x, y - height - f->getHeight() + 19,
                              GameFont::ALIGN_CENTER);
            break;
        }
        case TEMPLATE_VANISHING_COUNTDOWN: paintCountdown(g, true); break;
        case TEMPLATE_COUNTDOWN: paintCountdown(g, false); break;
        default: paintParts(g); break;
    }
    paintTalkIcon(g, 0);
}

void Npc::paintCountdown(CanvasGraphics& g, bool vanishing) {
    if (!countdownFrames) return;
    // The sequence advances with painting: each call adds one tick while vanishActive is set, so
    // it stands still while the NPC is hidden. The flash comes at tick 100 and the end at tick
    // 110.
    if (vanishing && vanishActive) {
        vanishTicks += 1;
        if (GameCanvas::tickCount % 3 == 0) {
            EffectList::add(std::make_shared<Effect>(19, x + GameMath::randomRange(-50, 50), y, 2, 1, -1));
        }
        if (GameCanvas::tickCount % 15 == 0) {
            EffectList::add(std::make_shared<Effect>(18, x + GameMath::randomRange(-5, 5), y + GameMath::randomRange(-90, 0),
                                                     2, 1, -1));
        }
        // Tested for equality because the count goes on to 110; with >= the flash would start
        // again on each of the later ticks.
        if (vanishTicks == 100 && GameScreen::instance) GameScreen::instance->startFlash(x, y);
        if (vanishTicks >= 110) {
            vanishActive = false;
            // Every NPC of this template vanishes for the rest of the run.
            npcTemplate->templateId = TEMPLATE_NONE;
        }
    }
    const int32_t imageId = countdownImageId();
    // Shifts only the image one pixel left at random, which makes it tremble; the arrow and the
    // time stay on x.
    const int32_t trembleX = GameMath::randomRange(0, 2) == 0 ? x - 1 : x;
    if (imageId >= 0) SmallImageStore::drawSmallImage(g, imageId, trembleX, y, G::TRANS_NONE, BOTTOM_CENTRE);
    const int32_t h = countdownImageHeight();
    // Focus raises the time by 8 px to make room for the arrow. With y 200, an image 40 high,
    // height 32 and a font 10 high, the text is drawn at 106, or at 98 when focused.
    int32_t offset = -12;
    if (isFocused()) {
        paintArrow(g, x, y - h - height + 7);
        offset = -20;
    }
    if (const GameFontPtr f = font(SMALL_FONT))
        f->drawString(g, FormatUtil::formatMinutesSeconds(countdownSeconds), x,
                      y + offset - h - height - f->getHeight(), GameFont::ALIGN_CENTER);
}

void Npc::paintParts(CanvasGraphics& g) {
    const CharacterStateTable::Frame& f = CharacterStateTable::frame(frameIndex);
    const bool right = direction == 1;
    const int32_t transform = right ? G::TRANS_NONE : G::TRANS_MIRROR;
    const int32_t anchor = right ? (G::TOP | G::LEFT) : (G::TOP | G::RIGHT);
    // Facing left mirrors the image, the sign of both x offsets and the anchored corner together.
    // With x 100, dx 3 and image.dx 2, the left edge lies at 105 facing right, and the right edge
    // at 95 facing left. The image's dy moves a part down, the frame's dy moves it up.
    auto part = [&](int32_t partId, int32_t imageIndex, int32_t dx, int32_t dy) {
        const BodyPartPtr bodyPart = at(GameScreen::bodyParts, partId);
        const BodyPartImage& image = deref(at(deref(bodyPart).images, imageIndex));
        const int32_t px = right ? x + dx + image.dx : x - dx - image.dx;
        SmallImageStore::drawSmallImage(g, image.smallImageId, px, y + image.dy - dy, transform, anchor);
    };
    // One try spans the three parts, so an exception at the legs keeps the head already drawn and
    // skips the body as well.
    try {
        part(npcTemplate->head, f.head.image, f.head.dx, f.head.dy);
        part(npcTemplate->leg, f.legs.image, f.legs.dx, f.legs.dy);
        part(npcTemplate->body, f.body.image, f.body.dx, f.body.dy);
    } catch (const std::exception&) {
        // A part the data does not hold leaves the NPC without its body, not the world.
    }
    if (TileMap::mapId != FACING_MAP && isFocused()) {
        // isFocused has already established that ownCharacter exists and that its focus is this
        // NPC, so fid equals the own template id.
        const std::shared_ptr<Npc> focus = Character::ownCharacter->focusNpc;
        const int32_t fid = focus ? focus->templateId() : -1;
        int32_t a = 0, b = 0;
        // Templates 28 and 41 have the arrow 3 px to the right and 12 px higher, template 47 has
        // it 32 px higher; paintNpcName shifts the name by the same amounts.
        if (fid == 28 || fid == 41) a = 3, b = -12;
        if (templateId() == 47) b -= 32;
        paintArrow(g, x + a, y + b - height - 7);
    }
    talkIconOffset = 65;
}

void Npc::paintTalkIcon(CanvasGraphics& g, int32_t lift) {
    if (talkIconFrame < 0 || !talkIcon || fightMode != 0) return;
    // The index is checked against the current icon before use, since it may have been left by one
    // with more frames. An icon without frames must return here, or the access below would read
    // past the end.
    if (talkIconFrame >= int32_t(talkIcon->frames.size())) {
        talkIconFrame = 0;
        if (talkIcon->frames.empty()) return;
    }
    const ImageEffectFrame& frame = talkIcon->frames[size_t(talkIconFrame)];
    SmallImageStore::drawSmallImage(g, frame.imageId, x + frame.dx, y + frame.dy - talkIconOffset - lift,
                                    G::TRANS_NONE, G::HCENTER | G::VCENTER);
    // Moves on at even ticks only, so with one paint per tick an icon of four frames takes eight
    // ticks to loop.
    if (GameCanvas::tickCount % 2 == 0) {
        talkIconFrame += 1;
        if (talkIconFrame >= int32_t(talkIcon->frames.size())) talkIconFrame = 0;
    }
}

// Names are drawn apart from the figures and stand higher when focused, to clear the arrow that
// paintNpc draws.
void Npc::paintNpcName(CanvasGraphics& g) {
    if (isHidden() || !npcTemplate) return;
    const GameFontPtr f = font(NAME_FONT);
    if (!f) return;
    const int32_t fh = f->getHeight();
    const bool focused = isFocused();
    const std::string& text = name;
    switch (templateId()) {
        case TEMPLATE_SIGN:
            f->drawString(g, text, x, y + (focused ? -5 : -3) - height - fh, GameFont::ALIGN_CENTER);
            talkIconOffset = 60;
            return;
        case TEMPLATE_NONE: return;
        case TEMPLATE_ZONE_SIGN:
            f->drawString(g, text, x, y + (focused ? -16 : -8) - height - fh, GameFont::ALIGN_CENTER);
            return;
        case TEMPLATE_VANISHING_COUNTDOWN:
        case TEMPLATE_COUNTDOWN:
            if (!countdownFrames) return;
            f->drawString(g, text, x, y - countdownImageHeight() - height - fh + (focused ? 0 : 8),
                          GameFont::ALIGN_CENTER);
            return;
        default: break;
    }
    // On these two maps ordinary NPCs show no name; the signs and countdowns have already been
    // handled in the switch above.
    if (TileMap::mapId == 51 || TileMap::mapId == 113) return;
    const int32_t id = templateId();
    const bool leaning = id == 28 || id == 41;
    const int32_t a = leaning ? 3 : 0;
    const int32_t base = leaning ? -12 : 0;
    // For template 47 both values hold its 32 px shift: -47 is -15 - 32 and -40 is -8 - 32.
    const int32_t b = base + (focused ? (id == 47 ? -47 : -15) : (id == 47 ? -40 : -8));
    f->drawString(g, text, x + a, y + b - height - fh, GameFont::ALIGN_CENTER);
    talkIconOffset = 65;
}

// The logical height of a small image as the store would draw it; 0 while it is not loaded.
int32_t Npc::smallImageHeight(int32_t id) {
    // An atlas region is preferred; only without one is the separately stored image measured.
    if (const SmallImageRegion* region = SmallImageStore::atlasRegion(id)) return region->height;
    const SmallPtr small = SmallImageStore::images.get(id);
    return small && small->smallImage ? small->smallImage->getHeight() : 0;
}

// Follows the same order as smallImageHeight, and likewise gives 0 while no image is there.
int32_t Npc::smallImageWidth(int32_t id) {
    if (const SmallImageRegion* region = SmallImageStore::atlasRegion(id)) return region->width;
    const SmallPtr small = SmallImageStore::images.get(id);
    return small && small->smallImage ? small->smallImage->getWidth() : 0;
}

}  // namespace rpg
