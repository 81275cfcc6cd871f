#include <gtest/gtest.h>

#include <memory>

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

}  // namespace
}  // namespace rpg
