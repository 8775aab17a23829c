#include "battle/AniEvent.h"
#include "battle/CFG_Skill.h"
#include "battle/EnergyWave.h"
#include "battle/SpriteAlphaGroup.h"
#include "battle/Tower.h"
#include "core/Eu_ResName.h"
#include "core/GameObjectPool.h"
#include "engine/Animator.h"
#include "engine/Armature.h"
#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/ObjectBuilder.h"
#include "engine/Resources.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "gamesupport/BattleFixture.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using support::BattleFixture;
using support::GameFixture;

constexpr int kFramesPerSecond = 60;

int FramesOf(double seconds) {
    return static_cast<int>(std::ceil(seconds * kFramesPerSecond - 1e-6));
}

// The shipped crossbow on the field of a stage, its volley counted instead of shot.
class CrossbowShotTest : public testing::Test {
protected:
    CrossbowShotTest()
        : bow(*td::Tower::Instance()->GetGameObject().Find("crossBow"))
        , animator(*bow.GetComponent<engine::Animator>())
        , loaded(*bow.Find("arrow")->GetComponent<td::SpriteAlphaGroup>()) {
        bow.GetComponent<td::AniEvent>()->AniEventCallback = [this] { ++volleys; };
    }

    BattleFixture battle;
    engine::GameObject& bow;
    engine::Animator& animator;
    td::SpriteAlphaGroup& loaded;
    int volleys = 0;
};

// The tower asks for the next shot 0.36 s after the last, and only while the crossbow is back
// at rest; the bolts leave on the release frame, and the ones drawn on the crossbow with them.
TEST_F(CrossbowShotTest, ReleasesOneVolleyAndIsAtRestAgainBeforeTheNextIsDue) {
    ASSERT_TRUE(animator.IsInState("Default"));
    animator.SetTrigger("Shoot");
    int frames = 0;
    while (volleys == 0 && frames < kFramesPerSecond) {
        EXPECT_EQ(loaded.Alpha, 1) << "the bolts show until they are shot, frame " << frames;
        battle.StepFrames(1);
        ++frames;
    }
    ASSERT_EQ(volleys, 1) << "the shot never released";
    EXPECT_EQ(loaded.Alpha, 0) << "the shot bolts are gone from the crossbow";

    while (!animator.IsInState("Default") && frames < kFramesPerSecond) {
        battle.StepFrames(1);
        ++frames;
    }
    EXPECT_LE(frames, FramesOf(0.3));
    EXPECT_EQ(volleys, 1);
    EXPECT_EQ(loaded.Alpha, 1) << "reloaded by the time it rests";
    EXPECT_EQ(bow.GetTransform().LocalPosition().x, 0) << "the recoil has come back";
}

// A sprite name a template or an armature misspells draws nothing, without a word.
TEST(ProjectileLooks, EveryTemplateDrawsSpritesThatExistOnItsLayer) {
    struct Case {
        td::Eu_ResName resource;
        const char* layer;
    };
    const Case cases[] = {
        {td::Eu_ResName::bulletArrow, "Bullet"}, {td::Eu_ResName::hitArrow, "Effect"},
        {td::Eu_ResName::bulletFire, "Bullet"},  {td::Eu_ResName::bulletTracker, "Bullet"},
        {td::Eu_ResName::hitTracker, "Effect"},  {td::Eu_ResName::bulletEnergyWave, "Bullet"},
    };
    GameFixture game;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(td::ResName(c.resource)));
        engine::GameObject* object = td::GameObjectPool::Instance()->GetObject(c.resource);
        ASSERT_NE(object, nullptr);
        game.StepFrames(1);
        const std::vector<engine::SpriteRenderer*> drawn =
            object->GetComponentsInChildren<engine::SpriteRenderer>(true);
        EXPECT_FALSE(drawn.empty());
        EXPECT_LE(drawn.size(), 3u) << "a projectile keeps to a few parts";
        for (const engine::SpriteRenderer* sprite : drawn) {
            const engine::Sprite* found =
                engine::SpriteLibrary::Instance().Find(sprite->SpriteName());
            EXPECT_TRUE(found && found->PixelSize().x > 0) << "no sprite " << sprite->SpriteName();
            EXPECT_EQ(sprite->sortingLayerName, c.layer) << sprite->SpriteName();
        }
    }
}

TEST(ProjectileLooks, TheCrossbowsPartsAreDrawn) {
    GameFixture game;
    const engine::GameObject& tower = td::Tower::Instance()->GetGameObject();
    for (const char* path : {"crossBow", "crossBow/arrow/arrow (1)", "bulletPos/laser/beam"}) {
        const engine::GameObject* part = tower.Find(path);
        ASSERT_NE(part, nullptr) << path;
        const auto* sprite = part->GetComponent<engine::SpriteRenderer>();
        ASSERT_NE(sprite, nullptr) << path;
        EXPECT_NE(engine::SpriteLibrary::Instance().Find(sprite->SpriteName()), nullptr) << path;
    }
}

