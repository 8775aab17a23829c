#include "core/ItemPool.h"

#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

namespace {

using engine::GameObject;
using engine::Vector3;
using support::Probe;

GameObject& ObjectOf(GameObject& item) {
    return item;
}

GameObject& ObjectOf(engine::Transform& item) {
    return item.GetGameObject();
}

GameObject& ObjectOf(Probe& item) {
    return item.GetGameObject();
}

// A progress bar whose flag template the designer placed away from the bar's origin, turned and
// enlarged, beside another child that the pool must leave alone.
template <class T> class ItemPoolTest : public ::testing::Test {
protected:
    ItemPoolTest() { bar.Find("flag")->GetComponent<Probe>()->hp = 7; }

    GameObject& Flag() { return *bar.Find("flag"); }

    T& FlagItem() {
        if constexpr (std::is_same_v<T, GameObject>) {
            return Flag();
        } else if constexpr (std::is_same_v<T, engine::Transform>) {
            return Flag().GetTransform();
        } else {
            return *Flag().template GetComponent<T>();
        }
    }

    support::TestWorld world;
    GameObject& bar = engine::ObjectBuilder(world.GetScene(), "Modul/UI_Bar.json")
                          .Build(nlohmann::json::parse(R"({
        "name": "UI_Bar",
        "children": [
            {"name": "img_back"},
            {"name": "flag", "position": [3, 4], "rotation": 30, "scale": [2, 2],
             "components": [{"type": "Probe"}]}
        ]
    })"));
};

using ItemKinds = ::testing::Types<GameObject, engine::Transform, Probe>;
TYPED_TEST_SUITE(ItemPoolTest, ItemKinds);

TYPED_TEST(ItemPoolTest, TheTemplateIsHiddenAndANewItemIsACopyBesideItAtTheOrigin) {
    td::ItemPool<TypeParam> pool(this->FlagItem());
    EXPECT_FALSE(this->Flag().ActiveSelf());

    GameObject& item = ObjectOf(pool.GeteItem());

    EXPECT_NE(&item, &this->Flag());
    EXPECT_EQ(item.Parent(), &this->bar);
    EXPECT_EQ(this->bar.ChildCount(), 3u);
    EXPECT_EQ(item.Name(), "flag");
    EXPECT_TRUE(item.ActiveSelf());
    EXPECT_FALSE(this->Flag().ActiveSelf());
    EXPECT_EQ(item.GetTransform().LocalPosition(), Vector3::Zero());
    EXPECT_EQ(item.GetTransform().LocalEulerZ(), 0);
    EXPECT_EQ(item.GetTransform().LocalScale(), Vector3::One());
    // The copy is of the live template, settings changed in code included, and it woke.
    EXPECT_EQ(item.GetComponent<Probe>()->hp, 7);
    EXPECT_EQ(item.GetComponent<Probe>()->awakeCount, 1);
}

TYPED_TEST(ItemPoolTest, AfterResetAllTheFirstItemIsHandedOutAgainBeforeAnyNewOne) {
    td::ItemPool<TypeParam> pool(this->FlagItem());
    TypeParam& first = pool.GeteItem();
    TypeParam& second = pool.GeteItem();
    ASSERT_NE(&first, &second);

    pool.ResetAll();
    EXPECT_FALSE(ObjectOf(first).ActiveSelf());
    EXPECT_FALSE(ObjectOf(second).ActiveSelf());

    EXPECT_EQ(&pool.GeteItem(), &first);
    EXPECT_TRUE(ObjectOf(first).ActiveSelf());
    EXPECT_FALSE(ObjectOf(second).ActiveSelf());
    EXPECT_EQ(&pool.GeteItem(), &second);
    TypeParam& third = pool.GeteItem();
    EXPECT_TRUE(&third != &first && &third != &second);
    EXPECT_EQ(this->bar.ChildCount(), 5u);
}

// Items count as in use by their own state: a window that is closed with its items showing must
// not hand the same item out twice when it fills itself again.
TYPED_TEST(ItemPoolTest, ItemsOfAHiddenWindowAreStillInUse) {
    td::ItemPool<TypeParam> pool(this->FlagItem());
    TypeParam& first = pool.GeteItem();

    this->bar.SetActive(false);

    EXPECT_NE(&pool.GeteItem(), &first);
}

} // namespace
