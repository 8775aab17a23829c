#include "core/DelayManager.h"

#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <algorithm>
#include <exception>
#include <iterator>

namespace td {

DelayManager* DelayManager::Instance() {
    if (!Singleton::Instance()) {
        engine::Scene::Instance()->CreateObject("DelayManager").AddComponent<DelayManager>();
    }
    return Singleton::Instance();
}

int DelayManager::DelayToDo(float delayTime, std::function<void()> callback) {
    ++taskIDCount;
    addList.push_back({taskIDCount, delayTime, std::move(callback)});
    return taskIDCount;
}

void DelayManager::CancelDelay(int id) {
    removeList.push_back(id);
}

void DelayManager::Update() {
    const float elapsed = engine::Time::DeltaTime();
    // Callbacks write only to addList and removeList, so mainList neither grows nor moves while
    // it is walked here.
    for (DelayTask& task : mainList) CountDown(task, elapsed);
}

void DelayManager::CountDown(DelayTask& task, float elapsed) {
    task.DelayTime -= elapsed;
    // Frame steps of 1/60 s are not exact in binary, and what is left after the last frame a
    // task needs lands a hair above or below 0: one second leaves about 3e-7 s after its 60th
    // frame, which would hold it back to the 61st. A remainder within the tolerance, far below
    // any frame, counts as due; it is the one routine waits use, so a 0.3 s task and a 0.3 s
    // wait both end on the 18th frame at 60 frames a second.
    if (task.DelayTime > engine::Time::kTolerance) return;
    removeList.push_back(task.TaskID);
    Invoke(task);
}

void DelayManager::Invoke(const DelayTask& task) {
    try {
        task.TaskAction();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        engine::Log::Error("DelayManager Invoke Error, " + engine::Error::MessageOf(error) + ", " +
                           engine::Error::TraceOf(error));
    }
}

void DelayManager::LateUpdate() {
    // Adding before removing is what makes a task cancelled while still pending go without ever
    // running.
    MergeAdded();
    RemoveFinished();
}

void DelayManager::MergeAdded() {
    std::vector<DelayTask> added;
    added.swap(addList);
    mainList.insert(mainList.end(), std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
}

void DelayManager::RemoveFinished() {
    // Erasing a task lets go of what its callback holds, and that may cancel other tasks: such
    // ids go to a fresh list, for the next merge, instead of into the one walked here.
    std::vector<int> finished;
    finished.swap(removeList);
    for (const int id : finished) {
        const auto task = std::find_if(mainList.begin(), mainList.end(),
                                       [id](const DelayTask& each) { return each.TaskID == id; });
        if (task != mainList.end()) mainList.erase(task);
    }
}

} // namespace td
