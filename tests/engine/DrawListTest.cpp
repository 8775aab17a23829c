#include "engine/DrawList.h"

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/HeadlessApplication.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "support/ExpectNear.h"
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::SpriteRenderer;
using engine::Vector3;

class DrawListTest : public testing::Test {
protected:
    DrawListTest() {
        engine::GameObject& eye = runner.Create("Main Camera");
        eye.GetTransform().SetLocalPosition({0, 0, -10});
        engine::Camera& camera = *eye.AddComponent<engine::Camera>();
        camera.main = true;
        camera.orthographicSize = 3.75f;
        engine::SortingLayers::Instance().SetNames({"Default", "Enemy0", "Enemy4"});
    }

    SpriteRenderer& Sprite(const char* name, const char* layer, int order,
                           engine::GameObject* parent = nullptr) {
        SpriteRenderer& sprite = *runner.Create(name, parent).AddComponent<SpriteRenderer>();
        sprite.sprite = name;
        sprite.sortingLayerName = layer;
        sprite.sortingOrder = order;
        sprite.size = {1, 1};
        return sprite;
    }

    std::vector<std::string> DrawnSprites() {
        runner.StepFrame();
        // Kept in a local: a loop over the items of a list made in the loop's head would read
        // them after the list is gone.
        const DrawList list = DrawList::OfWorld(runner.GetScene());
        std::vector<std::string> names;
        for (const DrawItem& item : list.Items()) names.push_back(item.sprite);
        return names;
    }

    support::SceneRunner runner;
    engine::HeadlessApplication device;
};

TEST_F(DrawListTest, SpritesAreDrawnByLayerThenOrderThenSceneOrder) {
    engine::GameObject& enemy = runner.Create("enemy");
    Sprite("front", "Enemy4", 0);
    Sprite("body", "Enemy0", 1, &enemy);
    Sprite("shadow", "Enemy0", 0, &enemy);
    Sprite("hit", "Enemy0", 1);
    Sprite("typo", "Enemy9", 5);
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"typo", "shadow", "body", "hit", "front"}));
}

TEST_F(DrawListTest, HiddenOrDisabledSpritesAreNotDrawn) {
    Sprite("shown", "Default", 0);
    Sprite("off", "Default", 0).enabled = false;
    engine::GameObject& hidden = runner.Create("hidden");
    Sprite("inside", "Default", 0, &hidden);
    hidden.SetActive(false);
    Sprite("nameless", "Default", 0).sprite.clear();
    EXPECT_EQ(DrawnSprites(), std::vector<std::string>{"shown"});
}

TEST_F(DrawListTest, AQuadTakesItsObjectsPlaceTurnAndScale) {
    engine::GameObject& parent = runner.Create("parent");
    parent.GetTransform().SetLocalPosition({2, 1});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SpriteRenderer& beam = Sprite("beam", "Default", 0, &parent);
    beam.size = {3, 1};
    beam.GetTransform().SetLocalEulerZ(90);
    runner.StepFrame();

    const DrawList list = DrawList::OfWorld(runner.GetScene());
    ASSERT_TRUE(list.HasView());
    EXPECT_EQ(list.GetView().halfHeight, 3.75f);
    ASSERT_EQ(list.Items().size(), 1u);
    const DrawItem& quad = list.Items()[0];
    support::ExpectNear(quad.corners[0], Vector3(2 + 1, 1 - 3), "bottom left");
    support::ExpectNear(quad.corners[2], Vector3(2 - 1, 1 + 3), "top right");
}

TEST_F(DrawListTest, ATrailIsDrawnAsItsPointsOnceItHasTwo) {
    engine::GameObject& arrow = runner.Create("bulletArrow");
    engine::TrailRenderer& trail = *arrow.AddComponent<engine::TrailRenderer>();
    trail.Record();
    EXPECT_TRUE(DrawList::OfWorld(runner.GetScene()).Items().empty());
    arrow.GetTransform().SetLocalPosition({1, 0});
    trail.Record();
    const DrawList list = DrawList::OfWorld(runner.GetScene());
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].kind, DrawItem::Kind::Trail);
    EXPECT_EQ(list.Items()[0].points.size(), 2u);
}

} // namespace
