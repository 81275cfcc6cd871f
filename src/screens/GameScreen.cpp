/*
 * Keeps the world's shared state in static fields: object lists, camera, skill bars, HUD positions
 * and images. loadImages fills the images and makes the joystick, and has to come before
 * getInstance first builds the screen, whose centre command takes its picture and width from them.
 * layoutScreen derives the camera, the visible tiles and the button places from the canvas, the
 * map and the own character, then passes the lower controls to layoutSkillButtons and
 * layoutJoystickButtons, where a later step overrides an earlier one. clearMapLists empties the
 * map's lists, and resetStatics restores starting values. The other methods search those lists or
 * queue notices and menus.
 */
#include "screens/GameScreen.h"
#include "screens/GuideMascot.h"
#include "screens/VersusScoreBar.h"

#include <algorithm>

#include "app/AppAssets.h"
#include "fx/MapEffect.h"
#include "fx/TransportCapsule.h"
#include "ui/Command.h"
#include "core/Fault.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "store/LocalStore.h"
#include "app/Main.h"
#include "screens/ChatInputBox.h"
#include "screens/Menu.h"
#include "ui/TextField.h"
#include "core/StaticReset.h"
#include "ui/UiPainter.h"
#include "assist/BossNotice.h"
#include "assist/EdgeWaypointMover.h"
#include "data/TileMap.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "screens/MapPopup.h"
#include "model/Monster.h"
#include "model/Character.h"
#include "model/HarvestNpc.h"
#include "model/CharacterClassTemplate.h"
#include "model/Skill.h"
#include "model/SkillTemplate.h"
#include "screens/NpcDialog.h"
#include "screens/ScreenAssets.h"
#include "screens/ScreensAssets.h"
#include "screens/VirtualJoystick.h"
#include "panel/SidePanel.h"

