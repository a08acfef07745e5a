/*
 * Specifies GameEvent's subscription rules: call order, duplicates, removal, changes during a
 * raise and owners that get destroyed. Most tests subscribe plain recorders that write to one
 * shared list, so the order across owners can be compared directly. The last two use components in
 * a TestWorld, whose destruction the event has to notice.
 */
#include "game/model/GameEvent.h"

#include "game/model/WeaponType.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using game::GameEvent;
using Calls = std::vector<std::string>;

// A plain owner that records which of its handlers ran.
struct Recorder {
    void First() { calls.push_back(name + ".First"); }
    void Second() { calls.push_back(name + ".Second"); }

    std::string name;
    // A reference shared by the recorders of a test, so the list must be declared before them and
    // outlive them.
    Calls& calls;
};

TEST(GameEvent, RaisesInSubscriptionOrder) {
    Calls calls;
    Recorder a{"a", calls};
    Recorder b{"b", calls};
    GameEvent<> event;
    event.Subscribe(b, &Recorder::First);
    event.Subscribe(a, &Recorder::Second);
    event.Subscribe(a, &Recorder::First);

    event.Raise();

    EXPECT_EQ(calls, (Calls{"b.First", "a.Second", "a.First"}));
}

TEST(GameEvent, RaiseWithoutHandlersDoesNothing) {
    GameEvent<bool> event;
    event.Raise(true);
    EXPECT_EQ(event.HandlerCount(), 0u);
}

// From a, b, a the last entry goes, leaving a, b. Removing the first instead would leave b, a,
// which is why b sits in the middle.
TEST(GameEvent, UnsubscribeRemovesTheMostRecentEqualEntry) {
    Calls calls;
    Recorder a{"a", calls};
    Recorder b{"b", calls};
    GameEvent<> event;
    event.Subscribe(a, &Recorder::First);
    event.Subscribe(b, &Recorder::First);
    event.Subscribe(a, &Recorder::First);

    event.Unsubscribe(a, &Recorder::First);
    event.Raise();

    EXPECT_EQ(calls, (Calls{"a.First", "b.First"}));
}

// Neither removal matches: the first has the right owner with the wrong method, the second the
// right method with the wrong owner.
TEST(GameEvent, HandlerIsOwnerAndMethodTogether) {
    Calls calls;
    Recorder a{"a", calls};
    Recorder b{"b", calls};
    GameEvent<> event;
    event.Subscribe(a, &Recorder::First);

    event.Unsubscribe(a, &Recorder::Second);
    event.Unsubscribe(b, &Recorder::First);
    event.Raise();

    EXPECT_EQ(calls, (Calls{"a.First"}));
}

TEST(GameEvent, TwiceSubscribedRunsTwiceUntilUnsubscribedOnce) {
    Calls calls;
    Recorder a{"a", calls};
    GameEvent<> event;
    event.Subscribe(a, &Recorder::First);
    event.Subscribe(a, &Recorder::First);

    event.Raise();
    EXPECT_EQ(calls.size(), 2u);

    calls.clear();
    event.Unsubscribe(a, &Recorder::First);
    event.Raise();
    EXPECT_EQ(calls.size(), 1u);
}

// Swaps its own handler while the event runs.
struct Rearranger {
    explicit Rearranger(GameEvent<int>& raised)
        : event(&raised) {}

    void OnValue(int value) {
        seen.push_back(value);
        // Both changes are made while Raise is still going through its handlers, the case where
        // iterating over the live list would go wrong.
        event->Unsubscribe(*this, &Rearranger::OnValue);
        event->Subscribe(*this, &Rearranger::OnLater);
    }
    // Negates the value so the record shows which handler received it.
    void OnLater(int value) { seen.push_back(-value); }

    GameEvent<int>* event;
    std::vector<int> seen;
};

// Raise(1) records 1 and swaps the handlers; the newcomer must not run yet, or -1 would follow.
// Raise(2) then reaches only OnLater and records -2.
TEST(GameEvent, ChangesDuringARaiseApplyToLaterRaises) {
    GameEvent<int> event;
    Rearranger rearranger(event);
    event.Subscribe(rearranger, &Rearranger::OnValue);

    event.Raise(1);
    event.Raise(2);

    // The first raise ran only the handler present when it began.
    EXPECT_EQ(rearranger.seen, (std::vector<int>{1, -2}));
}

struct WeaponListener : engine::Component {
    void OnWeapon(game::WeaponType weapon) { received.push_back(weapon); }
    std::vector<game::WeaponType> received;
};

// Inherits its handler, so the owner's type differs from the class named in the method pointer.
struct DerivedListener : WeaponListener {};

TEST(GameEvent, PassesTheArgumentAndAcceptsBaseClassMethods) {
    testing_support::TestWorld world;
    auto& listener = world.Create("Listener").AddComponent<DerivedListener>();
    GameEvent<game::WeaponType> event;
    event.Subscribe(listener, &WeaponListener::OnWeapon);

    event.Raise(game::WeaponType::Uzi);
    // The same base-class method must also find the entry again; if it did not, M16 would be
    // received too.
    event.Unsubscribe(listener, &WeaponListener::OnWeapon);
    event.Raise(game::WeaponType::M16);

    EXPECT_EQ(listener.received, std::vector<game::WeaponType>{game::WeaponType::Uzi});
}

TEST(GameEvent, SkipsHandlersOfDestroyedComponents) {
    testing_support::TestWorld world;
    engine::GameObject& doomed = world.Create("Doomed");
    doomed.AddComponent<WeaponListener>();
    auto& survivor = world.Create("Survivor").AddComponent<WeaponListener>();
    GameEvent<game::WeaponType> event;
    event.Subscribe(*doomed.GetComponent<WeaponListener>(), &WeaponListener::OnWeapon);
    event.Subscribe(survivor, &WeaponListener::OnWeapon);

    world.engine().Destroy(doomed);
    // Lets the destruction take effect before the event is raised.
    world.Step();
    event.Raise(game::WeaponType::Ak47);

    // Counted after the raise: the destroyed component's entry no longer counts, though nobody
    // unsubscribed it.
    EXPECT_EQ(event.HandlerCount(), 1u);
    EXPECT_EQ(survivor.received.size(), 1u);
}

} // namespace
