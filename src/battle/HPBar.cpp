#include "battle/HPBar.h"

#include "core/GameObjectPool.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "persistence/Tool_RunTime.h"
#include "ui/UILayer.h"

#include <algorithm>

namespace td {

namespace {

// A bar without its fills shows nothing and says so once, rather than stopping the battle.
engine::Image* FillOf(const engine::GameObject& bar, const char* path) {
    const engine::GameObject* child = bar.Find(path);
    engine::Image* image = child ? child->GetComponent<engine::Image>() : nullptr;
    if (!image) engine::Log::Error("HPBar: " + bar.Name() + " has no image " + path);
    return image;
}

} // namespace

HPBar* HPBar::Take() {
    engine::GameObject* object = GameObjectPool::Instance()->GetObject(kTemplate);
    HPBar* bar = object ? object->GetComponent<HPBar>() : nullptr;
    if (bar) Tool_RunTime::UISetParent(bar->GetTransform(), *UILayer::Instance()->HPBarLayer);
    return bar;
}

void HPBar::Awake() {
    back = FillOf(GetGameObject(), "img_fillBack");
    front = FillOf(GetGameObject(), "img_fillFront");
    if (!back || !front) back = front = nullptr;
    Fill();
}

void HPBar::Fill() {
    if (!front) return;
    back->SetFillAmount(1);
    front->SetFillAmount(1);
}

void HPBar::SetTarget(const engine::GameObject* enemy) {
    target = enemy ? engine::Handle<const engine::GameObject>(*enemy)
                   : engine::Handle<const engine::GameObject>();
    const engine::GameObject* marker = enemy ? enemy->Find("life_bar_pos") : nullptr;
    place = marker ? &marker->GetTransform() : enemy ? &enemy->GetTransform() : nullptr;
    Fill();
    // A hidden bar (its ninja unseen) runs no LateUpdate to find its enemy gone: it goes back
    // now, or the pool would make a new bar for every ninja that dies unseen.
    if (!enemy && !GetGameObject().ActiveSelf()) FollowTarget();
}

void HPBar::SetValue(float value) {
    GetGameObject().SetAsLastSibling();
    if (!front) return;
    front->SetFillAmount(value);
    if (front->FillAmount() > back->FillAmount()) back->SetFillAmount(front->FillAmount());
}

void HPBar::FollowTarget() {
    if (!target.Get()) {
        GameObjectPool::Instance()->ReturnObject(GetGameObject());
        return;
    }
    GetTransform().SetPosition(UILayer::Instance()->WorldToUI(place->Position()));
}

void HPBar::LateUpdate() {
    FollowTarget();
    if (front && back->FillAmount() > front->FillAmount()) {
        back->SetFillAmount(std::max(front->FillAmount(),
                                     back->FillAmount() - kDrainSpeed * engine::Time::DeltaTime()));
    }
}

float HPBar::FrontFill() const {
    return front ? front->FillAmount() : 0;
}

float HPBar::BackFill() const {
    return back ? back->FillAmount() : 0;
}

} // namespace td
