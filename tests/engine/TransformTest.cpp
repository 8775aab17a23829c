#include "engine/Transform.h"

#include "engine/Affine.h"
#include "engine/GameObject.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/SceneRunner.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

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

// The world values as they were worked out before they were kept: through the whole parent
// chain on every read, with the same arithmetic in the same order. The kept values must match
// them to the bit, whatever changed since the last read.
namespace walk {

// The map's own arithmetic is shared; what is checked is that what the transform keeps matches
// a walk of the chain made afresh.
using engine::Affine;

float Radians(float degrees) {
    return degrees * std::numbers::pi_v<float> / 180.0f;
}

Affine WorldOf(const engine::Transform& t) {
    const float cosine = std::cos(Radians(t.LocalEulerZ()));
    const float sine = std::sin(Radians(t.LocalEulerZ()));
    const Vector3 p = t.LocalPosition();
    const Vector3 s = t.LocalScale();
    const Affine local{cosine * s.x, sine * s.x, -sine * s.y, cosine * s.y, p.x, p.y, s.z, p.z};
    return t.Parent() ? WorldOf(*t.Parent()).Then(local) : local;
}

Vector3 Position(const engine::Transform& t) {
    return t.Parent() ? WorldOf(*t.Parent()).Point(t.LocalPosition()) : t.LocalPosition();
}

float EulerZ(const engine::Transform& t) {
    return t.Parent() ? EulerZ(*t.Parent()) + t.LocalEulerZ() : t.LocalEulerZ();
}

Vector3 LossyScale(const engine::Transform& t) {
    return t.Parent() ? Vector3::Scale(LossyScale(*t.Parent()), t.LocalScale()) : t.LocalScale();
}

Vector3 Direction(const engine::Transform& t, Vector3 local) {
    const float cosine = std::cos(Radians(EulerZ(t)));
    const float sine = std::sin(Radians(EulerZ(t)));
    return {cosine * local.x - sine * local.y, sine * local.x + cosine * local.y, local.z};
}

} // namespace walk

void ExpectSameBits(float actual, float expected, const std::string& what) {
    EXPECT_EQ(std::bit_cast<std::uint32_t>(actual), std::bit_cast<std::uint32_t>(expected))
        << what << ": " << actual << " where the chain walk gives " << expected;
}

void ExpectSameBits(Vector3 actual, Vector3 expected, const std::string& what) {
    ExpectSameBits(actual.x, expected.x, what + " x");
    ExpectSameBits(actual.y, expected.y, what + " y");
    ExpectSameBits(actual.z, expected.z, what + " z");
}

// Every world value of `t` against the chain walk.
void ExpectAsTheChainWalks(const engine::Transform& t, const std::string& what) {
    const Vector3 points[] = {{0, 0, 0}, {1, -2, 3}, {-7.5f, 0.25f, -1}};
    ExpectSameBits(t.Position(), walk::Position(t), what + " position");
    ExpectSameBits(t.EulerZ(), walk::EulerZ(t), what + " eulerZ");
    ExpectSameBits(t.LossyScale(), walk::LossyScale(t), what + " lossy scale");
    ExpectSameBits(t.Right(), walk::Direction(t, Vector3::Right()), what + " right");
    ExpectSameBits(t.Up(), walk::Direction(t, Vector3::Up()), what + " up");
    // -0 along y keeps the sign of the sine where it would otherwise vanish in a sum.
    ExpectSameBits(t.TransformDirection({1, -0.0f, 0}), walk::Direction(t, {1, -0.0f, 0}),
                   what + " direction");
    for (const Vector3& point : points) {
        ExpectSameBits(t.TransformPoint(point), walk::WorldOf(t).Point(point),
                       what + " TransformPoint");
        ExpectSameBits(t.InverseTransformPoint(point), walk::WorldOf(t).InversePoint(point),
                       what + " InverseTransformPoint");
    }
}

