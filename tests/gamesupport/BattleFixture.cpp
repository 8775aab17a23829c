/*
 * Boots a game to an empty battlefield and lets a test fill it. Construction runs in a fixed
 * order: one frame, the login, the wall's start, then two waits around closing the menu.
 * Afterwards the methods work through the game's own singletons, so enemies, damage and spawn
 * plans go through the same managers as in play.
 */
#include "gamesupport/BattleFixture.h"

#include "balance/ConfigManager.h"
#include "battle/Bullet_Base.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "battle/SpawnManager.h"
#include "battle/Tower.h"
#include "battle/Wall.h"
#include "engine/GameObject.h"
#include "game/GameLoader.h"
#include "ui/CameraManager.h"
#include "windows/UI_Menu.h"

#include <string>
#include <utility>

namespace support {

namespace {

GameFixture::Options GameOptionsFor(const BattleFixture::Options& options) {
    GameFixture::Options game;
    game.savedBeforeBoot = options.saved;
    game.seed = options.seed;
    game.adChanges = options.adChanges;
    game.privacyAccepted = true;
    // Written last, so options.level wins over a Level entry in options.saved: with level 2 and a
    // saved "9", the game boots with "2".
    game.savedBeforeBoot[td::Eu_FX::Level] = std::to_string(options.level);
    return game;
}

} // namespace

BattleFixture::BattleFixture(Options options)
    : game(GameOptionsFor(options)) {
    game.StepFrames(1);
    td::GameLoader::Instance()->OnLoginSucess();
    td::Wall::Instance()->OnStageStart();
    // Long enough for the resolution window to adapt the screen and leave the field free.
    game.StepSeconds(kSettleTime);
    // The menu the login opened is closed, and the camera given the time to zoom
    // back out, so the field is the stage's own.
    if (td::UI_Menu* menu = td::UI_Menu::Instance();
        menu && menu->UIState == td::UIState::Showing) {
        menu->AnimationClose();
    }
    game.StepSeconds(td::CameraManager::kZoomSeconds + kSettleTime);
}

td::EnemyManager& BattleFixture::Registry() {
    return *td::EnemyManager::Instance();
}

td::Enemy& BattleFixture::Spawn(td::Eu_EnemyType kind, engine::Vector3 at, int lane) {
    td::Enemy* enemy =
        td::SpawnManager::Instance()->SpawnEnemy(static_cast<int>(kind), lane, 0, at.x);
    // The spawn call takes only the x of the position, so the enemy is moved to the full point
    // afterwards.
    enemy->MoveTo(at);
    return *enemy;
}

void BattleFixture::Place(td::Bullet_Base& bullet, engine::Vector3 at, float angle) {
    bullet.GetTransform().SetPosition(at);
    bullet.GetTransform().SetEulerZ(angle);
}

std::vector<td::Enemy*> BattleFixture::Alive() {
    return Registry().AllEnemies();
}

void BattleFixture::PlayPlan(std::vector<td::SpawnInfo> plan) {
    // The plan must be in place before the spawn manager starts. ConfigManager's own OnStageStart
    // is not called here.
    td::ConfigManager::Instance()->SpawnInfoList = std::move(plan);
    td::SpawnManager::Instance()->OnStageStart();
}

void BattleFixture::Kill(td::Enemy& enemy) {
    // With one hit point left, a single arrow is meant to be enough whatever health the kind
    // started with.
    enemy.HP = 1;
    Registry().DamageEnemy(&enemy, td::Eu_SkillName::Arrow);
}

void BattleFixture::KillAll() {
    // Alive returns its vector by value, so the loop walks a snapshot: changes to the registry
    // during a kill do not disturb it, and enemies added meanwhile are not visited.
    for (td::Enemy* enemy : Alive()) Kill(*enemy);
}

double BattleFixture::Now() {
    return game.GetEngine().GetClock().TimeSinceStart();
}

td::SpawnInfo Single(td::Eu_EnemyType kind, int lane, float coolDownTime) {
    return {coolDownTime, {static_cast<int>(kind)}, lane, 1, ""};
}

} // namespace support
