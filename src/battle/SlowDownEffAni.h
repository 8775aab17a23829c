#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class Transform;
}

namespace td {

// The rune circle at the heart of the slow-down field: after a short wait it grows out of
// nothing and keeps turning, while the glyphs on it stay upright so they can be read.
class SlowDownEffAni final : public engine::Behaviour {
public:
    // Scale gained each frame while growing.
    float ScaleSpeed = 0.08f;
    // Degrees a second it turns.
    float RotaSpeed = 40;
    // Seconds it waits, unseen, before it grows.
    float Delate = 0.1f;
    float Angle = 0;
    float DelateCount = 0;

    void Fields(engine::FieldVisitor& fields) override;

private:
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void Grow();

    // The glyphs: every child of "Words".
    std::vector<engine::Transform*> Words;
};

} // namespace td
