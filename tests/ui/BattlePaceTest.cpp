/*
 * Checks pausing and double speed by playing a real stage frame by frame and comparing what the
 * battle looks like before and after. A small wrapper starts the stage and runs it past its
 * opening, then tests send keys or clicks and read the state back through the shared singletons.
 * Snapshots of the battle are compared whole, so two runs count as equal only if time, enemies,
 * gems and wall all agree. Input needs frames to run before its effect is checked.
 */
#include "ui/BattlePace.h"

#include "battle/Enemy.h"
#include "battle/Tower.h"
#include "battle/Wall.h"
#include "engine/Animator.h"
#include "engine/Button.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Key.h"
#include "game/GameLoader.h"
#include "gamesupport/BattleFixture.h"
#include "persistence/SaveData.h"
#include "ui/TopBar.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using support::BattleFixture;
using td::BattlePace;
using td::TopBar;

// What a player sees of the battle: the time it has run, every enemy and its hit points, the
// gems' charge and the wall.
struct BattleView {
    double time = 0;
    std::vector<engine::Vector3> enemies;
    std::vector<int> hitPoints;
    std::vector<float> gems;
    float wall = 0;

    // The comparison is exact, floating-point values included, so a single stray step of movement
    // or charge makes two views differ. A differing number of enemies does too.
    bool operator==(const BattleView&) const = default;
};

// A logged-in game in a running stage of `level`, its opening over and its enemies under way.
class StageGame {
public:
    static constexpr double kIntoTheStage = 4;

    // The fixture member is built before the body runs, so the loader singleton is used only once
    // the game exists.
    explicit StageGame(int level = 2)
        : battle({.level = level}) {
        td::GameLoader::Instance()->StageStart();
        battle.StepSeconds(kIntoTheStage);
    }

    BattleView View() {
        BattleView view{battle.Now(),
                        {},
                        {},
                        td::Tower::Instance()->GemStateList,
                        td::Wall::Instance()->GetWallHPPercent()};
        // Position and hit points are pushed together, so index i in both lists means the same
        // enemy, and the order of the list counts in a comparison.
        for (const td::Enemy* enemy : battle.Alive()) {
            view.enemies.push_back(enemy->GetTransform().Position());
            view.hitPoints.push_back(enemy->HP);
        }
        return view;
    }

    void Press(engine::Key key) {
        battle.Game().GetEngine().GetInput().PressKey(key);
        // The frame lets the game handle the key before the caller checks anything; a test that
        // counts time must allow for it.
        battle.StepFrames(1);
    }

    static bool Paused() { return BattlePace::Instance()->IsPaused(); }
    // Asks about the whole hierarchy, so a part under a hidden parent counts as not shown.
    static bool Shows(const engine::Component& part) {
        return part.GetGameObject().ActiveInHierarchy();
    }

    BattleFixture battle;
};

TEST(BattlePace, WhilePausedNoGameTimePassesAndTheFingerMovesNothing) {
    StageGame game;
    const BattleView before = game.View();
    ASSERT_FALSE(before.enemies.empty()) << "the stage should be under way";
    game.battle.Game().Click(TopBar::Instance()->btn_pause->GetGameObject());
    ASSERT_TRUE(StageGame::Paused());
    const BattleView paused = game.View();

    // The player holds a finger on the field, as if to shoot, all the while.
    game.battle.Game().PointerDown({900, 375, 0});
    // At 60 frames a second this is ten seconds of held touch.
    game.battle.StepFrames(600);
    EXPECT_EQ(game.View(), paused);
    EXPECT_DOUBLE_EQ(paused.time, before.time + 2.0 / 60) << "only the click's two frames went by";
    // Compared with the view from before the click, so the click's own two frames must leave the
    // charge alone as well.
    EXPECT_EQ(td::Tower::Instance()->GemStateList, before.gems);
}

