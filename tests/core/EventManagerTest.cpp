/*
 * Drives the event buses through register, fire and unregister, and reads the outcome from two
 * places: what small listener structs recorded, and the warnings in the scene runner's log. There
 * is a separate bus for each payload type, reached through EventManager<T...>::Instance(), yet the
 * buses of one scene share a single count of fires per frame, kept by EventManagerCounter.
 * Stepping a frame clears that count, and a new scene brings empty buses and a fresh count. Tests
 * that work near the limit therefore depend on exactly how many fires came earlier in the same
 * frame.
 */
#include "core/EventManager.h"

#include "core/EventManagerCounter.h"
#include "engine/Behaviour.h"
#include "engine/Error.h"
#include "engine/Scene.h"
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

using td::Eu_Event;
using td::EventManager;
using Journal = std::vector<std::string>;

// Stands in for Eu_SkillName, which the battle code brings later: any copyable payload must do.
enum class TestSkill { Arrow, Fire, Laser };

// Writes its name into the journal whenever it hears an event, and may do one thing to the bus
// the first time it does (take itself out, register another, ...).
struct Listener {
    Listener(std::string listenerName, Journal* listenerJournal,
             std::function<void()> firstCall = {})
        : name(std::move(listenerName))
        , journal(listenerJournal)
        , onFirstCall(std::move(firstCall)) {}

    std::string name;
    Journal* journal;
    std::function<void()> onFirstCall;

    void Hear() {
        journal->push_back(name);
        // The action is moved out and the member emptied before the call runs, so it happens once
        // even if it leads back into Hear, and a second fire finds nothing left to do.
        if (onFirstCall) std::exchange(onFirstCall, nullptr)();
    }
    // Builds a new callback at each call. Unregistering and the duplicate check work with such
    // copies, so a callback has to be recognised by its object and method, not by its own
    // identity.
    EventManager<>::Callback AsCallback() { return {this, &Listener::Hear}; }
};

struct Tally {
    int count = 0;
    void Hear() { ++count; }
    EventManager<>::Callback AsCallback() { return {this, &Tally::Hear}; }
};

// Keeps the payloads in order of arrival. Hear takes them by const reference and HearCopy by
// value, because the bus must accept listeners of both shapes.
template <class T> struct Recorder {
    std::vector<T> heard;
    void Hear(const T& value) { heard.push_back(value); }
    void HearCopy(T value) { heard.push_back(std::move(value)); }
    typename EventManager<T>::Callback AsCallback() { return {this, &Recorder::Hear}; }
};

// A listener that fails in whatever way `raise` fails.
template <class... T> struct Thrower {
    std::function<void()> raise;
    void Hear(const T&...) { raise(); }
    typename EventManager<T...>::Callback AsCallback() { return {this, &Thrower::Hear}; }
};

// Fires an event a number of times in each of its updates.
class Firer final : public engine::Behaviour {
public:
    int firesPerUpdate = 0;

private:
    // Runs inside the scene's step, so these fires compete with the counter's own update for their
    // place in the frame.
    void Update() override {
        for (int i = 0; i < firesPerUpdate; ++i) {
            EventManager<>::Instance()->Fire(Eu_Event::OnEnemyGetDamage);
        }
    }
};

// A scene runner whose warnings are the marks the buses send.
class EventManagerTest : public ::testing::Test {
protected:
    // Reads the whole log since it was last cleared, so marks from earlier frames of a test are
    // still included.
    Journal Marks() { return runner.GetLog().Messages(engine::LogType::Warning); }

    // The bus is picked by the deduced argument types: no argument means EventManager<>, 0.5f
    // means EventManager<float>. Text has to be passed as a std::string, since a bare literal
    // would deduce a character array.
    template <class... T> static void FireTimes(int times, Eu_Event event, const T&... param) {
        for (int i = 0; i < times; ++i) EventManager<T...>::Instance()->Fire(event, param...);
    }

    // GoogleTest builds a new fixture for each test, so no listener, count or mark passes from one
    // test to the next.
    support::SceneRunner runner;
};

constexpr Eu_Event kMoney = Eu_Event::OnMoneyChange;

