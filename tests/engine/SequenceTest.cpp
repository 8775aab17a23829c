#include "engine/Sequence.h"

#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tween.h"
#include "support/ExpectNear.h"
#include "support/SceneRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Ease;
using engine::GameObject;
using engine::Sequence;
using engine::Tween;
using engine::Vector3;
using support::ExpectNear;
using support::SceneRunner;
using testing::ElementsAre;
using testing::IsEmpty;

// A bare scene and a journal of what the sequence under test did, as "what@frame".
struct Sequencing {
    SceneRunner runner;
    std::vector<std::string> notes;

    void NoteNow(const std::string& what) {
        notes.push_back(what + "@" + std::to_string(engine::Time::FrameCount()));
    }
    std::function<void()> Note(std::string what) {
        return [this, what] { NoteNow(what); };
    }
    // A linear tween that notes its first and its last step.
    Tween Noted(std::string name, float duration) {
        return Tween::Float(0, 1, duration,
                            [this, name, begun = false](float) mutable {
                                if (begun) return;
                                begun = true;
                                NoteNow(name + ".begins");
                            })
            .SetEase(Ease::Linear)
            .OnComplete(Note(name + ".ends"));
    }
};

// The first frame at or after a second of game time, however the frames cut it up.
TEST(Sequence, AnIntervalThenACallbackCallsBackOnTheFirstFrameAtOrAfterTheInterval) {
    struct Case {
        double frameSeconds;
        int frame;
    };
    const Case cases[] = {
        {1.0 / 60, 60}, // 60 steps go a hair past a second
        {0.01, 100},    // 100 steps fall a hair short of it
        {0.25, 4},      // exact
        {0.3, 4},       // 0.9 s is not yet, 1.2 s is the first frame past it
        {2.0, 1},
    };
    for (const Case& c : cases) {
        Sequencing s;
        // More comes after it, so the callback is not simply the sequence's end.
        Sequence::Create().AppendInterval(1).AppendCallback(s.Note("called")).AppendInterval(1);
        s.runner.StepFrames(c.frame + 10, c.frameSeconds);
        EXPECT_THAT(s.notes, ElementsAre("called@" + std::to_string(c.frame)))
            << "frames of " << c.frameSeconds << " s";
    }
}

TEST(Sequence, KilledBeforeItsTimeACallbackNeverRuns) {
    Sequencing s;
    Sequence sequence = Sequence::Create()
                            .AppendInterval(1)
                            .AppendCallback(s.Note("called"))
                            .OnComplete(s.Note("complete"));
    s.runner.StepFrames(59);
    sequence.Kill();
    s.runner.StepFrames(120);

    EXPECT_THAT(s.notes, IsEmpty());
    EXPECT_FALSE(sequence.IsActive());
    EXPECT_FALSE(sequence.IsComplete());
}

// An appended tween waits for what comes before it; a joined one starts with the item appended
// last, whatever came between; the sequence completes after its last item.
TEST(Sequence, AppendedItemsRunOneAfterAnotherAndJoinedOnesAlongside) {
    Sequencing s;
    Sequence::Create()
        .Append(s.Noted("a", 0.5f))
        .Append(s.Noted("b", 0.5f))
        .Join(s.Noted("c", 0.25f))
        .AppendCallback(s.Note("callback"))
        .AppendInterval(0.25f)
        .Join(s.Noted("d", 0.5f))
        .OnComplete(s.Note("complete"));
    s.runner.StepFrames(200);

    // A tween begins on the frame whose time passes its place: the one before ended there too.
    EXPECT_THAT(s.notes,
                ElementsAre("a.begins@1", "a.ends@30", "b.begins@30", "c.begins@30", "c.ends@45",
                            "b.ends@60", "callback@60", "d.begins@60", "d.ends@90", "complete@90"));
}

TEST(Sequence, ItsDurationIsTheSumOfItsSegments) {
    struct Case {
        std::function<void(Sequence&, Sequencing&)> build;
        float duration;
    };
    const Case cases[] = {
        {[](Sequence&, Sequencing&) {}, 0},
        {[](Sequence& q, Sequencing& s) {
             q.Append(s.Noted("a", 0.5f)).Append(s.Noted("b", 0.3f));
         },
         0.8f},
        // A shorter join fits in its segment, a longer one stretches it.
        {[](Sequence& q, Sequencing& s) { q.Append(s.Noted("a", 0.5f)).Join(s.Noted("b", 0.2f)); },
         0.5f},
        {[](Sequence& q, Sequencing& s) { q.Append(s.Noted("a", 0.5f)).Join(s.Noted("b", 0.8f)); },
         0.8f},
        {[](Sequence& q, Sequencing&) {
             q.AppendInterval(0.2f).AppendCallback([] {}).AppendInterval(0.3f);
         },
         0.5f},
        // Joined to a wait, a tween starts with the wait.
        {[](Sequence& q, Sequencing& s) { q.AppendInterval(1).Join(s.Noted("a", 0.3f)); }, 1},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        Sequencing s;
        Sequence sequence = Sequence::Create();
        cases[i].build(sequence, s);
        EXPECT_FLOAT_EQ(sequence.Duration(), cases[i].duration) << "case " << i;
    }
}

