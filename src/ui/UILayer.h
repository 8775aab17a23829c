#pragma once

#include "engine/Behaviour.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"
#include "ui/UIState.h"

#include <functional>
#include <vector>

namespace engine {
class Animator;
class Camera;
class Canvas;
class GameObject;
class Transform;
} // namespace engine

namespace td {

// The root of the whole interface: the canvas and its camera, the layer nodes windows and
// floating widgets are put on, and a full-screen blocker with a loading icon. It hands out
// numbered input blocks that end by themselves after their time, so that no caller can hold
// input back for good; the blocker is up exactly while at least one block is held. It also turns
// battle positions into interface positions, places enemy hit-point bars and owns the one
// tutorial pointer.
class UILayer final : public engine::Behaviour, public engine::Singleton<UILayer> {
public:
    // The pooled template of the finger that shows where to touch.
    static constexpr const char* kFingerTemplate = "UIFinger";
    // The aspect the interface is laid out for: 667:375, the design screen's 1334:750.
    static constexpr float kDesignAspect = 1.7786666f;
    // The interface camera's authored half-height: interface units are design pixels.
    static constexpr float kDesignHalfHeight = 375;

    struct InputBlock {
        // The id of the delayed task that ends the block.
        int ID = 0;
        std::function<void()> Callback;
    };

    UILayer()
        : Singleton(Claim::Later) {}

    // The interface root's own parts, found below it in Awake: they live as long as it does.
    engine::Canvas* canvas = nullptr;
    engine::Transform* NormalLayer = nullptr;
    engine::Transform* PopLayer = nullptr;
    engine::Transform* TipsLayer = nullptr;
    engine::Transform* HPBarLayer = nullptr;
    engine::GameObject* obj_blockInput = nullptr;
    engine::Animator* ani_loadingIcon = nullptr;
    engine::Transform* tran_loadingIcon = nullptr;
    engine::Camera* UICamera = nullptr;

    // Holds input back for `time` seconds; `endCallback` runs once if the block runs out by
    // itself. With the icon, one turn of its animation lasts the whole block.
    int InputBlock_Enable(float time, bool showLoadingIcon, float iconPosY,
                          std::function<void()> endCallback);
    // Ends a block early; its callback never runs. Unknown ids change nothing.
    void InputBlock_Disable(int id);
    void RemoveInputBlock(int id);
    bool IsBlocking() const { return !inputBlockList.empty(); }

    // Puts `object` on the layer node `layer` names, at scale 1 and stretched over the whole
    // node, so that a window or dialog covers the screen whatever its size.
    void PlaceOn(Eu_UILayer layer, engine::GameObject& object) const;

    // A battle position as a position on the interface plane, at the canvas's own depth.
    engine::Vector3 WorldToUI(engine::Vector3 world_pos) const;

    // The battle's pointing hand, made on first use above every layer node; what it does is the
    // battle's business.
    engine::GameObject* GetUIFingerObject();
    void SetUIFingerActive(bool isActive);

    // Narrower screens than the design see more height, so the whole width stays in view.
    void ResolutionAdaptor();

private:
    void Awake() override;
    void OnBlockExpired(int id);
    void DropBlockerWhenFree();
    engine::Transform& RequireNode(const char* path) const;

    std::vector<InputBlock> inputBlockList;
    // Taken from the pool once and put under the interface root, which keeps it from then on:
    // it is never given back.
    engine::GameObject* uiFinger = nullptr;
};

} // namespace td
