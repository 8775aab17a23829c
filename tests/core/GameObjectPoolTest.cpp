#include "core/GameObjectPool.h"

#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ObjectBuilder.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using nlohmann::json;
using support::Probe;
using td::Eu_ResName;
using td::GameObjectPool;

// A data folder with a few templates (one of them hidden), two sprites and a material, and a
// pool object made from scene data once the test has written what it needs.
class PoolWorld : public support::TestWorld {
public:
    PoolWorld() {
        engine::ComponentRegistry::Instance().Register<GameObjectPool>("GameObjectPool");
        WriteJson("Modul/HPBar.json", json::parse(R"({
            "name": "HPBar", "components": [{"type": "Probe", "hp": 3}], "children": [{"name": "img_fill"}]
        })"));
        WriteJson("Modul/PrivacyPolicy.json", json::parse(R"({
            "name": "PrivacyPolicy", "children": [{"name": "btn_agree"}]
        })"));
        WriteJson("Modul/UIFinger.json", json::parse(R"({"name": "UIFinger", "active": false})"));
        Write("Dynamic/Sprite/skill1.svg", "<svg/>");
        Write("Dynamic/Sprite/skill1.png", "png");
        Write("Dynamic/Sprite/e1.png", "png");
        WriteJson("Dynamic/Material/UI-Default-Gray.json", json{{"shader", "gray"}});
    }

    // The pool as scene data makes it; `settings` are its component's.
    GameObjectPool& CreatePool(const json& settings = json::object()) {
        json component = settings;
        component["type"] = "GameObjectPool";
        const json description = {{"name", "GameObjectPool"},
                                  {"components", json::array({component})}};
        GameObject& object = engine::ObjectBuilder(GetScene(), "scene.json").Build(description);
        return *object.GetComponent<GameObjectPool>();
    }

    std::vector<std::string> ErrorLines() {
        return GetRunner().GetLog().Messages(engine::LogType::Error);
    }
};

class GameObjectPoolTest : public ::testing::Test {
protected:
    PoolWorld world;
    GameObjectPool& pool = world.CreatePool();
};

TEST_F(GameObjectPoolTest, WithNothingIdleEachRequestMakesANewCopyNamedLikeItsTemplate) {
    GameObject* first = pool.GetObject("HPBar");
    GameObject* second = pool.GetObject("HPBar");

    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    for (GameObject* copy : {first, second}) {
        EXPECT_EQ(copy->Name(), "HPBar");
        EXPECT_EQ(copy->Parent(), nullptr);
        EXPECT_TRUE(copy->ActiveSelf());
        EXPECT_EQ(copy->GetComponent<Probe>()->hp, 3);
        EXPECT_NE(copy->Find("img_fill"), nullptr);
    }
    EXPECT_TRUE(world.ErrorLines().empty());
}

TEST_F(GameObjectPoolTest, AReturnedObjectIsHiddenUnderThePoolObject) {
    GameObject* bar = pool.GetObject("HPBar");
    ASSERT_NE(bar, nullptr);

    pool.ReturnObject(*bar);

    EXPECT_FALSE(bar->ActiveSelf());
    EXPECT_EQ(bar->Parent(), &pool.GetGameObject());
}

// A new copy is as its template says; one taken from the idle list is always shown, and is
// top-level again.
TEST_F(GameObjectPoolTest, AHandedOutObjectIsTopLevelAndAReusedOneIsActive) {
    GameObject* fresh = pool.GetObject("UIFinger");
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->Parent(), nullptr);
    EXPECT_FALSE(fresh->ActiveSelf());

    pool.ReturnObject(*fresh);
    world.GetRunner().StepFrames(6);
    GameObject* reused = pool.GetObject("UIFinger");

    ASSERT_EQ(reused, fresh);
    EXPECT_EQ(reused->Parent(), nullptr);
    EXPECT_TRUE(reused->ActiveSelf());
}

