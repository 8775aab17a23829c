#include "core/GameObjectPool.h"

#include "engine/DataError.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/SpriteLibrary.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

template <class Asset>
const Asset* FirstNamed(const std::vector<Asset>& assets, std::string_view name) {
    const auto found = std::ranges::find(assets, name, &Asset::Name);
    return found == assets.end() ? nullptr : &*found;
}

} // namespace

void GameObjectPool::Fields(engine::FieldVisitor& fields) {
    fields("recycleBuffer", recycleBuffer);
}

void GameObjectPool::Awake() {
    CheckRecycleBuffer();
    ClaimInstance();
    bufferArray.assign(static_cast<std::size_t>(recycleBuffer), {});
    const engine::Resources& resources = *engine::Resources::Instance();
    LoadPrefabs(resources);
    allMaterialList = engine::Material::LoadFolder(resources, "Dynamic/Material");
}

// Every return lands in a buffer, so a pool with none could take nothing back.
void GameObjectPool::CheckRecycleBuffer() const {
    if (recycleBuffer < 1) {
        throw engine::DataError("GameObjectPool: recycleBuffer must be 1 or more, not " +
                                std::to_string(recycleBuffer));
    }
    if (recycleBuffer > kMaxRecycleBuffer) {
        throw engine::DataError(fmt::format("GameObjectPool: recycleBuffer must be {0} or fewer, "
                                            "not {1}",
                                            kMaxRecycleBuffer, recycleBuffer));
    }
}

void GameObjectPool::LoadPrefabs(const engine::Resources& resources) {
    for (engine::Prefab& prefab : engine::Prefab::LoadFolder(resources, "Modul")) {
        std::string name = prefab.Name();
        prefabDict.emplace(std::move(name), std::move(prefab));
    }
}

engine::GameObject* GameObjectPool::GetObject(Eu_ResName name) {
    return GetObject(ResName(name));
}

engine::GameObject* GameObjectPool::GetObject(std::string_view name) {
    ObjectList& idle = IdleListOf(name);
    if (!idle.empty()) return &TakeIdle(idle);
    return MakeCopy(name);
}

GameObjectPool::ObjectList& GameObjectPool::IdleListOf(std::string_view name) {
    const auto found = poolDict.find(name);
    if (found != poolDict.end()) return found->second;
    return poolDict.emplace(std::string(name), ObjectList()).first->second;
}

engine::GameObject& GameObjectPool::TakeIdle(ObjectList& idle) {
    engine::GameObject& object = *idle.front();
    idle.pop_front();
    object.SetParent(nullptr);
    object.SetActive(true);
    return object;
}

engine::GameObject* GameObjectPool::MakeCopy(std::string_view name) {
    const auto prefab = prefabDict.find(name);
    if (prefab == prefabDict.end()) {
        engine::Log::Error("找不到Prefab " + std::string(name));
        return nullptr;
    }
    engine::GameObject& copy = prefab->second.Instantiate(GetGameObject().GetScene());
    copy.SetName(std::string(name));
    MakeRoomForOneMore(name);
    return &copy;
}

// Every copy may come back in the same frame as all the others: the lists it waits in get room
// for it as it is made, doubling as they go, so that giving objects back never allocates in the
// middle of a stage.
void GameObjectPool::MakeRoomForOneMore(std::string_view name) {
    ++madeCount;
    const std::size_t room = 2 * madeCount;
    for (std::vector<engine::GameObject*>& buffer : bufferArray) {
        if (buffer.capacity() < madeCount) buffer.reserve(room);
    }
    ObjectList& idle = IdleListOf(name);
    if (idle.capacity() < madeCount) idle.reserve(room);
}

// A type the registry does not know cannot be written in a template, so its name would tell the
// designer nothing.
void GameObjectPool::ReturnLacking(engine::GameObject& object, std::string_view component) {
    const std::string fault = component.empty() ? "lacks the component asked of it"
                                                : fmt::format("has no {0} component", component);
    engine::Log::Error(fmt::format("GameObjectPool: the template {0} {1}", object.Name(), fault));
    ReturnObject(object);
}

void GameObjectPool::ReturnObject(engine::GameObject& object) {
    if (IsKept(object)) {
        engine::Log::Warning("GameObjectPool: " + object.Name() + " was given back twice");
        return;
    }
    // Whoever kept it from its use that ended here must not reach the next one.
    object.Recycle();
    object.SetActive(false);
    object.SetParent(&GetGameObject());
    BufferBeforeCurrent().push_back(&object);
}

// Everything the pool keeps, waiting or idle, sits hidden under it; nothing it hands out does.
bool GameObjectPool::IsKept(const engine::GameObject& object) const {
    return object.Parent() == &GetGameObject() && !object.ActiveSelf();
}

// The buffer that comes round last, so the object waits the longest before it is reused.
std::vector<engine::GameObject*>& GameObjectPool::BufferBeforeCurrent() {
    const int index = recycleBufferCount == 0 ? recycleBuffer - 1 : recycleBufferCount - 1;
    return bufferArray[static_cast<std::size_t>(index)];
}

void GameObjectPool::LateUpdate() {
    std::vector<engine::GameObject*>& due =
        bufferArray[static_cast<std::size_t>(recycleBufferCount)];
    for (engine::GameObject* object : due) IdleListOf(object->Name()).push_back(object);
    due.clear();
    recycleBufferCount = (recycleBufferCount + 1) % recycleBuffer;
}

std::size_t GameObjectPool::KeptCount() const {
    std::size_t kept = 0;
    for (const auto& [name, idle] : poolDict) kept += idle.size();
    for (const std::vector<engine::GameObject*>& waiting : bufferArray) kept += waiting.size();
    return kept;
}

const engine::Sprite* GameObjectPool::GetSprite(std::string_view name) const {
    return engine::SpriteLibrary::Instance().Find(name);
}

const engine::Material* GameObjectPool::GetMaterial(std::string_view name) const {
    return FirstNamed(allMaterialList, name);
}

} // namespace td