// grandparent > parent > child > grandchild, each placed off the origin, turned and scaled.
struct Family {
    SceneRunner runner;
    engine::GameObject& grandparent = runner.Create("grandparent");
    engine::GameObject& parent = runner.Create("parent", &grandparent);
    engine::GameObject& child = runner.Create("child", &parent);
    engine::GameObject& grandchild = runner.Create("grandchild", &child);

    Family() {
        PlaceAt(grandparent.GetTransform(), {{-4, 5, 1}, 30, {2, 2, 1}});
        PlaceAt(parent.GetTransform(), {{2, -1, 3}, 90, {1, 1, 1}});
        PlaceAt(child.GetTransform(), {{1, 2, 0}, -135, {0.5f, 3, 2}});
        PlaceAt(grandchild.GetTransform(), {{-3, 0.5f, 1}, 10, {1, 1, 1}});
    }
};

struct Change {
    const char* name;
    std::function<void(engine::Transform&)> apply;
};

const Change kChanges[] = {
    {"SetLocalPosition",
     [](engine::Transform& t) {
         t.SetLocalPosition({3, -2, 1});
     }},
    {"SetPosition",
     [](engine::Transform& t) {
         t.SetPosition({-5, 4, 0});
     }},
    {"SetLocalEulerZ", [](engine::Transform& t) { t.SetLocalEulerZ(75); }},
    {"SetEulerZ", [](engine::Transform& t) { t.SetEulerZ(-40); }},
    {"Rotate", [](engine::Transform& t) { t.Rotate(33); }},
    {"SetLocalScale",
     [](engine::Transform& t) {
         t.SetLocalScale({3, 3, 0.5f});
     }},
    {"ResetLocal", [](engine::Transform& t) { t.ResetLocal(); }},
};

// The child's world values were read, and kept; then an object above it changed.
TEST(Transform, AChangeAboveAnObjectAlreadyReadReachesItOnTheNextRead) {
    const struct {
        const char* name;
        engine::GameObject& (*pick)(Family&);
    } changed[] = {
        {"parent", [](Family& f) -> engine::GameObject& { return f.parent; }},
        {"grandparent", [](Family& f) -> engine::GameObject& { return f.grandparent; }},
    };
    for (const auto& above : changed) {
        for (const Change& change : kChanges) {
            Family family;
            const std::string what = std::string(above.name) + " " + change.name;
            const engine::Transform& child = family.child.GetTransform();
            const engine::Transform& grandchild = family.grandchild.GetTransform();
            ExpectAsTheChainWalks(child, what + ", child before");
            ExpectAsTheChainWalks(grandchild, what + ", grandchild before");
            const Vector3 before = child.Position();
            const float beforeEulerZ = child.EulerZ();
            const Vector3 beforeScale = child.LossyScale();

            change.apply(above.pick(family).GetTransform());

            EXPECT_TRUE(child.Position() != before || child.EulerZ() != beforeEulerZ ||
                        child.LossyScale() != beforeScale)
                << what << " left the child where it was: the case tests nothing";
            ExpectAsTheChainWalks(child, what + ", child");
            ExpectAsTheChainWalks(grandchild, what + ", grandchild");
        }
    }
}

// Worked by hand: the child stands 1 unit along its parent's x; turning the parent a quarter
// turn and doubling it puts the child 2 units up, turned and twice as large.
TEST(Transform, TurningAndScalingAParentAfterAReadMovesTheChild) {
    Chain chain({{0, 0, 0}, 0, {1, 1, 1}}, {{1, 0, 0}, 0, {1, 1, 1}});
    const engine::Transform& child = chain.child.GetTransform();
    ExpectNear(child.Position(), {1, 0, 0}, "before");
    ExpectNear(child.Right(), {1, 0, 0}, "right before");

    chain.parent.GetTransform().SetLocalEulerZ(90);
    chain.parent.GetTransform().SetLocalScale({2, 2, 1});

    ExpectNear(child.Position(), {0, 2, 0}, "after");
    EXPECT_FLOAT_EQ(child.EulerZ(), 90);
    ExpectNear(child.Right(), {0, 1, 0}, "right after");
    ExpectNear(child.Up(), {-1, 0, 0}, "up after");
    ExpectNear(child.LossyScale(), {2, 2, 1}, "lossy scale after");
    ExpectNear(child.TransformPoint({1, 0, 0}), {0, 4, 0}, "point after");
    ExpectNear(child.InverseTransformPoint({0, 4, 0}), {1, 0, 0}, "inverse point after");
}

