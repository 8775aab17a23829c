/*
 * Runs the interface root: Awake resolves its nodes once and throws if one is missing, so the
 * other methods use them unchecked. An input block is an entry in inputBlockList paired with a
 * delayed task under the same id. It ends through that task or through InputBlock_Disable, and
 * both finish in DropBlockerWhenFree, which lowers the blocker once the list is empty.
 */
#include "ui/UILayer.h"

#include "core/DelayManager.h"
#include "core/GameObjectPool.h"
#include "engine/Animator.h"
#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "persistence/Tool_RunTime.h"

#include <algorithm>
#include <memory>

namespace td {

engine::Transform& UILayer::RequireNode(const char* path) const {
    engine::GameObject* node = GetGameObject().Find(path);
    if (!node) {
        throw engine::DataError("the interface root " + GetGameObject().Name() + " has no " + path);
    }
    return node->GetTransform();
}

void UILayer::Awake() {
    ClaimInstance();
    canvas = GetGameObject().GetComponent<engine::Canvas>();
    UICamera = RequireNode("UICamera").GetGameObject().GetComponent<engine::Camera>();
    NormalLayer = &RequireNode("NormalLayer");
    PopLayer = &RequireNode("PopLayer");
    TipsLayer = &RequireNode("TipsLayer");
    HPBarLayer = &RequireNode("HPBarLayer");
    obj_blockInput = &RequireNode("obj_blockInput").GetGameObject();
    ani_loadingIcon = RequireNode("obj_blockInput/ani_loadingIcon")
                          .GetGameObject()
                          .GetComponent<engine::Animator>();
    tran_loadingIcon = &RequireNode("obj_blockInput/ani_loadingIcon/tran_loadingIcon");
    // RequireNode only vouches for the nodes; the components on them can still be null, so they
    // are checked here, before anything dereferences them.
    if (!canvas || !UICamera || !ani_loadingIcon) {
        throw engine::DataError("the interface root " + GetGameObject().Name() +
                                " needs a canvas, a camera on UICamera and an animated icon");
    }
}

int UILayer::InputBlock_Enable(float time, bool showLoadingIcon, float iconPosY,
                               std::function<void()> endCallback) {
    obj_blockInput->SetActive(true);
    ani_loadingIcon->GetGameObject().SetActive(showLoadingIcon);
    if (showLoadingIcon) {
        tran_loadingIcon->SetLocalPosition({0, iconPosY, 0});
        // A one-second animation at speed 1 / time lasts the whole block: 2 seconds give 0.5. A
        // time of 0 or less stops the icon instead of dividing by zero.
        ani_loadingIcon->SetSpeed(time > 0 ? 1 / time : 0);
    }
    // The task's id is the block's, and the task must know it to end the right block.
    const auto id = std::make_shared<int>(0);
    *id = DelayManager::Instance()->DelayToDo(time, [this, id] { OnBlockExpired(*id); });
    inputBlockList.push_back({*id, std::move(endCallback)});
    return *id;
}

void UILayer::OnBlockExpired(int id) {
    const auto block = std::ranges::find(inputBlockList, id, &InputBlock::ID);
    if (block != inputBlockList.end() && block->Callback) {
        // Moved out of the list first, since the callback may itself add or end blocks and so
        // invalidate `block`; RemoveInputBlock then searches by id afresh. The entry stays listed
        // meanwhile, so a follow-up block started by the callback keeps the blocker up without a
        // gap.
        const std::function<void()> callback = std::exchange(block->Callback, nullptr);
        callback();
    }
    RemoveInputBlock(id);
}

// Does not cancel the delayed task: on expiry it is already running, and after a call from
// elsewhere it later finds no entry and runs no callback.
void UILayer::RemoveInputBlock(int id) {
    const auto block = std::ranges::find(inputBlockList, id, &InputBlock::ID);
    if (block != inputBlockList.end()) inputBlockList.erase(block);
    DropBlockerWhenFree();
}

void UILayer::InputBlock_Disable(int id) {
    const auto block = std::ranges::find(inputBlockList, id, &InputBlock::ID);
    if (block != inputBlockList.end()) {
        DelayManager::Instance()->CancelDelay(id);
        inputBlockList.erase(block);
    }
    DropBlockerWhenFree();
}

void UILayer::DropBlockerWhenFree() {
    if (inputBlockList.empty()) obj_blockInput->SetActive(false);
}

void UILayer::PlaceOn(Eu_UILayer layer, engine::GameObject& object) const {
    const engine::Transform* node = layer == Eu_UILayer::Tips  ? TipsLayer
                                    : layer == Eu_UILayer::Pop ? PopLayer
                                                               : NormalLayer;
    object.SetParent(&node->GetGameObject(), false);
    object.GetTransform().SetLocalScale(engine::Vector3::One());
    if (auto* rect = object.GetComponent<engine::RectTransform>()) {
        // The anchors come first: only when they are stretched does a zero size delta mean the
        // parent's full size.
        rect->StretchAnchors();
        rect->SetAnchoredPosition3D({0, 0, 0});
        rect->SetSizeDelta({0, 0});
    }
}

engine::Vector3 UILayer::WorldToUI(engine::Vector3 world_pos) const {
    const engine::Camera* battle = engine::Camera::Main();
    // Without a battle camera the position is taken as a screen point already.
    const engine::Vector3 screen = battle ? battle->WorldToScreenPoint(world_pos) : world_pos;
    const engine::Vector3 onInterface = UICamera->ScreenToWorldPoint(screen);
    // Asked for every hit-point bar every frame: found without a cast.
    const auto* rect = engine::RectTransform::Of(GetGameObject());
    const float depth = rect ? rect->AnchoredPosition().z : GetTransform().LocalPosition().z;
    return {onInterface.x, onInterface.y, depth};
}

engine::GameObject* UILayer::GetUIFingerObject() {
    if (uiFinger) return uiFinger;
    // A failed fetch leaves uiFinger null, so the next call tries the pool again.
    uiFinger = GameObjectPool::Instance()->GetObject(kFingerTemplate);
    if (uiFinger) {
        uiFinger->SetParent(&GetGameObject(), false);
        uiFinger->SetAsLastSibling();
    }
    return uiFinger;
}

void UILayer::SetUIFingerActive(bool isActive) {
    if (engine::GameObject* finger = GetUIFingerObject()) finger->SetActive(isActive);
}

void UILayer::ResolutionAdaptor() {
    const engine::Application& screen = *engine::Application::Instance();
    const float aspect =
        static_cast<float>(screen.ScreenWidth()) / static_cast<float>(screen.ScreenHeight());
    // On 1334 by 1000 pixels the aspect is 1.334, so the half-height becomes 1.7787 / 1.334 * 375
    // = 500 and the half-width stays at the design's 667. Wider screens leave the size untouched.
    if (aspect < kDesignAspect)
        UICamera->orthographicSize = kDesignAspect / aspect * kDesignHalfHeight;
}

} // namespace td