// A pause is a gap in the stage and nothing else: after it the stage plays exactly as one that
// was never paused.
TEST(BattlePace, AfterAPauseTheStageGoesOnWhereItStopped) {
    std::vector<BattleView> views;
    for (const bool pause : {false, true}) {
        StageGame game;
        if (pause) {
            game.Press(engine::Key::P);
            EXPECT_TRUE(StageGame::Paused());
            game.battle.StepFrames(600);
            game.battle.Game().Click(
                *BattlePace::Instance()->GetGameObject().Find("obj_veil/btn_resume"));
            EXPECT_FALSE(StageGame::Paused()) << "the resume button lets it go on";
        } else {
            // Matches the one frame that the key press runs in the other case. Both runs then
            // reach 4 s + 1/60 s + 5 s of game time, provided the paused frames and the resume
            // click add none.
            game.battle.StepFrames(1);
        }
        game.battle.StepSeconds(5);
        views.push_back(game.View());
    }
    EXPECT_EQ(views[1], views[0]);
}

TEST(BattlePace, POrSpaceStopsAndResumesUnderTheVeil) {
    StageGame game;
    const engine::GameObject& veil = *BattlePace::Instance()->GetGameObject().Find("obj_veil");
    for (const engine::Key key : {engine::Key::P, engine::Key::Space}) {
        game.Press(key);
        EXPECT_TRUE(StageGame::Paused());
        EXPECT_TRUE(veil.ActiveInHierarchy());
        EXPECT_TRUE(game.battle.Game().GetEngine().IsPlayerPaused());
        game.Press(key);
        EXPECT_FALSE(StageGame::Paused());
        EXPECT_FALSE(veil.ActiveInHierarchy());
    }
}

TEST(BattlePace, DoubleSpeedTakesTwoStepsAFrameAndShowsItsMark) {
    StageGame game;
    engine::Engine& engine = game.battle.Game().GetEngine();
    game.Press(engine::Key::F);
    EXPECT_EQ(engine.Speed(), 2);
    EXPECT_TRUE(StageGame::Shows(*TopBar::Instance()->ani_speedUp));
    // Read after the key's own frame, so the difference covers just the one frame stepped next.
    const long long before = engine.GetClock().FrameCount();
    game.battle.StepFrames(1);
    EXPECT_EQ(engine.GetClock().FrameCount(), before + 2);

    game.battle.Game().Click(TopBar::Instance()->btn_speedUp->GetGameObject());
    EXPECT_EQ(engine.Speed(), 1);
    EXPECT_FALSE(StageGame::Shows(*TopBar::Instance()->ani_speedUp));
}

TEST(BattlePace, ATutorialStageOffersNeitherAndEndsDoubleSpeed) {
    StageGame game;
    game.Press(engine::Key::F);
    // Without this the last checks would pass even if double speed had never been on.
    ASSERT_TRUE(BattlePace::Instance()->IsDoubleSpeed());
    td::GameLoader::Instance()->StageFail();
    // The level has to be stored before the next start, which takes no level of its own.
    td::SaveData::Instance()->PutLevel(1);
    td::GameLoader::Instance()->StageStart();
    game.battle.StepSeconds(StageGame::kIntoTheStage);

    const TopBar& bar = *TopBar::Instance();
    EXPECT_FALSE(StageGame::Shows(*bar.btn_pause));
    EXPECT_FALSE(StageGame::Shows(*bar.btn_speedUp));
    for (const engine::Key key : {engine::Key::P, engine::Key::Space, engine::Key::F}) {
        game.Press(key);
    }
    EXPECT_FALSE(StageGame::Paused());
    EXPECT_FALSE(BattlePace::Instance()->IsDoubleSpeed());
    EXPECT_EQ(game.battle.Game().GetEngine().Speed(), 1);
}

TEST(BattlePace, NothingIsOfferedOutsideARunningStage) {
    BattleFixture battle;
    // The key is sent by hand because the wrapper's constructor would start a stage.
    battle.Game().GetEngine().GetInput().PressKey(engine::Key::P);
    battle.StepFrames(1);
    EXPECT_FALSE(BattlePace::Instance()->IsPaused());
    EXPECT_FALSE(StageGame::Shows(*TopBar::Instance()->btn_pause));
}

} // namespace