TEST_F(EventManagerTest, ListenersHearInTheOrderTheyRegistered) {
    Journal heard;
    Listener a{"A", &heard}, b{"B", &heard}, c{"C", &heard};
    auto* bus = EventManager<>::Instance();
    // Registered as B, C, A, which is neither the order of declaration nor that of the names, so
    // sorting by either would fail the expectation.
    for (Listener* listener : {&b, &c, &a}) bus->Registe(kMoney, listener->AsCallback());

    bus->Fire(kMoney);

    EXPECT_EQ(heard, (Journal{"B", "C", "A"}));
    EXPECT_TRUE(Marks().empty());
}

TEST_F(EventManagerTest, ADuplicateIsKeptOnceWithOneMark) {
    Journal heard;
    Listener a{"A", &heard}, b{"B", &heard};
    auto* bus = EventManager<>::Instance();
    bus->Registe(kMoney, a.AsCallback());
    bus->Registe(kMoney, b.AsCallback());
    // The repeated registration must neither add a second call nor move A behind B: one fire gives
    // A, B.
    bus->Registe(kMoney, a.AsCallback());

    bus->Fire(kMoney);

    EXPECT_EQ(heard, (Journal{"A", "B"}));
    EXPECT_EQ(Marks(), Journal{"EventManager，重复注册，OnMoneyChange"});
}

// An event's list outlives its listeners, so "not in the list" is still told from "never had
// one" after the last listener went.
TEST_F(EventManagerTest, RemovingAMissingListenerIsMarkedOnlyWhereTheEventHasAList) {
    Journal heard;
    Listener a{"A", &heard}, stranger{"S", &heard};
    auto* bus = EventManager<>::Instance();
    bus->Registe(kMoney, a.AsCallback());

    // Nothing was ever registered for OnAtkLvChange, so there is no list to miss the callback from
    // and no mark is sent.
    bus->UnRegiste(Eu_Event::OnAtkLvChange, stranger.AsCallback());
    EXPECT_TRUE(Marks().empty());

    bus->UnRegiste(kMoney, stranger.AsCallback());
    bus->Fire(kMoney);
    EXPECT_EQ(heard, Journal{"A"});
    EXPECT_EQ(Marks(), Journal{"EventManager，尝试移除不存在的回调，OnMoneyChange"});

    // The list stays once made: removing the last listener twice marks (the same text, sent
    // once a run) and leaves nothing to hear.
    bus->UnRegiste(kMoney, a.AsCallback());
    bus->UnRegiste(kMoney, a.AsCallback());
    bus->Fire(kMoney);
    EXPECT_EQ(heard, Journal{"A"});
    EXPECT_EQ(Marks().size(), 1u);
}

TEST_F(EventManagerTest, ChangesMadeDuringAFireTakeEffectFromTheNextFire) {
    Journal heard;
    auto* bus = EventManager<>::Instance();
    Listener late{"late", &heard}, newcomer{"newcomer", &heard}, quitter{"quitter", &heard};
    Listener remover{"remover", &heard, [&] { bus->UnRegiste(kMoney, late.AsCallback()); }};
    Listener adder{"adder", &heard, [&] { bus->Registe(kMoney, newcomer.AsCallback()); }};
    quitter.onFirstCall = [&] { bus->UnRegiste(kMoney, quitter.AsCallback()); };
    // The late listener stands behind the remover, so it is already unregistered when its turn
    // comes in the first fire and still has to hear it. The newcomer joins during that same fire
    // and must wait.
    for (Listener* listener : {&remover, &quitter, &adder, &late}) {
        bus->Registe(kMoney, listener->AsCallback());
    }

    bus->Fire(kMoney);
    EXPECT_EQ(heard, (Journal{"remover", "quitter", "adder", "late"}));

    // The one-time actions are used up by now, so the second fire changes nothing and shows the
    // settled list: late and quitter gone, newcomer at the end.
    heard.clear();
    bus->Fire(kMoney);
    EXPECT_EQ(heard, (Journal{"remover", "adder", "newcomer"}));
    EXPECT_TRUE(Marks().empty());
}

