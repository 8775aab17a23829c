/*
 * Draws an upgrade button and carries out its press, for either the attack level or the skill
 * level as eu_UIItem_UpgradeType says. Flush redraws everything from the save and the config and
 * remembers whether an ad is allowed; Click uses that answer later, when a purchase fails. A
 * failed purchase leads to the coin warning, to a video at once or to the dialog, and both video
 * paths meet in OnAdUpgradeSucess, which grants the levels. The parts have to be found before the
 * first Flush, which uses them unchecked.
 */
#include "windows/UIItem_UpgradeBtn.h"

#include "balance/ConfigManager.h"
#include "battle/BattleStage.h"
#include "battle/SkillManager.h"
#include "engine/Button.h"
#include "engine/DataError.h"
#include "engine/EnumNames.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Text.h"
#include "localisation/LanguageManager.h"
#include "persistence/SaveData.h"
#include "ui/TopBar.h"
#include "ui/UIGrayScale.h"
#include "windows/ADOffer.h"
#include "windows/SkillIcon.h"
#include "windows/UI_ADUpgrade.h"

#include <fmt/format.h>

namespace td {

namespace {
using Type = UIItem_UpgradeBtn::Eu_UIItem_UpgradeType;
// The names follow the order of the enum's values, Atk 0 and Skill 1.
constexpr engine::EnumNames<Type, 2> kTypeNames({"Atk", "Skill"});
constexpr const char* kSkillPath = "obj_nextTips/skill/layout/";
// The smaller "Lv" before the level's number.
constexpr const char* kLevelFormat = "<size=25>Lv</size>{0}";
// The next level, and for the crossbow what it brings.
constexpr const char* kSkillTipsFormat = "Lv{0}:";
constexpr const char* kAtkTipsFormat = "Lv{0}: {1}";
} // namespace

// The kind has to be set before UIGetComponent runs, because that looks for the skill parts only
// when the kind is Skill.
void UIItem_UpgradeBtn::Fields(engine::FieldVisitor& fields) {
    fields("eu_UIItem_UpgradeType", eu_UIItem_UpgradeType, kTypeNames);
}

void UIItem_UpgradeBtn::UIGetComponent() {
    txt_lv = ChildComponent<engine::Text>("txt_lv");
    obj_nextTips = Child("obj_nextTips");
    txt_tips = ChildComponent<engine::Text>("obj_nextTips/txt_tips");
    obj_noNext = Child("obj_noNext");
    obj_arrow = Child("obj_arrow");
    txt_cost = ChildComponent<engine::Text>("txt_cost");
    obj_coin = Child("obj_coin");
    obj_ads = Child("obj_ads");
    obj_loading = Child("obj_loading");
    obj_upgradeEff = Child("obj_upgradeEff");
    uiGrayScale = GetGameObject().GetComponent<UIGrayScale>();
    if (!txt_lv || !obj_nextTips || !txt_tips || !obj_noNext || !obj_arrow || !txt_cost ||
        !obj_coin || !obj_ads || !obj_loading || !obj_upgradeEff || !uiGrayScale) {
        throw engine::DataError("an upgrade button misses one of its parts");
    }
    engine::Button* button = GetGameObject().GetComponent<engine::Button>();
    if (!button) throw engine::DataError("an upgrade button is no button");
    button->onClick.Add([this] { Click(); });
    // On an attack button the skill parts stay null; FlushSkill alone uses them, and Flush does
    // not call it for that kind.
    if (eu_UIItem_UpgradeType != Eu_UIItem_UpgradeType::Skill) return;
    const std::string skill = kSkillPath;
    obj_Skill_BgImm = Child(skill + "obj_Skill_BgImm");
    obj_Skill_BgApp = Child(skill + "obj_Skill_BgApp");
    img_Skill_SkillIcon = ChildComponent<engine::Image>(skill + "img_Skill_SkillIcon");
    obj_lvGem1 = Child(skill + "obj_lvGem1");
    obj_lvGem2 = Child(skill + "obj_lvGem2");
    txt_tips2 = ChildComponent<engine::Text>("obj_nextTips/txt_tips2");
    if (!obj_Skill_BgImm || !obj_Skill_BgApp || !img_Skill_SkillIcon || !obj_lvGem1 ||
        !obj_lvGem2 || !txt_tips2) {
        throw engine::DataError("the skill upgrade button misses one of its skill parts");
    }
}

void UIItem_UpgradeBtn::OnEnable() {
    // PlayUpgradeEffect leaves the effect active, so without this it would play again whenever the
    // button is shown anew. The null test covers an enable that comes before the parts are found.
    if (obj_upgradeEff) obj_upgradeEff->SetActive(false);
}

void UIItem_UpgradeBtn::Flush(bool pIsUpgradeADVaild) {
    isUpgradeADVaild = pIsUpgradeADVaild;
    if (eu_UIItem_UpgradeType == Eu_UIItem_UpgradeType::Skill) {
        FlushSkill();
    } else {
        FlushAtk();
    }
    txt_lv->text = fmt::format(kLevelFormat, Level());
    FlushPrice(Price());
}

void UIItem_UpgradeBtn::FlushSkill() {
    const std::optional<SkillManager::NextUpgradeSkillInfo> next =
        SkillManager::Instance()->GetNextUpgradeSkill();
    obj_noNext->SetActive(!next);
    obj_nextTips->SetActive(next.has_value());
    // With no next skill upgrade the tips are hidden, so their old contents can stay as they are.
    if (!next) return;
    const auto skill = static_cast<Eu_SkillName>(next->skillID);
    txt_tips->text = fmt::format(kSkillTipsFormat, next->magicLevel);
    obj_lvGem1->SetActive(true);
    // A next skill level of 2 shows one gem, any other level both: 3, for example, lights
    // obj_lvGem1 and obj_lvGem2.
    obj_lvGem2->SetActive(next->skillLevel != 2);
    txt_tips2->text = ConfigManager::GetSkillGemLevelEffect(skill, next->skillLevel).value;
    // Drawn in the box the template gives it: the icons are made for the skill bars' size.
    img_Skill_SkillIcon->SetSprite(SkillIcon::SpriteName(skill));
    const SkillInfo* info = SkillManager::Instance()->GetSkillInfo(skill);
    // As on the skill cards, a skill without info gets the immediate background.
    const bool immediate = !info || info->eu_SkillFireType == Eu_SkillFireType::Immediate;
    obj_Skill_BgImm->SetActive(immediate);
    obj_Skill_BgApp->SetActive(!immediate);
}

void UIItem_UpgradeBtn::FlushAtk() {
    const std::optional<AttackConfig> next = ConfigManager::Instance()->GetNextAtkLvAttackConfig();
    obj_noNext->SetActive(!next);
    obj_nextTips->SetActive(next.has_value());
    if (!next) return;
    const std::string& arrows = LanguageManager::Instance()->GetString(Eu_TextID::atkUpgradeTips);
    // The translated text is itself a format string. It is filled with ShootNum first, and the
    // result becomes {1} of the outer format. As it is known only at run time it needs
    // fmt::runtime, and a malformed placeholder in a translation throws here.
    txt_tips->text =
        fmt::format(kAtkTipsFormat, next->AtkLv, fmt::format(fmt::runtime(arrows), next->ShootNum));
}

// Short of coins with an ad allowed, the button offers the ad instead of a price it cannot pay.
void UIItem_UpgradeBtn::FlushPrice(int price) {
    // Coins equal to the price are enough. With 300 coins and a price of 500, the button shows the
    // ad mark in colour when an ad is allowed, and otherwise the price in gray; with 500 coins it
    // shows the price in colour.
    const bool shortOfCoins = SaveData::Instance()->GetInt(Eu_FX::Money) < price;
    const bool offersAd = shortOfCoins && isUpgradeADVaild;
    obj_arrow->SetActive(!offersAd);
    txt_cost->text = offersAd ? std::string() : std::to_string(price);
    obj_coin->SetActive(!offersAd);
    obj_ads->SetActive(offersAd);
    obj_loading->SetActive(false);
    uiGrayScale->SetGray(shortOfCoins && !offersAd);
}

// The menu redraws the buttons through the money and level events a purchase fires.
void UIItem_UpgradeBtn::Click() {
    // The save decides whether the purchase succeeds, not the price or gray state last drawn, so a
    // gray button still answers a press.
    if (TryUpgrade()) {
        PlayUpgradeEffect();
        return;
    }
    if (!isUpgradeADVaild) {
        TopBar::Instance()->NotEnoughMoney();
        return;
    }
    OfferADUpgrade();
}

// A player who asked not to be asked again gets the video at once.
void UIItem_UpgradeBtn::OfferADUpgrade() {
    if (SaveData::Instance()->GetInt(Eu_FX::DoNotTipsUpgrade) == 1) {
        // Play reports every verdict through OnAdsResult, which lets only a success through; the
        // dialog below is handed the grant itself. Both callbacks hold a bare `this`, so the
        // button has to be alive when they run.
        ADOffer::Play(
            Eu_ADType::UpgradeLV, [this](Eu_ADResult result) { OnAdsResult(result); },
            ADOffer::kTipsOffset);
        return;
    }
    if (UI_ADUpgrade* dialog = UI_ADUpgrade::Show()) {
        dialog->SetData([this] { OnAdUpgradeSucess(); }, IsAtk());
    }
}

void UIItem_UpgradeBtn::OnAdsResult(Eu_ADResult result) {
    if (result == Eu_ADResult::Sucess) OnAdUpgradeSucess();
}

// No coins are taken. The stage object is told first, so that the redraw the new level fires
// already offers no second ad-paid upgrade before the next stage.
void UIItem_UpgradeBtn::OnAdUpgradeSucess() {
    SaveData& save = *SaveData::Instance();
    const int levels = ConfigManager::Instance()->GetADUpgradeLv();
    // ExpectMaxLevel is given the same number of levels as the upgrade below, and before it, so a
    // redraw fired by the new level already finds it changed.
    save.OperateInt(Eu_FX::ExpectMaxLevel, levels);
    if (BattleStage* stage = BattleStage::Instance()) stage->IsThisLevelUseADUpgrade = true;
    PlayUpgradeEffect();
    if (IsAtk()) {
        save.UpgradeAtkLv(levels);
    } else {
        save.UpgradeSkillLv(levels);
    }
}

bool UIItem_UpgradeBtn::TryUpgrade() const {
    SaveData& save = *SaveData::Instance();
    return eu_UIItem_UpgradeType == Eu_UIItem_UpgradeType::Skill ? save.TryUpgradeSkillLv()
                                                                 : save.TryUpgradeAtkLv();
}

// Restarting the effect plays its animation again from the start.
void UIItem_UpgradeBtn::PlayUpgradeEffect() {
    obj_upgradeEff->SetActive(false);
    obj_upgradeEff->SetActive(true);
}

int UIItem_UpgradeBtn::Level() const {
    return SaveData::Instance()->GetInt(
        eu_UIItem_UpgradeType == Eu_UIItem_UpgradeType::Skill ? Eu_FX::SkillLv : Eu_FX::AtkLv);
}

int UIItem_UpgradeBtn::Price() const {
    const ConfigManager& config = *ConfigManager::Instance();
    return eu_UIItem_UpgradeType == Eu_UIItem_UpgradeType::Skill ? config.GetMagicUpgradeCost()
                                                                 : config.GetAtkUpgradeCost();
}

// Reads what the last Flush drew, not the coins of this moment; IsGray does the same.
bool UIItem_UpgradeBtn::OffersAD() const {
    return obj_ads->ActiveSelf();
}

bool UIItem_UpgradeBtn::IsGray() const {
    return uiGrayScale->IsGray();
}

} // namespace td
