/*
 * Tests the list of component pointers through ProbeComponents that have no owner and write
 * "destroy <tag>" into the fixture's journal when destroyed. Counting those lines tells whether,
 * and how often, the list destroyed an entry. A new list owns its entries. With
 * SetOwnsObjects(false) it keeps them without destroying them, and still drops any entry whose
 * component is destroyed elsewhere.
 */
#include <gtest/gtest.h>

#include <memory>

#include "probe_component.h"
#include "vcl/component_list.h"
#include "vcl/exception.h"

using test::Journal;
using test::ProbeComponent;
using vcl::TComponent;
using vcl::TComponentList;

namespace {

struct ListFixture : ::testing::Test {
    Journal journal;
    // With no owner, either the owning list or the test itself must delete each component made
    // here.
    TComponent* Make(const std::string& tag) { return new ProbeComponent(nullptr, tag, journal); }
    // Counts matching journal lines, so a component destroyed twice shows as 2 rather than 1.
    int Destroyed(const std::string& tag) const { return static_cast<int>(std::count(journal.begin(), journal.end(), "destroy " + tag)); }
};

TEST_F(ListFixture, StartsEmptyAndOwning) {
    TComponentList list;
    EXPECT_EQ(list.Count(), 0);
    EXPECT_TRUE(list.OwnsObjects());
}

TEST_F(ListFixture, ItemsOutsideTheRangeRaiseListError) {
    TComponentList list;
    list.SetOwnsObjects(false);
    std::unique_ptr<TComponent> a(Make("a"));
    list.Add(a.get());
    EXPECT_EQ(list.Items(0), a.get());
    // With one entry the only valid index is 0; a negative index and each index past the end must
    // raise, with the index as given in the message.
    for (int index : {-1, 1, 3}) {
        try {
            list.Items(index);
            FAIL() << index;
        } catch (const vcl::EListError& error) {
            EXPECT_EQ(error.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

TEST_F(ListFixture, AListedComponentDestroyedElsewhereLeavesTheList) {
    TComponentList list;
    list.SetOwnsObjects(false);
    std::unique_ptr<TComponent> a(Make("a")), c(Make("c"));
    TComponent* b = Make("b");
    list.Add(a.get());
    list.Add(b);
    list.Add(c.get());
    // b sat at index 1; destroying it drops it from the list even without ownership, so c moves
    // from index 2 to 1.
    delete b;
    ASSERT_EQ(list.Count(), 2);
    EXPECT_EQ(list.Items(0), a.get());
    EXPECT_EQ(list.Items(1), c.get()) << "later entries move down";
    EXPECT_EQ(Destroyed("b"), 1);
}

TEST_F(ListFixture, NotOwningItNeverDestroysAComponent) {
    std::unique_ptr<TComponent> a(Make("a")), b(Make("b")), c(Make("c"));
    {
        TComponentList list;
        list.SetOwnsObjects(false);
        for (TComponent* component : {a.get(), b.get(), c.get()}) list.Add(component);
        // After Remove the list holds b, c; Delete(0) then takes b, leaving only c.
        list.Remove(a.get());
        list.Delete(0);
        EXPECT_EQ(list.Count(), 1);
        list.Clear();
        EXPECT_EQ(list.Count(), 0);
        list.Add(c.get());
    }
    // Not one journal line: no Remove, Delete, Clear or the list's own end destroyed any of the
    // three.
    EXPECT_TRUE(journal.empty());
    // The list is gone: destroying a former entry must not call into it.
    c.reset();
    EXPECT_EQ(Destroyed("c"), 1);
}

TEST_F(ListFixture, OwningItDestroysOnRemoveDeleteClearAndItsOwnEnd) {
    auto list = std::make_unique<TComponentList>();
    for (const char* tag : {"a", "b", "c", "d", "e"}) list->Add(Make(tag));
    // Of five owned entries, Remove and Delete each destroy one, Extract hands c back undestroyed,
    // Clear takes d and e, and the list's destruction takes f.
    list->Remove(list->Items(0));
    EXPECT_EQ(Destroyed("a"), 1);
    list->Delete(0);
    EXPECT_EQ(Destroyed("b"), 1);
    TComponent* kept = list->Extract(list->Items(0));
    EXPECT_EQ(Destroyed("c"), 0) << "Extract never destroys";
    list->Clear();
    EXPECT_EQ(Destroyed("d") + Destroyed("e"), 2);
    list->Add(Make("f"));
    list.reset();
    EXPECT_EQ(Destroyed("f"), 1);
    // Extract gave up ownership, so c is the test's to delete.
    delete kept;
}

TEST_F(ListFixture, OwningAComponentListedTwiceDestroysItOnce) {
    TComponentList list;
    TComponent* a = Make("a");
    list.Add(a);
    // The same pointer twice; Clear must destroy it once, not once per entry.
    list.Add(a);
    list.Clear();
    EXPECT_EQ(Destroyed("a"), 1);
}

TEST_F(ListFixture, OwningAnEntryThatOwnsAnotherEntryDestroysEachOnce) {
    TComponentList list;
    TComponent* parent = Make("parent");
    auto* child = new ProbeComponent(parent, "child", journal);
    list.Add(child);
    list.Add(parent);
    list.Clear();  // destroying the parent takes the child, which then leaves the list
    EXPECT_EQ(Destroyed("parent"), 1);
    EXPECT_EQ(Destroyed("child"), 1);
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListFixture, EmptyEntriesAreKeptButNotWatched) {
    TComponentList list;
    // A null entry is counted and read back as null, and Clear must not try to destroy it.
    list.Add(nullptr);
    EXPECT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Items(0), nullptr);
    list.Clear();
    EXPECT_EQ(list.Count(), 0);
}

TEST_F(ListFixture, ExtractingOneOfTwoEntriesKeepsTheOtherWatched) {
    TComponentList list;
    list.SetOwnsObjects(false);
    TComponent* a = Make("a");
    list.Add(a);
    list.Add(a);
    // Extract removes only one of the two entries; the one left must still be watched, so deleting
    // a empties the list.
    list.Extract(a);
    ASSERT_EQ(list.Count(), 1);
    delete a;
    EXPECT_EQ(list.Count(), 0);
}

}  // namespace
