#pragma once

#include "engine/Behaviour.h"

#include <vector>

namespace engine {
class Animator;
}

namespace td {

// A strip of ground across every lane that makes the enemies in it crawl for the skill's
// duration. It is a support skill: it costs no gem. When its time is up every enemy walks at
// its own speed again and the strip fades for a second before it goes.
class SlowDown final : public engine::Behaviour {
public:
    // How far either side of its middle the strip slows enemies.
    static constexpr float kHalfWidth = 2.5f;
    // The fade after the end, before the strip is gone.
    static constexpr float kFadeTime = 1;

    float LifeTime = 0;

    void Init();
    void TurnOff();
    // The stage is over: gone at once. The enemies are gone with the stage, so their speeds
    // are left as they are.
    void OnStageEnd();

    bool IsEnd() const { return isEnd; }

private:
    void Awake() override;
    void Update() override;

    float timeCount = 0;
    // Found once, switched-off ones too: every part of the strip fades together.
    std::vector<engine::Animator*> animators;
    bool isEnd = false;
};

} // namespace td