namespace rpg {

// Empty until getInstance is first called. isCurrent and layoutChatBox test it directly, so
// neither of them creates the screen as a side effect.
std::shared_ptr<GameScreen> GameScreen::instance;

ObjectVector<std::shared_ptr<Character>> GameScreen::characters;
ObjectVector<std::shared_ptr<Monster>> GameScreen::monsters;
ObjectVector<std::shared_ptr<MapItem>> GameScreen::mapItems;
ObjectVector<std::shared_ptr<Npc>> GameScreen::npcs;
std::shared_ptr<HarvestNpc> GameScreen::harvestNpc;
bool GameScreen::ownEffect30Shown = false;
ObjectVector<std::shared_ptr<TeamIcon>> GameScreen::teamIcons;
ObjectVector<OptText> GameScreen::worldNotices;
ObjectVector<std::shared_ptr<TimedEffectIcon>> GameScreen::timedTexts;

std::vector<std::shared_ptr<SkillPaint>> GameScreen::skillPaints;
std::vector<std::shared_ptr<ProjectileImageSet>> GameScreen::projectileImageSets;
std::vector<std::shared_ptr<DartTemplate>> GameScreen::dartTemplates;
std::vector<std::shared_ptr<BodyPart>> GameScreen::bodyParts;
std::vector<std::shared_ptr<ImageEffectTemplate>> GameScreen::imageEffectTemplates;
std::vector<std::shared_ptr<CharacterClassTemplate>> GameScreen::classTemplates;
std::vector<int64_t> GameScreen::levelExperience;
std::array<int8_t, 8> GameScreen::dataVersions{};

// Both bars start with SKILL_BAR_LENGTH null slots, a null being an empty slot. The vector's size,
// not the number of filled slots, decides how many places are laid out.
std::vector<std::shared_ptr<Skill>> GameScreen::skillBar1(GameScreen::SKILL_BAR_LENGTH);
std::vector<std::shared_ptr<Skill>> GameScreen::skillBar2(GameScreen::SKILL_BAR_LENGTH);
std::shared_ptr<VirtualJoystick> GameScreen::joystick;


int32_t GameScreen::moveReportCount = 0;
int32_t GameScreen::shakeTicks = 0;
// Read with shakeOffsetsY index by index, the steps are (1,1), (-1,-1), (1,-1), (-1,1). They add
// up to zero on both axes, so a full round leaves no drift.
const std::array<int32_t, 4> GameScreen::shakeOffsetsX = {1, -1, 1, -1};
const std::array<int32_t, 4> GameScreen::shakeOffsetsY = {1, -1, -1, 1};

// Starting values from here on that are not zero or false, such as this one, statusPanelMode,
// pendingZone and the creation frame's size, are written out again in resetStatics. Change both
// places together.
bool GameScreen::paintEnabled = true;
bool GameScreen::hudHidden = false;
int32_t GameScreen::statusPanelMode = 1;
// False only until the screen exists: the GameScreen constructor turns it on.
bool GameScreen::skillBarShown = false;
bool GameScreen::hideOtherCharacters = false;
bool GameScreen::noWorldMask = false;
bool GameScreen::worldNoticeBarShown = false;
int32_t GameScreen::mobileFlag = 0;
int32_t GameScreen::chosenZone = 0;
int32_t GameScreen::chosenZoneIndex = 0;
int32_t GameScreen::pendingZone = -1;
int32_t GameScreen::creationFrameWidth = 140;
int32_t GameScreen::creationFrameHeight = 160;
int32_t GameScreen::creationFrameX = 0;
int32_t GameScreen::creationFrameY = 0;

int32_t GameScreen::screenWidth = 0, GameScreen::screenHeight = 0;
int32_t GameScreen::halfWidth = 0, GameScreen::halfHeight = 0;
int32_t GameScreen::thirdWidth = 0, GameScreen::thirdHeight = 0, GameScreen::twoThirdsHeight = 0;
int32_t GameScreen::threeQuarterWidth = 0, GameScreen::threeQuarterHeight = 0;
int32_t GameScreen::sixthWidth = 0, GameScreen::sixthHeight = 0;
int32_t GameScreen::tilesAcross = 0, GameScreen::tilesDown = 0;
int32_t GameScreen::cameraX = 0, GameScreen::cameraY = 0;
int32_t GameScreen::cameraTargetX = 0, GameScreen::cameraTargetY = 0;
int32_t GameScreen::cameraMaxX = 0, GameScreen::cameraMaxY = 0;
// The camera's y as layoutScreen works it out before the map's limits are applied, so it may be
// negative or lie past cameraMaxY.
int32_t GameScreen::cameraYUnclamped = 0;
int32_t GameScreen::firstTileColumn = 0, GameScreen::lastTileColumn = 0;
int32_t GameScreen::firstTileRow = 0, GameScreen::lastTileRow = 0;
int32_t GameScreen::skillBarX = 0, GameScreen::skillBarY = 0;
int32_t GameScreen::skillSlotSize = 0;
// The two are not measured alike: x offsets start from 0 at the row's first slot and leave out
// skillBarX, while y values are full screen positions that already contain skillBarY.
std::vector<int32_t> GameScreen::skillSlotOffsetsX, GameScreen::skillSlotOffsetsY;
int32_t GameScreen::potionButtonX = 0, GameScreen::potionButtonY = 0;
int32_t GameScreen::menuButtonX = 0, GameScreen::menuButtonY = 0;
int32_t GameScreen::touchButtonX1 = 0, GameScreen::touchButtonY1 = 0;
int32_t GameScreen::touchButtonX2 = 0, GameScreen::touchButtonY2 = 0;
int32_t GameScreen::letterCellWidth = 0;
int32_t GameScreen::backgroundMarker = 0;
int32_t GameScreen::shortSideSize = 0;
int64_t GameScreen::lastTapTime = 0;
bool GameScreen::dragActive = false;

// The image pointers are null until loadImages runs, and again after resetStatics. A new one
// declared here also belongs in allImages, or the reset will not release it.
ImagePtr GameScreen::imgVersusStrip, GameScreen::imgVersusCentre, GameScreen::imgVersusMark,
    GameScreen::imgVersusSide, GameScreen::imgVersusSide2, GameScreen::imgVersusExtra;
ImagePtr GameScreen::imgHpShown, GameScreen::imgHpReal, GameScreen::imgMpShown, GameScreen::imgMpReal;
ImagePtr GameScreen::imgExtraBarBack, GameScreen::imgExtraBar, GameScreen::imgTargetHp;
ImagePtr GameScreen::imgSlot, GameScreen::imgSlotSelected;
ImagePtr GameScreen::imgFrame2, GameScreen::imgFrame2Pressed, GameScreen::imgFrame3, GameScreen::imgFrame3Pressed;
ImagePtr GameScreen::imgMenuButton;
ImagePtr GameScreen::imgWorldButton, GameScreen::imgWorldButtonPressed, GameScreen::imgTouchMenu,
    GameScreen::imgTouchMenuPressed;
ImagePtr GameScreen::imgPopupButton, GameScreen::imgPopupButtonPressed;
ImagePtr GameScreen::wideButtonImage, GameScreen::wideButtonPressedImage;
ImagePtr GameScreen::imgArrow, GameScreen::imgWorldMask;
ImagePtr GameScreen::imgMonsterHpLow, GameScreen::imgMonsterHpMiddle, GameScreen::imgMonsterHpFrame,
    GameScreen::imgMonsterHpHigh;
ImagePtr GameScreen::imgSoftKey, GameScreen::imgSoftKeyPressed;
ImagePtr GameScreen::imgAttackButton, GameScreen::imgAttackButtonPressed, GameScreen::imgActionButton,
    GameScreen::imgActionButtonPressed;
ImagePtr GameScreen::imgButton, GameScreen::imgButtonSelected, GameScreen::imgStatusLight, GameScreen::imgBarBack,
    GameScreen::imgBarFill;

namespace {
// Its constructor runs during static initialisation and passes on the address of resetStatics with
// the Screens rank, so nothing in this file has to call the reset itself.
StaticReset gameScreenReset(StartupRank::Screens, &GameScreen::resetStatics);

// Gives the addresses of the static pointers, not copies of them, so that the caller can clear the
// fields themselves. Copies would only drop an extra reference and leave each image loaded.
std::vector<ImagePtr*> allImages() {
    using G = GameScreen;
    return {&G::challengeImage, &G::letterCellImage, &G::letterCellPressedImage, &G::versusPipImage,
            &G::imgVersusStrip, &G::imgVersusCentre, &G::imgVersusMark, &G::imgVersusSide, &G::imgVersusSide2,
            &G::imgVersusExtra, &G::imgHpShown, &G::imgHpReal, &G::imgMpShown, &G::imgMpReal,
            &G::imgExtraBarBack, &G::imgExtraBar, &G::imgTargetHp, &G::imgSlot, &G::imgSlotSelected,
            &G::imgFrame2, &G::imgFrame2Pressed, &G::imgFrame3, &G::imgFrame3Pressed, &G::imgMenuButton,
            &G::imgWorldButton, &G::imgWorldButtonPressed, &G::imgTouchMenu, &G::imgTouchMenuPressed,
            &G::imgPopupButton, &G::imgPopupButtonPressed, &G::imgArrow, &G::imgWorldMask,
            &G::imgMonsterHpLow, &G::imgMonsterHpMiddle, &G::imgMonsterHpFrame, &G::imgMonsterHpHigh,
            &G::imgSoftKey, &G::imgSoftKeyPressed, &G::imgAttackButton, &G::imgAttackButtonPressed,
            &G::imgActionButton, &G::imgActionButtonPressed, &G::imgButton, &G::imgButtonSelected,
            &G::imgStatusLight, &G::imgBarBack, &G::imgBarFill, &G::wideButtonImage, &G::wideButtonPressedImage};
}
}  // namespace

// Covers the statics of this class and leaves two groups to resetHudStatics and
// resetControlStatics. A static added to the class needs a line here or in one of those, or its
// value outlives the reset.
void GameScreen::resetStatics() {
    firstLoadCounter = secondLoadCounter = 0;
    instance.reset();
    // Goes through dropCharacters instead of emptying the list directly, because the characters
    // must release their links while the list still reaches them.
    dropCharacters();
    monsters.removeAllElements();
    mapItems.removeAllElements();
    npcs.removeAllElements();
    harvestNpc.reset();
    ownEffect30Shown = false;
    teamIcons.removeAllElements();
    savedOptionFlag = false;
    gaugeValue = 0;
    hudScrollLists = {};
    overlaySlots = {};
    overlayImages.clear();
    tintedWorldMask.reset();
    serverModeByte = 0;
    worldNotices.removeAllElements();
    timedTexts.removeAllElements();
    skillPaints.clear();
    projectileImageSets.clear();
    dartTemplates.clear();
    bodyParts.clear();
    imageEffectTemplates.clear();
    classTemplates.clear();
    levelExperience.clear();
    dataVersions.fill(0);
    // Assigned, not cleared: the bars must keep their length. With size 0, layoutSkillButtons
    // would place no slots and loadSkillBarLayout would restore none.
    skillBar1.assign(SKILL_BAR_LENGTH, nullptr);
    skillBar2.assign(SKILL_BAR_LENGTH, nullptr);
    joystick.reset();
    resetHudStatics();
    moveReportCount = 0;
    shakeTicks = 0;
    paintEnabled = true;
    hudHidden = false;
    statusPanelMode = 1;
    skillBarShown = false;
    hideOtherCharacters = false;
    noWorldMask = false;
    worldNoticeBarShown = false;
    mobileFlag = 0;
    chosenZone = 0;
    chosenZoneIndex = 0;
    pendingZone = -1;
    creationFrameWidth = 140;
    creationFrameHeight = 160;
    creationFrameX = 0;
    creationFrameY = 0;
    screenWidth = screenHeight = halfWidth = halfHeight = 0;
    thirdWidth = thirdHeight = twoThirdsHeight = threeQuarterWidth = threeQuarterHeight = 0;
    sixthWidth = sixthHeight = tilesAcross = tilesDown = 0;
    cameraX = cameraY = cameraTargetX = cameraTargetY = cameraMaxX = cameraMaxY = cameraYUnclamped = 0;
    firstTileColumn = lastTileColumn = firstTileRow = lastTileRow = 0;
    skillBarX = skillBarY = skillSlotSize = 0;
    skillSlotOffsetsX.clear();
    skillSlotOffsetsY.clear();
    potionButtonX = potionButtonY = menuButtonX = menuButtonY = 0;
    touchButtonX1 = touchButtonY1 = touchButtonX2 = touchButtonY2 = 0;
    letterCellWidth = 0;
    versusBar.reset();
    backgroundMarker = 0;
    shortSideSize = 0;
    lastTapTime = 0;
    dragActive = false;
    resetControlStatics();
    // Four of these pointers share the world button's image, so that image is freed only when the
    // last holder lets go. Clearing a single field would not unload it.
    for (ImagePtr* image : allImages()) image->reset();
}

// Creates the screen on first use and returns the same object until resetStatics drops it. Code
// that merely asks whether the screen is showing should use isCurrent, which creates nothing.
std::shared_ptr<GameScreen> GameScreen::getInstance() {
    if (!instance) instance = std::make_shared<GameScreen>();
    return instance;
}

// The null test comes first because an empty instance would otherwise equal an empty currentScreen
// and report a screen that does not exist.
bool GameScreen::isCurrent() { return instance && GameCanvas::currentScreen == instance; }

// Besides building its commands, the constructor writes the statics statusPanelMode and
// skillBarShown, so making a new screen after a reset also brings the skill bar back.
GameScreen::GameScreen() {
    centreCommand = std::make_shared<Command>(CENTRE_CAPTION, OPEN_SIDE_PANEL_ACTION, 0, 50);
    // Its image is all it shows: a command with an image draws no background bar.
    centreCommand->image = imgMenuButton;
    // Twenty pixels wider than the picture: an image 60 wide gives a command 80 wide. If the
    // images are not loaded yet the width is just 20 and stays so, since it is worked out once.
    centreCommand->width = (imgMenuButton ? imgMenuButton->getWidth() : 0) + 20;
    rightCommand.reset();
    statusPanelMode = 1;
    skillBarShown = true;
}

// --- images ------------------------------------------------------------------------------

void GameScreen::loadImages() {
    namespace a = ScreensAssets;
    imgVersusStrip = Image::loadImage(a::VERSUS_STRIP);
    imgVersusCentre = Image::loadImage(a::VERSUS_CENTRE);
    imgVersusMark = Image::loadImage(a::VERSUS_MARK);
    imgVersusSide = Image::loadImage(a::VERSUS_SIDE);
    imgVersusSide2 = Image::loadImage(a::VERSUS_SIDE2);
    imgVersusExtra = Image::loadImage(a::VERSUS_EXTRA);

    imgHpShown = Image::loadImage(a::HP_SHOWN);
    imgHpReal = Image::loadImage(a::HP_REAL);
    imgMpShown = Image::loadImage(a::MP_SHOWN);
    imgMpReal = Image::loadImage(a::MP_REAL);
    imgExtraBarBack = Image::loadImage(a::EXTRA_BAR_BACK);
    imgExtraBar = Image::loadImage(a::EXTRA_BAR);
    imgTargetHp = Image::loadImage(a::TARGET_HP);
    hpPanelImage = Image::loadImage(a::HP_PANEL);
    compactFrameImage = Image::loadImage(a::COMPACT_FRAME);
    compactBarsImage = Image::loadImage(a::COMPACT_BARS);
    imgSlot = Image::loadImage(a::SLOT);
    imgSlotSelected = Image::loadImage(a::SLOT_SELECTED);
    imgMenuButton = Image::loadImage(a::MENU_BUTTON);
    // Loaded before imgWorldButton and imgWorldButtonPressed are set below, which copy this
    // pointer. Normal and pressed forms are the same image here, so pressing does not change the
    // picture.
    imgTouchMenu = Image::loadImage(a::WORLD_BUTTON);
    imgTouchMenuPressed = imgTouchMenu;
    imgMonsterHpLow = Image::loadImage(a::MONSTER_HP_LOW);
    imgMonsterHpMiddle = Image::loadImage(a::MONSTER_HP_MIDDLE);
    imgMonsterHpFrame = Image::loadImage(a::MONSTER_HP_FRAME);
    imgMonsterHpHigh = Image::loadImage(a::MONSTER_HP_HIGH);
    imgSoftKey = Image::loadImage(AppAssets::SOFT_KEY);
    imgSoftKeyPressed = Image::loadImage(AppAssets::SOFT_KEY_PRESSED);
    // The side panel loads its own images (SidePanel::loadImages). Open question: the start-up
    // list also names HUD images of the entry screens and the chat box, and which images those
    // are is not given; the screens and the box load what they draw themselves.
    EdgeWaypointMover::loadEdgeButtonImages();

    imgWorldButton = imgTouchMenu;
    imgWorldButtonPressed = imgTouchMenu;
    imgFrame2 = Image::loadImage(a::FRAME2);
    imgFrame2Pressed = Image::loadImage(a::FRAME2_PRESSED);
    imgFrame3 = Image::loadImage(a::FRAME3);
    imgFrame3Pressed = Image::loadImage(a::FRAME3_PRESSED);

    floatTextTravel.fill(-1);
    // The version is the first byte of each stored record, read as signed: a stored 200 becomes
    // -56. A missing or empty record leaves the entry as it was, 0 after a reset. Keys and
    // dataVersions go by the same index, so there may be no more keys than the array's eight
    // entries.
    for (size_t i = 0; i < a::DATA_VERSION_KEYS.size(); ++i) {
        const std::optional<ByteArray> stored = LocalStore::readBytes(a::DATA_VERSION_KEYS[i]);
        if (stored && !stored->empty()) dataVersions[i] = int8_t((*stored)[0]);
    }
    imgPopupButton = Image::loadImage(a::POPUP_BUTTON);
    imgPopupButtonPressed = Image::loadImage(a::POPUP_BUTTON_PRESSED);
    wideButtonImage = Image::loadImage(a::WIDE_BUTTON);
    wideButtonPressedImage = Image::loadImage(a::WIDE_BUTTON_PRESSED);
    GuideMascot::loadImage();
    letterCellImage = Image::loadImage(a::LETTER_CELL);
    letterCellPressedImage = Image::loadImage(a::LETTER_CELL_PRESSED);
    versusPipImage = Image::loadImage(a::VERSUS_PIP);
    // Two separate switches set from the same test: layoutSkillButtons looks at mobileFlag,
    // layoutJoystickButtons at joystickMode. Changing one alone gives a mix of both layouts.
    mobileFlag = Main::isMobile() ? 1 : 0;
    joystickMode = Main::isMobile() ? 1 : 0;
    // Until this object exists the layout methods act as if the stick were in Small mode. A layout
    // made before this point therefore has to be repeated to take the real mode into account.
    joystick = std::make_shared<VirtualJoystick>();
    imgArrow = Image::loadImage(a::ARROW);
    imgWorldMask = Image::loadImage(a::WORLD_MASK);
    // These two belong to VirtualJoystick and are not in allImages, so this class's reset does not
    // release them.
    VirtualJoystick::baseImage = Image::loadImage(a::JOYSTICK_BASE);
    VirtualJoystick::knobImage = Image::loadImage(a::JOYSTICK_KNOB);
    imgAttackButton = Image::loadImage(a::ATTACK_BUTTON);
    imgAttackButtonPressed = Image::loadImage(a::ATTACK_BUTTON_PRESSED);
    imgActionButton = Image::loadImage(a::ACTION_BUTTON);
    imgActionButtonPressed = Image::loadImage(a::ACTION_BUTTON_PRESSED);
    imgButton = Image::loadImage(a::BUTTON);
    imgButtonSelected = Image::loadImage(a::BUTTON_SELECTED);
    imgStatusLight = GameCanvas::loadImage(ScreenAssets::STATUS_LIGHT);
    imgBarBack = GameCanvas::loadImage(ScreenAssets::BAR_BACK);
    imgBarFill = GameCanvas::loadImage(ScreenAssets::BAR_FILL);
    loadSmallButtons();
}

// --- layout ------------------------------------------------------------------------------

void GameScreen::layoutScreen(bool /*keepFlag*/, int32_t x, int32_t y) {
    // Everything below follows from the canvas size, the map size and the own character, so it has
    // to run again when one of them changes. The own character must exist, as its direction is
    // read whichever way the camera is framed.
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    const int32_t tile = TileMap::tileSize;
    const int32_t cols = TileMap::mapWidth, rows = TileMap::mapHeight;
    screenWidth = W;
    screenHeight = H;
    halfWidth = W >> 1;
    halfHeight = H >> 1;
    thirdWidth = W / 3;
    thirdHeight = H / 3;
    // Multiplied before dividing to lose less in rounding: a height of 320 gives 213, where twice
    // thirdHeight would give 212.
    twoThirdsHeight = 2 * H / 3;
    threeQuarterWidth = 3 * W / 4;
    threeQuarterHeight = 3 * H / 4;
    sixthWidth = W / 6;
    sixthHeight = H / 6;
    // Two spare columns cover the tiles cut by the screen's edges, and one more is added when the
    // width is no multiple of 24. With 24 pixel tiles, a width of 480 gives 22 and a width of 500
    // gives 23.
    tilesAcross = idiv(W, tile) + 2 + (imod(W, 24) != 0 ? 1 : 0);
    tilesDown = idiv(H, tile) + 2;
    // The furthest camera position leaves out the last tile column. With 24 pixel tiles, 100
    // columns and a width of 480 it is 24 * 99 - 480 = 1896. It is negative when the map is
    // narrower than the screen.
    cameraMaxX = tile * (cols - 1) - W;
    cameraMaxY = tile * (rows - 1) - H;

    const std::shared_ptr<Character> own = Character::myCharacter();
    // -1 left, 1 right: the camera leads the way the character looks.
    const int32_t facing = own->direction;
    // Passing -1 for both x and y asks for the own character as the centre. If just one of them is
    // -1, both are taken as real coordinates.
    const bool framesOwn = x == -1 && y == -1;
    // For the own character at x 1000 on a screen 480 wide, the camera goes to 1000 - 240 + 80 =
    // 840 when looking right and to 680 when looking left, which shows more of the map ahead.
    const int32_t camX = framesOwn ? own->x - W / 2 + facing * W / 6 : x - (H - 120) + facing * W / 6;
    // Puts the framed point two thirds of the way down the screen: y 600 with a height of 320
    // gives 600 - 213 = 387.
    const int32_t camY = (framesOwn ? own->y : y) - 2 * H / 3;
    // Position and target get the same value, so the camera starts at rest instead of gliding in
    // from its old place. Both go through the same clamps below for that reason.
    cameraX = cameraTargetX = camX;
    cameraY = cameraTargetY = camY;
    cameraYUnclamped = camY;
    // In this order: on a map narrower than the screen the last clamp wins. With no map
    // loaded yet (the entry screens) there is no far edge: a camera pulled far above and left
    // of the origin would drop the backdrop's layers apart and open black bands between them.
    const bool mapLoaded = cols > 0 && rows > 0;
    for (int32_t* cx : {&cameraX, &cameraTargetX}) {
        // The left limit is 24, not 0, so the map's first 24 pixels stay out of view unless the
        // right limit below pulls the camera back further.
        if (*cx <= 23) *cx = 24;
        if (mapLoaded && *cx > cameraMaxX) *cx = cameraMaxX;
    }
    for (int32_t* cy : {&cameraY, &cameraTargetY}) {
        if (*cy < 0) *cy = 0;
        if (mapLoaded && *cy > cameraMaxY) *cy = cameraMaxY;
    }

    firstTileColumn = std::max(0, idiv(cameraX, tile) - 1);
    firstTileRow = idiv(cameraY, tile);
    lastTileColumn = firstTileColumn + tilesAcross;
    // Counted from the first row before that is raised to 0, so rows above the map use up part of
    // the screen's height. With 24 pixel tiles, height 336 and 13 rows, the camera sits at -48:
    // the first row is -2, the last is min(14, 12) = 12, and only then does the first become 0.
    // With no map the last row is -1, below the first, which marks an empty range.
    lastTileRow = std::min(firstTileRow + tilesDown, rows - 1);
    firstTileRow = std::max(0, firstTileRow);

    layoutChatBox();

    if (W <= 240) {
        menuButtonY = 5;
        menuButtonX = W - 35;
    } else {
        menuButtonY = 2;
        menuButtonX = W - 40;
    }
    const int32_t referenceY = H - 88;
    if (W >= 450) {
        touchButtonX1 = W - 65;
        touchButtonY1 = referenceY + 30;
        touchButtonX2 = W - 47;
        touchButtonY2 = referenceY - 13;
    } else {
        touchButtonX1 = W - 55;
        touchButtonY1 = referenceY + 35;
        touchButtonX2 = W - 37;
        touchButtonY2 = referenceY - 1;
    }
    // Must follow the touch button positions above: on phones it replaces them, and in the
    // opposite order the desktop places would win.
    layoutSkillButtons();
    letterCellWidth = W <= 200 ? 30 : 40;
    SidePanel::infoDisplay = true;
}

// Works in passes: defaults from the screen size, then changes for phones, then the slots, then
// the stick's own buttons. skillSlotSize and skillBarY must be final before the slot loop, which
// builds the offsets from them.
void GameScreen::layoutSkillButtons() {
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    const int32_t n = int32_t(skillBar1.size());
    skillSlotOffsetsX.assign(size_t(n), 0);
    skillSlotOffsetsY.assign(size_t(n), 0);
    skillSlotSize = W > 320 ? 40 : 30;
    skillBarX = 17;
    skillBarY = H - 40;
    const VirtualJoystick::Mode mode = joystick ? joystick->mode : VirtualJoystick::Mode::Small;
    // A missing stick reads as Small mode but still fails this test, so the potion button then
    // goes to the bottom right corner. With a real Small stick on a phone it stands at slot size
    // times slot count, for example 40 * 10 = 400.
    if (joystick && mode == VirtualJoystick::Mode::Small && mobileFlag == 1) {
        potionButtonX = skillSlotSize * n;
        potionButtonY = H - 40;
    } else {
        potionButtonX = W - 45;
        potionButtonY = H - 45;
    }
    if (mobileFlag == 1) {
        // Phones make room for the stick.
        touchButtonX1 = W - 45;
        touchButtonX2 = W - 45;
        if (joystick && mode == VirtualJoystick::Mode::Large) {
            // Set ahead of the loop so that the offsets are spaced by 35 as well.
            // layoutJoystickButtons sets the same size again, but by then the offsets are fixed.
            skillSlotSize = 35;
            skillBarX = joystick->x + 20;
            potionButtonX = W - 90;
        } else if (joystick && mode == VirtualJoystick::Mode::Medium) {
            potionButtonX = W - 90;
        }
        touchButtonY1 = H - 45;
        touchButtonY2 = H - 90;
        // The chat button stands in the right-hand column above the target button, clear of
        // the stick, the slot rows, the potion and special buttons below and the assist
        // buttons that sit beside it on its left.
        chatButtonX = W - 45;
        chatButtonY = H - 135;
    }
    for (int32_t i = 0; i < n; ++i) {
        // With six slots or more the second half is a row of its own, above the first.
        if (n >= 6 && i >= n / 2) {
            // With ten slots of 40 pixels and a height of 320, slot 7 is third in the upper row: x
            // is (7 - 5) * 40 = 80 and y is 280 - 32 = 248. An odd count puts the extra slot in
            // the upper row.
            skillSlotOffsetsX[size_t(i)] = (i - n / 2) * skillSlotSize;
            skillSlotOffsetsY[size_t(i)] = skillBarY - 32;
        } else {
            skillSlotOffsetsX[size_t(i)] = i * skillSlotSize;
            skillSlotOffsetsY[size_t(i)] = skillBarY;
        }
    }
    // Runs last, so while joystickMode is on its skillBarX, taken from the stick's zoneRight,
    // replaces the one taken from the stick's x above.
    layoutJoystickButtons();
}

void GameScreen::layoutJoystickButtons() {
    // With the stick switched off, the fire and action buttons keep whatever position they had.
    if (joystickMode == 0) return;
    const int32_t W = GameCanvas::screenWidth, H = GameCanvas::screenHeight;
    fireButtonX = actionButtonX = W - 45;
    const VirtualJoystick::Mode mode = joystick ? joystick->mode : VirtualJoystick::Mode::Small;
    if (mode == VirtualJoystick::Mode::Large) {
        skillSlotSize = 35;
        // The stick is not null here, because a missing one was read as Small just above. Keep
        // that fallback if the modes change.
        skillBarX = joystick->zoneRight + 20;
        potionButtonX = fireButtonX - 45;
    } else if (mode == VirtualJoystick::Mode::Medium) {
        potionButtonX = fireButtonX - 45;
    }
    fireButtonY = H - 45;
    actionButtonY = H - 90;
}

// --- lists -------------------------------------------------------------------------------

void GameScreen::clearMapLists() {
    // A monster and the character it fights hold each other (its target and last hitter, the
    // character's focus); untie them so the old map's objects go with their lists.
    for (int32_t i = 0; i < monsters.size(); ++i) {
        // Has to happen before the lists are emptied: afterwards nothing here leads to these
        // monsters any more, and pairs that hold each other would never be freed. List entries may
        // be null.
        if (const MonsterPtr m = monsters.elementAt(i)) {
            m->targetCharacter.reset();
            m->targetMonster.reset();
            m->lastHitter.reset();
        }
    }
    dropCharacters();
    TransportCapsule::capsules.clear();
    NpcDialog::clearMapEffects();
    mapItems.removeAllElements();
    monsters.removeAllElements();
    npcs.removeAllElements();
    // The own character stays on when the map changes, so its waiting moves are dropped by hand;
    // they were meant for the map being left.
    Character::myCharacter()->moveQueue.removeAllElements();
}

// Releases links first and empties the list second, since an object no longer in the list could
// not be reached to untie it. Shared by the full reset and the map change.
void GameScreen::dropCharacters() {
    for (int32_t i = 0; i < characters.size(); ++i) {
        if (const CharacterPtr c = characters.elementAt(i)) c->releaseLinks();
    }
    characters.removeAllElements();
}

std::shared_ptr<Monster> GameScreen::monsterAt(int8_t index) { return monsters.elementAt(index); }

void GameScreen::addWorldNotice(const std::string& text) {
    // Gets the text as it arrived, markers included. BossNotice and the worldNotices queue below
    // get it with the leading markers removed.
    BossTracker::onNoticeText(text);
    std::string notice = text;
    const std::string marker = URGENT_NOTICE_MARKER;
    // rfind with position 0 tests only the start of the text. The urgent marker is looked for
    // before the fireworks one, so a notice with both sets both flags only in that order; the
    // other way round, the urgent marker stays in the text.
    if (notice.rfind(marker, 0) == 0) {
        notice.erase(0, marker.size());
        urgentNotice = true;
    }
    if (notice.rfind(FIREWORKS_NOTICE_MARKER, 0) == 0) {
        notice.erase(0, std::string(FIREWORKS_NOTICE_MARKER).size());
        fireworksMode = true;
    }
    // Only a notice that finds no width measured starts the scroll at the right edge. One that
    // arrives while another is running is just queued, so it cannot make the running text jump
    // back.
    if (!noticeWidthKnown) {
        // Measured as the notice bar draws it: without its marker, in the bar's font, so it
        // leaves the bar exactly when its end has passed the edge.
        const GameFontPtr font = noticeFont();
        noticeWidth = font ? font->stringWidth(notice) : 0;
        noticeWidthKnown = true;
        noticeScrollX = GameCanvas::screenWidth;
    }
    BossNotice::offer(notice);
    worldNotices.addElement(notice);
}

// --- the own character's skills and the arena's fighters ---------------------------------

void GameScreen::sortLearnedSkills() {
    // Sorts in place, by rising template id, by swapping each smaller later element forward: 5, 3,
    // 8, 1 becomes 1, 5, 8, 3 after the first round and 1, 3, 5, 8 at the end. Each entry needs
    // both a skill and a template, as the id is read through both.
    ObjectVector<std::shared_ptr<Skill>>& list = Character::myCharacter()->learnedSkills;
    auto idOf = [](const std::shared_ptr<Skill>& skill) { return int32_t(deref(deref(skill).skillTemplate).id); };
    for (int32_t i = 0; i < list.size(); ++i) {
        for (int32_t j = i + 1; j < list.size(); ++j) {
            if (idOf(list.elementAt(j)) >= idOf(list.elementAt(i))) continue;
            // Kept in a local pointer because the next line overwrites element j; without it the
            // smaller skill would be lost.
            const std::shared_ptr<Skill> smaller = list.elementAt(j);
            list.setElementAt(list.elementAt(i), j);
            list.setElementAt(smaller, i);
        }
    }
}

void GameScreen::loadSkillBarLayout() {
    // The key ends in the character's id, so each character has its own layout. learnedSkills must
    // be filled before this runs: an id that is not found there leaves its slot null.
    const std::optional<ByteArray> stored =
        LocalStore::readBytes(SKILL_BAR_KEY + std::to_string(Character::myCharacter()->charId));
    // With nothing stored the bar stays as it is. A layout shorter than the bar likewise replaces
    // only the first slots and leaves the rest.
    if (!stored) return;
    // A layout stored longer than the bar counts with its first ten ids.
    for (size_t k = 0; k < stored->size() && k < skillBar1.size(); ++k) skillBar1[k] = learnedSkillFor((*stored)[k]);
}

// Finds the class's template with this id first, then the learned skill that uses it. An id from
// outside the own class gives null even if such a skill was learned.
std::shared_ptr<Skill> GameScreen::learnedSkillFor(int32_t templateId) {
    const std::shared_ptr<Character> own = Character::myCharacter();
    for (const SkillTemplatePtr& skillTemplate : deref(own->classTemplate).skillTemplates) {
        if (!skillTemplate || skillTemplate->id != templateId) continue;
        for (int32_t i = 0; i < own->learnedSkills.size(); ++i) {
            const std::shared_ptr<Skill> skill = own->learnedSkills.elementAt(i);
            // Compares pointers, not ids, so a learned skill must hold the very template object
            // from the class's list. An equal copy would not match.
            if (skill && skill->skillTemplate == skillTemplate) return skill;
        }
        // The first template with the id settles the search; later ones are not tried.
        return nullptr;
    }
    return nullptr;
}

std::shared_ptr<Character> GameScreen::firstFighter() {
    for (int32_t i = 0; i < characters.size(); ++i) {
        const std::shared_ptr<Character> c = characters.elementAt(i);
        if (c && c->isFighter()) return c;
    }
    return nullptr;
}

// Returns the next fighter after firstFighter in list order: for a list of bystander, fighter A,
// bystander, fighter B it gives B. With fewer than two fighters it gives null, since passedFirst
// is then never set or nobody follows.
std::shared_ptr<Character> GameScreen::secondFighter() {
    const std::shared_ptr<Character> first = firstFighter();
    bool passedFirst = false;
    for (int32_t i = 0; i < characters.size(); ++i) {
        const std::shared_ptr<Character> c = characters.elementAt(i);
        if (c && c == first) passedFirst = true;
        else if (passedFirst && c && c->isFighter()) return c;
    }
    return nullptr;
}

void GameScreen::layoutChatBox() {
    const std::shared_ptr<ChatInputBox> box = ChatInputBox::getInstance();
    // Keeps the field 35 pixels above the bottom edge: height 320 and a field 20 high give y 265.
    // It comes before the box's layout call so that the box sees the new position.
    box->textField->y = GameCanvas::screenHeight - box->textField->height - 35;
    // Before the screen exists the box waits for its listener; opening it sets it then.
    if (instance) box->listener = instance;
    box->layout();
}

void GameScreen::showNpcMenu(const std::vector<std::string>& captions, const ObjectPtr& npc) {
    ObjectVector<CommandPtr> commands;
    for (const std::string& caption : captions) {
        // Each caption gets the same action and the same npc as its payload, so the commands
        // differ in their text and their place in the list.
        commands.addElement(std::make_shared<Command>(caption, NPC_MENU_ACTION, npc));
    }
    // Without a menu object the commands are simply dropped and nothing opens.
    if (GameCanvas::menu) GameCanvas::menu->startAt(commands, Menu::MODE_NPC);
}

// --- popups ------------------------------------------------------------------------------

bool GameScreen::tapMapPopup(int32_t x, int32_t y) {
    // Goes through the popups in list order, and the first one that is hit and has a command takes
    // the tap. Edges count as inside. A popup without a command does not block the tap, so one
    // overlapping it later in the list can still take it.
    for (int32_t i = 0; i < MapPopup::popups.size(); ++i) {
        const std::shared_ptr<MapPopup> popup = MapPopup::popups.elementAt(i);
        if (!popup) continue;
        if (x < popup->boxX || x > popup->boxX + popup->boxWidth || y < popup->boxY ||
            y > popup->boxY + popup->boxHeight) {
            continue;
        }
        // On the maps that are left at the bottom, a bubble at the very top takes no tap
        // while the own character fights.
        if (TileMap::isBottomExitMap() && popup->boxY <= 24 && Character::myCharacter()->fightMode != 0) return false;
        if (popup->command) {
            // The command is not run here; the tap only sets the popup's countdown. Returning true
            // tells the caller that the tap has been used.
            popup->countdown = 10;
            return true;
        }
    }
    return false;
}

}  // namespace rpg
