/*
 * Checks the object tree: finding objects by path, moving them between parents, ordering siblings,
 * searching for components, and freeing. Each test makes its objects through a runner that owns
 * the scene, keeps plain references to them, and reads the tree back after one change. Those
 * references are good only until a frame frees a destroyed object, which the last test follows
 * through weak pointers. Positions and angles are compared with a small tolerance, because keeping
 * a world place means calculating new local values.
 */
#include "engine/GameObject.h"

#include "engine/Scene.h"
#include "support/ExpectNear.h"
#include "support/SceneRunner.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using support::ExpectNear;
using support::SceneRunner;
using testing::ElementsAre;
using testing::ElementsAreArray;

// A plain component that knows its own name, to tell found components apart.
class Tag final : public engine::Component {
public:
    explicit Tag(std::string tagName)
        : name(std::move(tagName)) {}
    const std::string& Name() const { return name; }

private:
    std::string name;
};

// A second type with nothing in it, to show that a search by type passes over or misses what it
// should.
class Other final : public engine::Component {};

Tag& AddTag(engine::GameObject& object, std::string name) {
    // The cast is sound because the component handed over on this line is a Tag.
    return static_cast<Tag&>(object.AddComponent(std::make_unique<Tag>(std::move(name))));
}

// Works for any type with a Name method and keeps the order found, which the tests on search order
// rely on.
template <class T> std::vector<std::string> NamesOf(const std::vector<T*>& found) {
    std::vector<std::string> names;
    for (const T* item : found) names.push_back(item->Name());
    return names;
}

std::vector<std::string> ChildNames(const engine::GameObject& parent) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i)->Name());
    return names;
}

// UIRoot/Top/btn_back with Top inactive, and a second root after it.
struct Tree {
    // The runner has to be declared first, and each parent before its child: members are
    // initialised in this order, and each object is made from those above it.
    SceneRunner runner;
    engine::GameObject& root = runner.Create("UIRoot");
    engine::GameObject& top = runner.Create("Top", &root);
    engine::GameObject& back = runner.Create("btn_back", &top);
    engine::GameObject& layer = runner.Create("Layer");

    // With Top off, a path that goes through it or ends at it shows that finding does not depend
    // on being active.
    Tree() { top.SetActive(false); }
};

TEST(GameObject, SceneFindTakesATopLevelNameOrAPathAndFindsInactiveObjects) {
    Tree tree;
    struct Case {
        const char* path;
        engine::GameObject* expected;
    };
    // The first part of a path is matched against top-level objects alone, and each further part
    // against direct children. No step is skipped, so "UIRoot/btn_back" finds nothing although
    // btn_back lies two levels down.
    const Case cases[] = {
        {"UIRoot", &tree.root},
        {"Layer", &tree.layer},
        {"UIRoot/Top", &tree.top},
        {"UIRoot/Top/btn_back", &tree.back},
        {"Top", nullptr},      // not at the top level
        {"btn_back", nullptr}, // nor is this
        {"UIRoot/btn_back", nullptr},
        {"UIRoot/Top/none", nullptr},
        {"Nothing", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tree.runner.GetScene().Find(c.path), c.expected) << '"' << c.path << '"';
    }
}

TEST(GameObject, FindWalksAChildPath) {
    Tree tree;
    EXPECT_EQ(tree.root.Find("Top/btn_back"), &tree.back);
    EXPECT_EQ(tree.top.Find("btn_back"), &tree.back);
    EXPECT_EQ(tree.root.Find("btn_back"), nullptr);
    // The path goes on past an object without children, which has to end in null.
    EXPECT_EQ(tree.root.Find("Top/btn_back/deeper"), nullptr);
}

