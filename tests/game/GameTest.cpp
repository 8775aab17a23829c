/*
 * Checks that a booted game is complete in itself and leaves nothing behind. Two games are built
 * one after the other in the same process, and the singletons, task ids, listeners and saved
 * values of the first must not show in the second. The other tests look at the scene after the
 * boot: its fixed objects, the order of its drawing layers, and a service object that appears on
 * first use.
 */
#include "game/Game.h"

#include "core/CoroutineManager.h"
#include "core/DelayManager.h"
#include "core/EventManager.h"
#include "core/GameObjectPool.h"
#include "engine/SortingLayers.h"
#include "game/GameLoader.h"
#include "persistence/SaveData.h"
#include "gamesupport/GameFixture.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using support::GameFixture;

// Registered by address, so the test declares it before both games and it outlives them.
struct Listener {
    int heard = 0;
    void OnMoneyChange() { ++heard; }
};

// Each test builds its own game; whatever one game set up (tasks, listeners, managers, stored
// values) must be gone when the next one starts.
TEST(Game, NothingOfOneGameReachesTheNext) {
    Listener listener;
    auto first = std::make_unique<GameFixture>();
    EXPECT_EQ(td::DelayManager::Instance()->DelayToDo(1, [] {}), 2);
    td::EventManager<>::Instance()->Registe(td::Eu_Event::OnMoneyChange,
                                            {&listener, &Listener::OnMoneyChange});
    first->Save().SetInt(td::Eu_FX::Level, 7);
    // Destroyed before the second game is built, so that the null instances can be seen in
    // between.
    first.reset();

    EXPECT_EQ(td::Game::Instance(), nullptr);
    EXPECT_EQ(td::GameLoader::Instance(), nullptr);
    EXPECT_EQ(td::GameObjectPool::Instance(), nullptr);

    GameFixture second;
    EXPECT_EQ(td::DelayManager::Instance()->DelayToDo(1, [] {}), 2) << "task ids start afresh";
    td::EventManager<>::Instance()->Fire(td::Eu_Event::OnMoneyChange);
    EXPECT_EQ(listener.heard, 0) << "the first game's listener must be gone";
    // The first game stored 7; reading 1 shows that the second starts from a save of its own.
    EXPECT_EQ(second.Save().GetInt(td::Eu_FX::Level), 1);
}

TEST(Game, TheSceneHoldsTheBootObjectThePoolAndTheLayer) {
    GameFixture game;
    engine::Scene& scene = game.GetEngine().GetScene();
    EXPECT_NE(td::GameObjectPool::Instance(), nullptr);
    EXPECT_EQ(&td::GameLoader::Instance()->GetGameObject(), scene.Find("GameLoader"));
    EXPECT_NE(scene.Find("Layer"), nullptr);
}

// Lower lanes stand nearer the viewer, so their enemies are drawn over the ones behind them.
TEST(Game, TheSceneNamesTheWorldsDrawingLayersBackToFront) {
    GameFixture game;
    const engine::SortingLayers& layers = engine::SortingLayers::Instance();
    EXPECT_LT(layers.IndexOf("Enemy0"), layers.IndexOf("Enemy4"));
    EXPECT_LT(layers.IndexOf("Wall"), layers.IndexOf("Enemy0"));
    EXPECT_LT(layers.IndexOf("Enemy4"), layers.IndexOf("Effect"));
    // A name the scene does not define falls back to the default layer.
    EXPECT_EQ(layers.IndexOf("Enemy9"), layers.IndexOf("Default"));
}

TEST(Game, ServiceObjectsAreMadeOnFirstUseInTheGamesScene) {
    GameFixture game;
    engine::Scene& scene = game.GetEngine().GetScene();
    // Has to come before the call to Instance, which creates the object.
    EXPECT_EQ(scene.Find("CoroutineManager"), nullptr);
    td::CoroutineManager* host = td::CoroutineManager::Instance();
    EXPECT_EQ(&host->GetGameObject(), scene.Find("CoroutineManager"));
}

} // namespace
