/*
 * Answers questions about progress by combining fixed tables, built in the constructor, with the
 * player's numbers, read from the save at each call so that an answer follows the save at once.
 * Skills and enemies go by the stored level, crossbow rows by the attack level, and gem levels by
 * the schedule steps taken. The upgrade prices also set the stage reward and the ad bonus. Between
 * calls it keeps the drawn reward, the spawn list and two bags for drawing kinds and lanes. The
 * battle's tables must be given before OnStageStart, which plans the spawns from them.
 */
#include "balance/ConfigManager.h"

#include "balance/SpawnPlanner.h"
#include "balance/StageTables.h"
#include "core/CFG_Enemy.h"
#include "engine/ClampedToInt.h"
#include "engine/Random.h"
#include "persistence/SaveData.h"
#include "persistence/Tool_RunTime.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace td {

namespace {

// A level's price, worked out wide: a level no player reaches must not cost a negative sum, and
// a level below the first (a save edited by hand) costs nothing.
int PriceOfLevel(int level) {
    return engine::ClampedToInt(
        std::max<std::int64_t>(0, std::int64_t{level} * ConfigManager::IncreaseUpgrade));
}

// Rows must rise by AtkLv, because the lookups rely on that order. More arrows add little total
// damage: 2 * 0.525 = 1.05 and 5 * 0.24 = 1.2 times a single arrow.
std::vector<AttackConfig> CrossbowLevels() {
    return {
        {1, 1, 1.0f, 1},    {8, 2, 0.525f, 1}, {16, 3, 0.367f, 1},
        {24, 4, 0.288f, 1}, {32, 5, 0.24f, 1},
    };
}

// MagicGemLv_Step counts rows of this list, so inserting or moving one changes what an existing
// save has unlocked. A skill's level 2 row must come before its level 3 row, since GetMagicGemLv
// keeps the last match.
std::vector<CFG_MagicGemLv> MagicGemSchedule() {
    using enum Eu_SkillName;
    return {
        {12, Lightning, 2},   {17, RockSpear, 2},   {22, Tracer, 2},     {27, Laser, 2},
        {28, Lightning, 3},   {33, BladeStome, 2},  {34, RockSpear, 3},  {39, EnergyWave, 2},
        {40, Tracer, 3},      {45, FingerSlash, 2}, {46, Laser, 3},      {51, Fire, 2},
        {52, BladeStome, 3},  {57, ArcaneWall, 2},  {58, EnergyWave, 3}, {59, SlowDown, 2},
        {60, FingerSlash, 3}, {61, Fire, 3},        {62, ArcaneWall, 3}, {63, SlowDown, 3},
    };
}

// Each key holds what the key before it holds and the one thing its level unlocks; the first
// key holds `first`.
template <class T>
std::map<int, std::vector<T>> Schedule(std::vector<T> first,
                                       const std::vector<std::pair<int, T>>& unlocks) {
    std::map<int, std::vector<T>> schedule{{1, first}};
    for (const auto& [level, unlocked] : unlocks) {
        // The list grows from key to key, so `unlocks` must come in rising level order. The newest
        // unlock is last in its list, which GetTeachSkillID and GetNewEnemyID rely on.
        first.push_back(unlocked);
        schedule[level] = first;
    }
    return schedule;
}

// Key 1 holds an empty list, so there is no skill before level 4.
std::map<int, std::vector<Eu_SkillName>> SkillSchedule() {
    using enum Eu_SkillName;
    return Schedule<Eu_SkillName>({}, {{4, Lightning},
                                       {8, RockSpear},
                                       {13, Tracer},
                                       {18, Laser},
                                       {23, BladeStome},
                                       {29, EnergyWave},
                                       {35, FingerSlash},
                                       {41, Fire},
                                       {47, ArcaneWall},
                                       {53, SlowDown}});
}

std::map<int, std::vector<Eu_EnemyType>> EnemySchedule() {
    using enum Eu_EnemyType;
    return Schedule<Eu_EnemyType>({slm, wolf, tree}, {{12, boom},
                                                      {17, lancer},
                                                      {22, ninja},
                                                      {27, stone},
                                                      {33, arrow},
                                                      {39, dragon},
                                                      {45, split}});
}

// Five lanes one unit apart, from y 1.6 down to -2.4. GetNotRepetRandomLayer draws the indices 0
// to 4, so a change in the number of lanes has to be made there too.
std::array<engine::Vector3, 5> SpawnLanes() {
    constexpr float x = ConfigManager::EnemySpawnX;
    return {{{x, 1.6f, 0}, {x, 0.6f, 0}, {x, -0.4f, 0}, {x, -1.4f, 0}, {x, -2.4f, 0}}};
}

int HpStepOf(Eu_TestVer group) {
    using enum Eu_TestVer;
    switch (group) {
    case ug_mm_0:
    case ug_mm_1:
    case ug_mm_2:
        return 1400;
    case ug_mm_as_fg_0:
    case ug_mm_as_fg_1:
    case ug_mm_as_fg_2:
        return 1600;
    default:
        return 1300;
    }
}

// The list under the greatest key not above `level`; empty below the first key.
template <class T>
std::vector<T> UnlockedAt(const std::map<int, std::vector<T>>& schedule, int level) {
    // upper_bound finds the first key above the level, and the entry before it is in force: for
    // skills, level 15 finds 18 and steps back to 13, which holds three.
    auto above = schedule.upper_bound(level);
    if (above == schedule.begin()) return {};
    return std::prev(above)->second;
}

} // namespace