// 0 and -0 are told apart: storing one over the other is a change, and a child's world rotation
// carries the sign on.
TEST(Transform, MinusZeroOverZeroReachesTheChildren) {
    Chain chain({{0, 0, 0}, 0, {1, 1, 1}}, {{0, 0, 0}, -0.0f, {1, 1, 1}});
    EXPECT_FALSE(std::signbit(chain.child.GetTransform().EulerZ()));
    ExpectAsTheChainWalks(chain.child.GetTransform(), "child before");
    chain.parent.GetTransform().SetLocalEulerZ(-0.0f);
    EXPECT_TRUE(std::signbit(chain.child.GetTransform().EulerZ()));
    ExpectAsTheChainWalks(chain.child.GetTransform(), "child");
}

// An object with a child and a grandchild, read under its old parent, moves under a new one.
TEST(Transform, AMovedObjectAndItsDescendantsReadCorrectlyUnderTheirNewParent) {
    for (const bool worldPositionStays : {true, false}) {
        for (const bool toTopLevel : {false, true}) {
            const std::string what = std::string(worldPositionStays ? "staying" : "carried") +
                                     (toTopLevel ? " to the top level" : " to a new parent");
            SceneRunner runner;
            engine::GameObject& oldParent = runner.Create("old");
            engine::GameObject& newParent = runner.Create("new");
            engine::GameObject& mover = runner.Create("mover", &oldParent);
            engine::GameObject& child = runner.Create("child", &mover);
            engine::GameObject& grandchild = runner.Create("grandchild", &child);
            PlaceAt(oldParent.GetTransform(), {{2, -1, 3}, 90, {2, 2, 1}});
            PlaceAt(newParent.GetTransform(), {{-4, 5, 0}, 30, {0.5f, 0.5f, 2}});
            PlaceAt(mover.GetTransform(), {{1, 1, -2}, -135, {1, 1, 1}});
            PlaceAt(child.GetTransform(), {{0, 3, 0}, 20, {1, 1, 1}});
            PlaceAt(grandchild.GetTransform(), {{2, 0, 1}, 0, {1, 1, 1}});

            const engine::GameObject* moved[] = {&mover, &child, &grandchild};
            std::vector<Vector3> positions;
            std::vector<float> eulerZs;
            for (const engine::GameObject* object : moved) {
                ExpectAsTheChainWalks(object->GetTransform(), what + ", " + object->Name());
                positions.push_back(object->GetTransform().Position());
                eulerZs.push_back(object->GetTransform().EulerZ());
            }
            const Vector3 localPosition = mover.GetTransform().LocalPosition();

            mover.SetParent(toTopLevel ? nullptr : &newParent, worldPositionStays);

            for (std::size_t i = 0; i < std::size(moved); ++i) {
                const engine::Transform& t = moved[i]->GetTransform();
                const std::string who = what + ", " + moved[i]->Name();
                ExpectAsTheChainWalks(t, who);
                if (worldPositionStays) {
                    ExpectNear(t.Position(), positions[i], who + " stays put");
                    EXPECT_NEAR(t.EulerZ(), eulerZs[i], 1e-3f) << who << " stays turned";
                }
            }
            if (!worldPositionStays) {
                const Vector3 expected =
                    toTopLevel ? localPosition
                               : newParent.GetTransform().TransformPoint(localPosition);
                ExpectNear(mover.GetTransform().Position(), expected, what + " carried");
            }

            // Moving the old parent leaves it alone; moving the new one carries it along.
            const Vector3 settled = grandchild.GetTransform().Position();
            oldParent.GetTransform().SetLocalPosition({100, 100, 0});
            ExpectSameBits(grandchild.GetTransform().Position(), settled,
                           what + ", grandchild after the old parent moved");
            newParent.GetTransform().Rotate(45);
            for (const engine::GameObject* object : moved) {
                ExpectAsTheChainWalks(object->GetTransform(), what + ", " + object->Name() +
                                                                  " after the new parent turned");
            }
        }
    }
}