// Templates repeat names ("model" for the figure and for its shadow's frame); a path goes
// through whichever child of that name has the rest of it, so no template has to rename one.
TEST(GameObject, APathGoesThroughWhicheverSameNamedChildHasTheRestOfIt) {
    SceneRunner runner;
    engine::GameObject& enemy = runner.Create("enemy");
    // This first model has no children. A search that settled on the first match would stop here
    // and miss the Armature under the second.
    runner.Create("model", &enemy);
    engine::GameObject& model = runner.Create("model", &enemy);
    engine::GameObject& armature = runner.Create("Armature", &model);
    // The same trap at the top level: the enemy that has the shadow is the third root of that
    // name, so the scene must go on past two others.
    runner.Create("enemy");
    engine::GameObject& second = runner.Create("enemy");
    engine::GameObject& shadow = runner.Create("shadow", &second);

    EXPECT_EQ(enemy.Find("model/Armature"), &armature);
    EXPECT_EQ(runner.GetScene().Find("enemy/model/Armature"), &armature);
    EXPECT_EQ(runner.GetScene().Find("enemy/shadow"), &shadow);
}

// Re-parenting with the world position kept leaves the object where it stands, turned and
// sized as it was; without, its local values stay and it moves with its new parent.
TEST(GameObject, SetParentKeepsTheWorldPlaceOrTheLocalValues) {
    struct Case {
        const char* what;
        engine::Vector3 parentPosition;
        float parentEulerZ;
        engine::Vector3 parentScale;
        engine::Vector3 localWhenKept; // where the kept child ends up relative to the parent
    };
    // The expected local place undoes the parent's transform on (3, 4, 0). Moved: 3 - 5 = -2, 4 +
    // 2 = 6 and 0 - 1 = -1. Rotated by 90: turning back by 90 takes (x, y) to (y, -x), which is
    // (4, -3). Scaled by 2: half of each, (1.5, 2).
    const Case cases[] = {
        {"parent moved", {5, -2, 1}, 0, {1, 1, 1}, {-2, 6, -1}},
        {"parent rotated 90", {0, 0, 0}, 90, {1, 1, 1}, {4, -3, 0}},
        {"parent scaled 2x", {0, 0, 0}, 0, {2, 2, 2}, {1.5f, 2, 0}},
    };
    const engine::Vector3 childPosition{3, 4, 0};
    for (const Case& c : cases) {
        for (const bool keepWorld : {true, false}) {
            SceneRunner runner;
            engine::GameObject& parent = runner.Create("parent");
            parent.GetTransform().SetLocalPosition(c.parentPosition);
            parent.GetTransform().SetLocalEulerZ(c.parentEulerZ);
            parent.GetTransform().SetLocalScale(c.parentScale);
            engine::GameObject& child = runner.Create("child");
            child.GetTransform().SetLocalPosition(childPosition);
            // The child has a turn of its own, so that a lost or doubled parent rotation would
            // show: under the parent turned by 90, the world angle must stay 30 when kept.
            child.GetTransform().SetLocalEulerZ(30);
            const std::string what = std::string(c.what) + (keepWorld ? ", kept" : ", local");

            child.SetParent(&parent, keepWorld);

            const engine::Transform& moved = child.GetTransform();
            ASSERT_EQ(child.Parent(), &parent) << what;
            if (keepWorld) {
                ExpectNear(moved.Position(), childPosition, what);
                ExpectNear(moved.LocalPosition(), c.localWhenKept, what);
                EXPECT_NEAR(moved.EulerZ(), 30, 1e-4f) << what;
                // The child began at scale one, so under the parent scaled by 2 its local scale
                // must have become a half.
                ExpectNear(moved.LossyScale(), engine::Vector3::One(), what);
            } else {
                // The local values are untouched, so the world place is now whatever the parent
                // makes of them, and the parent's scale shows through in full.
                ExpectNear(moved.LocalPosition(), childPosition, what);
                ExpectNear(moved.Position(), parent.GetTransform().TransformPoint(childPosition),
                           what);
                EXPECT_NEAR(moved.LocalEulerZ(), 30, 1e-4f) << what;
                ExpectNear(moved.LossyScale(), c.parentScale, what);
            }
        }
    }
}