// Handed out again, the very same object is another object to whoever kept a handle of its
// last use, down to its parts; a handle taken of the new use reaches it.
TEST_F(GameObjectPoolTest, HandlesKeptOfAReturnedObjectReachNothingOnceItIsHandedOutAgain) {
    GameObject* taken = pool.GetObject("HPBar");
    ASSERT_NE(taken, nullptr);
    GameObject& bar = *taken;
    const engine::Handle<GameObject> keptObject(bar);
    const engine::Handle<Probe> keptPart(*bar.GetComponent<Probe>());
    const engine::Handle<GameObject> keptChild(*bar.Find("img_fill"));

    pool.ReturnObject(bar);
    world.GetRunner().StepFrames(6);
    GameObject* again = pool.GetObject("HPBar");

    ASSERT_EQ(again, &bar);
    GameObject& reused = *again;
    EXPECT_EQ(keptObject.Get(), nullptr);
    EXPECT_EQ(keptPart.Get(), nullptr);
    EXPECT_EQ(keptChild.Get(), nullptr);
    EXPECT_EQ(engine::Handle<GameObject>(reused).Get(), &reused);
}

// The first moment GetObject hands `returned` back, counted from `returnFrame`: "N+5 after the
// pool's step". Earlier answers are new copies, which stay out of the pool.
std::string FirstHandedBack(PoolWorld& world, GameObjectPool& pool, const GameObject& returned,
                            long long returnFrame) {
    const auto handsBack = [&] { return pool.GetObject("HPBar") == &returned; };
    const auto moment = [&](const char* side) {
        return "N+" + std::to_string(world.GetRunner().GetClock().FrameCount() - returnFrame) +
               " " + side;
    };
    if (handsBack()) return moment("after the pool's step");
    for (int frame = 0; frame < 10; ++frame) {
        world.GetRunner().BeginFrame();
        if (handsBack()) return moment("before the pool's step");
        world.GetScene().Step();
        if (handsBack()) return moment("after the pool's step");
    }
    return "never";
}

// Returned in frame N before the pool's after-update step, an object is idle from that step of
// frame N+5; returned after it, from that step of frame N+6. Both hold wherever the pool's
// buffer index stands, and scene data may set the number of buffers.
TEST(GameObjectPool, AReturnedObjectIsHandedOutAgainAtThePoolsStepOfTheFrameItsTurnComes) {
    struct Case {
        int recycleBuffer;
        int framesBefore;
        bool afterPoolStep;
        const char* handedBack;
    };
    const Case cases[] = {
        {6, 0, false, "N+5 after the pool's step"}, {6, 0, true, "N+6 after the pool's step"},
        {6, 1, false, "N+5 after the pool's step"}, {6, 4, true, "N+6 after the pool's step"},
        {6, 5, false, "N+5 after the pool's step"}, {6, 5, true, "N+6 after the pool's step"},
        {6, 6, false, "N+5 after the pool's step"}, {6, 11, true, "N+6 after the pool's step"},
        {3, 0, false, "N+2 after the pool's step"}, {3, 2, true, "N+3 after the pool's step"},
        {1, 0, false, "N+0 after the pool's step"}, {1, 3, true, "N+1 after the pool's step"},
    };
    for (const Case& c : cases) {
        PoolWorld world;
        GameObjectPool& pool = world.CreatePool({{"recycleBuffer", c.recycleBuffer}});
        world.GetRunner().StepFrames(c.framesBefore);
        GameObject* bar = pool.GetObject("HPBar");
        ASSERT_NE(bar, nullptr);

        world.GetRunner().BeginFrame();
        const long long returnFrame = world.GetRunner().GetClock().FrameCount();
        if (!c.afterPoolStep) pool.ReturnObject(*bar);
        world.GetScene().Step();
        if (c.afterPoolStep) pool.ReturnObject(*bar);

        EXPECT_EQ(FirstHandedBack(world, pool, *bar, returnFrame), c.handedBack)
            << c.recycleBuffer << " buffers, returned in frame " << returnFrame
            << (c.afterPoolStep ? " after" : " before") << " the pool's step";
    }
}

TEST_F(GameObjectPoolTest, ObjectsReturnedInOneFrameComeBackInTheOrderTheyWereReturned) {
    GameObject* a = pool.GetObject("HPBar");
    GameObject* b = pool.GetObject("HPBar");
    GameObject* c = pool.GetObject("HPBar");
    GameObject* policy = pool.GetObject("PrivacyPolicy");
    ASSERT_TRUE(a && b && c && policy);

    for (GameObject* returned : {c, a, policy, b}) pool.ReturnObject(*returned);
    world.GetRunner().StepFrames(6);

    EXPECT_EQ(pool.GetObject("HPBar"), c);
    EXPECT_EQ(pool.GetObject("HPBar"), a);
    EXPECT_EQ(pool.GetObject("HPBar"), b);
    EXPECT_EQ(pool.GetObject("PrivacyPolicy"), policy);
    GameObject* fourth = pool.GetObject("HPBar");
    EXPECT_NE(fourth, nullptr);
    EXPECT_TRUE(fourth != a && fourth != b && fourth != c);
}

