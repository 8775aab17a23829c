#include "engine/TrailRenderer.h"

#include "engine/ComponentRegistry.h"
#include "engine/Engine.h"
#include "engine/ObjectBuilder.h"
#include "support/Printers.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using engine::GameObject;
using engine::TrailRenderer;
using engine::Vector3;

// Frames of a tenth of a second and a trail a quarter of a second long: each frame the arrow
// moves one unit right, and the trail holds the points of the last three frames.
class TrailRendererTest : public ::testing::Test {
protected:
    static constexpr double kFrame = 0.1;

    TrailRendererTest()
        : engine(EngineSetup()) {
        trail.time = 0.25f;
    }

    engine::Engine::Setup EngineSetup() const {
        engine::Engine::Setup setup;
        setup.dataFolder = data.Path();
        return setup;
    }

    // Moves the arrow to x = 1, 2, ... `count` in turn, a frame each.
    void FlyRight(int count) {
        for (int x = 1; x <= count; ++x) {
            arrow.GetTransform().SetLocalPosition({static_cast<float>(x), 0, 0});
            engine.StepFrame(kFrame);
        }
    }

    std::vector<float> TrailXs() const {
        std::vector<float> xs;
        for (const TrailRenderer::Point& point : trail.Points()) xs.push_back(point.position.x);
        return xs;
    }

    support::TempFolder data;
    engine::Engine engine;
    GameObject& arrow = engine.GetScene().CreateObject("bulletArrow");
    TrailRenderer& trail = *arrow.AddComponent<TrailRenderer>();
};

TEST_F(TrailRendererTest, ItHoldsWhereItsObjectEndedEachFrameForItsTimeNewestLast) {
    FlyRight(5);
    EXPECT_EQ(TrailXs(), (std::vector<float>{3, 4, 5}));
    EXPECT_NEAR(trail.Points().back().time, 0.5, 1e-9);
}

TEST_F(TrailRendererTest, PointsAreTakenInTheWorldThroughTheParents) {
    GameObject& layer = engine.GetScene().CreateObject("Layer");
    layer.GetTransform().SetLocalPosition({10, 2, 0});
    arrow.SetParent(&layer, false);
    arrow.GetTransform().SetLocalPosition({1, 1, 0});
    engine.StepFrame(kFrame);
    EXPECT_EQ(trail.Points().back().position, Vector3(11, 3, 0));
}

// A pooled arrow is fired again from the muzzle; without clearing, its band would be drawn from
// where it last hit.
TEST_F(TrailRendererTest, AClearedTrailStartsAgainFromWhereItsObjectIsNow) {
    FlyRight(3);
    trail.Clear();
    EXPECT_TRUE(trail.Points().empty());
    arrow.GetTransform().SetLocalPosition({-3, 1, 0});
    engine.StepFrame(kFrame);
    ASSERT_EQ(trail.Points().size(), 1u);
    EXPECT_EQ(trail.Points().front().position, Vector3(-3, 1, 0));
}

TEST_F(TrailRendererTest, WhenItStopsEmittingItsPointsRunOut) {
    FlyRight(3);
    trail.emitting = false;
    engine.StepFrame(kFrame);
    EXPECT_EQ(TrailXs(), (std::vector<float>{2, 3})) << "the oldest goes, nothing new comes";
    engine.StepFrame(kFrame);
    engine.StepFrame(kFrame);
    EXPECT_TRUE(trail.Points().empty());
    trail.emitting = true;
    FlyRight(1);
    EXPECT_EQ(TrailXs(), (std::vector<float>{1}));
}

TEST_F(TrailRendererTest, ATrailThatIsNotDrawnTakesNoPoints) {
    trail.enabled = false;
    FlyRight(2);
    EXPECT_TRUE(trail.Points().empty()) << "switched off";
    trail.enabled = true;
    arrow.SetActive(false);
    FlyRight(2);
    EXPECT_TRUE(trail.Points().empty()) << "on an inactive object";
}

// Under the address sanitizer, a destroyed trail still visited would be caught here.
TEST_F(TrailRendererTest, ADestroyedTrailIsForgottenAndTheOthersGoOn) {
    GameObject& other = engine.GetScene().CreateObject("bulletArrow (2)");
    const TrailRenderer& otherTrail = *other.AddComponent<TrailRenderer>();
    engine.GetScene().Destroy(arrow);
    engine.StepFrame(kFrame);
    engine.StepFrame(kFrame);
    EXPECT_EQ(otherTrail.Points().size(), 2u);
}

// A template sets how the trail looks and lasts; a copy of a flying arrow gets its settings but
// none of its points.
TEST_F(TrailRendererTest, TemplatesSetItAndCopiesStartWithoutPoints) {
    const engine::ObjectBuilder builder(engine.GetScene(), "Modul/bulletArrow.json");
    GameObject& built = builder.Build(nlohmann::json::parse(R"({
        "name": "bulletArrow",
        "components": [{"type": "TrailRenderer", "time": 0.3, "width": 0.05,
                        "color": "#FFE08080", "emitting": false, "sortingLayer": "Bullet"}]
    })"));
    const TrailRenderer& read = *built.GetComponent<TrailRenderer>();
    EXPECT_FLOAT_EQ(read.time, 0.3f);
    EXPECT_FLOAT_EQ(read.width, 0.05f);
    EXPECT_EQ(read.color, engine::Color::ParseHex("#FFE08080"));
    EXPECT_FALSE(read.emitting);
    EXPECT_EQ(read.sortingLayerName, "Bullet");

    FlyRight(2);
    GameObject& copy = engine::ObjectBuilder::Copy(arrow, nullptr);
    EXPECT_FLOAT_EQ(copy.GetComponent<TrailRenderer>()->time, 0.25f);
    EXPECT_TRUE(copy.GetComponent<TrailRenderer>()->Points().empty());
}

} // namespace
