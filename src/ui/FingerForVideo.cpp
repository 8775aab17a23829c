#include "ui/FingerForVideo.h"

#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Transform.h"
#include "ui/UILayer.h"

namespace td {

void FingerForVideo::Awake() {
    up = GetGameObject().Find(kUpPath);
    down = GetGameObject().Find(kDownPath);
}

void FingerForVideo::Update() {
    FollowPointer();
    const bool held = engine::Input::Instance()->PointerHeld();
    if (up) up->SetActive(!held);
    if (down) down->SetActive(held);
}

// On the interface root's plane, so the hand is drawn flat over the screen wherever the touch is.
void FingerForVideo::FollowPointer() {
    const UILayer* root = UILayer::Instance();
    if (!root || !root->canvas) return;
    const engine::Transform& space = root->GetTransform();
    std::optional<engine::Vector3> local =
        root->canvas->ScreenToLocalPoint(engine::Input::Instance()->PointerPosition(), space);
    if (!local) return;
    local->z = 0;
    GetTransform().SetPosition(space.TransformPoint(*local));
}

} // namespace td
