/*
 * Checks how the character creation screen loads its preview maps and their objects, reacts to
 * keys and taps, and lays itself out by screen size. Tests write grids, object lists and images as
 * assets and set graphics flags or screen size first, since CreateCharacterScreen::getInstance()
 * loads and lays out when it builds the screen. Results are read from the static tables in
 * CreateCharacterTables, and from TileMap once applyClassPreview has copied a class's map there.
 * To build the screen again within one test, the statics have to be reset first.
 */
#include <gtest/gtest.h>

#include <vector>

#include "gfx/GfxTestSupport.h"
#include "app/CreateCharacterTables.h"
#include "app/GameCanvas.h"
#include "ui/TextField.h"
#include "assist/AssistFeatures.h"
#include "data/DataAssets.h"
#include "data/TileMap.h"
#include "gfx/GfxAssets.h"
#include "gfx/Image.h"
#include "screens/MapBackground.h"
#include "model/MapBackgroundObject.h"
#include "net/Log.h"
#include "net/Message.h"
#include "requests/RequestService.h"
#include "screens/CreateCharacterScreen.h"
#include "screens/GameScreen.h"
#include "text/UiText.h"

namespace rpg {
namespace {

// The creation screen over packaged preview maps of the test's own: class i's map is
// (3 + i) x 2 tiles of tile id 1 + i, and its object list places what the test writes.
class CreatePreviewTest : public test::GfxTest {
protected:
    void SetUp() override {
        test::GfxTest::SetUp();
        // The observer captures this fixture, so TearDown has to remove it before the fixture goes
        // away. A message without data is recorded as an empty body, which keeps both lists the
        // same length.
        RequestService::setObserver([this](const Message& message, bool) {
            sent.push_back(message.command);
            bodies.push_back(message.getData().value_or(ByteArray{}));
        });
        for (size_t i = 0; i < 3; ++i) {
            const uint8_t width = uint8_t(3 + i);
            std::vector<uint8_t> grid = {width, 2};
            // A grid is a width byte, a height byte, then one byte per cell. Class 0 gives 3, 2
            // and six cells of 1; class 2 gives 5, 2 and ten cells of 3. Different widths let a
            // test tell from TileMap::mapWidth alone which class is shown.
            grid.insert(grid.end(), size_t(width) * 2, uint8_t(1 + i));
            writeAsset("res/" + DataAssets::gridName(CreateCharacterTables::previewMapIds[i]), grid);
        }
        UiText::createRowLabels = {"", "Class", "Look"};
        UiText::classNames = {"A", "B", "C"};
        UiText::lookNamesByClass = {{"a1", "a2", "a3"}, {"b1", "b2", "b3"}, {"c1", "c2", "c3"}};
    }
    void TearDown() override {
        RequestService::setObserver(nullptr);
        test::GfxTest::TearDown();
    }

    // Builds an object list: a record count, then object id, column and row for each record, all
    // as 16-bit values with the high byte first. {{5, 2, 3}} becomes 0,1, 0,5, 0,2, 0,3.
    static std::vector<uint8_t> objectList(const std::vector<std::array<int16_t, 3>>& records) {
        std::vector<uint8_t> out;
        const auto put = [&](int16_t v) {
            out.push_back(uint8_t(uint16_t(v) >> 8));
            out.push_back(uint8_t(v & 0xFF));
        };
        put(int16_t(records.size()));
        for (const auto& r : records) {
            for (int16_t v : r) put(v);
        }
        return out;
    }

    // Registers what a list record refers to by object id. No x or y is set here, since the
    // position comes from the record. Call it before the screen is built, because a record whose
    // id has no template is dropped.
    static void addTemplate(int32_t objectId, int16_t imageId, int8_t layer, int32_t offsetX, int32_t offsetY) {
        auto model = std::make_shared<MapBackgroundObject>();
        model->objectId = objectId;
        model->imageId = imageId;
        model->layer = layer;
        model->offsetX = offsetX;
        model->offsetY = offsetY;
        TileMap::backgroundObjectTemplates.addElement(model);
    }

    // The cast yields null if the element is not a MapBackgroundObject, so a test that reads
    // through the result relies on the list holding that type.
    std::shared_ptr<MapBackgroundObject> objectOf(int32_t classIndex, int32_t n) {
        return std::dynamic_pointer_cast<MapBackgroundObject>(
            CreateCharacterTables::backgroundObjects[size_t(classIndex)].elementAt(n));
    }

    // Goes straight to the screen's updateKey without a client tick, so one call is exactly one
    // key step.
    void press(int32_t key) {
        GameCanvas::keysPressed[size_t(key)] = true;
        CreateCharacterScreen::getInstance()->updateKey();
    }