// Changes, moves and reads in a long fixed mix over a small tree, so that objects are read while
// some above or below them are stale and others are not: every read matches the chain walk.
// Turns are kept from one refresh to the next while their angle stays: each step below keeps
// either the child's local angle or its world angle of the step before, or lands the world
// angle on the local one, and every turn read must still be the one of the angles now.
TEST(Transform, TurnsKeptFromTheLastRefreshFollowTheAnglesAsTheyAreNow) {
    const struct {
        float parentEulerZ;
        float childEulerZ;
    } steps[] = {{10, 20},   {20, 10},   {20, 10},    {0, 30},  {30, 30}, {30, 0},
                 {-0.0f, 0}, {0, -0.0f}, {45, -0.0f}, {45, 90}, {5, 90}};
    Chain chain({{0, 0, 0}, 0, {1, 1, 1}}, {{1, 2, 0}, 0, {1, 1, 1}});
    for (const auto& step : steps) {
        chain.parent.GetTransform().SetLocalEulerZ(step.parentEulerZ);
        chain.child.GetTransform().SetLocalEulerZ(step.childEulerZ);
        chain.child.GetTransform().SetLocalPosition({1, 2, 0});
        const std::string what = "parent " + std::to_string(step.parentEulerZ) + ", child " +
                                 std::to_string(step.childEulerZ);
        ExpectAsTheChainWalks(chain.parent.GetTransform(), what + ", parent");
        ExpectAsTheChainWalks(chain.child.GetTransform(), what + ", child");
    }
}

TEST(Transform, ALongMixOfChangesMovesAndReadsMatchesTheChainWalk) {
    SceneRunner runner;
    std::vector<engine::GameObject*> objects;
    objects.push_back(&runner.Create("o0"));
    objects.push_back(&runner.Create("o1", objects[0]));
    objects.push_back(&runner.Create("o2", objects[1]));
    objects.push_back(&runner.Create("o3", objects[0]));
    objects.push_back(&runner.Create("o4"));
    objects.push_back(&runner.Create("o5", objects[4]));

    std::uint32_t state = 12345;
    const auto next = [&state](std::uint32_t below) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % below;
    };
    const auto value = [&next] { return static_cast<float>(next(2001)) / 100.0f - 10.0f; };

    for (int step = 0; step < 3000; ++step) {
        engine::GameObject& object = *objects[next(objects.size())];
        engine::Transform& t = object.GetTransform();
        const std::string what = "step " + std::to_string(step) + ", " + object.Name();
        switch (next(9)) {
        case 0:
            t.SetLocalPosition({value(), value(), value()});
            break;
        case 1:
            t.SetPosition({value(), value(), 0});
            break;
        case 2:
            t.SetLocalEulerZ(value() * 18);
            break;
        case 3:
            t.SetEulerZ(value() * 18);
            break;
        case 4:
            t.Rotate(value());
            break;
        case 5:
            t.SetLocalScale({0.5f + next(4) * 0.5f, 0.5f + next(4) * 0.5f, 1});
            break;
        case 6:
            t.ResetLocal();
            break;
        case 7: {
            engine::GameObject* newParent = next(4) == 0 ? nullptr : objects[next(objects.size())];
            // One that would make a loop is refused, with an error in the log.
            if (newParent) {
                bool loops = false;
                for (const engine::GameObject* o = newParent; o; o = o->Parent())
                    loops = loops || o == &object;
                if (loops) break;
            }
            object.SetParent(newParent, next(2) == 0);
            break;
        }
        default:
            break;
        }
        ExpectAsTheChainWalks(objects[next(objects.size())]->GetTransform(), what + ", a read");
        if (::testing::Test::HasFailure()) return;
    }
    for (const engine::GameObject* object : objects)
        ExpectAsTheChainWalks(object->GetTransform(), object->Name() + " at the end");
}

} // namespace