TEST_F(EventManagerTest, The400thFireOfAFrameIsDroppedAndTheNextFrameStartsAgain) {
    Tally money;
    EventManager<>::Instance()->Registe(kMoney, money.AsCallback());

    FireTimes(399, kMoney);
    EXPECT_EQ(money.count, 399);
    EXPECT_TRUE(Marks().empty());
    // This is fire number 400 of the frame. It is marked and reaches no listener, so the tally
    // stays at 399.
    FireTimes(1, kMoney);
    EXPECT_EQ(money.count, 399);
    EXPECT_EQ(Marks(), Journal{"EventManager，死循环，OnMoneyChange"});

    // The step lets the counter clear, which gives the next 399 fires room again: 399 + 399 = 798.
    runner.StepFrame();
    FireTimes(399, kMoney);
    EXPECT_EQ(money.count, 798);
    EXPECT_EQ(Marks().size(), 1u);
    FireTimes(1, kMoney);
    EXPECT_EQ(money.count, 798);
    EXPECT_EQ(Marks().size(), 1u) << "the same mark is sent once per run";
}

TEST_F(EventManagerTest, AllBusesCountAgainstOneLimit) {
    Tally money;
    Recorder<float> wall;
    EventManager<>::Instance()->Registe(kMoney, money.AsCallback());
    EventManager<float>::Instance()->Registe(Eu_Event::OnWallHPChange, wall.AsCallback());

    FireTimes(200, kMoney);
    // 200 plain fires and 199 float fires make 399, the last number that still gets through,
    // although neither bus is near the limit alone.
    FireTimes(199, Eu_Event::OnWallHPChange, 0.5f);
    EXPECT_EQ(money.count, 200);
    EXPECT_EQ(wall.heard.size(), 199u);

    FireTimes(1, Eu_Event::OnWallHPChange, 0.5f);
    FireTimes(1, kMoney);
    // Nobody listens to this event, yet the fire is counted and marked as well. Three dropped
    // fires give three marks because their texts differ by bus or event.
    FireTimes(1, Eu_Event::OnGemStateChange, std::string("0;1"));
    EXPECT_EQ(money.count, 200);
    EXPECT_EQ(wall.heard.size(), 199u);
    EXPECT_EQ(Marks(), (Journal{"EventManager<T>，死循环，OnWallHPChange",
                                "EventManager，死循环，OnMoneyChange",
                                "EventManager<T>，死循环，OnGemStateChange"}));
}

// The firer is made before the counter and shares the default order, so only the counter's
// own early order puts its clearing before the firer's fires.
TEST_F(EventManagerTest, TheCountIsClearedBeforeAnyOtherUpdateOfTheFrame) {
    runner.GetScene().CreateObject("firer").AddComponent<Firer>()->firesPerUpdate = 300;
    Tally damage;
    EventManager<>::Instance()->Registe(Eu_Event::OnEnemyGetDamage, damage.AsCallback());

    runner.StepFrame(); // the firer's first fire makes the counter
    runner.StepFrame(); // the counter clears, then the firer fires 300 times
    // 300 fires from the firer's update and these 99 make 399 since the clearing. Had the counter
    // cleared after the firer, either some fires would have been dropped or the fire below would
    // have passed unmarked.
    FireTimes(99, Eu_Event::OnEnemyGetDamage);
    EXPECT_EQ(damage.count, 300 + 300 + 99);
    EXPECT_TRUE(Marks().empty());
    FireTimes(1, Eu_Event::OnEnemyGetDamage);
    EXPECT_EQ(Marks(), Journal{"EventManager，死循环，OnEnemyGetDamage"});
}

