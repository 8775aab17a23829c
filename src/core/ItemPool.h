#pragma once

#include "engine/GameObject.h"
#include "engine/ObjectBuilder.h"

#include <type_traits>
#include <vector>

namespace td {

// Repeated items inside one window (coin icons, progress-bar flags). The designer places one
// item, the template, where its copies belong; it stays hidden and copies of it join the same
// parent as they are needed. Items are hidden rather than destroyed and are handed out again
// before any new copy is made. T is the scene object itself, its transform or one of its
// components.
template <class T> class ItemPool final {
public:
    // Hides the template: from now on it only serves to copy from.
    explicit ItemPool(T& item);

    // The first hidden item, shown again; when every item is in use, a new copy of the template
    // beside it, shown, at its parent's origin, unturned and at scale 1.
    T& GeteItem();

    // Hides every item; they stay here for reuse.
    void ResetAll();

private:
    static engine::GameObject& ObjectOf(T& item);
    static T& ItemOf(engine::GameObject& object);
    T& MakeItem();

    // The template and its copies sit under one parent inside the object that owns this pool,
    // and are hidden rather than destroyed: they live as long as the pool.
    T* itme;
    std::vector<T*> list;
};

template <class T>
ItemPool<T>::ItemPool(T& item)
    : itme(&item) {
    ObjectOf(*itme).SetActive(false);
}

template <class T> T& ItemPool<T>::GeteItem() {
    for (T* item : list) {
        engine::GameObject& object = ObjectOf(*item);
        if (object.ActiveSelf()) continue;
        object.SetActive(true);
        return *item;
    }
    return MakeItem();
}

// What still drives a hidden item (a flight, a tween) lets go of it: its next use starts clean.
template <class T> void ItemPool<T>::ResetAll() {
    for (T* item : list) {
        engine::GameObject& object = ObjectOf(*item);
        object.Recycle();
        object.SetActive(false);
    }
}

template <class T> T& ItemPool<T>::MakeItem() {
    engine::GameObject& original = ObjectOf(*itme);
    engine::GameObject& copy = engine::ObjectBuilder::Copy(original, original.Parent());
    copy.GetTransform().ResetLocal();
    copy.SetActive(true);
    list.push_back(&ItemOf(copy));
    return *list.back();
}

template <class T> engine::GameObject& ItemPool<T>::ObjectOf(T& item) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return item;
    } else {
        return item.GetGameObject();
    }
}

template <class T> T& ItemPool<T>::ItemOf(engine::GameObject& object) {
    if constexpr (std::is_same_v<T, engine::GameObject>) {
        return object;
    } else if constexpr (std::is_same_v<T, engine::Transform>) {
        return object.GetTransform();
    } else {
        return *object.GetComponent<T>();
    }
}

} // namespace td
