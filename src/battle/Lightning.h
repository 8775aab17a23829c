#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
class SpriteRenderer;
} // namespace engine

namespace td {

class Enemy;

// One lightning bolt, from the muzzle to one enemy. Its animation decides when it strikes
// ("hit") and when it is gone ("out"); the strike lands on the enemy it was aimed at only, and
// not at all when that enemy died in between: a bolt never jumps to another.
class Lightning final : public engine::Behaviour {
public:
    static constexpr int kNoTarget = -999;

    int targetID = kNoTarget;
    // The body's size last set, and the bolt's angle.
    engine::Vector3 result;
    float Z = 0;

    void Init(engine::Vector3 startPos, const Enemy& enemy, bool showCenter);
    void AniEvent(std::string_view key);

    bool ReceiveAnimationEvent(std::string_view method,
                               const std::optional<std::string>& key) override;

private:
    void Awake() override;

    engine::SpriteRenderer* body = nullptr;
    engine::GameObject* hitEff = nullptr;
    engine::GameObject* center = nullptr;
};

} // namespace td
