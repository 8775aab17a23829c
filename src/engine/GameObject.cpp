/*
 * Keeps the tree of objects and its ownership in step. An object sits in one owning list, its
 * parent's children or the scene's roots, and moves by TakeFromSiblings followed by an insert.
 * `parent` decides which list SiblingList gives, so it may change only between those two steps. A
 * change of activity, parent or behaviours ends in the scene's RefreshLife; reordering siblings
 * does not.
 */
#include "engine/GameObject.h"

#include "engine/Behaviour.h"
#include "engine/Log.h"
#include "engine/Scene.h"

#include <algorithm>

namespace engine {

GameObject::GameObject(Scene& owningScene, std::string objectName)
    : scene(owningScene)
    , name(std::move(objectName))
    , transform(*this)
    , lifetime(this, [](GameObject*) {}) {}

GameObject::~GameObject() = default;

bool GameObject::IsDestroyed() const {
    for (const GameObject* object = this; object; object = object->parent) {
        if (object->destroyed) return true;
    }
    return false;
}

void GameObject::Recycle() {
    ++life;
    for (const auto& child : children) child->Recycle();
}

bool GameObject::ActiveInHierarchy() const {
    return activeSelf && (!parent || parent->ActiveInHierarchy());
}

void GameObject::SetActive(bool active) {
    if (activeSelf == active) return;
    activeSelf = active;
    scene.RefreshLife(*this);
}

std::vector<std::unique_ptr<GameObject>>& GameObject::SiblingList() const {
    return parent ? parent->children : scene.roots;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    // The walk starts at `newParent` itself, so it catches the object as its own parent as well as
    // a loop further up. Nothing has been changed yet when it returns.
    for (const GameObject* ancestor = newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this) {
            Log::Error("GameObject '" + name +
                       "' cannot become a child of itself or of its own child");
            return;
        }
    }
    // Read before the move, because world values depend on the parent.
    const Vector3 position = transform.Position();
    const float eulerZ = transform.EulerZ();
    const Vector3 scale = transform.LossyScale();

    // Must come before `parent` changes, or the object would be looked for in the wrong list.
    std::unique_ptr<GameObject> self = TakeFromSiblings();
    parent = newParent;
    SiblingList().push_back(std::move(self));
    // Its world values, and those of everything under it, were worked out under the old parent.
    transform.Invalidate();

    if (worldPositionStays) {
        transform.SetPosition(position);
        transform.SetEulerZ(eulerZ);
        // Local scale is world scale over the parent's: 6 under a parent of 2 becomes 3. A parent
        // scale of 0 has no quotient, so the world value is used as it is.
        const Vector3 parentScale = parent ? parent->transform.LossyScale() : Vector3::One();
        const auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
        transform.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                                 divide(scale.z, parentScale.z)});
    }
    scene.RefreshLife(*this);
}

GameObject* GameObject::Find(std::string_view path) const {
    if (path.empty()) return const_cast<GameObject*>(this);
    const auto slash = path.find('/');
    const std::string_view step = path.substr(0, slash);
    const std::string_view rest =
        slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    // Names repeat: the first child of the name that holds the rest of the path wins.
    for (const auto& child : children) {
        if (child->name != step) continue;
        // A child of the right name that lacks the rest does not end the search; the next of that
        // name is tried. An empty rest gives the child itself, which ends the recursion.
        if (GameObject* found = child->Find(rest)) return found;
    }
    return nullptr;
}

std::size_t GameObject::SiblingIndex() const {
    const auto& list = SiblingList();
    const auto found = std::find_if(list.begin(), list.end(),
                                    [this](const auto& sibling) { return sibling.get() == this; });
    return static_cast<std::size_t>(found - list.begin());
}

std::unique_ptr<GameObject> GameObject::TakeFromSiblings() {
    auto& list = SiblingList();
    const auto place = list.begin() + static_cast<std::ptrdiff_t>(SiblingIndex());
    std::unique_ptr<GameObject> self = std::move(*place);
    list.erase(place);
    return self;
}

void GameObject::SetSiblingIndex(std::size_t index) {
    std::unique_ptr<GameObject> self = TakeFromSiblings();
    auto& list = SiblingList();
    // The limit is the size without this object, so the index is its final place: moving A to 2 in
    // A, B, C gives B, C, A. SetAsLastSibling passes 3 there and is brought down to 2.
    index = std::min(index, list.size());
    list.insert(list.begin() + static_cast<std::ptrdiff_t>(index), std::move(self));
}

void GameObject::SetAsLastSibling() {
    SetSiblingIndex(SiblingList().size());
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    // Owner and list entry are set before the scene hears of the component, so an Awake run from
    // RefreshLife can already reach its object and find itself there.
    component->owner = this;
    Component& added = *component;
    components.push_back(std::move(component));
    if (Behaviour* behaviour = added.AsBehaviour()) {
        scene.Register(*behaviour);
        // Its Awake, if it wakes now, throws to whoever added it.
        scene.RefreshLife(*behaviour, Scene::AwakeFault::Thrown);
    }
    return added;
}

} // namespace engine
