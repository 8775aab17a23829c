#pragma once

#include "engine/Behaviour.h"
#include "engine/Singleton.h"

#include <memory>
#include <vector>

namespace engine {

class TweenState;

// Runs the scene's tweens and sequences on game time: each one steps once a frame in the update
// pass, by the frame's elapsed game time, in the order they were made. One made during a frame
// takes its first step in the next frame, whichever behaviour made it and whenever, so its
// timing never hangs on the order the behaviours run in. A tween that fails (a setter throws) is
// reported and killed; the others go on.
class TweenManager final : public Behaviour, public Singleton<TweenManager> {
public:
    // Ahead of the game's timers and behaviours, so that what the tweens write in a frame (a
    // position, a counter's text) is what the rest of that frame reads.
    static constexpr int kExecutionOrder = -200;

    // The manager of the live scene, made on first use as the scene object "TweenManager".
    // There must be a live scene.
    static TweenManager* Instance();

    ~TweenManager() override;

    // From the next frame on, `tween` is stepped until it is complete, killed or put in a
    // sequence.
    void Add(std::shared_ptr<TweenState> tween);

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    struct Entry {
        std::shared_ptr<TweenState> tween;
        long long madeOnFrame;
    };

    void Update() override;
    static void Step(TweenState& tween, float delta);
    void SweepFinished();

    std::vector<Entry> tweens;
    // Those a sweep lets go of; kept between frames only so that its storage is.
    std::vector<std::shared_ptr<TweenState>> finished;
};

} // namespace engine
