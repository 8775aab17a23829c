#include "ui/CameraManager.h"

#include "engine/Camera.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "gamesupport/GameFixture.h"
#include "support/Printers.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Camera;
using support::GameFixture;
using td::CameraManager;

struct Screen {
    int width;
    int height;
};

std::string Named(Screen screen) {
    return std::to_string(screen.width) + "x" + std::to_string(screen.height);
}

// The game on a device with `screen`, its first frame run, as when the menu first opens.
class CameraManagerTest : public ::testing::Test {
protected:
    void Boot(Screen screen) {
        game = std::make_unique<GameFixture>();
        game->Device().SetScreenSize(screen.width, screen.height);
        game->StepFrames(1);
    }

    static CameraManager& Manager() { return *CameraManager::Instance(); }
    static float Size() { return Camera::Main()->orthographicSize; }

    std::unique_ptr<GameFixture> game;
};

TEST_F(CameraManagerTest, ItSteersTheMainCameraAtTheDesignSize) {
    Boot({1334, 750});
    ASSERT_NE(Camera::Main(), nullptr);
    EXPECT_EQ(&Manager().GetGameObject(), &Camera::Main()->GetGameObject());
    EXPECT_EQ(Manager().GetGameObject().Name(), "Main Camera");
    EXPECT_FLOAT_EQ(Size(), 3.75f);
    EXPECT_EQ(Camera::Main()->GetTransform().Position(), engine::Vector3(0, 0, -10));
}

// A screen narrower than the design's shows more height, so the field's whole width stays in
// view; a wider one keeps the design size and shows more at the sides.
TEST_F(CameraManagerTest, TheFitShowsMoreHeightOnNarrowerScreensOnly) {
    struct Case {
        Screen screen;
        float size;
    };
    const Case cases[] = {
        {{1024, 768}, 5.0025f}, // 4:3: 1.7786666 / 1.3333 x 3.75
        {{1125, 750}, 4.4467f}, // 3:2
        {{1334, 750}, 3.75f},   // the design screen itself
        {{1500, 750}, 3.75f},   // 2:1
        {{2340, 1080}, 3.75f},
    };
    for (const Case& c : cases) {
        Boot(c.screen);
        Manager().ResolutionAdaptor();
        EXPECT_NEAR(Size(), c.size, 1e-3f) << Named(c.screen);
    }
}

// The menu opening eases the camera in by a tenth of the fitted size, closing eases it out
// again, each in 0.3 s whatever the size; a camera never fitted zooms from the design size.
TEST_F(CameraManagerTest, AZoomMovesATenthInThreeTenthsOfASecondAndEndsExactlyOnTarget) {
    struct Case {
        Screen screen;
        bool fitted;
    };
    const Case cases[] = {{{1024, 768}, true}, {{1334, 750}, true}, {{1334, 750}, false}};
    for (const Case& c : cases) {
        Boot(c.screen);
        if (c.fitted) Manager().ResolutionAdaptor();
        const float fitted = Size();
        const float closer = fitted / 1.1f;
        const std::string what = Named(c.screen) + (c.fitted ? " fitted" : " unfitted");

        Manager().Zoom(-1);
        EXPECT_LT(Size(), fitted) << what << ": the first step is taken at once";
        game->StepSeconds(0.15);
        EXPECT_NEAR(Size(), (fitted + closer) / 2, (fitted - closer) / 10) << what << " halfway";
        game->StepSeconds(0.15);
        EXPECT_EQ(Size(), closer) << what;

        Manager().Zoom(1);
        game->StepSeconds(0.3);
        EXPECT_EQ(Size(), fitted) << what;
    }
}

// The menu closed again at once: both zooms run and end on the size asked for last, and none
// lingers to fight the next zoom.
TEST_F(CameraManagerTest, TwoZoomsSideBySideEndOnTheLastTargetAndThenStop) {
    Boot({1334, 750});
    Manager().ResolutionAdaptor();
    Manager().Zoom(-1);
    game->StepFrames(3);
    Manager().Zoom(1);
    game->StepSeconds(0.3);
    EXPECT_EQ(Size(), 3.75f);

    const float closer = 3.75f / 1.1f;
    Manager().Zoom(-1);
    game->StepSeconds(0.15);
    EXPECT_NEAR(Size(), (3.75f + closer) / 2, (3.75f - closer) / 10)
        << "a lingering zoom would double the speed";
}

TEST_F(CameraManagerTest, ItNeedsACameraBesideIt) {
    Boot({1334, 750});
    engine::GameObject& bare = game->GetEngine().GetScene().CreateObject("Main Camera (2)");
    EXPECT_THROW(bare.AddComponent<CameraManager>(), engine::DataError);
    EXPECT_EQ(&Manager().GetGameObject(), &Camera::Main()->GetGameObject())
        << "the one that failed did not take over";
}

} // namespace
