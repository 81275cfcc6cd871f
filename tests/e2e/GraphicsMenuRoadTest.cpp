#include "e2e/MainRoadFixture.h"

#include "assist/AssistMenuTexts.h"
#include "fx/OnOffText.h"

namespace rpg {
namespace {

// The share of the frame's pixels in the plain sky's colour (a channel may round by one).
double skyShare(const platform::PixelBuffer& shot) {
    if (shot.width <= 0 || shot.height <= 0) return 0;
    size_t sky = 0;
    for (const uint32_t rgba : shot.pixels) {
        const uint32_t rgb = rgba >> 8;
        bool near = true;
        for (int shift : {0, 8, 16}) {
            near = near && std::abs(int((rgb >> shift) & 0xFF) - int((0x9AC9FFu >> shift) & 0xFF)) <= 1;
        }
        sky += near;
    }
    return double(sky) / double(shot.pixels.size());
}

// The main road's fixture under a suite name of its own.
class GraphicsMenuRoadTest : public MainRoadTest {};

// On the meadow, by keys: d opens the assist's graphics menu, and fire on its first entry
// puts the plain sky behind the map at once.
TEST_F(GraphicsMenuRoadTest, DOpensTheGraphicsMenuWhosePlainSkyEntryShowsAtOnce) {
    auto road = entryRoad(false);
    const auto world = worldRoad();
    road.push_back(world[0]);
    road.push_back(world[1]);
    double skyBefore = 0;
    road.push_back({"d opens the graphics menu",
                    [this, &skyBefore] {
                        skyBefore = skyShare(client->screen());
                        client->typeKey(Key::D, "d");
                    },
                    [] {
                        return menuShows(3) && GameCanvas::menu->items.elementAt(0)->caption ==
                                                   AssistMenuTexts::PLAIN_BACKGROUND + OnOffText::Status(false);
                    },
                    "d1-graphics-menu"});
    road.push_back({"fire takes the plain-sky entry", [this] { client->tapKey(Key::Return); },
                    [] { return AssistFeatures::plainBackground && !GameCanvas::menu->isOpen; }, "d2-plain-sky"});
    EXPECT_EQ(walk(road), "");
    EXPECT_TRUE(peer->errors().empty()) << describe();
    // The meadow's own backdrop has none of the plain sky; now it fills the world's back.
    const double skyAfter = skyShare(client->screen());
    EXPECT_LT(skyBefore, 0.05);
    EXPECT_GT(skyAfter, 0.3) << "sky share " << skyAfter;
}

}  // namespace
}  // namespace rpg
