#pragma once

#include "core/Eu_SkillName.h"
#include "engine/Behaviour.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"

namespace engine {
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace engine

namespace td {

class ArcaneWall;
class BladeStome;
class RockSpear;
class SlowDown;

// Where the player puts the aimed skills. While the tower holds such a skill its indicator
// follows the finger (from the skill bar onto the field, so it follows over the interface too),
// kept on the field; when the finger lifts the skill goes where the indicator stands, or, for
// the energy wave, flies along the aim line. A shown range is never cancelled: lifting the
// finger always places the skill. It also owns the one scene object of four of those skills and
// stops them when the stage ends.
class SkillRange final : public engine::Behaviour, public engine::Singleton<SkillRange> {
public:
    // What the strip indicators span, and the aim line's length: more than the whole field.
    static constexpr float kStripHeight = 7.7f;
    static constexpr float kSlowDownStripWidth = 5.5f;
    static constexpr float kAimLineLength = 30;
    // Indicator sprites are drawn this much wider than the skill's radius or half-width.
    static constexpr float kCircleScale = 2.25f;
    static constexpr float kStripScale = 2.2f;
    // Beyond this angle from +x, seen from the tower's side, a touch points back at the wall.
    static constexpr float kMaxAimAngle = 90;

    SkillRange()
        : Singleton(Claim::Later) {}

    // The tower has taken its skill flag for `skill`; the indicator now follows the finger.
    void ShowRange(Eu_SkillName skill);
    void OnStageEnd();
    void TurnOffBladeStome();
    void TurnOffSlowDown();
    bool IsSlowDownActive() const;

    Eu_SkillName CurrentSkill() const { return current_skill; }
    bool IsActive() const { return isActive; }
    float SkillRadius() const { return skill_range; }
    const engine::Transform& RangeTransform() const;
    const engine::Transform& LineRangeTransform() const { return *LineRangeTra; }

    td::RockSpear& RockSpearEffect() const { return *RockSpear; }
    td::BladeStome& BladeStomeEffect() const { return *BladeStome; }
    td::SlowDown& SlowDownEffect() const { return *SlowDown; }
    td::ArcaneWall& ArcaneWallEffect() const { return *ArcaneWall; }

private:
    void Awake() override;

    bool ShowIndicator(Eu_SkillName skill);
    void MoveToPointer();
    void Follow(engine::Vector3 point, bool isPointOverUI);
    void TurnAimLine(engine::Vector3 point);
    void OnUseSkillEnd();

    void ReleaseRockSpear(engine::Vector3 point);
    void ReleaseEnergyWave(engine::Vector3 point);
    void ReleaseBladeStome(engine::Vector3 point);
    void ReleaseSlowDown(engine::Vector3 point);
    void ReleaseArcaneWall(engine::Vector3 point);

    static void AnnounceRelease(Eu_SkillName skill);
    static void SizeIndicator(engine::SpriteRenderer& indicator, float width, float height);

    Eu_SkillName current_skill = Eu_SkillName::Arrow;
    engine::SpriteRenderer* CircleRange = nullptr;
    engine::SpriteRenderer* RectRange = nullptr;
    engine::SpriteRenderer* LineRange = nullptr;
    engine::Transform* LineRangeTra = nullptr;
    td::RockSpear* RockSpear = nullptr;
    td::BladeStome* BladeStome = nullptr;
    td::SlowDown* SlowDown = nullptr;
    td::ArcaneWall* ArcaneWall = nullptr;
    bool isActive = false;
    float skill_range = 0;
    // The object that moves with the finger and carries the three indicators.
    engine::GameObject* range = nullptr;
};

} // namespace td
