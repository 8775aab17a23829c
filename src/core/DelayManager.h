#pragma once

#include "engine/Behaviour.h"
#include "engine/Singleton.h"

#include <functional>
#include <vector>

namespace td {

// The game's general timer: runs a callback once after a delay of game time, cancellable by
// the id it hands out. Tasks only ever go into `addList` and ids into `removeList`; `mainList`
// changes at the merge in the after-update pass alone, so callbacks may schedule and cancel
// freely while it is being walked. The one rule callers lean on: a task never runs in the frame
// it was scheduled, and a cancel takes effect at the next merge, not at once.
class DelayManager final : public engine::Behaviour, public engine::Singleton<DelayManager> {
public:
    // Ahead of the game's own behaviours (order 0) in every pass, so that what a due task does
    // (an input block lifting, a retry starting) is seen by the rest of the same frame. Left
    // close to 0 so that engine facilities which must come first still fit below it.
    static constexpr int kExecutionOrder = -100;

    // The manager of the live scene, made on first use as the scene object "DelayManager".
    // There must be a live scene.
    static DelayManager* Instance();

    // Runs `callback` once after `delayTime` seconds of game time; a delay of 0 or less runs
    // it on the first frame after the merge. Ids rise by one per call and are never reused.
    int DelayToDo(float delayTime, std::function<void()> callback);

    // Ids that name no pending or active task are ignored.
    void CancelDelay(int id);

    int ExecutionOrder() const override { return kExecutionOrder; }

private:
    struct DelayTask {
        int TaskID = 0;
        float DelayTime = 0;
        std::function<void()> TaskAction;
    };

    void Update() override;
    void LateUpdate() override;

    void CountDown(DelayTask& task, float elapsed);
    void Invoke(const DelayTask& task);
    void MergeAdded();
    void RemoveFinished();

    std::vector<DelayTask> mainList;
    std::vector<DelayTask> addList;
    std::vector<int> removeList;
    int taskIDCount = 1;
};

} // namespace td