TEST_F(EventManagerTest, AFailingListenerIsMarkedAndTheOthersStillHear) {
    std::string raisedTrace;
    struct Case {
        const char* what;
        std::function<void()> raise;
        std::string message;
    };
    const Case cases[] = {
        {"engine error",
         [&] {
             engine::Error error("wall gone");
             // The trace is noted before the throw, so it can be compared with the one that
             // arrives in the mark.
             raisedTrace = error.Trace();
             throw error;
         },
         "wall gone"},
        {"standard exception", [] { throw std::runtime_error("bad text"); }, "bad text"},
        {"anything else", [] { throw 7; }, "unknown error"},
    };
    for (const Case& c : cases) {
        // The listeners of the previous round lived in the loop body and are gone, while their
        // callbacks were still registered. A new scene's empty buses keep them from being called.
        runner.StartNewScene();
        runner.GetLog().Clear();
        // Left empty except in the engine::Error case, which is how the check at the end knows
        // whether there is a trace to compare.
        raisedTrace.clear();
        Journal heard;
        Listener first{"first", &heard}, third{"third", &heard};
        Thrower<> second{c.raise};
        auto* bus = EventManager<>::Instance();
        bus->Registe(kMoney, first.AsCallback());
        bus->Registe(kMoney, second.AsCallback());
        bus->Registe(kMoney, third.AsCallback());

        bus->Fire(kMoney);

        EXPECT_EQ(heard, (Journal{"first", "third"})) << c.what;
        const Journal marks = Marks();
        ASSERT_EQ(marks.size(), 1u) << c.what;
        // A mark's parts are joined by full-width commas: bus, fault, event, then for a failed
        // call the message and the trace.
        const std::string head = "EventManager，调用错误，OnMoneyChange，" + c.message + "，";
        // Must hold before the trace is cut out below, because substr throws when its start lies
        // beyond the end of the text.
        ASSERT_EQ(marks[0].substr(0, head.size()), head) << c.what;
        const std::string trace = marks[0].substr(head.size());
        EXPECT_FALSE(trace.empty()) << c.what;
        if (!raisedTrace.empty()) {
            EXPECT_EQ(trace, raisedTrace) << "an Error tells where it was raised";
        }
    }
}

TEST_F(EventManagerTest, TypedBusesMarkThemselvesAsEventManagerT) {
    const Eu_Event wallEvent = Eu_Event::OnWallHPChange;
    Recorder<float> wall, stranger;
    Thrower<float> broken{[] { throw engine::Error("hud gone"); }};
    auto* bus = EventManager<float>::Instance();
    bus->Registe(wallEvent, wall.AsCallback());
    bus->Registe(wallEvent, wall.AsCallback());
    bus->Registe(wallEvent, broken.AsCallback());
    // The event has a list by now, so removing a callback that is not on it is marked. It is the
    // second of the three faults, which the marks below list in the order they were caused.
    bus->UnRegiste(wallEvent, stranger.AsCallback());

    bus->Fire(wallEvent, 1.0f);

    const Journal marks = Marks();
    ASSERT_EQ(marks.size(), 3u);
    EXPECT_EQ(marks[0], "EventManager<T>，重复注册，OnWallHPChange");
    EXPECT_EQ(marks[1], "EventManager<T>，尝试移除不存在的回调，OnWallHPChange");
    EXPECT_TRUE(marks[2].starts_with("EventManager<T>，调用错误，OnWallHPChange，hud gone，"));
    EXPECT_EQ(wall.heard, std::vector<float>{1.0f});
}

// Registers two methods of one recorder for the same event. They must count as different
// listeners, not as a duplicate, so the value arrives twice. The recorder is not unregistered at
// the end, so use a pair of payload type and event once per scene.
template <class T> void ExpectDelivered(Eu_Event event, const T& value) {
    Recorder<T> recorder;
    auto* bus = EventManager<T>::Instance();
    bus->Registe(event, {&recorder, &Recorder<T>::Hear});
    bus->Registe(event, {&recorder, &Recorder<T>::HearCopy});
    bus->Fire(event, value);
    EXPECT_EQ(recorder.heard, (std::vector<T>{value, value}));
}

TEST_F(EventManagerTest, ThePayloadReachesEveryListener) {
    // The payload type is spelled out in each call, which lets the literals and braced lists below
    // convert to it instead of being deduced.
    ExpectDelivered<bool>(Eu_Event::OnUsingSkillChange, true);
    ExpectDelivered<float>(Eu_Event::OnWallHPChange, 0.75f);
    ExpectDelivered<std::string>(Eu_Event::OnGemStateChange, "2;1");
    ExpectDelivered<std::vector<std::string>>(Eu_Event::OnUABridgeEvent, {"YLH", "AD_Play_Shown"});
    ExpectDelivered<TestSkill>(Eu_Event::OnUseSkill, TestSkill::Laser);
    EXPECT_TRUE(Marks().empty());
}