TEST(GameObject, DetachingToTheTopLevelKeepsTheWorldPlace) {
    SceneRunner runner;
    engine::GameObject& parent = runner.Create("parent");
    parent.GetTransform().SetLocalPosition({1, 2, 0});
    parent.GetTransform().SetLocalEulerZ(90);
    engine::GameObject& child = runner.Create("child", &parent);
    // The parent's turn of 90 takes (1, 0) to (0, 1), and adding its position (1, 2) gives the
    // world place (1, 3). With no parent left, that is also the local place expected below.
    child.GetTransform().SetLocalPosition({1, 0, 0});

    // The world place is kept here without asking for it, so that is what leaving out the second
    // argument means.
    child.SetParent(nullptr);

    EXPECT_EQ(child.Parent(), nullptr);
    // A detached object goes to the end of the top level, behind the roots already there.
    EXPECT_EQ(runner.GetScene().Root(runner.GetScene().RootCount() - 1), &child);
    ExpectNear(child.GetTransform().LocalPosition(), {1, 3, 0}, "detached");
    EXPECT_NEAR(child.GetTransform().LocalEulerZ(), 90, 1e-4f);
}

// An object under its own child (or itself) would make a loop: refused with an error, and
// nothing moves.
TEST(GameObject, SetParentRefusesItsOwnDescendantsAndChangesNothing) {
    SceneRunner runner;
    engine::GameObject& a = runner.Create("a");
    engine::GameObject& b = runner.Create("b", &a);
    engine::GameObject& c = runner.Create("c", &b);
    // A second child makes a half-done move visible, since it would change the children of a or
    // their order.
    runner.Create("sibling", &a);
    a.GetTransform().SetLocalPosition({7, 8, 0});

    // Covers the object itself, its child and its grandchild, so a check of the direct parent
    // alone would not pass. Each refusal logs one error, which makes the 3 counted below.
    for (engine::GameObject* below : {&a, &b, &c}) {
        a.SetParent(below);
        EXPECT_EQ(a.Parent(), nullptr) << below->Name();
    }

    EXPECT_EQ(runner.GetLog().Count(engine::LogType::Error), 3);
    EXPECT_EQ(runner.GetScene().Root(0), &a);
    EXPECT_EQ(b.Parent(), &a);
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_THAT(ChildNames(a), ElementsAre("b", "sibling"));
    ExpectNear(a.GetTransform().Position(), {7, 8, 0}, "a stays");
}

TEST(GameObject, SiblingOrderCanBeChanged) {
    struct Case {
        const char* what;
        std::function<void(engine::GameObject& moved)> move;
        std::vector<std::string> order;
    };
    // The moved object is c, which starts at index 2. The index given is the place it has
    // afterwards, with the others closing up around it: 1 gives a, c, b, d. An index past the end
    // means the last place, so 99 does the same as 3.
    const Case cases[] = {
        {"index 0", [](engine::GameObject& m) { m.SetSiblingIndex(0); }, {"c", "a", "b", "d"}},
        {"index 1", [](engine::GameObject& m) { m.SetSiblingIndex(1); }, {"a", "c", "b", "d"}},
        {"index 3", [](engine::GameObject& m) { m.SetSiblingIndex(3); }, {"a", "b", "d", "c"}},
        {"index past the end",
         [](engine::GameObject& m) { m.SetSiblingIndex(99); },
         {"a", "b", "d", "c"}},
        {"first", [](engine::GameObject& m) { m.SetAsFirstSibling(); }, {"c", "a", "b", "d"}},
        {"last", [](engine::GameObject& m) { m.SetAsLastSibling(); }, {"a", "b", "d", "c"}},
    };
    for (const Case& c : cases) {
        SceneRunner runner;
        engine::GameObject& parent = runner.Create("parent");
        for (const char* name : {"a", "b", "c", "d"}) runner.Create(name, &parent);
        engine::GameObject& moved = *parent.Find("c");

        c.move(moved);

        EXPECT_EQ(ChildNames(parent), c.order) << c.what;
        // The index an object reports must agree with its parent's list after the move.
        EXPECT_EQ(parent.Child(moved.SiblingIndex()), &moved) << c.what;
    }
}

