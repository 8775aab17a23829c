#include "battle/SkillManager.h"

#include "balance/ConfigManager.h"
#include "core/MarkReport.h"
#include "engine/Log.h"
#include "engine/StackTrace.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdint>
#include <utility>

namespace td {

namespace {

// A level's damage factor: a step per level from the start, up to the cap, in thousandths. Worked
// out wide, so that a level beyond any reachable one meets the cap instead of wrapping round.
float LevelFactor(int level, int cap) {
    const std::int64_t stepped = std::int64_t{ConfigManager::DamageDiff_Default} +
                                 std::int64_t{level} * ConfigManager::DamageDiff_Change;
    return static_cast<float>(std::min<std::int64_t>(cap, stepped)) / 1000.0f;
}

// The gem level and its parameter text. The table has texts for levels 1 to 3 only; any other
// level leaves the record at level 0 without parameters.
void SetGemLevel(SkillInfo& info, const CFG_Skill_Data& row, int gemLevel) {
    const std::string* const texts[] = {&row.param_lv1, &row.param_lv2, &row.param_lv3};
    if (gemLevel < 1 || gemLevel > 3) return;
    info.level = gemLevel;
    info.param = *texts[gemLevel - 1];
}

template <class T>
T ParamOrZero(const std::optional<T>& value, Eu_SkillName skill, std::size_t index) {
    if (value) return *value;
    engine::Log::Error(fmt::format("{0}: parameter {1} is no number", SkillName(skill), index));
    return 0;
}

} // namespace

SkillManager::SkillManager(td::CFG_Skill table)
    : cFG_Skill(std::move(table)) {
    LoadSkillInfo(false);
}

void SkillManager::CalculateFactor() {
    SaveData& save = *SaveData::Instance();
    atkFactor = LevelFactor(save.GetInt(Eu_FX::AtkLv), ConfigManager::DamageDiff_Max_Atk);
    magicFactor = LevelFactor(save.GetInt(Eu_FX::SkillLv), ConfigManager::DamageDiff_Max_Magic);
}

void SkillManager::LoadSkillInfo(bool isTeach) {
    skillInfoDict.clear();
    if (isTeach) {
        atkFactor = 1;
        magicFactor = 1;
    } else {
        CalculateFactor();
    }
    const std::optional<AttackConfig> level = ConfigManager::Instance()->GetAttackConfig();
    arrowAtkRate = level ? level->AtkRate : 1;
    for (const CFG_Skill_Data& row : cFG_Skill.dataList) {
        // The loader lets no other id through; a table made by hand with one fails here.
        const Eu_SkillName skill = ParseSkillName(row.id).value();
        skillInfoDict.insert_or_assign(skill, MakeInfo(skill, row));
    }
}

SkillInfo SkillManager::MakeInfo(Eu_SkillName skill, const CFG_Skill_Data& row) const {
    SkillInfo info;
    info.eu_SkillFireType =
        row.fireType == 0 ? Eu_SkillFireType::Immediate : Eu_SkillFireType::Appoint;
    // The product stays a float, as the factor is, before it is cut to a whole damage.
    const float factor = skill == Eu_SkillName::Arrow ? atkFactor : magicFactor;
    info.damage = static_cast<int>(factor * static_cast<float>(row.damage));
    SetGemLevel(info, row, ConfigManager::Instance()->GetMagicGemLv(skill));
    info.beatBackDis = row.beatBackDis;
    info.beatBackTime = row.beatBackTime;
    info.canBeatBackBoss = row.canBeatBackBoss;
    info.antiSplit = row.antiSplit;
    info.hitEff = row.hitEff;
    info.flashRate = row.flashRate;
    return info;
}

const SkillInfo* SkillManager::GetSkillInfo(Eu_SkillName skill) const {
    const auto found = skillInfoDict.find(skill);
    if (found != skillInfoDict.end()) return &found->second;
    MarkReport::Send(fmt::format("SkillManager.GetSkillInfo出错，{0}，为空，{1}", SkillName(skill),
                                 engine::StackTrace::Current()));
    return nullptr;
}

std::optional<SkillManager::NextUpgradeSkillInfo> SkillManager::GetNextUpgradeSkill() const {
    const std::optional<CFG_MagicGemLv> step = ConfigManager::Instance()->GetCurMagicGemLvCFG();
    if (!step) return std::nullopt;
    NextUpgradeSkillInfo next;
    next.skillID = static_cast<int>(step->skillName);
    next.skillLevel = step->GemLv;
    next.magicLevel = SaveData::Instance()->GetInt(Eu_FX::MagicGemLv_NextUpgradeMagicLv);
    return next;
}

float SkillManager::ParamFloat(Eu_SkillName skill, std::size_t index) const {
    const SkillInfo* info = GetSkillInfo(skill);
    return ParamOrZero(info ? info->ParamFloat(index) : std::nullopt, skill, index);
}

int SkillManager::ParamInt(Eu_SkillName skill, std::size_t index) const {
    const SkillInfo* info = GetSkillInfo(skill);
    return ParamOrZero(info ? info->ParamInt(index) : std::nullopt, skill, index);
}

} // namespace td
