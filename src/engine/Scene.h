#pragma once

#include "engine/GameObject.h"
#include "engine/RoutineRunner.h"
#include "engine/ScratchBuffers.h"
#include "engine/Singleton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace engine {

class Behaviour;

// The tree of scene objects and the frame that runs through it. A frame is: Start for
// behaviours that have not started, the update pass, routine steps, the after-update pass,
// end-of-frame routine steps, then the objects destroyed during the frame go. Every pass walks
// behaviours by their class's execution order and then by creation order, so a frame always
// runs the same way.
//
// No hook that a pass, an activation or the end-of-frame removal calls stops the frame: what it
// throws is logged once for that behaviour and hook, with its object's name, and the others go
// on. A behaviour whose Awake or Start threw is only half set up. That hook is not tried again
// (it would only fail again, every frame), and it gets no OnEnable, Start, Update or LateUpdate
// after it; OnDisable and OnDestroy still come, so that it can let go of what it took.
// The one fault not caught is that of an Awake run as its behaviour is made (added to an active
// object, or woken as a construction scope finishes): that reaches whoever made it, as below.
class Scene final : public Singleton<Scene> {
public:
    Scene();
    // Tears the tree down without running hooks: by then the managers they would call are gone.
    ~Scene();

    GameObject& CreateObject(std::string name, GameObject* parent = nullptr);
    // A top-level object by name, then a path below it ("UIRoot/Top/btn_back"); inactive
    // objects are found too. Of top-level objects sharing the name, the first that has the
    // rest of the path is searched.
    GameObject* Find(std::string_view path) const;
    std::size_t RootCount() const { return roots.size(); }
    GameObject* Root(std::size_t index) const;

    // The object and its children stop running at once, their routines included, and are removed
    // (OnDisable, OnDestroy) at the end of the frame.
    void Destroy(GameObject& object);

    // Runs one frame; the clock has already begun it.
    void Step();
    void NotifyApplicationPause(bool paused);
    // True while the end-of-frame routine steps run.
    bool IsSteppingEndOfFrame() const { return steppingEndOfFrame; }

    // While one of these lives, new objects get no hooks. Finishing the outermost one wakes
    // every object made meanwhile at once, so a copy's Awake finds all of the copy in place, and
    // an Awake that throws (a manager whose data cannot load) reaches whoever built the object.
    // A scope that ends unfinished (the building failed) wakes nothing it made and destroys it,
    // so half an object never runs.
    class ConstructionScope final {
    public:
        explicit ConstructionScope(Scene& scene);
        ConstructionScope(const ConstructionScope&) = delete;
        ConstructionScope& operator=(const ConstructionScope&) = delete;
        ~ConstructionScope();

        void Finish();

    private:
        Scene& scene;
        bool finished = false;
    };

    // Brings every behaviour of the subtree in line with its object's activity: Awake, OnEnable
    // or OnDisable as needed, and routines stopped on objects that went inactive. A hook that
    // throws here is reported and the others still run.
    void RefreshLife(GameObject& subtree);
    // The same for one behaviour alone (one just added, or one switched on or off), so that a
    // behaviour whose Awake is still running hears no OnEnable from it.
    void RefreshLife(Behaviour& behaviour);

    std::size_t BehaviourCount() const { return behaviours.size(); }

    // A plain object that lives as long as the scene, made the first time it is asked for: the
    // home of lazily made singletons such as the event buses, so that a new scene (a new game,
    // a new test) starts them afresh.
    template <class T> T& Service();

private:
    friend class GameObject;

    // The hooks by name, for the fault reports; each is a bit of a behaviour's faultedHooks.
    enum class Hook : std::uint8_t {
        Awake,
        OnEnable,
        Start,
        Update,
        LateUpdate,
        OnApplicationPause,
        OnDisable,
        OnDestroy,
    };
    static constexpr std::uint8_t Bit(Hook hook) {
        return static_cast<std::uint8_t>(1u << static_cast<unsigned>(hook));
    }
    // What happens to an exception from Awake: the maker of a new behaviour hears it, anyone
    // else (an activation) gets it reported like any other hook's.
    enum class AwakeFault { Reported, Thrown };

    void Register(Behaviour& behaviour);
    void RefreshLife(GameObject& subtree, AwakeFault awakeFault);
    void RefreshLife(Behaviour& behaviour, AwakeFault awakeFault);
    void RefreshBehaviour(Behaviour& behaviour, AwakeFault awakeFault);
    static void Wake(Behaviour& behaviour, AwakeFault awakeFault);
    // Runs `call`, one hook of `behaviour`, so that what it throws goes no further.
    template <class Call> static void RunHook(Behaviour& behaviour, Hook hook, Call call);
    static void ReportFault(Behaviour& behaviour, Hook hook);
    static bool IsHalfSetUp(const Behaviour& behaviour);
    // A pass of `hook` over every behaviour; what one throws is reported and the pass goes on.
    template <class Visit> void RunPass(Hook hook, Visit step);
    // A pass of routine steps, which catch their routines' faults themselves.
    template <class Visit> void RunPass(Visit step);
    static void StartStep(Behaviour& behaviour);
    static void UpdateStep(Behaviour& behaviour);
    static void LateUpdateStep(Behaviour& behaviour);
    static void RoutineStep(Behaviour& behaviour, RoutineRunner::Phase phase);
    void DestroyPending();
    void Remove(GameObject& object);
    void NoteConstructed(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> roots;
    std::map<std::type_index, std::shared_ptr<void>> services;
    std::vector<Behaviour*> behaviours;
    // The lists a pass or a refresh walks, kept so that a frame allocates none.
    ScratchBuffers<Behaviour*> scratch;
    std::vector<GameObject*> pendingDestroy;
    std::vector<GameObject*> constructed;
    std::uint64_t nextSerial = 1;
    int constructionDepth = 0;
    bool steppingEndOfFrame = false;
};

template <class T> T& Scene::Service() {
    std::shared_ptr<void>& slot = services[std::type_index(typeid(T))];
    if (!slot) slot = std::make_shared<T>();
    return *static_cast<T*>(slot.get());
}

} // namespace engine
