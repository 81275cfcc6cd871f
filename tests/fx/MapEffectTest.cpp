/*
 * Checks that map effects are updated in list order, that one may drop out during the pass, and
 * that two screens drive such a pass. Effects that log their name go into the static lists of
 * MapEffect, a pass runs, and the log and the list size are compared with what the lifetimes
 * allow.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "fx/MapEffect.h"
#include "screens/LoginScreen.h"
#include "screens/RegisterScreen.h"
#include "support/TestFixture.h"

namespace rpg {
namespace {

// An effect that counts its updates and leaves its list after a given number of them.
class CountingEffect : public MapEffect {
public:
    CountingEffect(ObjectVector<MapEffectPtr>& list, int32_t lifetime, std::vector<int32_t>& log, int32_t name)
        : list(list), lifetime(lifetime), log(log), name(name) {}
    void update() override {
        log.push_back(name);
        // The count rises before the comparison, so lifetime 1 leaves in its first update and
        // lifetime 2 in its second.
        if (++updates < lifetime) return;
        for (int32_t i = 0; i < list.size(); ++i) {
            if (list.elementAt(i).get() == this) list.removeElementAt(i);
        }
    }
    ObjectVector<MapEffectPtr>& list;
    int32_t lifetime;
    std::vector<int32_t>& log;
    int32_t name;
    int32_t updates = 0;
};

class MapEffectTest : public test::RpgTest {};

TEST_F(MapEffectTest, AnEffectLeavingItsListNeitherSkipsNorRepeatsAnother) {
    std::vector<int32_t> log;
    auto& list = MapEffect::mapEffects;
    // Effect 1 leaves in the first pass while 2 and 3 wait behind it, so a pass that simply
    // stepped to the next index after the removal would miss 2.
    for (int32_t name : {1, 2, 3}) list.addElement(std::make_shared<CountingEffect>(list, name == 1 ? 1 : 2, log, name));
    MapEffect::updateAll(list);
    EXPECT_EQ(log, (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(list.size(), 2);
    MapEffect::updateAll(list);
    EXPECT_EQ(log, (std::vector<int32_t>{1, 2, 3, 2, 3}));
    EXPECT_TRUE(list.isEmpty());
    // The base effect does nothing; the back list is its own.
    MapEffect::backEffects.addElement(std::make_shared<MapEffect>());
    MapEffect::updateAll(MapEffect::backEffects);
    EXPECT_EQ(MapEffect::backEffects.size(), 1);
}

TEST_F(MapEffectTest, TheLoginAndRegisterScreensTickTheMapEffects) {
    std::vector<int32_t> log;
    auto& list = MapEffect::mapEffects;
    // Lifetime 5 outlasts both screen updates, so each of them must add one 7.
    list.addElement(std::make_shared<CountingEffect>(list, 5, log, 7));
    LoginScreen::create()->update();
    EXPECT_EQ(log, std::vector<int32_t>{7});
    RegisterScreen::getInstance(0)->update();
    EXPECT_EQ(log, (std::vector<int32_t>{7, 7}));
}

}  // namespace
}  // namespace rpg
