#pragma once

#include "core/Eu_ResName.h"
#include "engine/Behaviour.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Prefab.h"
#include "engine/RingBuffer.h"
#include "engine/Singleton.h"
#include "engine/Sprite.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Resources;
}

namespace td {

// Everything that comes and goes during play (enemies, bullets, effects, hit-point bars,
// windows) is made from a template in "Modul" once and then reused: `GetObject` hands out an
// idle object of that name, or a new copy when none is idle, and `ReturnObject` takes it back
// in place of destroying it. A returned object waits in one of `recycleBuffer` buffers until the
// pool's after-update step comes round to it, so that whatever still holds it in the frame of
// its return never sees it reused: returned in frame N, it is idle from the pool's step of
// frame N+5 (N+6 when it came back after that step). An object's name is its pool key; the
// pool never destroys one, and nothing else may destroy an object once it is given back. The
// pool also serves the sprites and materials of "Dynamic/Sprite" and "Dynamic/Material" by name;
// the sprites are the scene's sprite library, which drawing reads too.
//
// The pool claims its instance in Awake: checking a template makes throwaway pools.
class GameObjectPool final : public engine::Behaviour, public engine::Singleton<GameObjectPool> {
public:
    // Ten seconds of frames: a return held longer is no safer, and every buffer gets room for
    // every object, so a mistyped count would take all the memory there is.
    static constexpr int kMaxRecycleBuffer = 600;

    GameObjectPool()
        : Singleton(Claim::Later) {}

    engine::GameObject* GetObject(Eu_ResName name);
    // A top-level object named `name`: the longest idle one, shown again, or else a new copy,
    // shown or hidden as its template is. Null, and an error line, when there is neither an idle
    // object nor a template of that name. Callers place, parent and initialise it themselves.
    engine::GameObject* GetObject(std::string_view name);
    // Hides the object under the pool until its turn comes; objects that never came from the
    // pool are welcome too and join the list of their name. An object already back in the
    // pool's keeping is not taken twice: it would be handed out to two owners at once.
    void ReturnObject(engine::GameObject& object);

    // An object taken as GetObject(name) takes it, handed out as the `T` it holds. A template
    // without a `T` is a data fault: an error line names the template and the component, the
    // object goes back and the answer is null, so no caller holds an object as what it is not.
    template <class T> T* GetObject(std::string_view name);
    template <class T> T* GetObject(Eu_ResName name) { return GetObject<T>(ResName(name)); }

    // The first loaded sprite or material of that name, or null.
    const engine::Sprite* GetSprite(std::string_view name) const;
    // Whether a template of that name loaded, so that one the game asks for can be required at
    // start-up.
    bool HasPrefab(std::string_view name) const { return prefabDict.contains(name); }
    const engine::Material* GetMaterial(std::string_view name) const;

    void Fields(engine::FieldVisitor& fields) override;

    // What the pool holds, for a long run that checks nothing piles up: the copies it has made
    // so far, and the objects in its keeping now (idle or waiting their turn), which may
    // include objects given back that never came from it. Walks the pool; allocates nothing.
    std::size_t MadeCount() const { return madeCount; }
    std::size_t KeptCount() const;

private:
    using ObjectList = engine::RingBuffer<engine::GameObject*>;

    // Loads every template, material and sprite; a bad template stops start-up here.
    void Awake() override;
    // Runs after every update of the frame: the buffer whose turn it is joins the idle lists.
    void LateUpdate() override;

    void CheckRecycleBuffer() const;
    void LoadPrefabs(const engine::Resources& resources);
    ObjectList& IdleListOf(std::string_view name);
    engine::GameObject& TakeIdle(ObjectList& idle);
    engine::GameObject* MakeCopy(std::string_view name);
    void MakeRoomForOneMore(std::string_view name);
    void ReturnLacking(engine::GameObject& object, std::string_view component);
    std::vector<engine::GameObject*>& BufferBeforeCurrent();
    bool IsKept(const engine::GameObject& object) const;

    std::vector<engine::Material> allMaterialList;
    std::map<std::string, engine::Prefab, std::less<>> prefabDict;
    std::map<std::string, ObjectList, std::less<>> poolDict;
    int recycleBuffer = 6;
    int recycleBufferCount = 0;
    std::vector<std::vector<engine::GameObject*>> bufferArray;
    // Copies made from templates so far, all names together.
    std::size_t madeCount = 0;
};

template <class T> T* GameObjectPool::GetObject(std::string_view name) {
    engine::GameObject* object = GetObject(name);
    if (!object) return nullptr;
    T* component = object->GetComponent<T>();
    if (!component) ReturnLacking(*object, engine::ComponentRegistry::Instance().NameOf<T>());
    return component;
}

} // namespace td
