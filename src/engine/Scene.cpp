#include "engine/Scene.h"

#include "engine/Behaviour.h"
#include "engine/Error.h"
#include "engine/Log.h"

#include <algorithm>
#include <exception>

namespace engine {

namespace {

// Execution order first, then creation order.
bool RunsBefore(const Behaviour& a, const Behaviour& b) {
    if (a.ExecutionOrder() != b.ExecutionOrder()) return a.ExecutionOrder() < b.ExecutionOrder();
    return a.Serial() < b.Serial();
}

void CollectBehaviours(GameObject& object, std::vector<Behaviour*>& found) {
    for (const auto& component : object.Components()) {
        if (Behaviour* behaviour = component->AsBehaviour()) found.push_back(behaviour);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i)
        CollectBehaviours(*object.Child(i), found);
}

bool IsInside(const GameObject* object, const GameObject* ancestor) {
    for (; object; object = object->Parent()) {
        if (object == ancestor) return true;
    }
    return false;
}

} // namespace

Scene::Scene() = default;

Scene::~Scene() {
    // Let go of the instance first: a destructor that reaches for the scene while the tree
    // comes down finds none, rather than a scene half taken apart.
    ReleaseInstance();
    behaviours.clear();
    roots.clear();
    services.clear();
}

GameObject& Scene::CreateObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject& made = *object;
    roots.push_back(std::move(object));
    if (parent) made.SetParent(parent, false);
    return made;
}

