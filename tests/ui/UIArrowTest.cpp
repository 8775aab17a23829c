#include "ui/UIArrow.h"

#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "engine/Transform.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

namespace {

// Turned a quarter up, the arrow flies up at 1500 units a second; after its second it is gone,
// and switched on again it flies another full second.
TEST(UIArrow, FliesAlongItsRightForOneSecondAndGoes) {
    support::GameFixture game;
    const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "arrow.json");
    engine::GameObject& arrow = builder.Build(
        nlohmann::json::parse(R"({"name": "arrow", "components": [{"type": "UIArrow"}]})"));
    arrow.GetTransform().SetLocalEulerZ(90);

    game.StepFrames(30);
    const engine::Vector3 flown = arrow.GetTransform().Position();
    EXPECT_NEAR(flown.x, 0, 1e-3);
    EXPECT_NEAR(flown.y, 750, 1);

    game.StepFrames(29);
    EXPECT_TRUE(arrow.ActiveSelf()) << "still within its second";
    game.StepFrames(1);
    EXPECT_FALSE(arrow.ActiveSelf());

    arrow.SetActive(true);
    game.StepFrames(59);
    EXPECT_TRUE(arrow.ActiveSelf()) << "its count starts again";
    game.StepFrames(1);
    EXPECT_FALSE(arrow.ActiveSelf());
}

} // namespace