    // Only the release is simulated, with no press before it; the row taps act on that alone.
    void releaseAt(int32_t x, int32_t y) {
        GameCanvas::pointerX = x;
        GameCanvas::pointerY = y;
        GameCanvas::pointerReleased = true;
        CreateCharacterScreen::getInstance()->updateKey();
    }

    // Parallel lists: bodies[i] belongs to the command in sent[i].
    std::vector<int8_t> sent;
    std::vector<ByteArray> bodies;
};

TEST_F(CreatePreviewTest, PreviewMapsFillEachClassAndTheMapFollowsTheClass) {
    auto screen = CreateCharacterScreen::getInstance();
    for (int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(CreateCharacterTables::mapWidths[size_t(i)], 3 + i);
        EXPECT_EQ(CreateCharacterTables::mapHeights[size_t(i)], 2);
        EXPECT_EQ(CreateCharacterTables::tiles[size_t(i)], std::vector<int32_t>(size_t(2 * (3 + i)), 1 + i));
        EXPECT_EQ(CreateCharacterTables::tileTypes[size_t(i)], std::vector<int32_t>(size_t(2 * (3 + i)), 0));
    }
    for (int32_t c : {0, 1, 2}) {
        CreateCharacterScreen::classIndex = c;
        // A stale value, to prove that applying a preview resets the pixel width to 0 rather than
        // leaving the last map's.
        TileMap::pixelWidth = 99;
        screen->applyClassPreview();
        EXPECT_EQ(TileMap::mapWidth, 3 + c);
        EXPECT_EQ(TileMap::tiles, CreateCharacterTables::tiles[size_t(c)]);
        EXPECT_EQ(TileMap::tileSetId, CreateCharacterTables::previewBackgroundKinds[size_t(c)] + 1);
        EXPECT_EQ(TileMap::pixelWidth, 0);
    }
}

// The header promises 81 cells. Class 0 keeps its grid but still gets no objects, although its
// list and template are valid: one bad grid ends the whole load, objects included.
TEST_F(CreatePreviewTest, ADamagedGridStopsTheMapsAfterItAndAllObjects) {
    // Map 40 says 9 x 9 and holds two cells: 39 loads, 40 and 41 do not, nor any object.
    writeAsset("res/" + DataAssets::gridName(40), {9, 9, 1, 1});
    addTemplate(5, 7, 1, 0, 0);
    writeAsset("res/" + DataAssets::objectsName(39), objectList({{5, 1, 1}}));
    Log::Capture capture;
    CreateCharacterScreen::getInstance();
    EXPECT_EQ(CreateCharacterTables::mapWidths[0], 3);
    EXPECT_TRUE(CreateCharacterTables::tiles[1].empty());
    EXPECT_TRUE(CreateCharacterTables::tiles[2].empty());
    EXPECT_TRUE(CreateCharacterTables::backgroundObjects[0].isEmpty());
    // A class with no grid shows an empty map; nothing fails.
    CreateCharacterScreen::classIndex = 2;
    CreateCharacterScreen::getInstance()->applyClassPreview();
    EXPECT_EQ(TileMap::mapWidth, 0);
    EXPECT_TRUE(TileMap::tiles.empty());
}

// Class 0 lists four records and keeps three. Images 7 and 8 are each used by two objects, 8
// across two classes, so the cache and the key lists are checked for duplicates too.
TEST_F(CreatePreviewTest, ObjectsTakeTheirTemplateAndAMissingImageIsRequestedOnce) {
    addTemplate(5, 7, 1, -3, 4);
    addTemplate(6, 8, 3, 0, 0);
    // Image 8 ships; image 7 does not.
    writePng(std::string("res/") + GfxAssets::ZOOM4_FOLDER + DataAssets::objectImageName(8) + ".png", numbered(8, 8));
    writeAsset("res/" + DataAssets::objectsName(39), objectList({{5, 2, 3}, {99, 0, 0}, {6, 1, 1}, {5, 4, 3}}));
    writeAsset("res/" + DataAssets::objectsName(40), objectList({{6, 0, 2}}));
    // Map 41's list is cut short: logged, and nothing after it would load.
    writeAsset("res/" + DataAssets::objectsName(41), {0, 3, 0, 5});
    CreateCharacterScreen::getInstance();

    // The unknown template 99 is skipped.
    ASSERT_EQ(CreateCharacterTables::backgroundObjects[0].size(), 3);
    const auto first = objectOf(0, 0);
    EXPECT_EQ(first->objectId, 5);
    EXPECT_EQ(first->imageId, 7);
    EXPECT_EQ(first->layer, 1);
    EXPECT_EQ(first->offsetX, -3);
    EXPECT_EQ(first->offsetY, 4);
    // Record columns and rows are tiles of 24 pixels: 2 * 24 = 48 and 3 * 24 = 72. The template's
    // offsets of -3 and 4 stay in their own fields and are not added in.
    EXPECT_EQ(first->x, 48);
    EXPECT_EQ(first->y, 72);
    EXPECT_EQ(CreateCharacterTables::backgroundObjects[1].size(), 1);
    EXPECT_TRUE(CreateCharacterTables::backgroundObjects[2].isEmpty());

    // Image 7 stands in as a blank and is asked for once, though two objects use it.
    ASSERT_EQ(sent, std::vector<int8_t>{RequestService::BACKGROUND_IMAGE});
    // The request body is the image id as 16 bits, high byte first.
    EXPECT_EQ(bodies[0], (ByteArray{0, 7}));
    const ImagePtr blank = MapBackgroundObject::backgroundImageCache["7"];
    ASSERT_TRUE(blank);
    EXPECT_LE(blank->getWidth(), 1);
    ASSERT_TRUE(MapBackgroundObject::backgroundImageCache["8"]);
    EXPECT_EQ(MapBackgroundObject::loadedImageKeys, (std::vector<std::string>{"7", "8"}));
    EXPECT_EQ(MapBackgroundObject::mapImageKeys, (std::vector<std::string>{"7", "8"}));
}

// Mode 0 turns on reduced graphics alone, mode 1 light entities alone, so each switch is shown to
// be enough by itself.
TEST_F(CreatePreviewTest, ReducedGraphicsOrLightEntitiesLoadNoObjects) {
    addTemplate(5, 7, 1, 0, 0);
    writeAsset("res/" + DataAssets::objectsName(39), objectList({{5, 1, 1}}));
    for (int mode = 0; mode < 2; ++mode) {
        // Both resets are needed: without them the second round would see the screen and tables of
        // the first.
        CreateCharacterScreen::resetStatics();
        CreateCharacterTables::resetStatics();
        GameCanvas::lowGraphics = mode == 0;
        AssistFeatures::lightEntities = mode == 1;
        CreateCharacterScreen::getInstance();
        EXPECT_TRUE(CreateCharacterTables::backgroundObjects[0].isEmpty()) << mode;
        // Reduced graphics loads no preview map either; light entities keeps them.
        EXPECT_EQ(CreateCharacterTables::tiles[0].empty(), mode == 0) << mode;
    }
    // Image 7 is not packaged, so loading the object would have sent a request for it. None went
    // out.
    EXPECT_TRUE(sent.empty());
}

// Row 0 is the name, 1 the class, 2 the look. Each has three positions and wraps both ways: up
// from row 0 gives 2, right from class 2 gives 0, left from look 0 gives 2.
TEST_F(CreatePreviewTest, ArrowKeysStepRowsClassesAndLooksWithWrapAround) {
    auto screen = CreateCharacterScreen::getInstance();
    CreateCharacterScreen::classIndex = 1;
    CreateCharacterScreen::lookIndex = 0;
    screen->applyClassPreview();
    // Indexes into GameCanvas::keysPressed.
    const int32_t up = 21, down = 22, left = 23, right = 24;
    press(up);
    EXPECT_EQ(CreateCharacterScreen::focusRow, 2);
    press(down);
    EXPECT_EQ(CreateCharacterScreen::focusRow, 0);
    // On the name row left and right change nothing.
    press(right);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 1);
    press(down);
    ASSERT_EQ(CreateCharacterScreen::focusRow, 1);
    press(right);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 2);
    EXPECT_EQ(TileMap::mapWidth, 5);
    press(right);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 0);
    EXPECT_EQ(TileMap::mapWidth, 3);
    press(left);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 2);
    // The look row steps the look and leaves the map as it is.
    press(down);
    // A marker value: applying the class preview again would put 5 back, so 77 surviving shows
    // that a look step never touches the map.
    TileMap::mapWidth = 77;
    press(left);
    EXPECT_EQ(CreateCharacterScreen::lookIndex, 2);
    press(right);
    EXPECT_EQ(CreateCharacterScreen::lookIndex, 0);
    EXPECT_EQ(TileMap::mapWidth, 77);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 2);
}

