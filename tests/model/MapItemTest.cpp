/*
 * Drives dropped items through update and paint and compares their positions and recorded drawing
 * calls with exact numbers. SetUp registers one plain and one orbiting template and gives the
 * pictures labels and sizes, so a painted item reads back as label and box lines in drawing order.
 * Items lie in GameScreen::mapItems because a finished flight takes them off that list and clears
 * the own character's focus. Motion and blinking advance by calls to update, while
 * GameCanvas::tickCount is set by hand for the glow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/EntityTestSupport.h"
#include "app/GameCanvas.h"
#include "data/TileMap.h"
#include "model/Character.h"
#include "model/ItemTemplate.h"
#include "model/MapItem.h"
#include "model/Monster.h"
#include "model/TemplateTableById.h"
#include "screens/GameScreen.h"

namespace rpg {
namespace {

constexpr int16_t PLAIN = 7, ORBITING = 8;
constexpr int16_t PLAIN_ICON = 500, ORBITING_ICON = 501;

class MapItemTest : public test::EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        TemplateTableById::add(std::make_shared<ItemTemplate>(PLAIN, 3, 0, "Stone", "", 1, 0, PLAIN_ICON, -1, false));
        TemplateTableById::add(std::make_shared<ItemTemplate>(ORBITING, ItemTemplate::ORBITING_TYPE, 0, "Orb", "", 1,
                                                              0, ORBITING_ICON, -1, false));
        small(PLAIN_ICON, 10, 10, "icon");
        small(ORBITING_ICON, 12, 12, "orbicon");
        MapItem::loadImages();
        MapItem::glowImage = picture(16, 6, "glow");
        MapItem::markerImageA = picture(8, 8, "markA");
        MapItem::markerImageB = picture(8, 8, "markB");
        MapItem::sparkImage = picture(4, 4, "spark");
        TileMap::shadowImage = picture(14, 4, "shadow");
        Monster::arrowImage = picture(9, 30, "arrow");
    }

    // The item is held both by the map list and by the returned pointer. The default owner -1 and
    // orbit 0 suit plain items; the orbit tests pass owner -2 with a radius.
    static MapItemPtr lying(int16_t templateId, int32_t x, int32_t y, int32_t owner = -1, int32_t orbit = 0) {
        auto item = std::make_shared<MapItem>(owner, 1, templateId, x, y, orbit);
        GameScreen::mapItems.addElement(item);
        return item;
    }

    std::vector<std::string> paint(const MapItemPtr& item) {
        renderer.clear();
        item->paint(*g);
        return drawn();
    }
};

TEST_F(MapItemTest, ADroppedItemRisesForThreeTicksThenFallsFivePixelsATickOntoItsTarget) {
    const MapItemPtr item = MapItem::dropped(3, PLAIN, 90, 100, 120, 130);
    GameScreen::mapItems.addElement(item);
    EXPECT_EQ(item->x, 120);
    EXPECT_EQ(item->y, 100);
    // The rise is drawn, not moved: the icon stands 4, 8 and 12 px above the start.
    std::vector<int32_t> iconBottoms;
    for (int tick = 0; tick < 3; ++tick) {
        item->update();
        const std::vector<std::string> lines = paint(item);
        ASSERT_EQ(lines.back().rfind("icon ", 0), 0u) << lines.back();
        // motionState runs -4, -8, -12 during the rise while y stays 100. The icon's bottom edge
        // lies 3 px below that height, so the first tick gives 100 - 4 + 3 = 99.
        iconBottoms.push_back(item->y + item->motionState + 3);
        EXPECT_EQ(item->y, 100);
    }
    EXPECT_EQ(iconBottoms, (std::vector<int32_t>{99, 95, 91}));
    // The fourth tick places it 12 px higher, resting, then it falls by 5 a tick.
    item->update();
    EXPECT_EQ(item->motionState, MapItem::STATE_RESTING);
    EXPECT_EQ(item->y, 88);
    std::vector<int32_t> ys;
    // From 88 to 130 is 42 px: eight steps of 5 reach 128 and the ninth is cut to 2, so the item
    // does not overshoot. The limit of 20 ends the loop if y misses 130.
    while (item->y != 130 && ys.size() < 20) {
        item->update();
        ys.push_back(item->y);
    }
    EXPECT_EQ(ys, (std::vector<int32_t>{93, 98, 103, 108, 113, 118, 123, 128, 130}));
    item->update();
    EXPECT_EQ(item->y, 130) << "it rests on the target";
    EXPECT_EQ(GameScreen::mapItems.size(), 1) << "only a flight ends with removal";
}

// The step is the distance shifted right by 2: 40 gives 10, 3 gives 0 and -3 gives -1, where a
// division by 4 would give 0. A step of 0 could not make progress, hence the jump.
TEST_F(MapItemTest, FlyToCoversAQuarterOfTheWayAndTheShiftRoundsDown) {
    struct Case {
        int32_t px;
        int32_t stepX;
        std::vector<int32_t> xs;
    };
    const std::vector<Case> cases = {
        {103, 0, {103}},                  // 3 px right: the step is 0, so it jumps at once
        {97, -1, {99, 98, 97}},           // 3 px left: -1 a tick
        {140, 10, {110, 120, 130, 140}},  // far right: a quarter of the distance
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.px);
        const MapItemPtr item = lying(PLAIN, 100, 50);
        item->flyTo(c.px, 50);
        EXPECT_EQ(item->stepX, c.stepX);
        EXPECT_EQ(item->motionState, MapItem::STATE_FLYING);
        std::vector<int32_t> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            item->update();
            xs.push_back(item->x);
        }
        EXPECT_EQ(xs, c.xs);
        GameScreen::mapItems.removeAllElements();
    }
}

TEST_F(MapItemTest, AnArrivedItemLeavesTheMapAndTheFocusOnItIsCleared) {
    const CharacterPtr own = Character::myCharacter();
    const MapItemPtr other = lying(PLAIN, 10, 10);
    std::weak_ptr<MapItem> watch;
    {
        // The scope's end drops this pointer, leaving the item held by the map list and the focus,
        // as the expiry check below needs. The temporary from watch.lock() then keeps the item
        // alive until its own update has returned.
        const MapItemPtr item = lying(PLAIN, 100, 50);
        watch = item;
        own->focusItem = item;
        item->flyTo(100, 50);
    }
    // Its target is where it stands: the next update removes it.
    watch.lock()->update();
    EXPECT_EQ(GameScreen::mapItems.size(), 1);
    EXPECT_EQ(GameScreen::mapItems.elementAt(0), other);
    EXPECT_EQ(own->focusItem, nullptr);
    EXPECT_TRUE(watch.expired()) << "nothing else held it";

    // The focus on another item stays.
    own->focusItem = other;
    const MapItemPtr flying = lying(PLAIN, 40, 40);
    flying->flyTo(40, 40);
    flying->update();
    EXPECT_EQ(own->focusItem, other);
    EXPECT_EQ(GameScreen::mapItems.indexOf(flying), -1);
}

// The glow shows at counts 8 and 12 but not at 9. The icon is centred on x with its bottom at y +
// 3, so its corner is 100 - 5 = 95 and 83 - 10 = 73. Of the 30 px high arrow picture a slice of 6
// px is drawn, ending 7 px above the icon.
TEST_F(MapItemTest, APlainItemShowsItsGlowEveryFourthTickItsIconAndTheFocusArrow) {
    const MapItemPtr item = lying(PLAIN, 100, 80);
    GameCanvas::tickCount = 8;
    EXPECT_EQ(paint(item), (std::vector<std::string>{"glow " + box(92, 88, 16, 6), "icon " + box(95, 73, 10, 10)}));
    GameCanvas::tickCount = 9;
    Character::myCharacter()->focusItem = item;
    EXPECT_EQ(paint(item), (std::vector<std::string>{"icon " + box(95, 73, 10, 10), "arrow " + box(96, 60, 9, 6)}));
    // Flying: no arrow, and the glow one pixel lower than a resting item's.
    GameCanvas::tickCount = 12;
    item->flyTo(200, 80);
    EXPECT_EQ(paint(item), (std::vector<std::string>{"glow " + box(92, 89, 16, 6), "icon " + box(95, 73, 10, 10)}));
}

TEST_F(MapItemTest, AnOrbitingItemBlinksItsMarkerAndCirclesItsSpark) {
    const MapItemPtr item = lying(ORBITING, 100, 80, -2, 20);
    ASSERT_EQ(item->orbitX.size(), size_t(MapItem::ORBIT_POINTS));
    // Point 0 is the right of the circle, point 30 (90 degrees) the top.
    EXPECT_EQ(item->orbitX[0], 120);
    EXPECT_EQ(item->orbitY[0], 80);
    EXPECT_EQ(item->orbitX[30], 100);
    EXPECT_EQ(item->orbitY[30], 60);
    EXPECT_EQ(paint(item), (std::vector<std::string>{"shadow " + box(96, 78, 14, 4), "markA " + box(96, 75, 8, 8)}));
    // An update moves the blink count and the place on the circle by one, so ten updates give
    // marker B and point 10, and eleven more give point 21.
    for (int i = 0; i < 10; ++i) item->update();
    EXPECT_EQ(item->blinkCounter, 10);
    EXPECT_EQ(paint(item)[1], "markB " + box(96, 75, 8, 8));
    renderer.clear();
    item->paintOrbit(*g);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"spark " + box(item->orbitX[10] - 2, item->orbitY[10] - 1, 4, 4)}));
    // Past a blink count of 20 the spark shows the item's icon.
    for (int i = 0; i < 11; ++i) item->update();
    renderer.clear();
    item->paintOrbit(*g);
    EXPECT_EQ(drawn(), (std::vector<std::string>{"orbicon " + box(item->orbitX[21] - 6, item->orbitY[21] - 9, 12, 12)}));
}

TEST_F(MapItemTest, TheOrbitIsBuiltWhenLowDetailIsTurnedOffAfterTheItemWasMade) {
    GameCanvas::lowGraphics = true;
    const MapItemPtr item = lying(ORBITING, 100, 80, -2, 20);
    // Low detail leaves the points out, yet updates keep advancing the place on the circle. Once
    // detail returns, paintOrbit builds the points itself and draws at point 10.
    EXPECT_TRUE(item->orbitX.empty());
    renderer.clear();
    item->paintOrbit(*g);
    EXPECT_TRUE(drawn().empty()) << "no spark in low detail";
    // The marker still blinks.
    for (int i = 0; i < 10; ++i) item->update();
    EXPECT_EQ(paint(item)[1], "markB " + box(96, 75, 8, 8));

    GameCanvas::lowGraphics = false;
    renderer.clear();
    item->paintOrbit(*g);
    ASSERT_EQ(item->orbitX.size(), size_t(MapItem::ORBIT_POINTS));
    EXPECT_EQ(drawn(), (std::vector<std::string>{"spark " + box(item->orbitX[10] - 2, item->orbitY[10] - 1, 4, 4)}));
}

TEST_F(MapItemTest, AnOrbitingItemWithoutTheOrbitOwnerHasItsSparkOnTheItem) {
    const MapItemPtr item = lying(ORBITING, 100, 80, 5, 0);
    for (int32_t i = 0; i < MapItem::ORBIT_POINTS; i += 17) {
        EXPECT_EQ(item->orbitX[size_t(i)], 100);
        EXPECT_EQ(item->orbitY[size_t(i)], 80);
    }
}

}  // namespace
}  // namespace rpg
