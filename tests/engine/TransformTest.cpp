#include "engine/Transform.h"

#include "engine/GameObject.h"
#include "support/ExpectNear.h"
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::Vector3;
using support::ExpectNear;
using support::SceneRunner;

struct Place {
    Vector3 position;
    float eulerZ;
    Vector3 scale;
};

void PlaceAt(engine::Transform& transform, const Place& place) {
    transform.SetLocalPosition(place.position);
    transform.SetLocalEulerZ(place.eulerZ);
    transform.SetLocalScale(place.scale);
}

// A parent and a child under it, placed by each case.
struct Chain {
    SceneRunner runner;
    engine::GameObject& parent = runner.Create("parent");
    engine::GameObject& child = runner.Create("child", &parent);

    Chain(const Place& parentPlace, const Place& childPlace) {
        PlaceAt(parent.GetTransform(), parentPlace);
        PlaceAt(child.GetTransform(), childPlace);
    }
};

const Place kPlaces[] = {
    {{0, 0, 0}, 0, {1, 1, 1}},
    {{2, -1, 3}, 90, {1, 1, 1}},
    {{-4, 5, 0}, 30, {2, 2, 1}},
    {{1, 1, -2}, -135, {0.5f, 3, 2}},
};

TEST(Transform, TransformPointAndItsInverseGoThereAndBack) {
    const Vector3 points[] = {{0, 0, 0}, {1, 0, 0}, {-3, 7, 2}};
    for (const Place& parentPlace : kPlaces) {
        for (const Place& childPlace : kPlaces) {
            Chain chain(parentPlace, childPlace);
            const engine::Transform& transform = chain.child.GetTransform();
            for (const Vector3& point : points) {
                ExpectNear(transform.InverseTransformPoint(transform.TransformPoint(point)), point,
                           "parent " + std::to_string(parentPlace.eulerZ) + ", child " +
                               std::to_string(childPlace.eulerZ));
            }
        }
    }
}

// Worked by hand: the parent at (2, 1) turned 90 degrees and scaled 2; the child at local (1, 0)
// stands 2 units straight up from it.
TEST(Transform, TransformPointAppliesScaleThenRotationThenPosition) {
    Chain chain({{2, 1, 0}, 90, {2, 2, 1}}, {{1, 0, 0}, 0, {1, 1, 1}});
    ExpectNear(chain.child.GetTransform().Position(), {2, 3, 0}, "child");
    ExpectNear(chain.parent.GetTransform().TransformPoint({0, 1, 5}), {0, 1, 5}, "point above");
}

TEST(Transform, WorldEulerZIsTheSumUpTheChain) {
    Chain chain({{0, 0, 0}, 30, {1, 1, 1}}, {{0, 0, 0}, 45, {1, 1, 1}});
    engine::GameObject& grandchild = chain.runner.Create("grandchild", &chain.child);
    grandchild.GetTransform().SetLocalEulerZ(-100);

    EXPECT_FLOAT_EQ(chain.child.GetTransform().EulerZ(), 75);
    EXPECT_FLOAT_EQ(grandchild.GetTransform().EulerZ(), -25);
    grandchild.GetTransform().SetEulerZ(0);
    EXPECT_FLOAT_EQ(grandchild.GetTransform().LocalEulerZ(), -75);
}

TEST(Transform, SetPositionUnderATurnedScaledParentLandsWhereAsked) {
    const Vector3 targets[] = {{0, 0, 0}, {10, -3, 0}, {-2.5f, 4, 1}};
    for (const Place& parentPlace : kPlaces) {
        Chain chain(parentPlace, {{0, 0, 0}, 0, {1, 1, 1}});
        for (const Vector3& target : targets) {
            chain.child.GetTransform().SetPosition(target);
            ExpectNear(chain.child.GetTransform().Position(), target,
                       "parent turned " + std::to_string(parentPlace.eulerZ));
        }
    }
}

TEST(Transform, RightAndUpFollowTheWorldRotation) {
    struct Case {
        float parentEulerZ;
        float childEulerZ;
        Vector3 right;
        Vector3 up;
    };
    const Case cases[] = {
        {0, 0, {1, 0, 0}, {0, 1, 0}},
        {0, 90, {0, 1, 0}, {-1, 0, 0}},
        {90, 90, {-1, 0, 0}, {0, -1, 0}},
        {30, 15, {0.70710678f, 0.70710678f, 0}, {-0.70710678f, 0.70710678f, 0}},
        {-90, 0, {0, -1, 0}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        Chain chain({{3, 3, 0}, c.parentEulerZ, {2, 0.5f, 1}},
                    {{0, 0, 0}, c.childEulerZ, {1, 1, 1}});
        const std::string what =
            std::to_string(c.parentEulerZ) + " + " + std::to_string(c.childEulerZ);
        ExpectNear(chain.child.GetTransform().Right(), c.right, what + " right");
        ExpectNear(chain.child.GetTransform().Up(), c.up, what + " up");
    }
}

// A sprite is flipped by a negative scale; its Right stays the way it is turned, so a flipped
// projectile still flies along its rotation.
TEST(Transform, RightIgnoresAMirroringScale) {
    Chain chain({{0, 0, 0}, 0, {-1, 1, 1}}, {{0, 0, 0}, 0, {1, 1, 1}});
    ExpectNear(chain.child.GetTransform().Right(), {1, 0, 0}, "mirrored parent");
    chain.child.GetTransform().SetLocalScale({-1, 1, 1});
    ExpectNear(chain.child.GetTransform().Right(), {1, 0, 0}, "mirrored twice");
}

TEST(Transform, RotateTurnsAboutTheObjectsOwnAxis) {
    Chain chain({{0, 0, 0}, 10, {1, 1, 1}}, {{1, 2, 0}, 20, {1, 1, 1}});
    const Vector3 before = chain.child.GetTransform().Position();
    chain.child.GetTransform().Rotate(30);
    EXPECT_FLOAT_EQ(chain.child.GetTransform().LocalEulerZ(), 50);
    ExpectNear(chain.child.GetTransform().Position(), before, "stays in place");
}

TEST(Transform, ZIsCarriedThroughUnturned) {
    Chain chain({{0, 0, -1}, 90, {1, 1, 2}}, {{0, 0, 3}, 0, {1, 1, 1}});
    EXPECT_FLOAT_EQ(chain.child.GetTransform().Position().z, 5);
}

} // namespace