TEST_F(GameObjectPoolTest, ObjectsReturnedInEarlierFramesComeBackFirst) {
    GameObject* early = pool.GetObject("HPBar");
    GameObject* late = pool.GetObject("HPBar");
    ASSERT_TRUE(early && late);

    pool.ReturnObject(*early);
    world.GetRunner().StepFrames(1);
    pool.ReturnObject(*late);
    world.GetRunner().StepFrames(6);

    EXPECT_EQ(pool.GetObject("HPBar"), early);
    EXPECT_EQ(pool.GetObject("HPBar"), late);
}

TEST_F(GameObjectPoolTest, AMemberOfEu_ResNameAsksForTheTemplateOfItsName) {
    GameObject* policy = pool.GetObject(Eu_ResName::PrivacyPolicy);

    ASSERT_NE(policy, nullptr);
    EXPECT_EQ(policy->Name(), "PrivacyPolicy");
    EXPECT_NE(policy->Find("btn_agree"), nullptr);
    EXPECT_EQ(pool.GetObject(Eu_ResName::bulletArrow), nullptr);
    EXPECT_EQ(world.ErrorLines(), (std::vector<std::string>{"找不到Prefab bulletArrow"}));
}

// A component asked of a template that lacks it is a data fault, told by the template's name; the
// object goes back into the pool's keeping instead of reaching a caller as what it is not.
TEST_F(GameObjectPoolTest, AComponentIsTakenFromItsTemplateOrItsLackIsReported) {
    const Probe* bar = pool.GetObject<Probe>("HPBar");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->GetGameObject().Name(), "HPBar");
    EXPECT_EQ(bar->hp, 3);
    EXPECT_TRUE(world.ErrorLines().empty());

    EXPECT_EQ(pool.GetObject<Probe>(Eu_ResName::PrivacyPolicy), nullptr);
    EXPECT_EQ(world.ErrorLines(),
              std::vector<std::string>{"GameObjectPool: the template PrivacyPolicy has no Probe "
                                       "component"});
    const GameObject* kept = pool.GetGameObject().Find("PrivacyPolicy");
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->ActiveSelf());
}

// The templates are files named by these texts; a slip of one letter loses the object in play.
TEST(Eu_ResName, EachMemberIsTheNameOfItsTemplate) {
    struct Case {
        Eu_ResName member;
        const char* name;
    };
    const Case cases[] = {
        {Eu_ResName::bulletArrow, "bulletArrow"},
        {Eu_ResName::hitArrow, "hitArrow"},
        {Eu_ResName::bulletEnergyWave, "bulletEnergyWave"},
        {Eu_ResName::bulletFire, "bulletFire"},
        {Eu_ResName::bulletTracker, "bulletTracker"},
        {Eu_ResName::hitTracker, "hitTracker"},
        {Eu_ResName::bulletLightning, "bulletLightning"},
        {Eu_ResName::PrivacyPolicy, "PrivacyPolicy"},
    };
    for (const Case& c : cases) EXPECT_EQ(td::ResName(c.member), c.name);
    EXPECT_EQ(td::BulletLightningName(1), "bulletLightning_1");
    EXPECT_EQ(td::BulletLightningName(3), "bulletLightning_3");
}

TEST(Eu_ResName, AValueThatIsNoMemberIsUnknown) {
    EXPECT_EQ(td::ResName(static_cast<Eu_ResName>(8)), "Unknown");
    EXPECT_EQ(td::ResName(static_cast<Eu_ResName>(-1)), "Unknown");
}

TEST_F(GameObjectPoolTest, ANameWithoutATemplateLogsTheExactLineAndGivesNothing) {
    for (const char* name : {"enemy011", "hpbar", "敌人", ""}) {
        std::vector<std::string> expected = world.ErrorLines();
        expected.push_back(std::string("找不到Prefab ") + name);

        EXPECT_EQ(pool.GetObject(name), nullptr) << name;
        EXPECT_EQ(world.ErrorLines(), expected);
    }
}