TEST_F(EventManagerTest, EachPayloadTypeHasItsOwnBus) {
    const Eu_Event gemEvent = Eu_Event::OnGemStateChange;
    Tally plain;
    Recorder<float> numbers;
    Recorder<std::string> texts;
    EventManager<>::Instance()->Registe(gemEvent, plain.AsCallback());
    EventManager<float>::Instance()->Registe(gemEvent, numbers.AsCallback());
    EventManager<std::string>::Instance()->Registe(gemEvent, texts.AsCallback());

    // Three buses hold a listener for this same event, and only the one for std::string may pass
    // the fire on.
    EventManager<std::string>::Instance()->Fire(gemEvent, "0;0");

    EXPECT_EQ(texts.heard, Journal{"0;0"});
    EXPECT_EQ(plain.count, 0);
    EXPECT_TRUE(numbers.heard.empty());
}

TEST_F(EventManagerTest, ANewSceneStartsWithEmptyBusesAndItsOwnCounter) {
    Tally money;
    EventManager<>::Instance()->Registe(kMoney, money.AsCallback());
    FireTimes(399, kMoney);

    runner.StartNewScene();
    // Nobody is registered in the new scene, so the tally stays at 399. Were the old count still
    // in force, this would be the 400th fire and leave a mark.
    FireTimes(1, kMoney);
    EventManager<>::Instance()->Registe(kMoney, money.AsCallback());
    FireTimes(1, kMoney);

    EXPECT_EQ(money.count, 400);
    EXPECT_TRUE(Marks().empty()) << "neither a duplicate nor a dead loop carried over";
    EXPECT_NE(runner.GetScene().Find(td::EventManagerCounter::kObjectName), nullptr);
}

TEST_F(EventManagerTest, ASecondSceneCountsOnItsOwnWhileTheFirstStillLives) {
    FireTimes(399, kMoney);
    // From here on Instance() leads to the buses of this scene, though the runner's scene is still
    // alive with its 399 fires. The single fire below would be dropped if the two shared a count.
    engine::Scene second;
    Tally money;
    EventManager<>::Instance()->Registe(kMoney, money.AsCallback());

    FireTimes(1, kMoney);

    EXPECT_EQ(money.count, 1);
    EXPECT_TRUE(Marks().empty());
    EXPECT_NE(second.Find(td::EventManagerCounter::kObjectName), nullptr);
}

// One counter per scene, by name: one the scene already carries is used, not joined by another.
TEST_F(EventManagerTest, ACounterTheSceneAlreadyHasIsTheOneUsed) {
    auto* carried = runner.GetScene()
                        .CreateObject(td::EventManagerCounter::kObjectName)
                        .AddComponent<td::EventManagerCounter>();
    EXPECT_EQ(td::EventManagerCounter::Instance(), carried);
    // A root count of 1 shows that Instance() found the counter by its object's name and created
    // no second object.
    EXPECT_EQ(runner.GetScene().RootCount(), 1u);
}

// Until it goes at the end of the frame a destroyed counter still counts that frame's fires;
// after that the next fire makes a new one.
TEST_F(EventManagerTest, ADestroyedCounterCountsOnUntilItGoesAndIsThenMadeAgain) {
    Tally money;
    EventManager<>::Instance()->Registe(kMoney, money.AsCallback());
    FireTimes(1, kMoney);
    // The fire above made the counter, so Find has an object to return here.
    runner.GetScene().Destroy(*runner.GetScene().Find(td::EventManagerCounter::kObjectName));
    // With the fire before the destruction this makes 400, so the last one is dropped and the
    // tally ends at 399.
    FireTimes(399, kMoney);
    EXPECT_EQ(money.count, 399);
    EXPECT_EQ(Marks().size(), 1u);

    runner.StepFrame();
    ASSERT_EQ(runner.GetScene().Find(td::EventManagerCounter::kObjectName), nullptr);
    FireTimes(400, kMoney);

    EXPECT_EQ(money.count, 399 + 399) << "the new counter dropped the 400th fire";
    EXPECT_NE(runner.GetScene().Find(td::EventManagerCounter::kObjectName), nullptr);
}

} // namespace
