#pragma once

#include "services/Eu_ADResult.h"
#include "ui/BaseUIItem.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace td {

class UIGrayScale;

// One of the menu's two upgrade buttons: the crossbow's attack level or the skill level. It
// shows the level, what the next one brings and its price, and a press buys it when the coins
// cover it. Short of coins, it offers a rewarded video for several levels at once when the menu
// allows one, and otherwise shakes the coin counter. Which of the two it sells is set in its
// template.
class UIItem_UpgradeBtn final : public BaseUIItem {
public:
    enum class Eu_UIItem_UpgradeType { Atk = 0, Skill = 1 };

    Eu_UIItem_UpgradeType eu_UIItem_UpgradeType = Eu_UIItem_UpgradeType::Atk;

    void Flush(bool pIsUpgradeADVaild);
    // What a press does: buys the level, offers the video, or shakes the counter.
    void Click();
    // The verdict on a video played without the dialog: a success grants the ad upgrade.
    void OnAdsResult(Eu_ADResult result);

    bool IsGray() const;
    // Whether the button shows the ad mark instead of a price.
    bool OffersAD() const;
    int Price() const;

    void Fields(engine::FieldVisitor& fields) override;

protected:
    void UIGetComponent() override;

private:
    void OnEnable() override;
    void FlushSkill();
    void FlushAtk();
    void FlushPrice(int price);
    bool TryUpgrade() const;
    void OfferADUpgrade();
    void OnAdUpgradeSucess();
    bool IsAtk() const { return eu_UIItem_UpgradeType == Eu_UIItem_UpgradeType::Atk; }
    void PlayUpgradeEffect();
    int Level() const;

    // The button's own parts, found below it: they live as long as it does.
    engine::Text* txt_lv = nullptr;
    engine::GameObject* obj_nextTips = nullptr;
    engine::Text* txt_tips = nullptr;
    engine::GameObject* obj_noNext = nullptr;
    engine::GameObject* obj_arrow = nullptr;
    engine::Text* txt_cost = nullptr;
    engine::GameObject* obj_coin = nullptr;
    engine::GameObject* obj_ads = nullptr;
    engine::GameObject* obj_loading = nullptr;
    engine::GameObject* obj_upgradeEff = nullptr;
    engine::GameObject* obj_Skill_BgImm = nullptr;
    engine::GameObject* obj_Skill_BgApp = nullptr;
    engine::Image* img_Skill_SkillIcon = nullptr;
    engine::GameObject* obj_lvGem1 = nullptr;
    engine::GameObject* obj_lvGem2 = nullptr;
    UIGrayScale* uiGrayScale = nullptr;
    engine::Text* txt_tips2 = nullptr;
    bool isUpgradeADVaild = false;
};

} // namespace td