TEST_F(GameObjectPoolTest, SpritesAndMaterialsAreServedByNameOrNotAtAll) {
    const engine::Sprite* skill = pool.GetSprite("skill1");
    const engine::Sprite* enemy = pool.GetSprite("e1");
    const engine::Material* gray = pool.GetMaterial("UI-Default-Gray");

    ASSERT_TRUE(skill && enemy && gray);
    EXPECT_EQ(skill->Path(), world.Root() / "Dynamic/Sprite/skill1.svg");
    EXPECT_EQ(enemy->Path(), world.Root() / "Dynamic/Sprite/e1.png");
    EXPECT_EQ(gray->Settings(), (json{{"shader", "gray"}}));
    for (const char* unknown : {"skill2", "Skill1", "skill1.svg", "UI-Default-Gray"}) {
        EXPECT_EQ(pool.GetSprite(unknown), nullptr) << unknown;
    }
    for (const char* unknown : {"UI-Default", "skill1"}) {
        EXPECT_EQ(pool.GetMaterial(unknown), nullptr) << unknown;
    }
}

// A window built in a scene, say, is given back like any pooled object and is then handed out
// by its name, template or none.
TEST_F(GameObjectPoolTest, AnObjectThatNeverCameFromThePoolJoinsTheListOfItsName) {
    GameObject& stray = world.GetScene().CreateObject("UI_Stray");
    GameObject& bar = world.GetScene().CreateObject("HPBar");

    pool.ReturnObject(stray);
    pool.ReturnObject(bar);
    world.GetRunner().StepFrames(6);

    EXPECT_EQ(pool.GetObject("UI_Stray"), &stray);
    EXPECT_EQ(pool.GetObject("HPBar"), &bar);
    EXPECT_TRUE(world.ErrorLines().empty());
}

// A second return of the same object would put it in the idle list twice, and two callers
// would later be handed one object.
TEST_F(GameObjectPoolTest, AnObjectGivenBackTwiceIsKeptOnceAndHandedToOneOwner) {
    GameObject* bar = pool.GetObject("HPBar");
    ASSERT_NE(bar, nullptr);

    pool.ReturnObject(*bar);
    world.GetRunner().StepFrames(1);
    pool.ReturnObject(*bar);
    world.GetRunner().StepFrames(6);

    EXPECT_EQ(pool.GetObject("HPBar"), bar);
    GameObject* next = pool.GetObject("HPBar");
    EXPECT_NE(next, nullptr);
    EXPECT_NE(next, bar);
    EXPECT_EQ(world.GetRunner().GetLog().Messages(engine::LogType::Warning),
              std::vector<std::string>{"GameObjectPool: HPBar was given back twice"});
}

TEST_F(GameObjectPoolTest, InstanceIsThePoolWhileItLives) {
    EXPECT_EQ(GameObjectPool::Instance(), &pool);

    // Checking scene data makes a pool component for a moment; that one must not take over.
    engine::ObjectBuilder(world.GetScene(), "scene.json")
        .Check(json::parse(R"({"name": "Pool2", "components": [{"type": "GameObjectPool"}]})"));
    EXPECT_EQ(GameObjectPool::Instance(), &pool);

    world.GetScene().Destroy(pool.GetGameObject());
    world.GetRunner().StepFrames(1);
    EXPECT_EQ(GameObjectPool::Instance(), nullptr);
}

// Data the pool cannot work with stops start-up with one message, not a crash.
TEST(GameObjectPool, CreationStopsOnBadDataWithAMessageNamingIt) {
    struct Case {
        const char* what;
        const char* brokenTemplate;
        int recycleBuffer;
        std::string message;
    };
    const Case cases[] = {
        {"unknown component in a template",
         R"({"name": "Broken", "components": [{"type": "Nope"}]})", 6,
         "data/Modul/Broken.json: at /components/0/type: unknown component type \"Nope\""},
        {"template named otherwise than its file", R"({"name": "HPBar"})", 6,
         "data/Modul/Broken.json: at /name: expected \"Broken\", the file's name"},
        {"template that is no JSON", "{", 6,
         "data/Modul/Broken.json:1:2: syntax error: unexpected end of input; expected string "
         "literal"},
        {"no return buffer", nullptr, 0, "GameObjectPool: recycleBuffer must be 1 or more, not 0"},
        {"more return buffers than memory", nullptr, 2000000000,
         "GameObjectPool: recycleBuffer must be 600 or fewer, not 2000000000"},
    };
    for (const Case& c : cases) {
        PoolWorld world;
        if (c.brokenTemplate) world.Write("Modul/Broken.json", c.brokenTemplate);
        try {
            world.CreatePool({{"recycleBuffer", c.recycleBuffer}});
            ADD_FAILURE() << c.what << ": the pool was made";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}

} // namespace
