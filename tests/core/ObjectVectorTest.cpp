/*
 * Checks how a list behaves at and beyond its bounds, how it finds elements, and how its storage
 * is recycled through a shared pool. Out-of-range reads give null and out-of-range writes leave
 * the list alone, so callers need no bounds check. Object pointers are matched by identity and
 * texts by content. The pool is static state that outlives a single list, so the tests that depend
 * on it clear it first.
 */
#include <gtest/gtest.h>

#include "core/Object.h"
#include "core/ObjectVector.h"

namespace rpg {
namespace {

using Vector = ObjectVector<ObjectPtr>;

// Makes a new object on each call, so two boxes with the same number are still different elements
// to the list.
ObjectPtr box(int v) { return std::make_shared<BoxedInt>(v); }

TEST(ObjectVectorTest, ReadsOutsideTheListGiveNull) {
    Vector empty;
    EXPECT_EQ(empty.elementAt(0), nullptr);
    EXPECT_EQ(empty.elementAt(-1), nullptr);
    EXPECT_EQ(empty.firstElement(), nullptr);
    EXPECT_EQ(empty.lastElement(), nullptr);

    Vector v;
    auto a = box(1), b = box(2);
    v.addElement(a);
    v.addElement(b);
    EXPECT_EQ(v.elementAt(-1), nullptr);
    EXPECT_EQ(v.elementAt(2), nullptr);
    EXPECT_EQ(v.elementAt(INT32_MIN), nullptr);
    EXPECT_EQ(v.firstElement(), a);
    EXPECT_EQ(v.lastElement(), b);
}

TEST(ObjectVectorTest, WritesOutsideTheListDoNothing) {
    struct Case {
        const char* what;
        std::function<void(Vector&, ObjectPtr)> op;
        int expectedSize;
        int newAt;  // where the new element lands, -1 when nowhere
    };
    // The list starts with two elements, so size() is 2. Inserting there is legal and appends,
    // whereas setting or removing there is out of range; insertion first fails at 3.
    const Case cases[] = {
        {"set at size", [](Vector& v, ObjectPtr x) { v.setElementAt(x, v.size()); }, 2, -1},
        {"set at -1", [](Vector& v, ObjectPtr x) { v.setElementAt(x, -1); }, 2, -1},
        {"set at 1", [](Vector& v, ObjectPtr x) { v.setElementAt(x, 1); }, 2, 1},
        {"remove at size", [](Vector& v, ObjectPtr) { v.removeElementAt(v.size()); }, 2, -1},
        {"remove at -1", [](Vector& v, ObjectPtr) { v.removeElementAt(-1); }, 2, -1},
        {"insert at size appends", [](Vector& v, ObjectPtr x) { v.insertElementAt(x, v.size()); }, 3, 2},
        {"insert at size + 1", [](Vector& v, ObjectPtr x) { v.insertElementAt(x, v.size() + 1); }, 2, -1},
        {"insert at -1", [](Vector& v, ObjectPtr x) { v.insertElementAt(x, -1); }, 2, -1},
        {"insert at 0", [](Vector& v, ObjectPtr x) { v.insertElementAt(x, 0); }, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Vector v;
        v.addElement(box(1));
        v.addElement(box(2));
        // x is an object the list has not seen, so indexOf finds it only if the operation stored
        // it, and -1 proves that the write had no effect.
        auto x = box(9);
        c.op(v, x);
        EXPECT_EQ(v.size(), c.expectedSize);
        EXPECT_EQ(v.indexOf(x), c.newAt);
    }
}

TEST(ObjectVectorTest, RemoveElementTakesOnlyTheFirstOccurrence) {
    Vector v;
    auto a = box(1), b = box(2);
    v.addElement(a);
    v.addElement(b);
    v.addElement(a);
    // The list [a, b, a] becomes [b, a]; removing every match would leave only b.
    v.removeElement(a);
    ASSERT_EQ(v.size(), 2);
    EXPECT_EQ(v.elementAt(0), b);
    EXPECT_EQ(v.elementAt(1), a);
    v.removeElement(box(1));  // equal value, another object: identity decides
    EXPECT_EQ(v.size(), 2);
}

TEST(ObjectVectorTest, TextsCompareByContentAndNullIsALegalElement) {
    ObjectVector<OptText> texts;
    texts.addElement(std::string("a"));
    texts.addElement(std::nullopt);
    EXPECT_TRUE(texts.contains(std::string("a")));
    EXPECT_TRUE(texts.contains(std::nullopt));
    EXPECT_EQ(texts.elementAt(5), std::nullopt);
    texts.removeElement(std::string("a"));
    EXPECT_EQ(texts.size(), 1);
}

TEST(ObjectVectorTest, ClearingALargeListTrimsItsStorageAndKeepsItUsable) {
    // Starts without spare lists, so the capacity measured below comes from this list's own growth
    // and trimming.
    Vector::Pool::clear();
    Vector v;
    for (int i = 0; i < 5000; ++i) v.addElement(nullptr);
    v.removeAllElements();
    EXPECT_EQ(v.size(), 0);
    EXPECT_LE(v.capacity(), 1024u);
    v.addElement(box(3));
    EXPECT_EQ(v.size(), 1);
}

TEST(ObjectVectorTest, ThePoolKeepsAtMostFiveHundredSpareLists) {
    Vector::Pool::clear();
    // One more than the limit is offered, so the 501st list must be turned away rather than
    // stored.
    for (int i = 0; i < 501; ++i) Vector::Pool::give(std::vector<ObjectPtr>());
    EXPECT_EQ(Vector::Pool::spareCount(), 500u);
    Vector::Pool::clear();
}

TEST(ObjectVectorTest, AClearedListComesBackEmptyHoldingNothing) {
    Vector::Pool::clear();
    auto held = box(7);
    {
        // The inner scope ends the list's life, which hands its storage to the pool before the
        // reference count is read.
        Vector v;
        v.addElement(held);
        v.removeAllElements();
    }
    // The pool holds the list, cleared: nothing keeps the element alive.
    EXPECT_EQ(held.use_count(), 1);
    Vector again;
    EXPECT_EQ(again.size(), 0);
    Vector::Pool::clear();
}

}  // namespace
}  // namespace rpg