ConfigManager::ConfigManager(Eu_TestVer group, engine::Random& draws)
    : ProgressRules(HpStepOf(group))
    , enemySquadManager(draws)
    , AttackConfigList(CrossbowLevels())
    , CFG_MagicGemLvList(MagicGemSchedule())
    , CFG_SkillUnlock(SkillSchedule())
    , CFG_EnemyUnlock(EnemySchedule())
    , EnemySpawnPointArray(SpawnLanes())
    , randomSource(draws)
    , testGroup(group) {}

SaveData& ConfigManager::Save() {
    return *SaveData::Instance();
}

// Planning a stage and working out a shot's damage both come through here, so neither can be done
// until the tables are set.
const StageTables& ConfigManager::Tables() const {
    if (!stageTables) {
        throw std::logic_error("ConfigManager: a stage was planned before the battle's tables "
                               "were given");
    }
    return *stageTables;
}

int ConfigManager::StoredLevel() const {
    return Save().GetInt(Eu_FX::Level);
}

int ConfigManager::GetTeachSkillID() const {
    const int level = StoredLevel();
    if (level == 1) return static_cast<int>(Eu_SkillName::Arrow);
    // An exact match is wanted, unlike in UnlockedAt: level 8 teaches RockSpear, but level 9
    // teaches nothing and gives -1. Level 1 is handled before this because its list is empty.
    const auto unlocks = CFG_SkillUnlock.find(level);
    if (unlocks == CFG_SkillUnlock.end() || unlocks->second.empty()) return -1;
    return static_cast<int>(unlocks->second.back());
}

std::vector<Eu_SkillName> ConfigManager::GetUnlockedMagicArray() const {
    return UnlockedAt(CFG_SkillUnlock, StoredLevel());
}

int ConfigManager::GetGemNum() const {
    return GetUnlockedMagicArray().empty() ? 0 : 1;
}

int ConfigManager::GetNextUnlockSkillLevel() const {
    // The present level is left out: at 13 the answer is 18, and from 53 on no unlock is left.
    const auto next = CFG_SkillUnlock.upper_bound(StoredLevel());
    return next == CFG_SkillUnlock.end() ? kNoUnlockLeft : next->first;
}

int ConfigManager::GetUnlockMagicUpgradeLevel() const {
    // The first level that unlocks a skill is the one with the shortest non-empty list.
    const auto first = std::ranges::find_if(
        CFG_SkillUnlock, [](const auto& entry) { return !entry.second.empty(); });
    // One level after the first skill: Lightning comes at 4, so this gives 5.
    return first->first + 1;
}

std::vector<Eu_EnemyType> ConfigManager::GetUnlockedEnemyArray() const {
    return UnlockedAt(CFG_EnemyUnlock, StoredLevel());
}

std::optional<AttackConfig> ConfigManager::GetAttackConfig() const {
    const int atkLv = Save().GetInt(Eu_FX::AtkLv);
    std::optional<AttackConfig> inForce;
    for (const AttackConfig& config : AttackConfigList) {
        // Later rows overwrite earlier ones, so the highest row reached wins: attack level 20
        // passes 1, 8 and 16 and ends with three arrows. Below 1 there is no row and the result is
        // empty.
        if (config.AtkLv <= atkLv) inForce = config;
    }
    return inForce;
}

