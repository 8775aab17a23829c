#pragma once

#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Singleton.h"
#include "ui/UIWindow.h"

namespace td {

// A window class `T`, which derives from BaseUI<T>: its one instance is taken from the pool by
// the class's own name (`T::kWindowName`, the name of its template) the first time it is
// shown, set up once and kept for the rest of the run.
template <class T> class BaseUI : public UIWindow, public engine::Singleton<T> {
public:
    // The window, made on first use, then shown; null only when its template is missing.
    static T* Show();

protected:
    BaseUI()
        : engine::Singleton<T>(engine::Singleton<T>::Claim::Later) {}
};

template <class T> T* BaseUI<T>::Show() {
    if (!T::Instance()) {
        engine::GameObject* object = GameObjectPool::Instance()->GetObject(T::kWindowName);
        T* window = object ? object->GetComponent<T>() : nullptr;
        if (!window) return nullptr;
        window->ClaimInstance();
        window->Init();
    }
    T::Instance()->DoShow();
    return T::Instance();
}

} // namespace td
