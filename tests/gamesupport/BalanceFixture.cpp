/*
 * Puts the balance rules on a save of their own and drives them without a running game.
 */
#include "gamesupport/BalanceFixture.h"

#include "balance/ConfigManager.h"
#include "battle/SkillManager.h"
#include "persistence/SaveData.h"

namespace support {

BalanceFixture::BalanceFixture(std::uint64_t seed)
    : save(seed)
    , resources(engine::Resources::LocateDataFolder(std::nullopt)) {
    // The tables are optional so that they can be made here, after the save is open.
    save.Open();
    tables.emplace(resources);
}

td::ConfigManager& BalanceFixture::Config() {
    return *td::ConfigManager::Instance();
}

void BalanceFixture::Set(const std::vector<std::pair<td::Eu_FX, int>>& values) {
    for (const auto& [key, value] : values) Save().SetString(key, std::to_string(value), true);
}

// Returns the manager's own list, not a copy, so a later start or PlayPlan can change what the
// caller holds.
const std::vector<td::SpawnInfo>& BalanceFixture::StartStage() {
    td::SkillManager::Instance()->OnStageStart();
    Config().OnStageStart();
    return Config().SpawnInfoList;
}

} // namespace support