GameObject* Scene::Find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view rootName = path.substr(0, slash);
    for (const auto& root : roots) {
        if (root->Name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (GameObject* found = root->Find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

GameObject* Scene::Root(std::size_t index) const {
    return index < roots.size() ? roots[index].get() : nullptr;
}

void Scene::Destroy(GameObject& object) {
    if (object.IsDestroyed()) return;
    std::erase_if(pendingDestroy,
                  [&object](GameObject* pending) { return IsInside(pending, &object); });
    pendingDestroy.push_back(&object);
    const auto inside = scratch.Borrow();
    CollectBehaviours(object, *inside);
    for (Behaviour* behaviour : *inside) {
        behaviour->destroyed = true;
        behaviour->routines.StopAll();
    }
    object.destroyed = true;
    // Its use ends now, not at the end of the frame: handles kept of it lapse at once.
    object.Recycle();
}

void Scene::Register(Behaviour& behaviour) {
    behaviour.serial = nextSerial++;
    const auto place = std::upper_bound(
        behaviours.begin(), behaviours.end(), &behaviour,
        [](const Behaviour* added, const Behaviour* other) { return RunsBefore(*added, *other); });
    behaviours.insert(place, &behaviour);
}

void Scene::RefreshLife(GameObject& subtree) {
    RefreshLife(subtree, AwakeFault::Reported);
}

void Scene::RefreshLife(Behaviour& behaviour) {
    RefreshLife(behaviour, AwakeFault::Reported);
}

void Scene::RefreshLife(GameObject& subtree, AwakeFault awakeFault) {
    if (constructionDepth > 0) {
        NoteConstructed(subtree);
        return;
    }
    const auto inside = scratch.Borrow();
    CollectBehaviours(subtree, *inside);
    for (Behaviour* behaviour : *inside) RefreshBehaviour(*behaviour, awakeFault);
}

void Scene::RefreshLife(Behaviour& behaviour, AwakeFault awakeFault) {
    if (constructionDepth > 0) {
        NoteConstructed(behaviour.GetGameObject());
        return;
    }
    RefreshBehaviour(behaviour, awakeFault);
}

// A template's list of components adds them one after another to the same object; noted once,
// that object's behaviours are walked once when the building ends, not once for each of them.
void Scene::NoteConstructed(GameObject& object) {
    if (constructed.empty() || constructed.back() != &object) constructed.push_back(&object);
}

void Scene::RefreshBehaviour(Behaviour& behaviour, AwakeFault awakeFault) {
    if (behaviour.destroyed) return;
    GameObject& object = behaviour.GetGameObject();
    if (object.ActiveInHierarchy() && !behaviour.awoken) Wake(behaviour, awakeFault);
    // A hook may have changed everything: look again before each step.
    const bool shouldRun =
        !behaviour.destroyed && behaviour.awoken && behaviour.enabled && object.ActiveInHierarchy();
    if (shouldRun && !behaviour.enableNotified && !IsHalfSetUp(behaviour)) {
        behaviour.enableNotified = true;
        RunHook(behaviour, Hook::OnEnable, [&behaviour] { behaviour.OnEnable(); });
    } else if (!shouldRun && behaviour.enableNotified) {
        behaviour.enableNotified = false;
        RunHook(behaviour, Hook::OnDisable, [&behaviour] { behaviour.OnDisable(); });
    }
    if (!object.ActiveInHierarchy()) behaviour.routines.StopAll();
}

void Scene::Wake(Behaviour& behaviour, AwakeFault awakeFault) {
    // Woken even if Awake throws, so that it is never tried again.
    behaviour.awoken = true;
    if (awakeFault == AwakeFault::Reported) {
        RunHook(behaviour, Hook::Awake, [&behaviour] { behaviour.Awake(); });
        return;
    }
    try {
        behaviour.Awake();
    } catch (...) {
        // Its maker hears of it and reports it; the behaviour stays half set up all the same.
        behaviour.faultedHooks |= Bit(Hook::Awake);
        throw;
    }
}

template <class Call> void Scene::RunHook(Behaviour& behaviour, Hook hook, Call call) {
    // Free while nothing throws; only a fault touches the behaviour's note of its faults.
    try {
        call();
    } catch (...) {
        ReportFault(behaviour, hook);
    }
}

// Out of line and cold, so that the passes carry no more of it than a call.
[[gnu::cold, gnu::noinline]] void Scene::ReportFault(Behaviour& behaviour, Hook hook) {
    // A behaviour that throws every frame says so once.
    if (behaviour.faultedHooks & Bit(hook)) return;
    behaviour.faultedHooks |= Bit(hook);
    static constexpr const char* kHookNames[] = {"Awake",     "OnEnable",   "Start",
                                                 "Update",    "LateUpdate", "OnApplicationPause",
                                                 "OnDisable", "OnDestroy"};
    const std::exception_ptr error = std::current_exception();
    Log::Exception(std::string(kHookNames[static_cast<int>(hook)]) + " of '" +
                       behaviour.GetGameObject().Name() + "': " + Error::MessageOf(error),
                   Error::TraceOf(error));
}

bool Scene::IsHalfSetUp(const Behaviour& behaviour) {
    return (behaviour.faultedHooks & (Bit(Hook::Awake) | Bit(Hook::Start))) != 0;
}

template <class Visit> void Scene::RunPass(Hook hook, Visit step) {
    // Behaviours made during a pass join from the next one; destroyed ones stay in memory until
    // the end of the frame, so the copy is safe to walk.
    const auto snapshot = scratch.Borrow();
    snapshot->assign(behaviours.begin(), behaviours.end());
    // One try around the whole walk rather than one for each behaviour, so that the walk itself
    // is the unguarded one; after a fault it takes up again with the next behaviour.
    Behaviour* const* at = snapshot->data();
    Behaviour* const* const end = at + snapshot->size();
    while (at != end) {
        try {
            for (; at != end; ++at) {
                if (!(*at)->destroyed) step(**at);
            }
        } catch (...) {
            ReportFault(**at, hook);
            ++at;
        }
    }
}

template <class Visit> void Scene::RunPass(Visit step) {
    const auto snapshot = scratch.Borrow();
    snapshot->assign(behaviours.begin(), behaviours.end());
    for (Behaviour* behaviour : *snapshot) {
        if (!behaviour->destroyed) step(*behaviour);
    }
}

void Scene::StartStep(Behaviour& behaviour) {
    if (!behaviour.enableNotified || behaviour.startCalled) return;
    // Called once even if it throws: trying it again every frame would only fail again. Only a
    // Start that returned lets Update and LateUpdate run; on what a failed one left half done
    // they could do worse than nothing.
    behaviour.startCalled = true;
    behaviour.Start();
    behaviour.started = true;
}

void Scene::UpdateStep(Behaviour& behaviour) {
    if (behaviour.enableNotified && behaviour.started) behaviour.Update();
}

void Scene::LateUpdateStep(Behaviour& behaviour) {
    if (behaviour.enableNotified && behaviour.started) behaviour.LateUpdate();
}

// Routines run on active objects even when their behaviour is switched off.
void Scene::RoutineStep(Behaviour& behaviour, RoutineRunner::Phase phase) {
    // Most behaviours hold no routine; they are passed without walking up their parents.
    if (behaviour.routines.Empty()) return;
    if (behaviour.GetGameObject().ActiveInHierarchy()) behaviour.routines.Step(phase);
}

void Scene::Step() {
    using Phase = RoutineRunner::Phase;
    // Lambdas rather than the functions themselves: a pass of its own type has its step inlined.
    RunPass(Hook::Start, [](Behaviour& behaviour) { StartStep(behaviour); });
    RunPass(Hook::Update, [](Behaviour& behaviour) { UpdateStep(behaviour); });
    RunPass([](Behaviour& behaviour) { RoutineStep(behaviour, Phase::Frame); });
    RunPass(Hook::LateUpdate, [](Behaviour& behaviour) { LateUpdateStep(behaviour); });
    steppingEndOfFrame = true;
    RunPass([](Behaviour& behaviour) { RoutineStep(behaviour, Phase::EndOfFrame); });
    steppingEndOfFrame = false;
    DestroyPending();
}

void Scene::NotifyApplicationPause(bool paused) {
    RunPass(Hook::OnApplicationPause, [paused](Behaviour& behaviour) {
        if (behaviour.enableNotified) behaviour.OnApplicationPause(paused);
    });
}

void Scene::DestroyPending() {
    // OnDestroy may destroy further objects; they go in this same sweep.
    while (!pendingDestroy.empty()) {
        GameObject* object = pendingDestroy.front();
        pendingDestroy.erase(pendingDestroy.begin());
        Remove(*object);
    }
}

void Scene::Remove(GameObject& object) {
    const auto inside = scratch.Borrow();
    CollectBehaviours(object, *inside);
    for (Behaviour* behaviour : *inside) {
        if (behaviour->enableNotified) {
            behaviour->enableNotified = false;
            RunHook(*behaviour, Hook::OnDisable, [behaviour] { behaviour->OnDisable(); });
        }
        behaviour->routines.StopAll();
        if (behaviour->awoken) {
            RunHook(*behaviour, Hook::OnDestroy, [behaviour] { behaviour->OnDestroy(); });
        }
    }
    // A hook may have added behaviours to the subtree; they go with it rather than stay in the
    // passes with their object freed.
    inside->clear();
    CollectBehaviours(object, *inside);
    std::erase_if(behaviours, [&inside](Behaviour* behaviour) {
        return std::find(inside->begin(), inside->end(), behaviour) != inside->end();
    });
    auto& list = object.SiblingList();
    std::erase_if(list, [&object](const auto& sibling) { return sibling.get() == &object; });
}

Scene::ConstructionScope::ConstructionScope(Scene& owner)
    : scene(owner) {
    ++scene.constructionDepth;
}

void Scene::ConstructionScope::Finish() {
    finished = true;
    if (--scene.constructionDepth > 0) return;
    std::vector<GameObject*> made;
    made.swap(scene.constructed);
    for (GameObject* object : made) scene.RefreshLife(*object, AwakeFault::Thrown);
}

Scene::ConstructionScope::~ConstructionScope() {
    if (finished || --scene.constructionDepth > 0) return;
    std::vector<GameObject*> made;
    made.swap(scene.constructed);
    for (GameObject* object : made) scene.Destroy(*object);
}

} // namespace engine