// The stage's coin flies out, then on to the counter: each move starts where the one before it
// ended, not where the coin stood when the sequence was built.
TEST(Sequence, EachAppendedMoveStartsWhereTheOneBeforeItEnded) {
    Sequencing s;
    GameObject& coin = s.runner.Create("coin");
    engine::Transform& transform = coin.GetTransform();
    Sequence::Create()
        .Append(Tween::Move(transform, {2, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .Append(Tween::Move(transform, {2, 4, 0}, 0.5f).SetEase(Ease::Linear));
    s.runner.StepFrames(30);
    ExpectNear(transform.Position(), {2, 0, 0}, "the first move's end");
    s.runner.StepFrames(15);
    ExpectNear(transform.Position(), {2, 2, 0}, "halfway up from the first move's end");
    s.runner.StepFrames(15);
    EXPECT_EQ(transform.Position(), Vector3(2, 4, 0));
}

// One long frame crosses every item: each still finishes before the next one begins.
TEST(Sequence, AFrameThatCrossesSeveralItemsRunsThemInTurn) {
    Sequencing s;
    Sequence::Create()
        .AppendCallback(s.Note("first"))
        .Append(s.Noted("a", 0.5f))
        .AppendCallback(s.Note("second"))
        .Append(s.Noted("b", 0.5f))
        .OnComplete(s.Note("complete"));
    s.runner.StepFrames(3, 5.0);

    EXPECT_THAT(s.notes, ElementsAre("first@1", "a.begins@1", "a.ends@1", "second@1", "b.begins@1",
                                     "b.ends@1", "complete@1"));
}

// A callback that kills its own sequence stops it there: a callback at the same moment after it
// never runs, nor does on-complete.
TEST(Sequence, ACallbackThatKillsItsSequenceStopsEverythingAfterIt) {
    Sequencing s;
    Sequence sequence;
    sequence = Sequence::Create()
                   .AppendInterval(0.5f)
                   .AppendCallback([&] {
                       s.NoteNow("killing");
                       sequence.Kill();
                   })
                   .AppendCallback(s.Note("after"))
                   .OnComplete(s.Note("complete"));
    s.runner.StepFrames(120);
    EXPECT_THAT(s.notes, ElementsAre("killing@30"));
}

// Handles to the tweens inside see them go with the sequence.
TEST(Sequence, KillingASequenceKillsTheTweensInIt) {
    Sequencing s;
    const Tween running = s.Noted("running", 1);
    const Tween waiting = s.Noted("waiting", 1);
    Sequence sequence = Sequence::Create().Append(running).Append(waiting);
    s.runner.StepFrames(10);
    sequence.Kill();
    s.runner.StepFrames(200);

    EXPECT_THAT(s.notes, ElementsAre("running.begins@1"));
    EXPECT_FALSE(running.IsActive());
    EXPECT_FALSE(waiting.IsActive());
}

// A tween inside stops with its object; what the sequence does besides goes on.
TEST(Sequence, ATweenInsideWhoseTargetIsDestroyedStopsWhileTheRestGoesOn) {
    Sequencing s;
    GameObject& coin = s.runner.Create("coin");
    const Tween move = Tween::Move(coin.GetTransform(), {5, 0, 0}, 1).OnComplete(s.Note("moved"));
    Sequence sequence = Sequence::Create()
                            .Append(move)
                            .AppendCallback(s.Note("callback"))
                            .OnComplete(s.Note("complete"));
    s.runner.StepFrames(10);
    s.runner.GetScene().Destroy(coin);
    s.runner.StepFrames(120);

    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(move.IsComplete());
    EXPECT_THAT(s.notes, ElementsAre("callback@60", "complete@60"));
}

// Once the sequence has taken its first step, or for a tween that is already running or already
// placed, an addition is refused with an error and changes nothing.
TEST(Sequence, AdditionsThatComeTooLateAreRefusedWithAnError) {
    Sequencing s;
    const Tween loose = s.Noted("loose", 0.5f);
    Sequence first = Sequence::Create().Append(s.Noted("a", 0.5f));
    const Tween placed = s.Noted("placed", 0.5f);
    first.Append(placed);
    s.runner.StepFrame();
    first.AppendInterval(1).AppendCallback(s.Note("late"));
    Sequence second = Sequence::Create().Append(loose).Join(placed);
    Sequence empty;
    empty.AppendInterval(1);

    EXPECT_FLOAT_EQ(first.Duration(), 1);
    EXPECT_FLOAT_EQ(second.Duration(), 0);
    EXPECT_EQ(s.runner.GetLog().Count(engine::LogType::Error), 5);
    s.runner.StepFrames(120);
    EXPECT_THAT(s.notes, ElementsAre("loose.begins@1", "a.begins@1", "loose.ends@30", "a.ends@30",
                                     "placed.begins@30", "placed.ends@60"));
}

} // namespace
