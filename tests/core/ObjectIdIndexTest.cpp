#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/ObjectIdIndex.h"

namespace rpg {
namespace {

struct Thing {
    int32_t id;
};
using ThingPtr = std::shared_ptr<Thing>;
int32_t idOf(const Thing& t) { return t.id; }

ThingPtr thing(int32_t id) { return std::make_shared<Thing>(Thing{id}); }

// Whatever the list went through, the index answers as a walk from the front would.
TEST(ObjectIdIndexTest, FindsWhatAWalkFromTheFrontFindsThroughEveryChange) {
    ObjectVector<ThingPtr> list;
    ObjectIdIndex<ThingPtr, &idOf> index;
    const auto walk = [&](int32_t id) -> ThingPtr {
        for (const ThingPtr& t : list) {
            if (t && t->id == id) return t;
        }
        return nullptr;
    };
    const auto agrees = [&](const char* after) {
        for (int32_t id = -1; id <= 8; ++id) EXPECT_EQ(index.find(list, id), walk(id)) << after << ", id " << id;
    };
    const ThingPtr a = thing(3), b = thing(5), twin = thing(3);
    agrees("empty");
    list.addElement(a);
    list.addElement(nullptr);
    list.addElement(b);
    list.addElement(twin);
    agrees("added, with an empty entry and a repeated id");
    list.removeElementAt(0);
    agrees("the first of the repeated id removed");
    list.insertElementAt(thing(3), 0);
    agrees("another put in front");
    list.setElementAt(thing(7), 1);
    agrees("the empty entry replaced");
    b->id = 6;  // not a change of the list: the index must notice by itself
    agrees("an id changed in place");
    list.removeElement(twin);
    agrees("removed by identity");
    list.removeAllElements();
    agrees("cleared");
}

// A list that tells the index of each append and removal as it makes it, as the map's
// characters do; the index must then hold what a rebuild would, without one.
class ToldIndexTest : public ::testing::Test {
protected:
    using Index = ObjectIdIndex<ThingPtr, &idOf>;

    void append(ThingPtr t) {
        list.addElement(std::move(t));
        index.appended(list);
    }
    void removeAt(int32_t position) {
        const ThingPtr leaving = list.elementAt(position);
        list.removeElementAt(position);
        index.removedAt(list, position, leaving);
    }
    int32_t walk(int32_t id) const {
        for (int32_t i = 0; i < list.size(); ++i) {
            if (list.elementRef(i) && list.elementRef(i)->id == id) return i;
        }
        return -1;
    }
    void agrees(const std::string& after) {
        for (int32_t id = -1; id <= 10; ++id) EXPECT_EQ(index.positionOf(list, id), walk(id)) << after << ", id " << id;
    }
    // The index followed the change itself: what it holds is what a fresh build gives.
    void followedInPlace(const std::string& after) {
        Index fresh;
        fresh.positionOf(list, 0);
        EXPECT_EQ(index.entries(), fresh.entries()) << after;
        const int64_t before = index.rebuilds();
        agrees(after);
        EXPECT_EQ(index.rebuilds(), before) << after << ": a look-up rebuilt the index";
    }

    ObjectVector<ThingPtr> list;
    Index index;
};

TEST_F(ToldIndexTest, FollowsAppendsAndRemovalsWithoutARebuild) {
    for (int32_t id : {3, 5, 9}) list.addElement(thing(id));
    list.addElement(nullptr);
    list.addElement(thing(3));  // a repeated id: the first one is the one found
    index.positionOf(list, 0);
    const int64_t built = index.rebuilds();
    const struct {
        const char* what;
        std::function<void()> change;
    } steps[] = {
        {"an append", [&] { append(thing(7)); }},
        {"an append of an id already listed twice", [&] { append(thing(3)); }},
        {"an append of an empty entry", [&] { append(nullptr); }},
        {"the first removed (the first of a repeated id)", [&] { removeAt(0); }},
        {"a middle one removed", [&] { removeAt(2); }},
        {"the empty entry removed", [&] { removeAt(1); }},
        {"the last removed", [&] { removeAt(list.size() - 1); }},
        {"an append after removals", [&] { append(thing(10)); }},
    };
    for (const auto& step : steps) {
        step.change();
        followedInPlace(step.what);
    }
    EXPECT_EQ(index.rebuilds(), built);
    EXPECT_EQ(index.positionOf(list, 3), walk(3));
    EXPECT_NE(walk(3), -1);
    while (!list.isEmpty()) removeAt(0);
    followedInPlace("all removed from the front");
}

// An index that is not current (never built, or the list changed behind it) does not patch
// what it holds: it is built afresh at the next look-up.
TEST_F(ToldIndexTest, AChangeItWasNotToldOfIsAnsweredByARebuild) {
    for (int32_t id : {3, 5, 9}) list.addElement(thing(id));
    append(thing(4));  // never built: nothing to follow
    agrees("the first look-up");
    EXPECT_EQ(index.rebuilds(), 1);

    list.addElement(thing(6));  // not told
    removeAt(0);
    agrees("an untold append, then a told removal");
    EXPECT_EQ(index.rebuilds(), 2);

    list.removeElementAt(0);  // not told
    append(thing(5));
    agrees("an untold removal, then a told append");
    EXPECT_EQ(index.rebuilds(), 3);

    ObjectVector<ThingPtr> other;
    other.addElement(thing(8));
    index.appended(other);  // another list: the index is not for it
    EXPECT_EQ(index.positionOf(other, 8), 0);
    EXPECT_EQ(index.rebuilds(), 4);
    agrees("back to the first list");
}

TEST_F(ToldIndexTest, AnIdChangedInPlaceIsStillFound) {
    const ThingPtr changing = thing(5), changingLater = thing(9);
    list.addElement(thing(3));
    list.addElement(changing);
    list.addElement(changingLater);
    index.positionOf(list, 0);

    changing->id = 6;  // no change of the list
    removeAt(1);       // and it leaves under its new id, which the index never held
    const int64_t before = index.rebuilds();
    agrees("the changed one removed");
    EXPECT_EQ(index.rebuilds(), before + 1);

    changingLater->id = 7;
    agrees("another id changed in place");
    append(thing(9));
    agrees("an append after that change");
    removeAt(0);
    agrees("a removal after that change");
    followedInPlace("settled");
}

}  // namespace
}  // namespace rpg
