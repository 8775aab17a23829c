#pragma once

#include "battle/Tower.h"
#include "core/ItemPool.h"
#include "services/Eu_ADResult.h"
#include "ui/BaseUI.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Animator;
class Button;
class GameObject;
class Text;
class Transform;
} // namespace engine

namespace td {

// The offer of automatic shooting for the next stages, paid by a rewarded video; taken often
// enough, it is granted for good. A little crossbow shoots the player's current volley over and
// over above the offer. A success below the limit leaves the window open with the count moved
// on, so the player can watch again.
class UI_AutoShoot final : public BaseUI<UI_AutoShoot> {
public:
    static constexpr std::string_view kWindowName = "UI_AutoShoot";
    // The preview shoots as often as the tower does.
    static constexpr float kShootInterval = 0.36f;
    // Tower units to preview pixels: a hundred pixels a unit, drawn half as large again.
    static constexpr float kPreviewScale = 100 * 1.5f;

    engine::Button* btn_blackMask = nullptr;
    engine::Animator* ani_crossBow1 = nullptr;
    engine::Transform* tran_arrow1 = nullptr;
    engine::Button* btn_no = nullptr;
    engine::Button* btn_yes = nullptr;
    engine::GameObject* obj_freeAD = nullptr;
    engine::Text* txt_level = nullptr;
    std::vector<Tower::VolleyArrow> spawnArrowList;
    float count1 = 0;

    void OnADResult(Eu_ADResult result);

protected:
    void UIGetComponent() override;
    void OnInit() override;
    void OnOpen() override;
    void OnButtonClick(const std::string& btnKey) override;

private:
    void Update() override;
    void OnWatched();
    void UpdateText();
    void SpawnArrows();

    std::unique_ptr<ItemPool<engine::Transform>> pool1;
};

} // namespace td
