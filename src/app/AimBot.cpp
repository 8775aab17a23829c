#include "app/AimBot.h"

#include "battle/EU_InvisibStep.h"
#include "battle/Enemy.h"
#include "battle/EnemyManager.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/Input.h"

namespace td {

AimBot::AimBot(engine::Engine& owner)
    : engine(owner) {}

void AimBot::BeforeFrame() {
    if (const std::optional<engine::Vector3> point = NearestEnemyOnScreen()) {
        lastPoint = *point;
        engine.GetInput().SetPointer(*point, true);
    } else {
        engine.GetInput().SetPointer(lastPoint, false);
    }
}

std::optional<engine::Vector3> AimBot::NearestEnemyOnScreen() const {
    const EnemyManager* registry = EnemyManager::Instance();
    const engine::Camera* camera = engine::Camera::Main();
    if (!registry || !camera) return std::nullopt;
    const engine::Application& screen = engine.GetApplication();
    const auto width = static_cast<float>(screen.ScreenWidth());
    const auto height = static_cast<float>(screen.ScreenHeight());
    std::optional<engine::Vector3> nearest;
    float nearestX = 0;
    for (const Enemy* enemy : registry->AllEnemies()) {
        // A faded ninja is nothing a player could point at.
        if (enemy->InvisibStep() == EU_InvisibStep::After) continue;
        const engine::Vector3 at = enemy->GetTransform().Position();
        const engine::Vector3 onScreen = camera->WorldToScreenPoint(at);
        const bool visible =
            onScreen.x >= 0 && onScreen.x < width && onScreen.y >= 0 && onScreen.y < height;
        if (!visible || (nearest && at.x >= nearestX)) continue;
        nearest = engine::Vector3{onScreen.x, onScreen.y, 0};
        nearestX = at.x;
    }
    return nearest;
}

} // namespace td
