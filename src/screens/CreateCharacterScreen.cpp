/*
 * Runs the form on which a new character gets its name, class and look, with a preview of the
 * figure standing on a small map. getInstance() builds the screen once: the constructor fills
 * CreateCharacterTables from packaged data, and the commands are made afterwards. Input in
 * updateKey() changes the static classIndex, lookIndex and focusRow, which painting and the create
 * request read back. A change of class has to be followed by applyClassPreview(), because the
 * preview is drawn from TileMap's and GameScreen's static state and not from the tables directly.
 * perform() ends the form, either with the request or with the way back to the start menu.
 */
#include "screens/CreateCharacterScreen.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "ui/Command.h"
#include "ui/FieldFocus.h"
#include "app/CreateCharacterTables.h"
#include "store/DataReader.h"
#include "core/Fault.h"
#include "store/FormatUtil.h"
#include "app/GameCanvas.h"
#include "core/IntOps.h"
#include "app/Main.h"
#include "core/StaticReset.h"
#include "ui/TextField.h"
#include "ui/UiPainter.h"
#include "assist/AssistFeatures.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "fx/SmallImageStore.h"
#include "gfx/CanvasGraphics.h"
#include "gfx/GameFont.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/BodyPart.h"
#include "model/Character.h"
#include "model/BodyPartImage.h"
#include "model/CharacterStateTable.h"
#include "model/MapBackgroundObject.h"
#include "screens/GameScreen.h"
#include "app/GameSession.h"
#include "net/Log.h"
#include "requests/RequestService.h"
#include "app/ResourceLoader.h"
#include "screens/LoginScreen.h"
#include "screens/StartMenuScreen.h"
#include "text/UiText.h"

