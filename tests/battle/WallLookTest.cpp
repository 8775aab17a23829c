/*
 * Announces shares of the wall's hit points on the event bus and checks which sprite a wall shows
 * in answer. Each test boots a game of its own, then uses the wall already in the scene or builds
 * one from JSON with chosen thresholds. No blow is struck: a share goes straight onto the bus, and
 * the sprite name is read back from the wall's renderer.
 */
#include "core/EventManager.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "engine/SpriteRenderer.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace {

using support::GameFixture;

// The booted game, whose wall is told its hit points the way the wall itself tells them.
class WallLookTest : public testing::Test {
protected:
    WallLookTest() { game.StepFrames(1); }

    static void Announce(float fraction) {
        // No frame is stepped between this call and the sprite checks, so a listening wall has to
        // change its sprite before Fire returns.
        td::EventManager<float>::Instance()->Fire(td::Eu_Event::OnWallHPChange, fraction);
    }
    engine::GameObject& SceneWall() { return *game.GetEngine().GetScene().Find("Wall"); }
    static const std::string& Shown(const engine::GameObject& wall) {
        return wall.GetComponent<engine::SpriteRenderer>()->SpriteName();
    }
    // A wall of its own, with the thresholds given.
    engine::GameObject& BuildWall(float crackedAt, float brokenAt) {
        const engine::ObjectBuilder builder(game.GetEngine().GetScene(), "Modul/testWall.json");
        return builder.Build(nlohmann::json{
            {"name", "testWall"},
            {"components",
             {{{"type", "SpriteRenderer"}, {"sprite", "field_wall_0"}},
              {{"type", "WallLook"}, {"crackedAt", crackedAt}, {"brokenAt", brokenAt}}}}});
    }

    GameFixture game;
};

// In the order a stage goes: worn down through both thresholds, then mended for the next one.
TEST_F(WallLookTest, TheSceneWallCracksBelowTwoThirdsBreaksBelowOneThirdAndIsMendedAtFull) {
    struct Case {
        float fraction;
        const char* sprite;
    };
    // A share equal to a threshold already counts as reached: 2/3 shows the cracked sprite, while
    // 0.7 still shows the whole one. The rows share one wall, so the last one proves the mending
    // only because 0.0 came before it.
    const Case cases[] = {
        {1.0f, "field_wall_0"},  {0.7f, "field_wall_0"},  {2.0f / 3.0f, "field_wall_1"},
        {0.5f, "field_wall_1"},  {0.34f, "field_wall_1"}, {1.0f / 3.0f, "field_wall_2"},
        {0.05f, "field_wall_2"}, {0.0f, "field_wall_2"},  {1.0f, "field_wall_0"},
    };
    ASSERT_EQ(Shown(SceneWall()), "field_wall_0");
    for (const Case& c : cases) {
        Announce(c.fraction);
        EXPECT_EQ(Shown(SceneWall()), c.sprite) << "at " << c.fraction;
    }
}

// A wall switched off stops listening, and listens once again, not twice, when back on.
TEST_F(WallLookTest, AWallSwitchedOffIgnoresTheBusUntilItIsBackOn) {
    engine::GameObject& wall = SceneWall();
    wall.SetActive(false);
    // 0.1 lies below both thresholds, so a wall still listening would show field_wall_2 here.
    Announce(0.1f);
    EXPECT_EQ(Shown(wall), "field_wall_0");
    wall.SetActive(true);
    Announce(0.5f);
    EXPECT_EQ(Shown(wall), "field_wall_1");
}

TEST_F(WallLookTest, TheThresholdsAreSettingsOfTheTemplate) {
    struct Case {
        float fraction;
        const char* sprite;
    };
    // The scene's wall would stay whole at 0.9 and only be cracked at 0.5, so these two rows show
    // that the given thresholds are used.
    const Case cases[] = {{0.95f, "field_wall_0"},
                          {0.9f, "field_wall_1"},
                          {0.6f, "field_wall_1"},
                          {0.5f, "field_wall_2"}};
    const engine::GameObject& wall = BuildWall(0.9f, 0.5f);
    for (const Case& c : cases) {
        Announce(c.fraction);
        EXPECT_EQ(Shown(wall), c.sprite) << "at " << c.fraction;
    }
}

TEST_F(WallLookTest, ThresholdsOutOfOrderOrOutsideTheWallsHitPointsStopTheStart) {
    struct Case {
        float crackedAt;
        float brokenAt;
    };
    // Each pair breaks one rule: broken above cracked, cracked above the full share of 1, broken
    // below 0.
    const Case cases[] = {{0.3f, 0.6f}, {1.2f, 0.3f}, {0.6f, -0.1f}};
    for (const Case& c : cases) {
        EXPECT_THROW(BuildWall(c.crackedAt, c.brokenAt), engine::DataError)
            << c.crackedAt << ", " << c.brokenAt;
    }
}

} // namespace
