#include "services/OddsManager.h"

#include "balance/ConfigManager.h"
#include "engine/Random.h"
#include "persistence/SaveData.h"

#include <algorithm>

namespace td {

namespace {

constexpr int kLeastDraw = 1;
constexpr int kMostDraw = 100;
// The guarantee counter forces the offer once it reaches this.
constexpr int kBaoDiFull = 100;
constexpr const char* kBaoDiEmpty = "0";

} // namespace

OddsManager::OddsManager(engine::Random& randomSource)
    : draws(randomSource) {}

bool OddsManager::GetIsShowUpgradeAD() {
    return IsShown(ConfigManager::UpgradeAD_ShowLevel, Eu_FX::ADOdds_Upgrade,
                   Eu_FX::BaoDi_UpgradeAD);
}

bool OddsManager::GetIsShowMoreMoneyAD() {
    return IsShown(ConfigManager::MoreMoneyAD_ShowLevel, Eu_FX::ADOdds_MoreMoney,
                   Eu_FX::BaoDi_MoreMoneyAD);
}

// Below its level an offer is never made, and nothing is drawn or counted.
bool OddsManager::IsShown(int showLevel, Eu_FX oddsKey, Eu_FX baoDiKey) {
    SaveData& save = *SaveData::Instance();
    if (save.GetInt(Eu_FX::Level) < showLevel) return false;
    return CheckOddsWithBaoDi(save.GetInt(oddsKey), baoDiKey);
}

bool OddsManager::CheckOddsWithBaoDi(int triggerOdds, Eu_FX baoDiKey) {
    SaveData& save = *SaveData::Instance();
    const bool hit = draws.Range(kLeastDraw, kMostDraw + 1) <= triggerOdds;
    if (hit || save.OperateInt(baoDiKey, triggerOdds) >= kBaoDiFull) {
        save.SetString(baoDiKey, kBaoDiEmpty);
        return true;
    }
    return false;
}

void OddsManager::OnWatchReADSucess(Eu_ADType type) {
    ChangeOdds(type, OddsChange);
}

void OddsManager::OnSkipReAD(Eu_ADType type) {
    ChangeOdds(type, -OddsChange);
}

// Only the two chance offers have odds; the others are asked for by the player.
void OddsManager::ChangeOdds(Eu_ADType type, int change) {
    Eu_FX key;
    if (type == Eu_ADType::MoreMoney) {
        key = Eu_FX::ADOdds_MoreMoney;
    } else if (type == Eu_ADType::UpgradeLV) {
        key = Eu_FX::ADOdds_Upgrade;
    } else {
        return;
    }
    SaveData& save = *SaveData::Instance();
    const int odds = save.GetInt(key) + change;
    save.SetInt(key, change > 0 ? std::min(maxOdds, odds) : std::max(minOdds, odds));
}

} // namespace td
