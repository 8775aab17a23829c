/*
 * Checks that an orthographic camera converts between screen pixels and world points, and that it
 * is the main camera only while its object is active.
 */
#include "engine/Camera.h"

#include "engine/Application.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/SceneRunner.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

namespace {

using engine::Camera;
using engine::Vector3;

// A screen of 1334 x 750 pixels, 3.75 world units above and below the centre.
TEST(Camera, ScreenAndWorldPointsConvertBothWays) {
    support::SceneRunner runner;
    engine::Application device(support::TestProgram());
    engine::GameObject& object = runner.Create("Main Camera");
    object.GetTransform().SetLocalPosition({1, 0, -10});
    Camera& camera = *object.AddComponent<Camera>();
    camera.orthographicSize = 3.75f;
    camera.main = true;
    runner.StepFrame();

    EXPECT_EQ(Camera::Main(), &camera);
    // The screen z is the distance from the camera, so -10 + 10 gives world z 0. The middle pixel
    // lands on the camera's own x, 1.
    support::ExpectNear(camera.ScreenToWorldPoint({667, 375, 10}), Vector3(1, 0, 0), "");
    // 750 pixels cover 7.5 units, 100 pixels each, so half the width is 667 / 100 = 6.67.
    support::ExpectNear(camera.ScreenToWorldPoint({0, 0, 10}), Vector3(1 - 6.67f, -3.75f, 0), "");
    support::ExpectNear(camera.WorldToScreenPoint({1 + 6.67f, 3.75f, 0}), Vector3(1334, 750, 10),
                        "top right");

    object.SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr) << "an inactive camera is no main camera";
}

} // namespace