// The columns are measured from l, which is 83 here. Offsets 10, 80 and 233 fall in columns 0, 1
// and 2, and the column becomes the class or look index directly.
TEST_F(CreatePreviewTest, RowTapsPickTheColumnUnderThePointer) {
    auto screen = CreateCharacterScreen::getInstance();
    CreateCharacterScreen::classIndex = 0;
    CreateCharacterScreen::lookIndex = 0;
    screen->applyClassPreview();
    // 400 x 300 is landscape: the class row is y 70 to 115, the look row 115 to 180.
    const int32_t l = 400 / 2 - 117;
    releaseAt(l + 233, 90);
    EXPECT_EQ(CreateCharacterScreen::focusRow, 1);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 2);
    EXPECT_EQ(TileMap::mapWidth, 5);
    releaseAt(l + 80, 150);
    EXPECT_EQ(CreateCharacterScreen::focusRow, 2);
    EXPECT_EQ(CreateCharacterScreen::lookIndex, 1);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 2);
    // On y 115 both rows are hit: each acts, the look row sets the row last.
    releaseAt(l + 10, 115);
    // Class 2 and look 1 were set by the taps before, so both zeros come from this single tap.
    EXPECT_EQ(CreateCharacterScreen::classIndex, 0);
    EXPECT_EQ(CreateCharacterScreen::lookIndex, 0);
    EXPECT_EQ(CreateCharacterScreen::focusRow, 2);
    // The name area.
    releaseAt(l + 100, 20);
    EXPECT_EQ(CreateCharacterScreen::focusRow, 0);
    EXPECT_TRUE(CreateCharacterScreen::nameField->isFocused());
    // Portrait: the class row lies lower.
    GameCanvas::screenWidth = 240;
    GameCanvas::screenHeight = 320;
    // At y 140 a landscape screen would take this as the look row; in portrait it hits the class
    // row, and x 203 lies in column 2.
    releaseAt(240 / 2 - 117 + 200, 140);
    EXPECT_EQ(CreateCharacterScreen::focusRow, 1);
    EXPECT_EQ(CreateCharacterScreen::classIndex, 2);
}

