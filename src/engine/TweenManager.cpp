#include "engine/TweenManager.h"

#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/TweenState.h"

#include <exception>

namespace engine {

TweenManager* TweenManager::Instance() {
    if (!Singleton::Instance())
        Scene::Instance()->CreateObject("TweenManager").AddComponent<TweenManager>();
    return Singleton::Instance();
}

TweenManager::~TweenManager() {
    // Gone as the manager first: what the callbacks hold may reach for it while they are let go.
    ReleaseInstance();
    std::vector<Entry> left;
    left.swap(tweens);
    for (const Entry& entry : left) entry.tween->Release();
}

void TweenManager::Add(std::shared_ptr<TweenState> tween) {
    tweens.push_back({std::move(tween), Time::FrameCount()});
}

void TweenManager::Update() {
    const float delta = Time::DeltaTime();
    const long long frame = Time::FrameCount();
    // Tweens made by these steps join the end of the list as made this frame, so they are passed
    // over; walking by index keeps up with the list as it grows.
    for (std::size_t i = 0; i < tweens.size(); ++i) {
        if (tweens[i].madeOnFrame >= frame || tweens[i].tween->IsNested()) continue;
        // A copy: the list may move in memory while the tween's callbacks run.
        const std::shared_ptr<TweenState> tween = tweens[i].tween;
        Step(*tween, delta);
    }
    SweepFinished();
}

void TweenManager::Step(TweenState& tween, float delta) {
    try {
        tween.Elapse(delta);
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        Log::Exception(Error::MessageOf(error), Error::TraceOf(error));
        tween.Kill();
    }
}

void TweenManager::SweepFinished() {
    std::erase_if(tweens, [this](const Entry& entry) {
        // A nested tween is its sequence's to run and to let go of.
        if (entry.tween->IsNested()) return true;
        if (entry.tween->IsActive()) return false;
        finished.push_back(entry.tween);
        return true;
    });
    // Let go of only now, off the list: what the callbacks held may make new tweens as it goes.
    for (const auto& tween : finished) tween->Release();
    finished.clear();
}

} // namespace engine
