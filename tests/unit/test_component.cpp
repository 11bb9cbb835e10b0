/*
 * Tests for how TComponent owns, names, notifies and destroys components. ProbeComponent writes
 * each event it sees into a shared Journal and keeps the (component, operation) pairs it is told
 * of, so each test acts on a small tree and then compares those records with the exact expected
 * sequence. The helper subclasses override Notification or BeforeDestruction so that they throw,
 * delete or create components in the middle of an operation; the tests then check that the owner's
 * list and indexes stay consistent. Owned components are allocated with new and freed by their
 * owner, and any component a test takes out of its owner is deleted by the test itself.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>
#include <stdexcept>

#include "probe_component.h"
#include "vcl/exception.h"

using test::Journal;
using test::ProbeComponent;
using vcl::TComponent;
using vcl::TOperation;

namespace {

// The owner holds its components in insertion order, and each child's ComponentIndex is its
// position in that list.
TEST(Component, OwnerKeepsItsComponentsInOrderAndDestroysThemLastFirst) {
    Journal journal;
    auto* owner = new ProbeComponent(nullptr, "owner", journal);
    auto* first = new ProbeComponent(owner, "first", journal);
    auto* second = new ProbeComponent(owner, "second", journal);
    ASSERT_EQ(owner->ComponentCount(), 2);
    EXPECT_EQ(owner->Components(0), first);
    EXPECT_EQ(owner->Components(1), second);
    EXPECT_EQ(second->Owner(), owner);
    EXPECT_EQ(second->ComponentIndex(), 1);

    // Deleting the owner frees both children; the journal shows second destroyed before first, the
    // reverse of insertion order. "told of " ends with an empty name because second was never
    // named.
    delete owner;
    // The remaining sibling hears of the first removal, as owned components do.
    const Journal expected{"before probe owner", "destroy owner",  "first told of ",
                           "before probe second", "destroy second", "before probe first", "destroy first"};
    EXPECT_EQ(journal, expected);
}

// With one component the only valid index is 0, so -1, 1 and 7 each fall outside, and the message
// carries the bad index.
TEST(Component, ComponentsOutsideTheRangeRaiseListError) {
    TComponent owner(nullptr);
    // Owned by the stack owner, this component is freed when the owner goes out of scope.
    new TComponent(&owner);
    for (int index : {-1, 1, 7}) {
        try {
            owner.Components(index);
            // Reached only if Components returned instead of throwing; the index is streamed so
            // the failing case can be identified.
            FAIL() << index;
        } catch (const vcl::EListError& error) {
            EXPECT_EQ(error.Message(), "List index out of bounds (" + std::to_string(index) + ")");
        }
    }
}

// Deleting a takes it out of the owner's list, so b moves from index 1 to index 0.
TEST(Component, ADestroyedComponentLeavesItsOwner) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    delete a;
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
}

struct NameCase {
    const char* name;
    bool valid;
};

// Letters and digits are judged by UTF-8 code points, so accented letters pass, while a lone
// Latin-1 byte, a superscript digit and a zero-width space are rejected.
TEST(Component, NamesMustBeIdentifiersOrEmpty) {
    const NameCase cases[] = {
        {"Button1", true}, {"_x", true}, {"a_1", true}, {"", true}, {"Bütton", true}, {"Manutenção", true},
        {"1Button", false}, {"Button 1", false}, {"Button-1", false}, {".", false},
        {"B\xFCtton", false},  // a Latin-1 byte, not UTF-8
        {"\xC2\xB2x", false},  // U+00B2 SUPERSCRIPT TWO is a number, not a decimal digit or letter
        {"x\xE2\x80\x8B", false},  // U+200B ZERO WIDTH SPACE
    };
    // Each case uses a fresh unowned component, so no name can clash with a name from an earlier
    // case.
    for (const NameCase& c : cases) {
        TComponent component(nullptr);
        if (c.valid) {
            EXPECT_NO_THROW(component.SetName(c.name)) << c.name;
            EXPECT_EQ(component.Name(), c.name);
        } else {
            try {
                component.SetName(c.name);
                FAIL() << c.name;
            } catch (const vcl::EComponentError& error) {
                EXPECT_EQ(error.Message(), std::string("'") + c.name + "' is not a valid component name");
            }
            // A rejected name leaves the component with its earlier name, which is empty here.
            EXPECT_EQ(component.Name(), "");
        }
    }
}

// Uniqueness is checked among the components of one owner, comparing names without regard to case.
// Empty names never clash.
TEST(Component, NamesAreUniqueInTheOwnerWithoutRegardToCase) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Button1");
    try {
        b->SetName("BUTTON1");
        FAIL();
    } catch (const vcl::EComponentError& error) {
        EXPECT_EQ(error.Message(), "A component named BUTTON1 already exists");
    }
    // The failed SetName left b unnamed.
    EXPECT_EQ(b->Name(), "");
    EXPECT_NO_THROW(a->SetName("button1")) << "renaming itself is no clash";
    // FindComponent ignores case as well: after the rename to "button1", a is still found under
    // "BUTTON1".
    EXPECT_EQ(owner.FindComponent("BUTTON1"), a);
    EXPECT_NO_THROW(b->SetName("")) << "any number of unnamed components";

    TComponent other_owner(nullptr);
    auto* c = new TComponent(&other_owner);
    EXPECT_NO_THROW(c->SetName("Button1")) << "names are unique per owner only";
}

// The owner finds a component under the name it has now, in any case, and under no other.
TEST(Component, AComponentIsFoundUnderItsCurrentNameOnly) {
    TComponent owner(nullptr);
    TComponent other_owner(nullptr);
    auto* a = new TComponent(&owner);
    auto* b = new TComponent(&owner);
    a->SetName("Edit1");
    a->SetName("Memo1");
    EXPECT_EQ(owner.FindComponent("edit1"), nullptr) << "the old name is given up";
    EXPECT_EQ(owner.FindComponent("MEMO1"), a);
    a->SetName("memo1");
    EXPECT_EQ(a->Name(), "memo1") << "a change of case is a rename";
    EXPECT_EQ(owner.FindComponent("Memo1"), a);
    EXPECT_THROW(b->SetName("MEMO1"), vcl::EComponentError);
    EXPECT_EQ(owner.FindComponent("memo1"), a) << "a refused name leaves the holder of it";
    a->SetName("");
    EXPECT_EQ(owner.FindComponent("memo1"), nullptr);
    EXPECT_NO_THROW(b->SetName("Memo1")) << "a name given up is free again";
    // RemoveComponent takes b out of owner without freeing it; b keeps its name and is later
    // inserted into other_owner.
    owner.RemoveComponent(b);
    EXPECT_EQ(owner.FindComponent("Memo1"), nullptr) << "gone with the component";
    EXPECT_EQ(b->Name(), "Memo1");
    other_owner.InsertComponent(b);
    EXPECT_EQ(other_owner.FindComponent("memo1"), b);
    auto* c = new TComponent(&owner);
    EXPECT_NO_THROW(c->SetName("Memo1")) << "the name left with the component";
    EXPECT_EQ(owner.FindComponent("Memo1"), c);
    delete b;
    EXPECT_EQ(other_owner.FindComponent("Memo1"), nullptr) << "destroyed, it is found no more";
}

// The stray's name is checked against the owner's names when it is inserted. Because the insert
// fails, the stray stays unowned, and the test must delete it.
TEST(Component, InsertingANamedComponentValidatesItsName) {
    TComponent owner(nullptr);
    (new TComponent(&owner))->SetName("Memo1");
    auto* stray = new TComponent(nullptr);
    stray->SetName("memo1");
    EXPECT_THROW(owner.InsertComponent(stray), vcl::EComponentError);
    EXPECT_EQ(stray->Owner(), nullptr);
    delete stray;
}

// notifications records each (component, operation) pair the owner is told of, here the insertion
// and then the removal of child.
TEST(Component, OwnerHearsOfInsertionAndRemoval) {
    Journal journal;
    ProbeComponent owner(nullptr, "owner", journal);
    auto* child = new TComponent(&owner);
    owner.RemoveComponent(child);
    const decltype(owner.notifications) expected{{child, TOperation::opInsert}, {child, TOperation::opRemove}};
    EXPECT_EQ(owner.notifications, expected);
    // Once removed, child no longer has an owner, so nothing frees it except the delete below.
    EXPECT_EQ(child->Owner(), nullptr);
    delete child;
}

// An owner that refuses insertions after its components have been told of them, and a
// component that links itself to every newcomer of its owner.
class RefusingOwner : public TComponent {
public:
    RefusingOwner() : TComponent(nullptr) {}
    bool refuse = false;

protected:
    // The base call runs first, so the owned components hear of the insertion before the throw
    // refuses it.
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation == TOperation::opInsert && refuse) throw vcl::EComponentError("refused");
    }
};

class LinkingToNewcomers : public ProbeComponent {
public:
    using ProbeComponent::ProbeComponent;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        ProbeComponent::Notification(component, operation);
        // The link makes each newcomer notify this sibling when it is destroyed. The test uses
        // this to show that the refused newcomer is undone with an opRemove, not left
        // half-inserted.
        if (operation == TOperation::opInsert) component->FreeNotification(this);
    }
};

TEST(Component, ARefusedInsertionLeavesTheOwnerAsItWas) {
    // Through the constructor (the component never comes to be) and through InsertComponent.
    const std::function<TComponent*(TComponent&)> insertions[] = {
        [](TComponent& owner) { return new TComponent(&owner); },
        [](TComponent& owner) {
            // unique_ptr frees the stray if InsertComponent throws; ownership is released only
            // once the insertion succeeds.
            auto stray = std::make_unique<TComponent>(nullptr);
            owner.InsertComponent(stray.get());
            return stray.release();
        },
    };
    for (const auto& insert : insertions) {
        Journal journal;
        auto owner = std::make_unique<RefusingOwner>();
        auto* sibling = new LinkingToNewcomers(owner.get(), "sibling", journal);
        owner->refuse = true;
        EXPECT_THROW(insert(*owner), vcl::EComponentError);
        ASSERT_EQ(owner->ComponentCount(), 1);
        EXPECT_EQ(owner->Components(0), sibling);
        // Both records name the same refused newcomer: first its insertion, then the removal that
        // undoes it.
        ASSERT_EQ(sibling->notifications.size(), 2u) << "told of the insertion, then of its undoing";
        EXPECT_EQ(sibling->notifications[0].second, TOperation::opInsert);
        EXPECT_EQ(sibling->notifications[1].first, sibling->notifications[0].first);
        EXPECT_EQ(sibling->notifications[1].second, TOperation::opRemove);

        owner->refuse = false;
        TComponent* accepted = insert(*owner);
        EXPECT_EQ(accepted->Owner(), owner.get());
        // The earlier refusal left no gap in the list, so the accepted component takes index 1,
        // directly after sibling.
        EXPECT_EQ(accepted->ComponentIndex(), 1);
        owner.reset();  // destroys both; nothing refers to the refused one any more
        // The accepted component is a plain TComponent that writes nothing, so the last entry
        // comes from sibling.
        EXPECT_EQ(journal.back(), "destroy sibling");
    }
}

// An owner whose handler gives each newcomer a component of its own, then refuses it.
class GivingThenRefusingOwner : public TComponent {
public:
    explicit GivingThenRefusingOwner(Journal& journal) : TComponent(nullptr), journal_(journal) {}

protected:
    // Gives the newcomer an owned ProbeComponent and then refuses it, so the failed construction
    // has to clean up a child that the newcomer already owns.
    void Notification(TComponent* component, TOperation operation) override {
        TComponent::Notification(component, operation);
        if (operation != TOperation::opInsert) return;
        // The gift is owned by the newcomer, which is still being inserted at this point.
        new ProbeComponent(component, "gift", journal_);
        throw vcl::EComponentError("refused");
    }

private:
    Journal& journal_;
};

TEST(Component, ARefusedConstructionDestroysWhatTheHandlerGaveTheNewcomer) {
    Journal journal;
    GivingThenRefusingOwner owner(journal);
    EXPECT_THROW(new TComponent(&owner), vcl::EComponentError);
    // Left alive, the gift would leak with an owner pointer to freed memory (LeakSanitizer
    // and AddressSanitizer report it in the asan preset).
    EXPECT_EQ(journal, (Journal{"before probe gift", "destroy gift"}));
    // The owner has no trace of the newcomer that failed.
    EXPECT_EQ(owner.ComponentCount(), 0);
}

// watched has no owner, so only the watcher it registered through FreeNotification is told. The
// name "Watched" shows it can still be read when the watcher hears of it.
TEST(Component, FreeNotificationTellsTheWatcherWhileTheComponentIsIntact) {
    Journal journal;
    auto watcher = std::make_unique<ProbeComponent>(nullptr, "watcher", journal);
    auto* watched = new ProbeComponent(nullptr, "watched", journal);
    watched->SetName("Watched");
    watched->FreeNotification(watcher.get());
    delete watched;
    const Journal expected{"before probe watched", "destroy watched", "watcher told of Watched"};
    EXPECT_EQ(journal, expected);
}

// The registration works both ways: destroying the watcher notifies watched ("watched told of "
// with the unnamed watcher), and destroying watched afterwards tells nobody.
TEST(Component, FreeNotificationIsMutualSoNeitherSideDangles) {
    Journal journal;
    auto* watcher = new ProbeComponent(nullptr, "watcher", journal);
    auto watched = std::make_unique<ProbeComponent>(nullptr, "watched", journal);
    watched->FreeNotification(watcher);
    delete watcher;  // the watched one must forget the watcher, or it would call into freed memory
    EXPECT_EQ(journal.back(), "watched told of ");
    journal.clear();
    watched.reset();
    EXPECT_EQ(journal, (Journal{"before probe watched", "destroy watched"}));
}

// RemoveFreeNotification cancels the registration, so the later delete sends the watcher nothing.
TEST(Component, RemoveFreeNotificationStopsTheNotice) {
    Journal journal;
    ProbeComponent watcher(nullptr, "watcher", journal);
    auto* watched = new TComponent(nullptr);
    watched->FreeNotification(&watcher);
    watched->RemoveFreeNotification(&watcher);
    delete watched;
    EXPECT_TRUE(watcher.notifications.empty());
}

// Runs `on_remove` when told of a removal, as a handler that tidies up in reply does.
class Reacting : public test::ProbeComponent {
public:
    using ProbeComponent::ProbeComponent;
    // Runs once, at most, for the first removal this component is told of.
    std::function<void(TComponent*)> on_remove;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        ProbeComponent::Notification(component, operation);
        // std::exchange clears on_remove before calling it, so removals caused by the handler
        // (which notify this component again) do not run it a second time.
        if (operation == TOperation::opRemove && on_remove) std::exchange(on_remove, nullptr)(component);
    }
};

TEST(Component, ComponentsDestroyedOrAddedInsideANotificationAreHandledInPlace) {
    Journal journal;
    TComponent owner(nullptr);
    auto make = [&](const char* name) {
        auto* component = new Reacting(&owner, name, journal);
        component->SetName(name);
        return component;
    };
    Reacting* a = make("a");
    Reacting* earlier = make("earlier");
    Reacting* reacting = make("reacting");
    Reacting* b = make("b");
    Reacting* later = make("later");
    Reacting* c = make("c");
    // Told of a's end, it destroys one sibling already told and one not yet told, and adds one.
    TComponent* added = nullptr;
    // earlier has already heard of a's removal and later has not; the new component is appended
    // after c.
    reacting->on_remove = [&](TComponent*) {
        delete earlier;
        delete later;
        added = new TComponent(&owner);
    };
    journal.clear();
    delete a;

    // a's removal round stops at reacting while its handler runs. Each nested destruction is
    // announced to the components still alive at that moment, and then a's round goes on with b
    // and c, passing over the deleted later and the newly added component.
    const Journal expected{"before probe a", "destroy a",
                           "earlier told of a",
                           "reacting told of a",
                           "before probe earlier", "destroy earlier",
                           "reacting told of earlier", "b told of earlier", "later told of earlier", "c told of earlier",
                           "before probe later", "destroy later",
                           "reacting told of later", "b told of later", "c told of later",
                           "b told of a", "c told of a"};
    EXPECT_EQ(journal, expected) << "the destroyed ones are passed over, the added one is not told";
    // The survivors keep their relative order and the added component comes last, so the indexes
    // run 0 to 3.
    const std::vector<TComponent*> left{reacting, b, c, added};
    ASSERT_EQ(owner.ComponentCount(), 4);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(owner.Components(i), left[static_cast<std::size_t>(i)]) << i;
        EXPECT_EQ(left[static_cast<std::size_t>(i)]->ComponentIndex(), i);
    }
}

// The three watchers are registered first, second, third, and the journal shows them told in
// reverse: third, then first.
TEST(Component, AWatcherThatDestroysAnotherWatcherOfTheSameComponent) {
    Journal journal;
    auto* watched = new ProbeComponent(nullptr, "watched", journal);
    watched->SetName("Watched");
    auto first = std::make_unique<Reacting>(nullptr, "first", journal);
    auto* second = new ProbeComponent(nullptr, "second", journal);
    auto* third = new Reacting(nullptr, "third", journal);
    watched->FreeNotification(first.get());
    watched->FreeNotification(second);
    watched->FreeNotification(third);
    // Told last first: third hears first and destroys second, which must then not be told.
    third->on_remove = [&](TComponent*) { delete second; };
    // third's handler deletes second before second's turn, so second must not be told; first is a
    // Reacting with no handler and only logs.
    delete watched;
    EXPECT_EQ(journal, (Journal{"before probe watched", "destroy watched", "third told of Watched",
                                "before probe second", "destroy second", "first told of Watched"}));
    // third has no owner and is freed here; first is freed by its unique_ptr.
    delete third;
}

// Each removal index refers to the vector as it is after the earlier removals. After the first
// removal 39 remain, so 38 is the current back; 17 is in the middle, and the run 5 to 15 removes
// every other one of the original components in that range.
TEST(Component, RemovalsKeepTheOrderAndTheIndexesOfTheRest) {
    // Removing from the front, the back and the middle, with the list read in between.
    TComponent owner(nullptr);
    std::vector<TComponent*> alive;
    for (int i = 0; i < 40; ++i) alive.push_back(new TComponent(&owner));
    const int removals[] = {0, 38, 17, 0, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 1, 2, 3};
    for (int removal : removals) {
        delete alive[static_cast<std::size_t>(removal)];
        // The vector mirrors the owner's list, so it can be compared with Components and
        // ComponentIndex after every step.
        alive.erase(alive.begin() + removal);
        ASSERT_EQ(owner.ComponentCount(), static_cast<int>(alive.size()));
        for (std::size_t i = 0; i < alive.size(); ++i) {
            EXPECT_EQ(alive[i]->ComponentIndex(), static_cast<int>(i));
            EXPECT_EQ(owner.Components(static_cast<int>(i)), alive[i]);
        }
    }
}

// A derived class whose pre-destruction handler depends on its own members, as a form's
// OnDestroy does: it must run before any destructor, by `delete` and by the owner alike.
class Recorder : public TComponent {
public:
    // label_ lives in the derived part of the object, so it can be read as "intact" only while
    // that part has not been destroyed.
    Recorder(TComponent* owner, Journal& journal) : TComponent(owner), journal_(journal), label_("intact") {}
    virtual std::string State() const { return label_; }
    void BeforeDestruction() override {
        // The suffix is added only when csDestroying is already set; the expected journal has no
        // suffix, which shows the flag is not set yet at this point.
        journal_.push_back(State() + (ComponentState() & vcl::csDestroying ? " destroying" : ""));
        TComponent::BeforeDestruction();
    }

private:
    Journal& journal_;
    std::string label_;
};

TEST(Component, BeforeDestructionRunsOnTheWholeObject) {
    Journal journal;
    TComponent* alone = new Recorder(nullptr, journal);
    delete alone;
    auto* owner = new TComponent(nullptr);
    new Recorder(owner, journal);
    delete owner;
    // One entry from the plain delete and one from destruction by the owner; both say "intact".
    EXPECT_EQ(journal, (Journal{"intact", "intact"}));
}

class Failing : public TComponent {
public:
    // The throw comes after TComponent has been constructed with the owner, so unwinding runs its
    // destructor, and that destructor has to take the component back out of the owner.
    explicit Failing(TComponent* owner) : TComponent(owner) { throw std::runtime_error("no"); }
};

TEST(Component, AConstructorThatRaisesLeavesTheOwnerAsItWas) {
    TComponent owner(nullptr);
    EXPECT_THROW(new Failing(&owner), std::runtime_error);
    EXPECT_EQ(owner.ComponentCount(), 0);
}

// What an owner passes on reaches every component that can act on it, though it passes over
// those that cannot: a class of the program's own that overrides Notification, one derived
// without a class table of its own, one linked to the component concerned, and one that owns
// such a component, each among plain siblings.
class LinkedWatcher : public TComponent {
    // VCL_CLASS declares the class's ClassInfo, which is defined after the class with TComponent's
    // table as its parent.
    VCL_CLASS(LinkedWatcher)
    using TLinkNotified = LinkedWatcher;

public:
    using TComponent::TComponent;
    TComponent* watched = nullptr;
    void Watch(TComponent* component) {
        watched = component;
        component->FreeNotification(this);
    }

protected:
    void Notification(TComponent* component, TOperation operation) override {
        // Forgets the watched component once it is told of its removal; the tests check this by
        // reading watched.
        if (operation == TOperation::opRemove && component == watched) watched = nullptr;
        TComponent::Notification(component, operation);
    }
};
const vcl::TClassInfo LinkedWatcher::ClassInfo{.Name = "LinkedWatcher", .Parent = &TComponent::ClassInfo};

class CountingForm : public TComponent {
    VCL_CLASS(CountingForm)

public:
    using TComponent::TComponent;
    int insertions = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        // Counts only the insertions passed on to it, so its own insertion is not counted.
        if (operation == TOperation::opInsert) ++insertions;
        TComponent::Notification(component, operation);
    }
};
const vcl::TClassInfo CountingForm::ClassInfo{.Name = "CountingForm", .Parent = &TComponent::ClassInfo};

// Overrides what its class table says is link-driven, without a table of its own.
class CountingWatcher : public LinkedWatcher {
public:
    using LinkedWatcher::LinkedWatcher;
    int insertions = 0;

protected:
    void Notification(TComponent* component, TOperation operation) override {
        if (operation == TOperation::opInsert) ++insertions;
        LinkedWatcher::Notification(component, operation);
    }
};

TEST(Component, OwnedComponentsThatCanActOnANotificationHearOfIt) {
    TComponent owner(nullptr);
    const auto plain_siblings = [&owner] {
        for (int i = 0; i < 3; ++i) new LinkedWatcher(&owner);
    };
    plain_siblings();
    auto* counting = new CountingForm(&owner);
    auto* unseen = new CountingWatcher(&owner);
    plain_siblings();
    // Inserted after counting are unseen and three plain siblings: four insertions.
    EXPECT_EQ(counting->insertions, 4) << "a class overriding Notification hears each insertion after its own";
    // Three plain siblings are inserted after unseen, which has no table of its own.
    EXPECT_EQ(unseen->insertions, 3) << "an override without a class table is heard too";

    auto* watched = new TComponent(&owner);
    auto* watcher = new LinkedWatcher(&owner);
    auto* holder = new TComponent(&owner);
    auto* inner_watcher = new LinkedWatcher(holder);
    plain_siblings();
    watcher->Watch(watched);
    inner_watcher->Watch(watched);
    // watcher shares the owner with watched, while inner_watcher is owned by holder and hears of
    // the removal only because holder passes it on.
    owner.RemoveComponent(watched);
    EXPECT_EQ(watcher->watched, nullptr) << "linked, it hears of the removal from the owner it shares";
    EXPECT_EQ(inner_watcher->watched, nullptr) << "its owner passes the removal on to it";
    // After RemoveComponent, watched has no owner and must be freed here.
    delete watched;
}

TEST(Component, ClassFacts) {
    TComponent component(nullptr);
    EXPECT_EQ(component.ClassName(), "TComponent");
    EXPECT_TRUE(component.InheritsFrom(vcl::TPersistent::ClassInfo));
    EXPECT_TRUE(component.InheritsFrom(vcl::TObject::ClassInfo));
    // InsertsFrom works in one direction only: a base class's table does not inherit from a
    // derived one.
    EXPECT_FALSE(vcl::TPersistent::ClassInfo.InheritsFrom(TComponent::ClassInfo));
}

}  // namespace