// The cases sit around the layout's limits: 176 wide gets a different frame at height 220 than at
// 208, and 200 is still narrow but already has the wider name field.
TEST_F(CreatePreviewTest, NarrowScreensUseTheFrameLayout) {
    struct Case {
        int32_t w, h;
        int32_t frameW, frameH, fieldW;
    };
    for (const Case& c : {Case{176, 220, 128, 100, 60}, Case{128, 160, 126, 160, 60}, Case{176, 208, 126, 160, 60},
                          Case{200, 300, 128, 100, 160}}) {
        // Frame and field are worked out when the screen is built, so both classes are reset
        // before the new size is set.
        CreateCharacterScreen::resetStatics();
        GameScreen::resetStatics();
        GameCanvas::screenWidth = c.w;
        GameCanvas::screenHeight = c.h;
        auto screen = CreateCharacterScreen::getInstance();
        EXPECT_EQ(GameScreen::creationFrameWidth, c.frameW) << c.w << "x" << c.h;
        EXPECT_EQ(GameScreen::creationFrameHeight, c.frameH) << c.w << "x" << c.h;
        // Centred as if 128 wide even where the frame is 126: width 176 gives 24, width 128 gives
        // 0.
        EXPECT_EQ(GameScreen::creationFrameX, (c.w - 128) / 2);
        EXPECT_EQ(GameScreen::creationFrameY, 10);
        EXPECT_EQ(screen->previewY, 365);
        EXPECT_EQ(screen->heightOffset, 30);
        // The two values trade off against each other: 365 + 30 here and 350 + 45 on wide screens
        // both put the feet at 395.
        EXPECT_EQ(screen->previewY + screen->heightOffset, CreateCharacterScreen::FOOT_Y);
        EXPECT_EQ(CreateCharacterScreen::nameField->width, c.fieldW);
        if (c.w < 200) {
            EXPECT_EQ(CreateCharacterScreen::nameField->x, GameScreen::creationFrameX + 45);
            EXPECT_EQ(CreateCharacterScreen::nameField->y, 22);
        }
    }
    // Wide screens keep the game screen's frame and the standing preview point.
    CreateCharacterScreen::resetStatics();
    GameScreen::resetStatics();
    // The height is still 300 from the last case, so one pixel of width alone switches the layout.
    GameCanvas::screenWidth = 201;
    auto wide = CreateCharacterScreen::getInstance();
    EXPECT_EQ(wide->previewY, 350);
    EXPECT_EQ(wide->heightOffset, 45);
    EXPECT_EQ(GameScreen::creationFrameWidth, 140);
}

}  // namespace
}  // namespace rpg