namespace rpg {

std::shared_ptr<CreateCharacterScreen> CreateCharacterScreen::instance;
bool CreateCharacterScreen::justCreated = false;
std::shared_ptr<TextField> CreateCharacterScreen::nameField;
int32_t CreateCharacterScreen::classIndex = 1;
int32_t CreateCharacterScreen::lookIndex = 0;
int32_t CreateCharacterScreen::focusRow = 0;

namespace {
StaticReset createCharacterReset(StartupRank::Screens, &CreateCharacterScreen::resetStatics);

// Used from a screen width of 200 px up; narrower screens get a field of 60 px.
constexpr int32_t NAME_FIELD_WIDTH = 160;
// Distance between the centres of the three buttons in a row, and also the width of a tap column
// in updateKey(). The tap strips there are 234 px wide, which is 3 x 78, so a new step needs new
// strips.
constexpr int32_t ROW_STEP = 78;
// Turns the tile coordinates of the packaged objects into pixels: tile 7 stands at x = 168.
constexpr int32_t PREVIEW_TILE_SIZE = 24;
constexpr const char* PREVIEW_LOAD_FAILED = "creation preview not loaded: ";
constexpr const char* PREVIEW_OBJECTS_FAILED = "creation preview objects stop at map ";
constexpr const char* NO_OBJECT_TEMPLATE = "creation preview: no object template ";

// Read at each call, so painting and taps follow a changed screen size. What the constructor
// derives from it is worked out once.
int32_t W() { return GameCanvas::screenWidth; }
int32_t H() { return GameCanvas::screenHeight; }

void showOk(const std::string& text) {
    if (auto canvas = GameCanvas::getInstance()) canvas->showOkDialog(text);
}

// Shared by the plain way back and the guest's yes. In the second case the warning is still open,
// so the dialog is closed before the start menu takes over.
void backToStartMenu() {
    if (auto session = GameSession::getInstance()) session->close();
    GameCanvas::closeDialog();
    StartMenuScreen::canvasStartMenu()->switchToMe();
}
}  // namespace

// Repeats the initial values given at the definitions above; a changed default has to be changed
// in both places.
void CreateCharacterScreen::resetStatics() {
    instance.reset();
    justCreated = false;
    nameField.reset();
    classIndex = 1;
    lookIndex = 0;
    focusRow = 0;
}

CreateCharacterScreen::CreateCharacterScreen() {
    const std::vector<int32_t> maps(CreateCharacterTables::previewMapIds.begin(),
                                    CreateCharacterTables::previewMapIds.end());
    // With low graphics the tables keep what they had. applyClassPreview() then works from those
    // entries, and paintObjects() draws nothing.
    if (!GameCanvas::lowGraphics) {
        // A preview that fails to load must not keep the player from creating a character, so the
        // failure ends here. When loadPreviewMaps() throws, the objects are not loaded either.
        try {
            loadPreviewMaps(maps);
            loadPreviewObjects(maps);
        } catch (const std::exception& failure) {
            Log::info(std::string(PREVIEW_LOAD_FAILED) + failure.what());
        }
    }
    if (W() <= 200) {
        // A 176 x 220 screen is not the smallest kind: its frame is 128 x 100 at x = 24. A 128 px
        // wide one gets 126 x 160 at x = 0.
        const bool smallest = W() == 128 || H() <= 208;
        GameScreen::creationFrameWidth = smallest ? 126 : 128;
        GameScreen::creationFrameHeight = smallest ? 160 : 100;
        GameScreen::creationFrameX = (W() - 128) / 2;
        GameScreen::creationFrameY = 10;
        // previewY and heightOffset belong together: 365 + 30 gives 395, the same FOOT_Y as the
        // defaults 350 + 45. Changing one without the other parts the camera point from the
        // figure's feet.
        previewY = 365;
        heightOffset = 30;
    }
    nameField = TextField::create();
    const bool narrow = W() < 200;
    nameField->width = narrow ? 60 : NAME_FIELD_WIDTH;
    // The font's height plus 10 px of room; without a font the field is 12 + 10 = 22 px high.
    nameField->height = (GameFont::font06 ? GameFont::font06->getHeight() : 12) + 10;
    if (narrow) {
        nameField->x = GameScreen::creationFrameX + 45;
        nameField->y = GameScreen::creationFrameY + 12;
    } else {
        // Centred: on a 320 px screen the field runs from x = 80 to 240. On mobile, paint()
        // replaces the y set below on each wide-layout pass.
        nameField->x = W() / 2 - nameField->width / 2;
        nameField->y = 35;
    }
    nameField->hint = UiText::namePrompt;
    // Starting values for a screen that is built but not yet entered; switchToMe() draws new ones.
    classIndex = 1;
    lookIndex = 0;
}

// Stores by position in mapIds and not by map id, so the order of the ids has to match the class
// order that applyClassPreview() indexes with. An entry is written after its whole grid was read,
// so a grid that throws leaves its own entry as it was.
void CreateCharacterScreen::loadPreviewMaps(const std::vector<int32_t>& mapIds) {
    for (size_t i = 0; i < mapIds.size(); ++i) {
        const int32_t mapId = mapIds[i];
        const std::unique_ptr<DataReader> reader = ResourceLoader::open(DataAssets::gridName(mapId));
        if (!reader) throw std::runtime_error("no packaged preview map " + std::to_string(mapId));
        // Both sizes are single unsigned bytes, so width x height is at most 255 x 255 = 65025 and
        // cannot overflow.
        const int32_t width = reader->readUnsignedByte();
        const int32_t height = reader->readUnsignedByte();
        // As long as the bytes that follow; the first width x height are the grid.
        std::vector<int32_t> tiles(size_t(reader->available()), 0);
        for (int32_t cell = 0; cell < width * height; ++cell) at(tiles, cell) = reader->readUnsignedByte();
        const int64_t entry = int64_t(i);
        // Has to come before the move in the next statement, because it takes its length from
        // tiles.
        at(CreateCharacterTables::tileTypes, entry).assign(tiles.size(), 0);
        at(CreateCharacterTables::tiles, entry) = std::move(tiles);
        at(CreateCharacterTables::mapWidths, entry) = width;
        at(CreateCharacterTables::mapHeights, entry) = height;
        Log::info("preview map " + std::to_string(mapId) + ": " + std::to_string(width) + " x " +
                  std::to_string(height));
    }
}

void CreateCharacterScreen::loadPreviewObjects(const std::vector<int32_t>& mapIds) {
    if (GameCanvas::lowGraphics || AssistFeatures::lightEntities || mapIds.empty()) return;
    // Declared outside the try block so that the handler can still name the map at which reading
    // stopped.
    size_t i = 0;
    try {
        for (; i < mapIds.size(); ++i) {
            const int32_t mapId = mapIds[i];
            const std::unique_ptr<DataReader> reader = ResourceLoader::open(DataAssets::objectsName(mapId));
            if (!reader) throw std::runtime_error("no packaged preview objects " + std::to_string(mapId));
            auto& list = at(CreateCharacterTables::backgroundObjects, int64_t(i));
            // A count of zero or less reads no objects and goes on to the next map.
            const int32_t count = reader->readShort();
            for (int32_t n = 0; n < count; ++n) {
                // The whole record is read before the template is looked up. The continue for an
                // unknown template therefore leaves the reader at the start of the next record.
                const int32_t templateId = reader->readShort();
                const int32_t tileX = reader->readShort();
                const int32_t tileY = reader->readShort();
                const std::shared_ptr<MapBackgroundObject> model = TileMap::findBackgroundObjectTemplate(templateId);
                if (!model) {
                    Log::info(std::string(NO_OBJECT_TEMPLATE) + std::to_string(templateId));
                    continue;
                }
                auto object = std::make_shared<MapBackgroundObject>();
                // Picture, offsets and layer come from the shared template; the position belongs
                // to this one object, which is why a new object is made for each record.
                object->objectId = templateId;
                object->imageId = model->imageId;
                object->offsetX = model->offsetX;
                object->offsetY = model->offsetY;
                object->layer = model->layer;
                object->x = tileX * PREVIEW_TILE_SIZE;
                object->y = tileY * PREVIEW_TILE_SIZE;
                list.addElement(object);
                // Pictures are cached by image id, so several objects with the same picture load
                // it once.
                const std::string key = MapBackgroundObject::plainKey(object->imageId);
                if (!MapBackgroundObject::backgroundImageCache.count(key)) {
                    ImagePtr image = Image::loadImage(DataAssets::objectImageName(object->imageId));
                    if (!image) {
                        // Drawn blank until the server sends the picture.
                        image = Image::createImage(1, 1);
                        // The blank picture goes into the cache below like a real one, so further
                        // objects with this image id find the key and send no second request.
                        RequestService::getInstance().requestBackgroundImage(object->imageId);
                    }
                    MapBackgroundObject::backgroundImageCache[key] = image;
                    MapBackgroundObject::loadedImageKeys.push_back(key);
                }
                // Checked apart from the cache: a picture that was cached earlier may still be
                // absent from the map's key list.
                if (!MapBackgroundObject::isMapImageKey(key)) MapBackgroundObject::mapImageKeys.push_back(key);
                object->prepareTint();
            }
        }
    } catch (const std::exception& failure) {
        Log::info(std::string(PREVIEW_OBJECTS_FAILED) + std::to_string(at(mapIds, int64_t(i))) + ": " +
                  failure.what());
    }
}

// Puts the entry for classIndex into TileMap's static fields, replacing the map that was there.
// Call it after classIndex is set; the figure itself needs no call, since paintFigure() looks up
// its parts on each paint.
void CreateCharacterScreen::applyClassPreview() {
    const int64_t c = classIndex;
    const int32_t kind = at(CreateCharacterTables::previewBackgroundKinds, c);
    // A class whose preview grid did not load shows an empty map over its background.
    TileMap::tiles = at(CreateCharacterTables::tiles, c);
    TileMap::tileTypes = at(CreateCharacterTables::tileTypes, c);
    TileMap::mapWidth = at(CreateCharacterTables::mapWidths, c);
    TileMap::mapHeight = at(CreateCharacterTables::mapHeights, c);
    // Tile sets are numbered one above the background kinds: kind 0 uses tile set 1, while
    // loadMapBackground() below takes the 0 itself.
    TileMap::tileSetId = kind + 1;
    TileMap::pixelWidth = 0;
    TileMap::pixelHeight = 0;
    TileMap::refreshTileImages();
    MapBackground::loadMapBackground(kind);
    GameScreen::layoutScreen(false, previewX, previewY);
}

std::shared_ptr<CreateCharacterScreen> CreateCharacterScreen::getInstance() {
    if (!instance) {
        // The commands need shared_from_this(), which works once a shared_ptr owns the object.
        // Inside the constructor it would throw, so makeCommands() is a separate step here.
        instance = std::make_shared<CreateCharacterScreen>();
        instance->makeCommands();
    }
    return instance;
}

void CreateCharacterScreen::makeCommands() {
    auto self = std::dynamic_pointer_cast<ActionListener>(shared_from_this());
    centreCommand = std::make_shared<Command>(UiText::createCaption, self, ACTION_CREATE, nullptr);
    leftCommand = std::make_shared<Command>(UiText::leaveCreationCaption, self, ACTION_BACK, nullptr);
}

// Looks up the class first and the look second: class 2 with look 1 is headLooks[2][1]. The figure
// and the create request both use it, so the head that is sent is the head on view.
int32_t CreateCharacterScreen::chosenHead() {
    return at(at(CreateCharacterTables::headLooks, classIndex), lookIndex);
}

void CreateCharacterScreen::switchToMe() {
    LoginScreen::loginPending = false;
    GameCanvas::closeDialog();
    Screen::switchToMe();
    // A random class and look greet the player on each entry. They are set before
    // applyClassPreview(), which reads classIndex.
    classIndex = FormatUtil::randomInt(3);
    lookIndex = FormatUtil::randomInt(3);
    applyClassPreview();
    GameCanvas::hideWaitScreen();
    if (nameField) nameField->setFocus(true);
    StartMenuScreen::retryTicks = 0;
}

void CreateCharacterScreen::update() {
    // Counts 0 to 30 and starts again. Of each 15 ticks the first five show frame 0 and the other
    // ten frame 1, so counts 5 to 14 and 20 to 29 give frame 1, and 30 gives frame 0 again.
    animationCounter = animationCounter >= 30 ? 0 : animationCounter + 1;
    animationFrame = animationCounter % 15 > 4 ? 1 : 0;
    if (nameField) {
        nameField->update();
        // Repeated each tick, so the field gives up a focus it gained in some other way while the
        // class or look row is selected.
        if (focusRow != 0) nameField->setFocusQuiet(false);
    }
}

void CreateCharacterScreen::updateKey() {
    const bool mobile = Main::isMobile();
    auto& pressed = GameCanvas::keysPressed;
    // The four states are taken before anything acts on them; the key array is cleared at the end
    // of the method.
    const bool up = pressed[size_t(Screen::upKey())];
    const bool down = pressed[size_t(Screen::downKey())];
    const bool left = pressed[size_t(mobile ? 4 : 23)];
    const bool right = pressed[size_t(mobile ? 6 : 24)];
    const int32_t rows = int32_t(UiText::createRowLabels.size());
    if (rows > 0) {
        // Wraps at both ends: with three rows, up from row 0 goes to 2 and down from row 2 to 0.
        // Both keys together cancel out.
        if (up) focusRow = focusRow <= 0 ? rows - 1 : focusRow - 1;
        if (down) focusRow = focusRow >= rows - 1 ? 0 : focusRow + 1;
    }
    // Wraps like the rows above. An empty list returns the value unchanged, because the left step
    // would otherwise produce -1.
    const auto step = [&](int32_t value, int32_t count) {
        if (count <= 0) return value;
        if (left) value = value <= 0 ? count - 1 : value - 1;
        if (right) value = value >= count - 1 ? 0 : value + 1;
        return value;
    };
    if ((left || right) && focusRow == 1) {
        classIndex = step(classIndex, int32_t(UiText::classNames.size()));
        applyClassPreview();
    } else if ((left || right) && focusRow == 2) {
        // The first class's list gives the number of looks for whichever class is chosen, so the
        // lists have to be equally long.
        const int32_t looks = UiText::lookNamesByClass.empty() ? 0 : int32_t(UiText::lookNamesByClass[0].size());
        lookIndex = step(lookIndex, looks);
    }
    if (GameCanvas::pointerReleased) {
        const int32_t l = W() / 2 - 117;
        const bool landscape = H() < W();
        // On a 320 px screen l is 43, so a tap at x = 200 gives 157 / 78 = column 2. paintRow()
        // centres its buttons at 82, 160 and 238, the middles of these columns.
        const int32_t column = idiv(GameCanvas::pointerX - l, ROW_STEP);
        if (GameCanvas::isPointerIn(l, 15, 234, 80)) {
            focusRow = 0;
            if (nameField) nameField->setFocus(true);
        }
        // The three areas overlap and are tested one after the other, so the last hit decides the
        // row: a portrait tap at y = 85 lies in the name and class areas and ends with focusRow 1.
        if (landscape ? GameCanvas::isPointerIn(l, 70, 234, 45) : GameCanvas::isPointerIn(l, 80, 234, 65)) {
            focusRow = 1;
            // Column numbers outside the list are pulled to its nearest end.
            const int32_t chosen = std::max(0, std::min(column, int32_t(UiText::classNames.size()) - 1));
            // Tapping the class already chosen skips reloading tiles and background.
            if (chosen != classIndex) {
                classIndex = chosen;
                applyClassPreview();
            }
        }
        if (landscape ? GameCanvas::isPointerIn(l, 115, 234, 65) : GameCanvas::isPointerIn(l, 145, 234, 65)) {
            focusRow = 2;
            const int32_t looks = UiText::lookNamesByClass.empty() ? 0 : int32_t(UiText::lookNamesByClass[0].size());
            // With no look names the index stays 0, never -1.
            lookIndex = std::max(0, std::min(column, looks - 1));
        }
    }
    // Escape leaves the creation, as the left command does.
    const ScreenPtr keep = shared_from_this();
    // The command can lead through perform() to another screen. `keep` holds this object alive for
    // the member calls that follow.
    FieldFocus::escapeTo(leftCommand);
    Screen::updateKey();
    // Keys and the release are used up here, so the next tick does not handle the same input
    // again.
    GameCanvas::clearKeysPressed();
    GameCanvas::pointerReleased = false;
}

void CreateCharacterScreen::keyPress(int32_t code) {
    if (nameField) nameField->keyPress(code);
}

void CreateCharacterScreen::perform(int32_t actionId, const ObjectPtr&) {
    switch (actionId) {
        case ACTION_CREATE: {
            const std::string name = nameField ? nameField->getText() : std::string();
            // The limits are checked on the field's own count and not on name.size(). Lengths 5 to
            // 15 pass; 4 is too short and 16 too long. Without a field the length is 0 and the
            // player is asked for a name.
            const int32_t length = nameField ? nameField->length() : 0;
            if (length == 0) return showOk(UiText::nameRequiredText);
            if (length < MIN_NAME_LENGTH) return showOk(UiText::nameTooShortText);
            if (length > MAX_NAME_LENGTH) return showOk(UiText::nameTooLongText);
            GameCanvas::showWaitScreen();
            RequestService::getInstance().createCharacter(name, classIndex, chosenHead());
            return;
        }
        case ACTION_BACK:
            if (LoginScreen::canvasLoginScreen()->isGuest) {
                // A guest who leaves here loses the way back to this account unless it registered.
                auto self = std::dynamic_pointer_cast<ActionListener>(shared_from_this());
                // The answer comes back through perform() as ACTION_GUEST_YES or ACTION_GUEST_NO.
                // The return below is taken without a canvas too, so a guest does not leave
                // unasked.
                if (auto canvas = GameCanvas::getInstance()) {
                    canvas->showTwoCommandDialog(
                        UiText::guestLogoutWarning,
                        std::make_shared<Command>(UiText::yesCaption, self, ACTION_GUEST_YES, nullptr),
                        std::make_shared<Command>(UiText::noCaption, self, ACTION_GUEST_NO, nullptr));
                }
                return;
            }
            backToStartMenu();
            return;
        case ACTION_GUEST_YES:
            backToStartMenu();
            return;
        case ACTION_GUEST_NO:
            // The form stays as it was, with name, class and look kept.
            GameCanvas::closeDialog();
            return;
        default:
            return;
    }
}

// Builds the figure from three parts around the foot point x, y. The frame picks each part's image
// and its place; the part's image adds its own offset.
void CreateCharacterScreen::paintFigure(CanvasGraphics& g, int32_t x, int32_t y, int32_t frameIndex) {
    const CharacterStateTable::Frame& frame = CharacterStateTable::frame(frameIndex);
    const auto part = [&](int32_t partId, const CharacterStateTable::PartPlace& place) {
        const BodyPart& bodyPart = deref(at(GameScreen::bodyParts, partId));
        const BodyPartImage& image = deref(at(bodyPart.images, place.image));
        // place.dy counts upwards and image.dy downwards: with y = 395, image.dy = 2 and place.dy
        // = 40 the picture's top is at 357.
        SmallImageStore::drawSmallImage(g, image.smallImageId, x + place.dx + image.dx, y + image.dy - place.dy,
                                        CanvasGraphics::TRANS_NONE, CanvasGraphics::TOP | CanvasGraphics::LEFT);
    };
    // The order is the overlap: the body comes last and covers the edges of head and legs.
    part(chosenHead(), frame.head);
    part(at(CreateCharacterTables::legParts, classIndex), frame.legs);
    part(at(CreateCharacterTables::bodyParts, classIndex), frame.body);
}

void CreateCharacterScreen::paintRow(CanvasGraphics& g, int32_t y, int32_t chosen, bool focused,
                                     const std::vector<std::string>& names) {
    // Moves the arrow down by one pixel on three of every seven ticks.
    const int32_t bob = imod(GameCanvas::tickCount, 7) > 3 ? 1 : 0;
    for (int32_t i = 0; i < 3; ++i) {
        const int32_t x = W() / 2 - ROW_STEP + ROW_STEP * i;
        if (i == chosen && focused && GameScreen::imgArrow)
            g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, CanvasGraphics::TRANS_MIRROR_ROT270, x, y - 20 + bob,
                         CanvasGraphics::LEFT | CanvasGraphics::VCENTER);
        const ImagePtr& button = i == chosen ? GameScreen::imgButtonSelected : GameScreen::imgButton;
        g.drawImage(button, x, y, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        // With fewer than three names the remaining buttons are drawn without a caption.
        if (GameFont::font06 && i < int32_t(names.size()))
            GameFont::font06->drawString(g, names[size_t(i)], x, y - 5, GameFont::ALIGN_CENTER);
    }
}

// paint() asks for layer 1 before the tiles and layer 3 after the figure, so the first lies behind
// everything and the second in front. Objects of other layers are not drawn here.
void CreateCharacterScreen::paintObjects(CanvasGraphics& g, int32_t layer) {
    if (GameCanvas::lowGraphics) return;
    const auto& list = at(CreateCharacterTables::backgroundObjects, classIndex);
    for (int32_t i = 0; i < list.size(); ++i) {
        const auto object = std::dynamic_pointer_cast<MapBackgroundObject>(list.elementAt(i));
        if (object && object->imageId != -1 && object->layer == layer) object->paintBackgroundObject(g);
    }
}

void CreateCharacterScreen::paintNarrow(CanvasGraphics& g) {
    const int32_t px = GameScreen::creationFrameX, py = GameScreen::creationFrameY;
    const int32_t pw = GameScreen::creationFrameWidth, ph = GameScreen::creationFrameHeight;
    UiPainter::paintPopupBox(px, py, pw, ph, g);
    const bool smallest = W() == 128;
    // Drawn with frame 0, so the figure stands still in this layout. With frame y 10 and
    // heightOffset 30 its feet are at 130 on the smallest screens and at 160 on the others.
    paintFigure(g, W() / 2, (smallest ? 90 : 120) + py + heightOffset, 0);
    const int32_t rowStep = smallest ? 20 : 30;
    const GameFontPtr font = GameFont::font06;
    for (int32_t r = 0; r < int32_t(UiText::createRowLabels.size()); ++r) {
        if (font) font->drawString(g, UiText::createRowLabels[size_t(r)], px + 20, py + 30 + rowStep * r,
                                   GameFont::ALIGN_LEFT);
    }
    if (GameScreen::imgArrow) {
        const int32_t tick = imod(GameCanvas::tickCount, 7);
        // Points at the focused row. The left arrow shifts on ticks 4 to 6 and the right one on 0
        // to 3, so they move in turn.
        const int32_t y = py + 35 + rowStep * focusRow;
        g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, CanvasGraphics::TRANS_MIRROR, px + 10 + (tick > 3 ? 1 : 0), y,
                     CanvasGraphics::LEFT | CanvasGraphics::VCENTER);
        g.drawRegion(GameScreen::imgArrow, 0, 0, 13, 16, CanvasGraphics::TRANS_NONE, px + pw - 11 + (tick < 4 ? 1 : 0),
                     y, CanvasGraphics::LEFT | CanvasGraphics::VCENTER);
    }
    if (!font) return;
    if (classIndex >= 0 && classIndex < int32_t(UiText::classNames.size()))
        font->drawString(g, UiText::classNames[size_t(classIndex)], px + 70, py + rowStep + 30, GameFont::ALIGN_LEFT);
    // The look name sits on the third label's line: 30 + 2 x 30 = 90 below the frame's top, or 30
    // + 2 x 20 = 70 on the smallest screens.
    if (classIndex >= 0 && classIndex < int32_t(UiText::lookNamesByClass.size())) {
        const auto& looks = UiText::lookNamesByClass[size_t(classIndex)];
        if (lookIndex >= 0 && lookIndex < int32_t(looks.size()))
            font->drawString(g, looks[size_t(lookIndex)], px + 55, py + 90 - (smallest ? 20 : 0), GameFont::ALIGN_LEFT);
    }
}