std::optional<AttackConfig> ConfigManager::GetNextAtkLvAttackConfig() const {
    const int atkLv = Save().GetInt(Eu_FX::AtkLv);
    for (const AttackConfig& config : AttackConfigList) {
        if (config.AtkLv > atkLv) return config;
    }
    return std::nullopt;
}

int ConfigManager::GetOneShootDamage() const {
    const std::optional<AttackConfig> attack = GetAttackConfig();
    if (!attack) return 0;
    // The fraction is dropped once, after all arrows are counted: three arrows at 0.367 with an
    // arrow damage of 100 make 110.1, shown as 110.
    return static_cast<int>(attack->AtkRate *
                            static_cast<float>(attack->ShootNum * Tables().ArrowDamage()));
}

int ConfigManager::GemCoolDownTime() const {
    return IsTeachLevel() ? 1 : NormalGemCoolDownTime();
}

int ConfigManager::NormalGemCoolDownTime() const {
    SaveData& save = Save();
    // Either condition is enough for the shorter time: a positive FastGem_VaildLevel, or a count
    // of watched ads that has reached the group's threshold.
    const bool fastGem =
        save.GetInt(Eu_FX::FastGem_VaildLevel) > 0 ||
        save.GetInt(Eu_FX::UnlockMagicGemADWtachedTimes) >= FastGem_ForverUnlockTimes();
    return fastGem ? gemCoolDownTimeEx : gemCoolDownTime;
}

float ConfigManager::GetSupportSkillCoolDownTime(bool isTeach) const {
    // Built on the normal time and not on GemCoolDownTime, so the caller's flag alone decides
    // whether the lesson's one second applies.
    return isTeach ? 1.0f : static_cast<float>(NormalGemCoolDownTime()) * 1.5f;
}

float ConfigManager::GetEnemyMoveSpeedRate() const {
    // The save holds thousandths: 1200 means 1.2 times the table's speed.
    return static_cast<float>(Save().GetInt(Eu_FX::Diff_MoveSpeed)) / 1000.0f;
}

float ConfigManager::GetEnemyMoveSpeed(const CFG_Enemy& table, int kind) const {
    const CFG_Enemy_Data* row = table.RowOf(kind);
    return row ? row->moveSpeed * GetEnemyMoveSpeedRate() : 0;
}

int ConfigManager::ShowRateStage() const {
    using enum Eu_TestVer;
    switch (testGroup) {
    case ug_mm_0:
        return MoreMoneyAD_ShowLevel;
    case ug_mm_1:
        return MoreMoneyAD_ShowLevel + 1;
    case ug_mm_2:
        return MoreMoneyAD_ShowLevel + 2;
    case no_welfare:
    case ug_mm_as_fg_0:
    case ug_mm_as_fg_1:
        return FastGem_VaildLevel + 1;
    default:
        return FastGem_VaildLevel + 2;
    }
}

int ConfigManager::AutoShoot_ForverUnlockTimes() const {
    const int group = static_cast<int>(testGroup);
    // Compares the group's number, so reordering Eu_TestVer would change which groups need four
    // views instead of three.
    return group >= 4 && group <= 6 ? 4 : 3;
}

int ConfigManager::FastGem_ForverUnlockTimes() const {
    return AutoShoot_ForverUnlockTimes();
}

std::string ConfigManager::ExGemValue() const {
    // The share by which the shorter time cuts the normal one. The casts come before the division,
    // which would otherwise lose the fraction.
    return Tool_RunTime::Percentage(static_cast<float>(gemCoolDownTime - gemCoolDownTimeEx) /
                                    static_cast<float>(gemCoolDownTime));
}

// Replays the schedule rows taken so far. After five steps Lightning has met its 2 and then its 3,
// Tracer stands at 2, and Fire, not met yet, is still 1. Capping the steps at the list's size
// keeps the index in range, and a negative count leaves every skill at 1.
int ConfigManager::GetMagicGemLv(Eu_SkillName skill) const {
    const int stepsTaken = Save().GetInt(Eu_FX::MagicGemLv_Step);
    const int steps = std::min<int>(stepsTaken, static_cast<int>(CFG_MagicGemLvList.size()));
    int gemLv = 1;
    for (int index = 0; index < steps; ++index) {
        if (CFG_MagicGemLvList[index].skillName == skill) gemLv = CFG_MagicGemLvList[index].GemLv;
    }
    return gemLv;
}

