/*
 * Plays the shipped window controller on a small window root and checks opening and closing frame
 * by frame. The fixture builds the root in the runner's scene and keeps references to it and its
 * animator. Time moves only when the runner steps, mostly through a helper that counts frames up
 * to a normalized time. Expected counts come from the lengths of the controller's own clips, so
 * they follow the data.
 */
#include "engine/AnimationLibrary.h"
#include "engine/Animator.h"
#include "engine/ObjectBuilder.h"
#include "engine/Resources.h"
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Animator;

// A window's root as the game's templates make it, played by the shipped window controller.
class WindowAnimationTest : public ::testing::Test {
protected:
    static constexpr const char* kController = "Animation/UI_Window";

    WindowAnimationTest()
        : window(engine::ObjectBuilder(runner.GetScene(), "Modul/UI_Test.json")
                     .Build({{"name", "UI_Test"},
                             {"components",
                              {{{"type", "CanvasGroup"}},
                               {{"type", "Animator"}, {"controller", kController}}}},
                             {"children", {{{"name", "btns"}}}}}))
        , animator(*window.GetComponent<Animator>()) {}

    // The frames a state takes to reach `normalized`, at most `limit`.
    int FramesUntil(float normalized, int limit) {
        // A result equal to the limit does not tell whether the time was reached, so callers check
        // NormalizedTime as well.
        int frames = 0;
        while (animator.NormalizedTime() < normalized && frames < limit) {
            runner.StepFrame();
            ++frames;
        }
        return frames;
    }

    float ClipLength(const char* state) {
        const engine::AnimatorController& controller =
            *runner.GetScene().Service<engine::AnimationLibrary>().Controller(kController);
        return controller.States()[*controller.FindState(state)].clip->Length();
    }

    int FramesOf(float seconds) {
        // Taking off 1e-3 before rounding up keeps float error from adding a frame: 15.0001 frames
        // count as 15, 15.4 as 16.
        return static_cast<int>(std::ceil(seconds / support::SceneRunner::kFrameSeconds - 1e-3));
    }

    // Declared ahead of window and animator, since members are initialised in this order and the
    // window is built in the runner's scene.
    support::SceneRunner runner;
    engine::Resources resources{engine::Resources::LocateDataFolder(std::nullopt)};
    engine::GameObject& window;
    Animator& animator;
};

TEST_F(WindowAnimationTest, OpensEachTimeItIsShownAndClosesOnTheCloseFlag) {
    for (int shown = 0; shown < 2; ++shown) {
        EXPECT_TRUE(animator.IsInState("Open"));
        EXPECT_FALSE(animator.GetBool("Close"));
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
        EXPECT_LT(window.GetTransform().LocalScale().x, 1) << "it grows in from smaller";

        const int openFrames = FramesOf(ClipLength("Open"));
        const int almostOpen = FramesUntil(0.9f, openFrames);
        EXPECT_GE(animator.NormalizedTime(), 0.9f);
        // The second count goes on from where the first stopped, so the sum is the whole opening.
        EXPECT_LE(FramesUntil(1, openFrames) + almostOpen, openFrames);
        EXPECT_GE(animator.NormalizedTime(), 1);
        EXPECT_FLOAT_EQ(window.GetTransform().LocalScale().x, 1);
        EXPECT_FLOAT_EQ(window.GetTransform().LocalScale().y, 1);

        animator.SetBool("Close", true);
        EXPECT_TRUE(animator.IsInState("Close"));
        EXPECT_FLOAT_EQ(animator.NormalizedTime(), 0);
        const int closeFrames = FramesOf(ClipLength("Close"));
        // The limit is one frame above the expected count, so a clip that runs too long gives a
        // different number instead of stopping at the right one.
        EXPECT_EQ(FramesUntil(1, closeFrames + 1), closeFrames);
        EXPECT_GE(animator.NormalizedTime(), 1);

        // Hidden with Close still set: the next pass expects showing to clear the flag and start
        // the opening again.
        window.SetActive(false);
        runner.StepFrames(3);
        window.SetActive(true);
    }
    EXPECT_TRUE(runner.GetLog().Faults().empty());
}

} // namespace