void CreateCharacterScreen::paint(CanvasGraphics& g) {
    // The wait overlay stands for the whole screen while a request is out.
    if (Character::waitingForMap) return;
    MapBackground::paintMapBackground(g);
    const int32_t cameraX = GameScreen::cameraX, cameraY = GameScreen::cameraY;
    g.translate(-cameraX, -cameraY);
    // A missing part or image ends the preview but not the paint: the exception stops here, so the
    // translation is undone below and the form is still drawn in screen coordinates.
    try {
        paintObjects(g, 1);
        TileMap::paintTiles(g);
        if (TileMap::shadowImage)
            g.drawImage(TileMap::shadowImage, FOOT_X, FOOT_Y, CanvasGraphics::HCENTER | CanvasGraphics::VCENTER);
        paintFigure(g, FOOT_X, FOOT_Y, animationFrame);
        paintObjects(g, 3);
    } catch (const std::exception& failure) {
        Log::info(std::string("creation preview paint: ") + failure.what());
    }
    g.translate(cameraX, cameraY);
    if (W() >= 200) {
        // The look row lies one gap lower, at 145 in landscape and 170 in portrait; the tap areas
        // in updateKey() are laid around these positions.
        int32_t classY = H() < W() ? 100 : 110;
        int32_t gap = H() < W() ? 45 : 60;
        if (Main::isMobile()) {
            // With the keyboard open in landscape the rows move to a place derived from the
            // figure's body image and stand closer together.
            if (CanvasGraphics::keyboardOffsetY != 0 && H() < W()) {
                classY = GameScreen::creationFrameY + heightOffset + bodyImageDy() + 105;
                gap = 35;
            }
            // Keeps the field above the class row wherever that went: classY 110, gap 60 and a
            // field height of 22 give y = 33.
            if (nameField) nameField->y = classY - gap - nameField->height + 5;
        }
        paintRow(g, classY, classIndex, focusRow == 1, UiText::classNames);
        if (classIndex >= 0 && classIndex < int32_t(UiText::lookNamesByClass.size()))
            paintRow(g, classY + gap, lookIndex, focusRow == 2, UiText::lookNamesByClass[size_t(classIndex)]);
    } else {
        paintNarrow(g);
    }
    if (nameField) nameField->paint(g);
    // Whatever clip the field left behind is replaced before the server line is drawn.
    g.setClip(0, 0, W(), H());
    if (GameFont::font03)
        GameFont::font03->drawStringShadow(g, UiText::serverLabel + SERVER_SEPARATOR + LoginScreen::serverName, 5, 5,
                                           GameFont::ALIGN_LEFT, GameFont::font06);
    Screen::paint(g);
}

int32_t CreateCharacterScreen::bodyImageDy() {
    // A body part that cannot be looked up counts as 0, so the layout in paint() goes on without
    // it.
    try {
        const CharacterStateTable::Frame& frame = CharacterStateTable::frame(0);
        const BodyPart& bodyPart = deref(at(GameScreen::bodyParts, at(CreateCharacterTables::bodyParts, classIndex)));
        return deref(at(bodyPart.images, frame.body.image)).dy;
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace rpg