// root(r) -> [one(1) -> [deep(d, inactive)], two(2, inactive) -> [under(u)], three(3)]
TEST(GameObject, GetComponentsInChildrenGoesDepthFirstInChildOrder) {
    SceneRunner runner;
    engine::GameObject& root = runner.Create("root");
    engine::GameObject& one = runner.Create("one", &root);
    engine::GameObject& deep = runner.Create("deep", &one);
    engine::GameObject& two = runner.Create("two", &root);
    engine::GameObject& under = runner.Create("under", &two);
    engine::GameObject& three = runner.Create("three", &root);
    AddTag(root, "r");
    AddTag(one, "1");
    AddTag(deep, "d");
    AddTag(two, "2");
    AddTag(under, "u");
    AddTag(three, "3");
    // Puts two components of different types on one object, so that each search has something to
    // leave out.
    three.AddComponent(std::make_unique<Other>());
    deep.SetActive(false);
    two.SetActive(false);

    // Counting inactive objects, each branch is finished before the next sibling begins, so d
    // comes before 2.
    EXPECT_THAT(NamesOf(root.GetComponentsInChildren<Tag>(true)),
                ElementsAreArray({"r", "1", "d", "2", "u", "3"}));
    // Without them d goes, and 2 takes u with it: under is not switched off itself, but its parent
    // is.
    EXPECT_THAT(NamesOf(root.GetComponentsInChildren<Tag>(false)),
                ElementsAreArray({"r", "1", "3"}));
    // The object the search starts from gets no exception: it is inactive, so nothing is found.
    EXPECT_TRUE(two.GetComponentsInChildren<Tag>(false).empty());
    EXPECT_EQ(root.GetComponentsInChildren<Other>(false).size(), 1u);
    ASSERT_NE(two.GetComponentInChildren<Tag>(true), nullptr);
    EXPECT_EQ(two.GetComponentInChildren<Tag>(true)->Name(), "2");
}

TEST(GameObject, GetComponentInParentFindsTheNearestOneFromItselfUp) {
    SceneRunner runner;
    engine::GameObject& top = runner.Create("top");
    engine::GameObject& middle = runner.Create("middle", &top);
    engine::GameObject& bottom = runner.Create("bottom", &middle);
    AddTag(top, "top");
    AddTag(middle, "middle");

    // bottom has no Tag, so the search goes one level up and stops there without reaching top. The
    // next two lines show that an object's own component comes before those above it.
    EXPECT_EQ(bottom.GetComponentInParent<Tag>()->Name(), "middle");
    EXPECT_EQ(middle.GetComponentInParent<Tag>()->Name(), "middle");
    EXPECT_EQ(top.GetComponentInParent<Tag>()->Name(), "top");
    // Running out of parents gives null rather than an error.
    EXPECT_EQ(bottom.GetComponentInParent<Other>(), nullptr);
}

// A weak pointer lasts while the object does, destroyed but not yet removed included, and
// empties once the end of the frame frees it, with the rest of its subtree.
TEST(GameObject, AWeakPointerEmptiesWhenTheObjectIsFreed) {
    SceneRunner runner;
    engine::GameObject& parent = runner.Create("parent");
    engine::GameObject& child = runner.Create("child", &parent);
    engine::GameObject& other = runner.Create("other");
    const std::weak_ptr<engine::GameObject> toChild = child.WeakPtr();
    const std::weak_ptr<engine::GameObject> toOther = other.WeakPtr();

    // Destroying the parent only marks it and its subtree. The objects stay in memory until the
    // frame is stepped, which is why the child can still be reached on the next lines.
    runner.GetScene().Destroy(parent);
    ASSERT_FALSE(toChild.expired());
    EXPECT_EQ(toChild.lock().get(), &child);
    runner.StepFrame();

    EXPECT_TRUE(toChild.expired());
    // The unrelated root shows that the clean-up frees the destroyed subtree and leaves the rest
    // alone.
    EXPECT_EQ(toOther.lock().get(), &other);
}

} // namespace
