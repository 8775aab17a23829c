#pragma once

#include "engine/Behaviour.h"
#include "engine/Vector3.h"

namespace engine {
class Animator;
}

namespace td {

enum class Eu_ArcaneWallLife { show = 0, push = 1, end = 2 };

// A wall of runes that rises left of the placed point and sweeps right across a strip twice the
// skill's half-width, striking the enemies just in front of it ten times a second; the skill's
// knock-back makes those strikes shove them along. A support skill: it costs no gem. It pushes
// only once its rising is shown, and is gone when its exit has played.
class ArcaneWall final : public engine::Behaviour {
public:
    float hitInterval = 0.1f;
    // World units a second the wall sweeps at.
    float MoveSpeed = 2;

    void Init(engine::Vector3 hitPos);
    // "showEnd" when the wall has risen, "outEnd" when its exit has played.
    void AniEvent(std::string_view key);

    Eu_ArcaneWallLife Life() const { return eu_ArcaneWallLife; }
    float StartPushX() const { return startPushX; }
    float EndPushX() const { return endPushX; }

    void Fields(engine::FieldVisitor& fields) override;
    bool ReceiveAnimationEvent(std::string_view method,
                               const std::optional<std::string>& key) override;

private:
    void Awake() override;
    void Update() override;
    void Push();

    float hitIntervalCount = 0;
    float startPushX = 0;
    float endPushX = 0;
    Eu_ArcaneWallLife eu_ArcaneWallLife = Eu_ArcaneWallLife::end;
    engine::Animator* animator = nullptr;
};

} // namespace td
