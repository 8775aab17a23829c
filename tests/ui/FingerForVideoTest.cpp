#include "ui/FingerForVideo.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "engine/Transform.h"
#include "gamesupport/GameFixture.h"
#include "ui/UILayer.h"

#include <gtest/gtest.h>

namespace {

// The hand stands where the screen is touched, pressing while the touch is held and open once it
// lets go, and it keeps following a finger that slides.
TEST(FingerForVideo, FollowsTheTouchAndPressesWhileItIsHeld) {
    support::GameFixture game;
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "hand.json");
    engine::GameObject& hand = builder.Build(nlohmann::json::parse(R"({
        "name": "hand", "components": [{"type": "FingerForVideo"}],
        "children": [{"name": "up"}, {"name": "down"}]})"));
    engine::GameObject& up = *hand.Find("up");
    engine::GameObject& down = *hand.Find("down");
    const engine::Canvas& canvas = *td::UILayer::Instance()->canvas;
    const auto expectUnder = [&](engine::Vector3 screen) {
        const engine::Vector3 point = *canvas.ScreenToWorldPoint(screen);
        EXPECT_NEAR(hand.GetTransform().Position().x, point.x, 1e-2);
        EXPECT_NEAR(hand.GetTransform().Position().y, point.y, 1e-2);
    };

    game.PointerDown({300, 200, 0});
    game.StepFrames(1);
    EXPECT_TRUE(down.ActiveSelf());
    EXPECT_FALSE(up.ActiveSelf());
    expectUnder({300, 200, 0});

    game.PointerMove({500, 120, 0});
    game.StepFrames(1);
    expectUnder({500, 120, 0});

    game.PointerUp();
    game.StepFrames(1);
    EXPECT_TRUE(up.ActiveSelf());
    EXPECT_FALSE(down.ActiveSelf());
}

} // namespace