// The wave is scaled by its reach over the reach its drawing shows; its crescent's front is the
// edge of its hit circle, so the sprite reaches that far either side of its centre (the
// outline may stand a little beyond).
TEST(ProjectileLooks, TheEnergyWavesDrawingReachesItsDrawnReach) {
    GameFixture game;
    const engine::Sprite* wave = engine::SpriteLibrary::Instance().Find("bullet_wave");
    ASSERT_NE(wave, nullptr);
    const engine::Vector3 halfSize = wave->PixelSize() / engine::Sprite::kPixelsPerUnit / 2;
    for (const float half : {halfSize.x, halfSize.y}) {
        EXPECT_GE(half, td::EnergyWave::kDrawnReach);
        EXPECT_LE(half, td::EnergyWave::kDrawnReach + 0.05f);
    }
}

// The arrow's spark is shown again by switching it off and on, often before it ran out.
TEST(ProjectileLooks, TheArrowsSparkFlashesFadesBeforeItGoesAndReplaysWhenShownAgain) {
    GameFixture game;
    engine::GameObject& spark =
        *td::GameObjectPool::Instance()->GetObject(td::Eu_ResName::hitArrow);
    const engine::SpriteRenderer& look = *spark.GetComponent<engine::SpriteRenderer>();
    game.StepFrames(4);
    EXPECT_EQ(look.color.a, 1) << "a flash first";
    const float grown = spark.GetTransform().LocalScale().x;

    spark.SetActive(false);
    spark.SetActive(true);
    game.StepFrames(1);
    EXPECT_LT(spark.GetTransform().LocalScale().x, grown) << "it starts small again";

    float lastAlpha = look.color.a;
    for (int frame = 0; frame < kFramesPerSecond && spark.ActiveSelf(); ++frame) {
        lastAlpha = look.color.a;
        game.StepFrames(1);
    }
    EXPECT_FALSE(spark.ActiveSelf()) << "back in the pool";
    EXPECT_LE(lastAlpha, 0.15f) << "faded out, not cut off";
}

// The fire skill's row of the shipped table.
td::CFG_Skill_Data FireRow() {
    const td::CFG_Skill table =
        td::CFG_Skill::Load(engine::Resources(engine::Resources::LocateDataFolder(std::nullopt)));
    const auto fire =
        std::ranges::find(table.dataList, std::string("Fire"), &td::CFG_Skill_Data::id);
    return fire != table.dataList.end() ? *fire : td::CFG_Skill_Data{};
}

// A fire parameter's puff life, its second value.
float PuffLife(const std::string& param) {
    return engine::NumberText::ParseFloat(param.substr(param.find(',') + 1)).value_or(0);
}

// A puff goes back to the pool when its life, from the skill table, is over: each flame must
// have faded out by then, the normal one at gem levels 1 and 2, the hotter one at level 3.
TEST(ProjectileLooks, EachFlameHasFadedOutWhenItsPuffsLifeEnds) {
    const td::CFG_Skill_Data fire = FireRow();
    struct Case {
        std::size_t animation;
        float life;
    };
    const Case cases[] = {{0, std::min(PuffLife(fire.param_lv1), PuffLife(fire.param_lv2))},
                          {1, PuffLife(fire.param_lv3)}};
    ASSERT_GT(cases[0].life, 0);
    ASSERT_GT(cases[1].life, 0);

    GameFixture game;
    engine::GameObject& puff =
        *td::GameObjectPool::Instance()->GetObject(td::Eu_ResName::bulletFire);
    engine::Armature& flame = *puff.Find("Armature")->GetComponent<engine::Armature>();
    ASSERT_GE(flame.AnimationNames().size(), 2u);
    for (const Case& c : cases) {
        const std::string name = flame.AnimationNames()[c.animation];
        SCOPED_TRACE(name);
        flame.Play(name, 1);
        game.StepFrames(FramesOf(c.life) - 1);
        for (const auto* slot : puff.GetComponentsInChildren<engine::SpriteRenderer>(true)) {
            EXPECT_LE(slot->color.a, 0.1f) << slot->SpriteName();
        }
    }
}

// The bolt plays each opening once, and the code moves it on to the loop when it completes.
TEST(ProjectileLooks, TheTracersOpeningsCompleteAndItsLoopsRunOn) {
    struct Case {
        const char* animation;
        bool completes;
    };
    const Case cases[] = {{"in", true}, {"run", false}, {"inFly", true}, {"runFly", false}};
    GameFixture game;
    engine::GameObject& object =
        engine::ObjectBuilder(game.GetEngine().GetScene(), "Modul/bolt.json")
            .Build(nlohmann::json::parse(R"({"name": "bolt", "components": [
                {"type": "Armature", "file": "Armature/bulletTracker"}]})"));
    engine::Armature& bolt = *object.GetComponent<engine::Armature>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.animation);
        ASSERT_TRUE(bolt.Play(c.animation));
        game.StepFrames(2 * kFramesPerSecond);
        EXPECT_EQ(bolt.IsCompleted(), c.completes);
    }
}

} // namespace
