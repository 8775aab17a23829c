/*
 * Drives the game stage after stage from hooks around each step: BeforeStep moves whichever finger
 * has the screen, and AfterStep compares the battle's state with stageRunning to notice a start or
 * an end. The start stores the level, clock, frame and dead count, and the end reports what
 * changed since. Once stopReason is set, AfterStep does nothing more and the menu bot stays still,
 * though the bots of a stage still running go on.
 */
#include "app/StageLoop.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/EnemyManager.h"
#include "battle/SpawnManager.h"
#include "battle/Wall.h"
#include "game/Game.h"
#include "game/GameLoader.h"
#include "persistence/SaveData.h"
#include "platform/AdVideoOverlay.h"
#include "ui/BattlePace.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

const std::map<std::string, StageLoop::Player>& StageLoop::PlayerNames() {
    static const std::map<std::string, Player> names = {{"none", Player::Person},
                                                        {"aim", Player::AimBot},
                                                        {"skills", Player::SkillBot},
                                                        {"player", Player::PlayerBot}};
    return names;
}

StageLoop::StageLoop(Game& owner, ReportStage onStage)
    : StageLoop(owner, std::move(onStage), Options{}) {}

StageLoop::StageLoop(Game& owner, ReportStage onStage, Options options)
    : game(owner)
    , report(std::move(onStage))
    , reportStart(std::move(options.onStart))
    , doubleSpeed(options.doubleSpeed) {
    if (options.player == Player::AimBot) aimBot.emplace(game.GetEngine());
    if (options.player == Player::SkillBot) skillBot.emplace(game.GetEngine());
    if (options.player == Player::PlayerBot) playerBot.emplace(game.GetEngine());
    if (options.player != Player::Person) fingerFollower.emplace(game.GetEngine());
    if (options.tapsWindows) {
        offerTaker.emplace(game.GetEngine(), options.takesOffers);
        menuBot.emplace(game.GetEngine(), options.player != Player::Person && options.buysUpgrades);
        resultClicker.emplace(game.GetEngine(), options.takesOffers);
    }
}

void StageLoop::StepFrame() {
    game.StepFrame(*this);
}

// The menu's finger has the screen between stages, the stage's bot during them; an ad's video
// has it while it plays, and ends by itself.
void StageLoop::BeforeStep() {
    if (AdVideoOverlay::Showing()) return;
    if (BattleStage::Running()) {
        PlayStage();
        return;
    }
    // An offer the taker acts on uses up the step, so the result and menu fingers do not press in
    // that same step.
    if (offerTaker && offerTaker->BeforeFrame()) return;
    if (resultClicker) resultClicker->BeforeFrame();
    if (stopReason.empty() && GameLoader::Instance()->HasLoggedIn() && menuBot) {
        menuBot->BeforeFrame();
    }
}

void StageLoop::PlayStage() {
    // Returning here keeps the stage bots and the speed key out of a lesson, so the follower has
    // the finger to itself.
    if (ConfigManager::Instance()->IsTeachLevel()) {
        if (fingerFollower) fingerFollower->BeforeFrame();
        return;
    }
    if (aimBot) aimBot->BeforeFrame();
    if (skillBot) skillBot->BeforeFrame();
    if (playerBot) playerBot->BeforeFrame();
    if (doubleSpeed && stageRunning) AskForDoubleSpeed();
}

void StageLoop::AfterStep() {
    const GameLoader& loader = *GameLoader::Instance();
    if (!loader.HasLoggedIn() || !stopReason.empty()) return;
    const bool playing = BattleStage::Running();
    if (!stageRunning) {
        if (playing) OnStageStarted();
        return;
    }
    if (!playing) {
        // A stage that ended without leaving a result counts as lost.
        FinishStage(loader.LastStageResult().value_or(Eu_StageResult::Lose));
    } else if (Now() - running.startedAt > kLongestStage) {
        // stageRunning stays true, and the check at the top returns from now on, so a stage over
        // the limit is neither counted nor reported.
        stopReason =
            fmt::format("stage {0} did not end within {1} s", running.level, kLongestStage);
    }
}

void StageLoop::AskForDoubleSpeed() const {
    const BattlePace& pace = *BattlePace::Instance();
    // Runs before each step of a stage outside lessons, so the key is pressed again until the
    // speed has changed, and then left alone.
    if (pace.IsPaceOffered() && !pace.IsDoubleSpeed()) {
        game.GetEngine().GetInput().PressKey(engine::Key::F);
    }
}

// Heard after the step in which the play button started the stage.
void StageLoop::OnStageStarted() {
    const int level = SaveData::Instance()->GetInt(Eu_FX::Level);
    // The dead count goes on across stages, so its value now is the base for this one: 40 here and
    // 65 at the end report 25 killed.
    running = {level, Now(), Frame(), EnemyManager::Instance()->DeadCount()};
    stageRunning = true;
    if (reportStart) reportStart();
}

void StageLoop::FinishStage(Eu_StageResult result) {
    // Both fields change before the report goes out, so a listener that asks FinishedStages
    // already finds this stage counted.
    stageRunning = false;
    ++finishedStages;
    if (!report) return;
    report({.level = running.level,
            .result = result,
            .seconds = Now() - running.startedAt,
            // The last blow can take the wall below nothing; fallen is fallen.
            .wall = std::max(0.0f, Wall::Instance()->GetWallHPPercent()),
            .spawned = SpawnManager::Instance()->objcetIDCount,
            .killed = EnemyManager::Instance()->DeadCount() - running.deadBefore,
            .frames = Frame() - running.startFrame});
}

double StageLoop::Now() const {
    return game.GetEngine().GetClock().TimeSinceStart();
}

long long StageLoop::Frame() const {
    return game.GetEngine().GetClock().FrameCount();
}

} // namespace td
