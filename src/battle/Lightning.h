#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace td {

class Enemy;

// One lightning bolt from a point onto an enemy. Its animation says when it strikes ("hit") and
// when it is spent ("out"); it strikes the enemy it was aimed at, if that enemy still lives, and
// never another in its place. Pooled, in three patterns that only look different.
class Lightning final : public engine::Behaviour {
public:
    static constexpr int kPatterns = 3;

    // A bolt of `pattern` (1 to kPatterns) from the pool, struck from `startPos` onto `enemy`;
    // null, with an error line, when the pool has no such bolt.
    static Lightning* Strike(int pattern, engine::Vector3 startPos, const Enemy& enemy,
                             bool showCenter);

    // Stretches the bolt from `startPos` to the enemy and puts the flash on it; the centre
    // flash marks where a round of bolts starts.
    void Init(engine::Vector3 startPos, const Enemy& enemy, bool showCenter);
    void AniEvent(std::string_view key);

    int TargetID() const { return targetID; }

    bool ReceiveAnimationEvent(std::string_view method,
                               const std::optional<std::string>& key) override;

private:
    void Awake() override;
    void StretchBodyTo(float length);

    engine::SpriteRenderer* body = nullptr;
    engine::Transform* hitEff = nullptr;
    int targetID = 0;
    engine::GameObject* center = nullptr;
    // The body's size as last stretched.
    engine::Vector3 result;
    // The bolt's angle as last aimed.
    float Z = 0;
};

} // namespace td
