/*
 * Feeds pointer, back key and key reports into an Input and checks what the frames after them
 * read. Reports collect until BeginFrame, which turns them into the state of the new frame and
 * drops the presses and releases of the one before. The tests therefore report first, call
 * BeginFrame, and only then read.
 */
#include "engine/Input.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::Input;

// Holds one frame's pointer answers, both as expected in a case and as read from the Input.
struct Seen {
    bool pressed;
    bool released;
    bool held;
};

Seen Read(const Input& input) {
    return {input.PointerPressedThisFrame(), input.PointerReleasedThisFrame(), input.PointerHeld()};
}

// The held states the device reported between two frames, and what the next frame reads; then
// what a quiet frame after it reads.
TEST(Input, EachFrameReadsWhatThePointerDidSinceTheLastOne) {
    struct Case {
        const char* what;
        bool heldBefore;
        std::vector<bool> reported;
        Seen next;
        Seen quietAfter;
    };
    // In the tap, the pointer is already up when the frame begins, yet that frame reads pressed,
    // released and held together; held drops one frame later. Without this a quick tap would go
    // unseen.
    const Case cases[] = {
        {"press", false, {true}, {true, false, true}, {false, false, true}},
        {"release", true, {false}, {false, true, false}, {false, false, false}},
        {"tap between frames", false, {true, false}, {true, true, true}, {false, false, false}},
        {"release and press again", true, {false, true}, {true, true, true}, {false, false, true}},
        {"moved while held", true, {true, true}, {false, false, true}, {false, false, true}},
        {"nothing", false, {}, {false, false, false}, {false, false, false}},
    };
    for (const Case& c : cases) {
        Input input;
        // The BeginFrame below uses up this first press, so it is not counted again among the
        // reports under test.
        if (c.heldBefore) input.SetPointer({0, 0}, true);
        input.BeginFrame();

        // No frame begins between these reports, so a single frame has to account for all of them.
        for (const bool held : c.reported) input.SetPointer({1, 2}, held);
        input.BeginFrame();
        const Seen next = Read(input);
        // With nothing reported, the presses and releases must be gone while a pointer still down
        // stays held.
        input.BeginFrame();
        const Seen quiet = Read(input);

        EXPECT_EQ(next.pressed, c.next.pressed) << c.what;
        EXPECT_EQ(next.released, c.next.released) << c.what;
        EXPECT_EQ(next.held, c.next.held) << c.what;
        EXPECT_EQ(quiet.pressed, c.quietAfter.pressed) << c.what;
        EXPECT_EQ(quiet.released, c.quietAfter.released) << c.what;
        EXPECT_EQ(quiet.held, c.quietAfter.held) << c.what;
    }
}

TEST(Input, ThePointerPositionIsTheLastReported) {
    Input input;
    input.SetPointer({10, 20}, true);
    input.SetPointer({30, 40}, true);
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), (engine::Vector3{30, 40}));
}

TEST(Input, TheBackKeyIsReportedInOneFrameOnly) {
    Input input;
    input.PressBack();
    // Two presses before one frame count as one; the second is not saved for the frame after.
    input.PressBack();
    // A press is not visible until the next BeginFrame.
    EXPECT_FALSE(input.BackPressedThisFrame());

    input.BeginFrame();
    EXPECT_TRUE(input.BackPressedThisFrame());
    input.BeginFrame();
    EXPECT_FALSE(input.BackPressedThisFrame());
}

TEST(Input, AKeyIsReportedInTheNextFrameOnlyAndAloneOfTheKeys) {
    Input input;
    input.PressKey(engine::Key::P);
    input.BeginFrame();
    EXPECT_TRUE(input.KeyPressedThisFrame(engine::Key::P));
    EXPECT_FALSE(input.KeyPressedThisFrame(engine::Key::Space));
    EXPECT_TRUE(input.AnyKeyPressedThisFrame());

    input.BeginFrame();
    EXPECT_FALSE(input.AnyKeyPressedThisFrame());
}

} // namespace