std::optional<CFG_MagicGemLv> ConfigManager::GetCurMagicGemLvCFG() const {
    const int step = Save().GetInt(Eu_FX::MagicGemLv_Step);
    // The count of steps taken is also the index of the next row, so 0 gives Lightning's level 2
    // and a finished schedule gives nothing.
    if (step < 0 || step >= static_cast<int>(CFG_MagicGemLvList.size())) return std::nullopt;
    return CFG_MagicGemLvList[step];
}

int ConfigManager::GetDefaultMagicGemLv() const {
    // Half the levels before the first gem upgrade, rounded up: (12 - 1) * 0.5 = 5.5 gives 6.
    return static_cast<int>(std::ceil((CFG_MagicGemLvList.front().ExpectGameLevel - 1) * 0.5));
}

GemLevelEffect ConfigManager::GetSkillGemLevelEffect(Eu_SkillName skill, int level) {
    struct Shown {
        Eu_TextID label;
        std::string_view value;
    };
    struct Effects {
        Eu_SkillName skill;
        Shown second;
        Shown third;
    };
    using enum Eu_SkillName;
    static constexpr Effects kTable[] = {
        {Fire, {Eu_TextID::range, "+20%"}, {Eu_TextID::duration, "+15%"}},
        {Laser, {Eu_TextID::range, "+20%"}, {Eu_TextID::duration, "+25%"}},
        {Lightning, {Eu_TextID::lightingNum, "5"}, {Eu_TextID::lightingNum, "6"}},
        {Tracer, {Eu_TextID::bulletNum, "+25%"}, {Eu_TextID::bulletNum, "+20%"}},
        {FingerSlash, {Eu_TextID::range, "+12%"}, {Eu_TextID::useTimes, "4"}},
        {RockSpear, {Eu_TextID::range, "+10%"}, {Eu_TextID::range, "+10%"}},
        {EnergyWave, {Eu_TextID::range, "+10%"}, {Eu_TextID::range, "+10%"}},
        {BladeStome, {Eu_TextID::range, "+10%"}, {Eu_TextID::duration, "+25%"}},
        {SlowDown, {Eu_TextID::range, "+25%"}, {Eu_TextID::range, "+45%"}},
        {ArcaneWall, {Eu_TextID::range, "+15%"}, {Eu_TextID::range, "+25%"}},
    };
    const auto effects = std::ranges::find(kTable, skill, &Effects::skill);
    // Gem level 1 has no gain to show, and a skill without a row, such as Arrow, gives an empty
    // effect too.
    if (effects == std::end(kTable) || (level != 2 && level != 3)) return {};
    const Shown& shown = level == 2 ? effects->second : effects->third;
    return {shown.label, fmt::format("<color=#229944>{}</color>", shown.value)};
}

void ConfigManager::GenSpawnInfoList() {
    SpawnInfoList.clear();
    // Emptied before planning, so that the next draw starts from this level's kinds and not from
    // what an earlier stage left in the bag.
    randomEnemyIDList.clear();
    SpawnInfoList = SpawnPlanner(*this, Tables().EnemyTable(), Save(), randomSource).Build();
}

int ConfigManager::GetMaxRound() const {
    // The number of skills sets the rounds: by the schedule, two rounds begin at level 8 and three
    // at level 13.
    const std::size_t skills = GetUnlockedMagicArray().size();
    if (skills < 2) return 1;
    return skills == 2 ? 2 : 3;
}

int ConfigManager::GetNewEnemyID() const {
    const int level = StoredLevel();
    // The kinds of level 1 are there from the start, so none of them counts as new. Level 12 gives
    // boom, and level 13, which is no key, gives -1.
    if (level <= 1) return -1;
    const auto unlocks = CFG_EnemyUnlock.find(level);
    if (unlocks == CFG_EnemyUnlock.end()) return -1;
    return static_cast<int>(unlocks->second.back());
}

