#include "engine/Handle.h"

#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using support::Recorder;
using support::SceneRunner;

// A handle kept of a component low in a tree reaches it only while neither it nor anything
// above it was destroyed or recycled since the handle was taken; what becomes of the object
// later (a pool handing it out again) never brings the handle back.
TEST(Handle, ReachesItsPartOnlyWhileTheObjectIsTheSameLiveObject) {
    struct Case {
        const char* what;
        std::function<void(SceneRunner&, engine::GameObject& parent, engine::GameObject& part)> act;
        bool reached;
    };
    const Case cases[] = {
        {"left alone for frames", [](SceneRunner& runner, auto&, auto&) { runner.StepFrames(3); },
         true},
        {"switched off",
         [](SceneRunner&, auto&, engine::GameObject& part) { part.SetActive(false); }, true},
        {"destroyed, still in memory",
         [](SceneRunner& runner, auto&, engine::GameObject& part) {
             runner.GetScene().Destroy(part);
         },
         false},
        {"destroyed and freed at the end of the frame",
         [](SceneRunner& runner, auto&, engine::GameObject& part) {
             runner.GetScene().Destroy(part);
             runner.StepFrame();
         },
         false},
        {"its parent destroyed",
         [](SceneRunner& runner, engine::GameObject& parent, auto&) {
             runner.GetScene().Destroy(parent);
         },
         false},
        {"recycled and handed out again",
         [](SceneRunner& runner, auto&, engine::GameObject& part) {
             part.Recycle();
             part.SetActive(true);
             runner.StepFrame();
         },
         false},
        {"its parent recycled",
         [](SceneRunner&, engine::GameObject& parent, auto&) { parent.Recycle(); }, false},
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        engine::GameObject& parent = runner.Create("parent");
        engine::GameObject& part = runner.Create("part", &parent);
        Recorder& recorder = runner.Record(part, "part");
        const engine::Handle<Recorder> kept(recorder);
        const engine::Handle<engine::GameObject> keptObject(part);
        c.act(runner, parent, part);
        EXPECT_EQ(kept.Get() != nullptr, c.reached) << c.what;
        EXPECT_EQ(keptObject.Get() != nullptr, c.reached) << c.what;
    }
}

// A handle taken after a recycling reaches the object's new use; one taken of an object already
// destroyed, whose memory lasts to the end of the frame, reaches nothing, nor does an empty one.
TEST(Handle, OneTakenAfterARecyclingReachesTheNewUseButNotAfterADestruction) {
    SceneRunner runner;
    engine::GameObject& object = runner.Create("pooled");
    const engine::Handle<engine::GameObject> before(object);
    object.Recycle();
    const engine::Handle<engine::GameObject> after(object);
    EXPECT_EQ(before.Get(), nullptr);
    EXPECT_EQ(after.Get(), &object);

    engine::GameObject& parent = runner.Create("parent");
    engine::GameObject& child = runner.Create("child", &parent);
    runner.GetScene().Destroy(parent);
    EXPECT_EQ(engine::Handle<engine::GameObject>(child).Get(), nullptr);
    EXPECT_EQ(engine::Handle<engine::GameObject>().Get(), nullptr);
}

} // namespace
