#pragma once

#include "engine/Behaviour.h"
#include "engine/Handle.h"

namespace engine {
class GameObject;
class Image;
class Transform;
} // namespace engine

namespace td {

// An enemy's hit-point bar, floating over it on the interface. The front fill shows the hit
// points left; the back fill drops behind it slowly, so the part just lost stays visible for a
// moment. A bar whose enemy is gone (let go, destroyed, or back in the pool) goes back to the
// pool by itself.
class HPBar final : public engine::Behaviour {
public:
    // How fast the lost part drains away, in fill per second.
    static constexpr float kDrainSpeed = 0.4f;

    static constexpr const char* kTemplate = "HPBar";

    // A new bar from the pool on the interface's bar layer; null when the pool has no kTemplate.
    static HPBar* Take();

    // The enemy to follow (its "life_bar_pos" marker); null lets the bar go. Both fills full.
    void SetTarget(const engine::GameObject* enemy);
    // The share of hit points left, 0 to 1; the bar is put over the other bars.
    void SetValue(float value);
    void FollowTarget();

    float FrontFill() const;
    float BackFill() const;

private:
    void Awake() override;
    void LateUpdate() override;
    void Fill();

    // The bar's own fills, below its object: they live as long as the bar.
    engine::Image* back = nullptr;
    engine::Image* front = nullptr;
    engine::Handle<const engine::GameObject> target;
    // The target's "life_bar_pos" marker, or the target itself when it has none: part of the
    // target, so it is reached only once the target resolves.
    const engine::Transform* place = nullptr;
};

} // namespace td