// Draws from a bag that empties before it is refilled. With kinds 1, 2 and 3 drawn as 2, 3, 1, the
// new bag holds 2 and 3. A level with a single kind leaves the new bag empty, so the next call
// fills it again and repeats that kind. An empty list in the save gives -1.
int ConfigManager::GetNotRepetRandomEnemyID() {
    if (randomEnemyIDList.empty()) randomEnemyIDList = Save().GetLevelSpawnEnemyIDList();
    if (randomEnemyIDList.empty()) return -1;
    const int index = randomSource.Range(0, static_cast<int>(randomEnemyIDList.size()));
    const int kind = randomEnemyIDList[index];
    randomEnemyIDList.erase(randomEnemyIDList.begin() + index);
    if (randomEnemyIDList.empty()) {
        // The next cycle starts now, without the kind just drawn, so no kind comes twice in a row.
        randomEnemyIDList = Save().GetLevelSpawnEnemyIDList();
        const auto repeat = std::ranges::find(randomEnemyIDList, kind);
        if (repeat != randomEnemyIDList.end()) randomEnemyIDList.erase(repeat);
    }
    return kind;
}

int ConfigManager::GetNotRepetRandomLayer() {
    // The refill leaves nothing out, so unlike a kind, a lane can come twice in a row: last of one
    // bag and first of the next.
    if (randomLayerList.empty()) randomLayerList = {0, 1, 2, 3, 4};
    const int index = randomSource.Range(0, static_cast<int>(randomLayerList.size()));
    const int lane = randomLayerList[index];
    randomLayerList.erase(randomLayerList.begin() + index);
    return lane;
}

int ConfigManager::GetAtkUpgradeCost() const {
    return PriceOfLevel(Save().GetInt(Eu_FX::AtkLv));
}

int ConfigManager::GetMagicUpgradeCost() const {
    return PriceOfLevel(Save().GetInt(Eu_FX::SkillLv));
}

int ConfigManager::ChcekUpgrade() const {
    const int level = StoredLevel();
    if (level < UnlockAtkUpgradeLevel) return kNoUpgrade;
    const UpgradePrices prices = GetUpgradePrices();
    const int money = Save().GetInt(Eu_FX::Money);
    // Until magic upgrades open, the attack price alone decides, even where the magic price is
    // lower.
    if (level < GetUnlockMagicUpgradeLevel()) return money >= prices.atk ? kAtkUpgrade : kNoUpgrade;
    // Only the cheaper upgrade counts.
    if (money < prices.Cheaper()) return kNoUpgrade;
    return prices.MagicIsCheaper() ? kMagicUpgrade : kAtkUpgrade;
}

void ConfigManager::DrawReward() {
    // Stored until the next draw, so the reward shown and the ad bonus worked out from it agree. A
    // normal reward of 400 sets the bound to 40.
    random = randomSource.Range(0, GetNormalReward() / 10);
}

void ConfigManager::OnTeachStart() {
    // A lesson gets a reward draw but no spawn plan from here, so this call does not need the
    // battle's tables.
    DrawReward();
}

void ConfigManager::OnStageStart() {
    DrawReward();
    GenSpawnInfoList();
}

int ConfigManager::GetNormalReward() const {
    // Both prices are ints already; only their type is wide.
    return engine::ClampedToInt(GetUpgradePrices().Cheaper());
}

int ConfigManager::GetNormalRewardWithRandom() const {
    // Added in 64 bits and then clamped, since a reward near the top of int plus the draw would
    // overflow.
    return engine::ClampedToInt(std::int64_t{random} + GetNormalReward());
}

int ConfigManager::GetADRewardMaxBonus() const {
    // A local copy of the prices: the purchases below are played through on it and leave the save
    // as it is.
    UpgradePrices prices = GetUpgradePrices();
    long long upgradesCost = 0;
    for (int purchase = 0; purchase < WatchADUpgradeTimes; ++purchase) {
        upgradesCost += prices.Cheaper();
        prices.BuyCheaper(IncreaseUpgrade);
    }
    const int reward = GetNormalRewardWithRandom();
    // Only a hand-edited save has levels below 1, and so no reward to measure by.
    if (reward <= 0) return 0;
    // How many rewards the played-through purchases cost, rounded to the nearest whole with halves
    // going up: 1200 coins against a reward of 320 is 3.75 and gives 4, while 3.4 would give 3.
    const float rewards = static_cast<float>(upgradesCost) / static_cast<float>(reward);
    const float whole = std::trunc(rewards);
    return static_cast<int>(whole) + (rewards - whole >= 0.5f ? 1 : 0);
}

} // namespace td
