/*
 * Keeps the player's progress as encoded text entries in a preference store and applies the rules
 * that change it: upgrades, stage wins, difficulty, gem levels and the next stage's enemies. The
 * typed getters and setters for plain keys go through GetString and SetString, which add defaults,
 * the gem-level step and events; suffixed entries bypass all three. ReadEntry, WriteEntry and
 * DeleteEntry do the encoding and log store failures instead of throwing. Unreadable or
 * out-of-range values are replaced as they are read and reported once per entry.
 */
#include "persistence/SaveData.h"

#include "core/Eu_EnemyType.h"
#include "core/EventManager.h"
#include "engine/ClampedToInt.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/PreferenceStore.h"
#include "engine/Random.h"
#include "persistence/CodecError.h"
#include "persistence/FXValueRule.h"
#include "persistence/ProgressRules.h"
#include "persistence/Tool_RunTime.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <cstdint>

namespace td {

namespace {

std::string NameOf(Eu_FX key) {
    return std::string(FXName(key));
}

std::string SuffixName(Eu_FX data, const std::string& suffix) {
    return fmt::format("{0}_{1}", FXName(data), suffix);
}

// Empty text gives no parts at all, but a comma always separates two: "a," gives "a" and an empty
// part.
std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> parts;
    if (text.empty()) return parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = text.find(',', start);
        // Without a further comma the count is huge, and substr cuts it to the rest of the text.
        parts.push_back(text.substr(start, comma - start));
        if (comma == std::string::npos) return parts;
        start = comma + 1;
    }
}

// One unreadable element rejects the whole list; empty text is a valid, empty list.
std::optional<std::vector<int>> ParseIntList(const std::string& text) {
    std::vector<int> list;
    for (const std::string& part : SplitAtCommas(text)) {
        const std::optional<int> number = engine::NumberText::ParseInt(part);
        if (!number) return std::nullopt;
        list.push_back(*number);
    }
    return list;
}

// The sum is taken in 64 bits because an int overflow would be undefined: 2147483647 plus 5 stays
// at 2147483647.
int SaturatedSum(int value, int change) {
    return engine::ClampedToInt(std::int64_t{value} + change);
}

std::optional<Eu_Event> AnnouncementOf(Eu_FX key) {
    switch (key) {
    case Eu_FX::Money:
        return Eu_Event::OnMoneyChange;
    case Eu_FX::AtkLv:
        return Eu_Event::OnAtkLvChange;
    case Eu_FX::SkillLv:
        return Eu_Event::OnSkillLvChange;
    case Eu_FX::UnlockMagicGemADWtachedTimes:
        return Eu_Event::OnUnlockMagicGemChange;
    case Eu_FX::IsSFXEnable:
        return Eu_Event::OnIsSFXEnableChange;
    default:
        return std::nullopt;
    }
}

} // namespace

// GenDefaultData asks the balance for the first gem step's skill level, so the balance must be
// able to answer while the save is still being built.
SaveData::SaveData(engine::PreferenceStore& preferenceStore, Eu_TestVer testGroup,
                   const ProgressRules& balance, engine::Random& draws)
    : store(preferenceStore)
    , config(balance)
    , random(draws) {
    GenDefaultData(testGroup);
}

void SaveData::GenDefaultData(Eu_TestVer testGroup) {
    using enum Eu_FX;
    const std::string one = "1";
    const std::string hundred = "100";
    const std::string odds = "42";
    defaultValue = {
        {Level, one},
        {ExpectMaxLevel, one},
        {AtkLv, one},
        {SkillLv, one},
        {LevelExpectHP, std::to_string(ProgressRules::HpDiff_Default)},
        {Diff_MoveSpeed, std::to_string(ProgressRules::SpeedDiff_Default)},
        {Diff_RoundInterval, std::to_string(ProgressRules::RoundDiff_Default)},
        {MagicGemLv_NextUpgradeMagicLv, std::to_string(config.GetDefaultMagicGemLv())},
        {BaoDi_InAD, hundred},
        {BaoDi_UpgradeAD, hundred},
        {BaoDi_MoreMoneyAD, hundred},
        {RedPoint_EnemyShowed, "1,2,3"},
        {ADOdds_Upgrade, odds},
        {ADOdds_MoreMoney, odds},
        {IsSFXEnable, one},
        {IsPslEnable, one},
    };
    // Group 0 gets none of these defaults, group 2 the first two and group 5 all four. A key
    // without a default reads as empty, or 0 as a number.
    const int group = static_cast<int>(testGroup);
    if (group >= 1 && group <= 6) {
        defaultValue[FreeAD_Upgrade] = one;
        defaultValue[FreeAD_MoreMoney] = one;
    }
    if (group >= 4 && group <= 6) {
        defaultValue[FreeAD_AutoShoot] = one;
        defaultValue[FreeAD_FastGem] = one;
    }
}

// A damaged entry and an empty one both give the default. Storing it quietly keeps a mere read
// from firing an event or taking a gem step.
std::string SaveData::GetString(Eu_FX key) {
    const std::optional<std::string> stored = ReadEntry(NameOf(key));
    if (stored && !stored->empty()) return *stored;
    const auto fallback = defaultValue.find(key);
    if (fallback == defaultValue.end()) return "";
    // A damaged entry is left as it is; only an empty one takes the default for good.
    if (stored) SetString(key, fallback->second, true);
    return fallback->second;
}

// The value is stored first because TakeGemLevelStep reads SkillLv back from the store; the event
// comes last, so listeners find the gem step already settled. With doNotBroadcast set, the gem
// step is skipped along with the event.
void SaveData::SetString(Eu_FX key, const std::string& value, bool doNotBroadcast) {
    WriteEntry(NameOf(key), value);
    if (doNotBroadcast) return;
    if (key == Eu_FX::SkillLv) TakeGemLevelStep();
    Announce(key);
}

void SaveData::Announce(Eu_FX key) {
    const std::optional<Eu_Event> event = AnnouncementOf(key);
    EventManager<>* bus = EventManager<>::Instance();
    if (event && bus) bus->Fire(*event);
}

// Text that is no number gives the key's default, and a number outside the key's range gives the
// nearest bound: a stored Level of 0 reads as 1. The entry itself stays as it was.
int SaveData::GetInt(Eu_FX data) {
    return WithinRange(data, IntOf(NameOf(data), GetString(data), DefaultInt(data)));
}

void SaveData::SetInt(Eu_FX data, int value) {
    SetString(data, std::to_string(value), false);
}

// The change applies to the value as GetInt returns it, so a stored Level of 0 raised by 1 becomes
// 2, and the write replaces the bad entry.
int SaveData::OperateInt(Eu_FX data, int changValue) {
    const int sum = SaturatedSum(GetInt(data), changValue);
    SetString(data, std::to_string(sum), false);
    return sum;
}

// An unreadable list falls back to the default without being overwritten: RedPoint_EnemyShowed
// gives 1, 2, 3, while a key without a default gives an empty list.
std::vector<int> SaveData::GetIntList(Eu_FX data) {
    if (std::optional<std::vector<int>> list = ParseIntList(GetString(data))) return *list;
    ReportDamage(NameOf(data), "is not a list of whole numbers");
    const auto fallback = defaultValue.find(data);
    if (fallback == defaultValue.end()) return {};
    return ParseIntList(fallback->second).value_or(std::vector<int>{});
}

void SaveData::SetIntList(Eu_FX data, const std::vector<int>& list) {
    SetString(data, fmt::format("{}", fmt::join(list, ",")), false);
}

std::vector<std::string> SaveData::GetStringList(Eu_FX data) {
    return SplitAtCommas(GetString(data));
}

// No element may contain a comma, since GetStringList would split it in two.
void SaveData::SetStringList(Eu_FX data, const std::vector<std::string>& list) {
    SetString(data, fmt::format("{}", fmt::join(list, ",")), false);
}

std::string SaveData::GetStringWithSuffix(Eu_FX data, const std::string& suffix) {
    return ReadEntry(SuffixName(data, suffix)).value_or("");
}

// DeleteAll finds suffixed entries only through SuffixKeyRecord, so the name is recorded before
// the entry is written: stopping in between leaves a name without an entry, not an entry nobody
// can find. The suffix must hold no comma, or the recorded name would be split.
void SaveData::SetStringWithSuffix(Eu_FX data, const std::string& suffix,
                                   const std::string& value) {
    const std::string name = SuffixName(data, suffix);
    std::vector<std::string> record = GetStringList(Eu_FX::SuffixKeyRecord);
    record.push_back(name);
    SetStringList(Eu_FX::SuffixKeyRecord, record);
    WriteEntry(name, value);
}

// Unreadable text counts as 0, and no range rule is applied.
int SaveData::GetIntWithSuffix(Eu_FX data, const std::string& suffix) {
    return IntOf(SuffixName(data, suffix), GetStringWithSuffix(data, suffix), 0);
}

void SaveData::SetIntWithSuffix(Eu_FX data, const std::string& suffix, int value) {
    SetStringWithSuffix(data, suffix, std::to_string(value));
}

int SaveData::OperateIntWithSuffix(Eu_FX data, const std::string& suffix, int changeValue) {
    const int sum = SaturatedSum(GetIntWithSuffix(data, suffix), changeValue);
    SetIntWithSuffix(data, suffix, sum);
    return sum;
}

// Fires no event, so listeners are not told that the key reads as its default again.
void SaveData::DeleteByKey(Eu_FX key) {
    DeleteEntry(NameOf(key));
    store.Flush();
}

void SaveData::DeleteAll() {
    // The suffixed entries must go first: the record that names them is itself a key, which the
    // next loop deletes.
    for (const std::string& name : GetStringList(Eu_FX::SuffixKeyRecord)) DeleteEntry(name);
    for (const Eu_FX key : AllFX()) DeleteEntry(NameOf(key));
    // A reset the player asked for must not come back after a crash.
    store.Flush();
}

// Numbers and number lists pass through the getters the game uses, so the text shows the value in
// play, not necessarily the one stored.
std::string SaveData::GetValueText(Eu_FX key) {
    switch (FXKindOf(key)) {
    case FXKind::Int:
        return std::to_string(GetInt(key));
    case FXKind::IntList:
        return fmt::format("{}", fmt::join(GetIntList(key), ","));
    default:
        return GetString(key);
    }
}

// Tells a missing entry, which gives nothing, from an empty or damaged one, which gives empty
// text.
std::optional<std::string> SaveData::StoredText(Eu_FX key) {
    const std::string name = NameOf(key);
    const bool stored = store.HasKey(Tool_RunTime::ToFX(name));
    ReportStoreFailure("read", name);
    if (!stored) return std::nullopt;
    return ReadEntry(name).value_or("");
}

// Nothing means the entry could not be decoded, which GetString must tell from empty text so as
// not to overwrite it. The codec's exception ends here.
std::optional<std::string> SaveData::ReadEntry(const std::string& name) {
    const std::string stored = store.GetString(Tool_RunTime::ToFX(name));
    ReportStoreFailure("read", name);
    try {
        return Tool_RunTime::FromFXStrict(stored);
    } catch (const CodecError& error) {
        ReportDamage(name, error.what());
        return std::nullopt;
    }
}

void SaveData::WriteEntry(const std::string& name, const std::string& value) {
    store.SetString(Tool_RunTime::ToFX(name), Tool_RunTime::ToFX(value));
    ReportStoreFailure("write", name);
    store.Flush();
}

// Does not flush, so that DeleteAll can remove many entries and flush once; callers must flush
// afterwards.
void SaveData::DeleteEntry(const std::string& name) {
    store.DeleteKey(Tool_RunTime::ToFX(name));
    ReportStoreFailure("delete", name);
}

// The store's own line names its file; this one names the save key, which the store only ever
// sees encoded.
void SaveData::ReportStoreFailure(std::string_view action, const std::string& name) {
    const std::string_view why = store.LastFailure();
    if (!why.empty())
        engine::Log::Error(fmt::format("save: could not {} {}: {}", action, name, why));
}

// Empty text is 0 and no damage: GetString has already tried the default by then, so the key
// simply has none. The fallback serves only text that is not a number.
int SaveData::IntOf(const std::string& name, const std::string& text, int fallback) {
    if (text.empty()) return 0;
    if (const std::optional<int> number = engine::NumberText::ParseInt(text)) return *number;
    ReportDamage(name, "is not a whole number");
    return fallback;
}

// Reads the table directly, because GetString would return the same unreadable text again.
int SaveData::DefaultInt(Eu_FX key) const {
    const auto fallback = defaultValue.find(key);
    if (fallback == defaultValue.end()) return 0;
    return engine::NumberText::ParseInt(fallback->second).value_or(0);
}

// A Diff_MoveSpeed of 40 is played as 100. The cast loses nothing, since the bounds of the
// whole-number rules fit an int.
int SaveData::WithinRange(Eu_FX key, int value) {
    const engine::WholeNumberRange range = FXValueRule::For(key).Range();
    if (range.Contains(value)) return value;
    const auto used = static_cast<int>(range.Nearest(value));
    ReportOutOfRange(key, value, used);
    return used;
}

bool SaveData::TryUpgradeAtkLv() {
    return TryUpgrade(Eu_FX::AtkLv, config.GetAtkUpgradeCost());
}

bool SaveData::TryUpgradeSkillLv() {
    return TryUpgrade(Eu_FX::SkillLv, config.GetMagicUpgradeCost());
}

// The coins are paid before the level rises because raising SkillLv may take a gem step, and that
// step plans with the coins in hand; the other way round it would count coins already spent. Coins
// equal to the cost are enough.
bool SaveData::TryUpgrade(Eu_FX level, int cost) {
    if (GetInt(Eu_FX::Money) < cost) return false;
    OperateInt(Eu_FX::Money, -cost);
    OperateInt(level, 1);
    return true;
}

void SaveData::UpgradeAtkLv(int lv) {
    OperateInt(Eu_FX::AtkLv, lv);
}

// Adds levels without charging for them. However many are added, it is one write and so takes at
// most one gem step.
void SaveData::UpgradeSkillLv(int lv) {
    OperateInt(Eu_FX::SkillLv, lv);
}

// Order matters around Level: the teaching check is made while Level still names the stage just
// won, and the enemies are drawn once it names the next. Teaching stages use up neither buff and
// never raise the difficulty.
void SaveData::OnStageWin(float wallHPPercent) {
    if (!config.IsTeachLevel()) {
        // The checks keep both counters from falling below 0.
        if (GetInt(Eu_FX::BuffAutoShootTime) > 0) OperateInt(Eu_FX::BuffAutoShootTime, -1);
        if (GetInt(Eu_FX::FastGem_VaildLevel) > 0) OperateInt(Eu_FX::FastGem_VaildLevel, -1);
        if (wallHPPercent >= kEasyWinWallShare) RaiseDifficulty();
    }
    OperateInt(Eu_FX::Level, 1);
    OperateInt(Eu_FX::ExpectMaxLevel, 1);
    GenerateStageSpawnEnemyIDList();
}

void SaveData::RaiseDifficulty() {
    StepToward(Eu_FX::LevelExpectHP, config.HpDiff_Change, ProgressRules::HpDiff_Max);
    StepToward(Eu_FX::Diff_MoveSpeed, ProgressRules::SpeedDiff_Change,
               ProgressRules::SpeedDiff_Max);
    StepToward(Eu_FX::Diff_RoundInterval, ProgressRules::RoundDiff_Change,
               ProgressRules::RoundDiff_Min);
}

// The sign of the change tells which side the bound is on. A speed of 1584 plus 18 gives 1602,
// past 1600, so 1600 is written over it; an interval of 400 less 10 gives 390 and returns to 400.
void SaveData::StepToward(Eu_FX key, int change, int bound) {
    const int value = OperateInt(key, change);
    const bool passed = change >= 0 ? value > bound : value < bound;
    if (passed) SetInt(key, bound);
}

// Automatic shooting is on for good once it has been enabled often enough; until then it lasts
// while the buff, which each win outside teaching lowers by one, is above 0.
bool SaveData::IsAutoShootEnable() {
    return GetInt(Eu_FX::AutoShootEnableTimes) >= config.AutoShoot_ForverUnlockTimes() ||
           GetInt(Eu_FX::BuffAutoShootTime) > 0;
}

// Runs inside SetString for SkillLv. Its own writes go to other keys, so it does not call itself
// again, and one call takes a single step even if the level jumped far.
void SaveData::TakeGemLevelStep() {
    if (GetInt(Eu_FX::SkillLv) < GetInt(Eu_FX::MagicGemLv_NextUpgradeMagicLv)) return;
    if (!config.GetCurMagicGemLvCFG()) return;
    OperateInt(Eu_FX::MagicGemLv_Step, 1);
    // Planned only after the step counter has moved, so that the balance is asked with the new
    // step in place.
    SetInt(Eu_FX::MagicGemLv_NextUpgradeMagicLv, GetNextGemLvUpgradeMagicLv());
}

// Estimates the skill level the player will have by the step's stage, buying the cheaper upgrade
// each time. With skill level 4, 1800 coins, attack at 1000 and magic at 600, the coins buy magic,
// then attack, leaving 200 and prices of 1500 and 1100. From stage 5 to an expected stage 8, the
// three stages buy magic, attack, magic. The result is 4 + 1 + 2 = 7.
int SaveData::GetNextGemLvUpgradeMagicLv() {
    const int skillLv = GetInt(Eu_FX::SkillLv);
    const std::optional<CFG_MagicGemLv> step = config.GetCurMagicGemLvCFG();
    if (!step) return skillLv;
    UpgradePrices prices = config.GetUpgradePrices();
    // The coins in hand buy upgrades now, cheaper first; a fortune that never runs out is
    // counted as three skill levels.
    constexpr int kPurchaseLimit = 99;
    long long coins = GetInt(Eu_FX::Money);
    int boughtNow = 0;
    for (int purchases = 0; coins >= prices.Cheaper();) {
        // Both questions must be asked before BuyCheaper, which raises the price and may change
        // which upgrade is cheaper.
        if (prices.MagicIsCheaper()) ++boughtNow;
        coins -= prices.Cheaper();
        prices.BuyCheaper(ProgressRules::IncreaseUpgrade);
        // Reaching the limit replaces the count instead of adding to it, and bounds the loop.
        if (++purchases == kPurchaseLimit) {
            boughtNow = 3;
            break;
        }
    }
    // Then every stage still to come before the step's stage pays for one more upgrade.
    const int level = GetInt(Eu_FX::Level);
    // The step's stage is already reached, so no later stage can pay; two extra levels keep the
    // target above the current one.
    if (level >= step->ExpectGameLevel) return SaturatedSum(skillLv, boughtNow + 2);
    int boughtLater = 0;
    for (int stage = level; stage < step->ExpectGameLevel; ++stage) {
        if (prices.MagicIsCheaper()) ++boughtLater;
        prices.BuyCheaper(ProgressRules::IncreaseUpgrade);
    }
    return SaturatedSum(skillLv, boughtNow + boughtLater);
}

// The stored enemies were drawn for the old stage; with them deleted, GetLevelSpawnEnemyIDList
// draws new ones for this level.
void SaveData::PutLevel(int level) {
    SetInt(Eu_FX::Level, level);
    DeleteByKey(Eu_FX::StageSpawnEnemyID);
}

// The draw is stored, so a stage played again sends the same kinds until it is won or PutLevel is
// called. An empty list is drawn without a report, one with an unknown kind is reported first.
std::vector<int> SaveData::GetLevelSpawnEnemyIDList() {
    const std::vector<int> kinds = GetIntList(Eu_FX::StageSpawnEnemyID);
    if (!kinds.empty() && NamesEnemyKinds(kinds)) return kinds;
    if (!kinds.empty()) {
        ReportDamage(NameOf(Eu_FX::StageSpawnEnemyID), "names an enemy kind that does not exist");
    }
    GenerateStageSpawnEnemyIDList();
    return GetIntList(Eu_FX::StageSpawnEnemyID);
}

bool SaveData::NamesEnemyKinds(const std::vector<int>& kinds) {
    return std::ranges::all_of(kinds,
                               [](int kind) { return kind >= 1 && kind <= kEnemyTypeCount; });
}

// A newly unlocked kind takes one of the three places for certain, and the rest are drawn without
// repeats. With kinds 1 to 5 unlocked and 5 new, the stage gets 5 and two of 1 to 4. If too few
// kinds are unlocked, the list is shorter.
void SaveData::GenerateStageSpawnEnemyIDList() {
    const std::vector<Eu_EnemyType> unlocked = config.GetUnlockedEnemyArray();
    std::vector<Eu_EnemyType> left = unlocked;
    std::set<Eu_EnemyType> chosen;
    int draws = ProgressRules::MaxSpawnNumber;
    if (const int newKind = config.GetNewEnemyID(); newKind != -1) {
        const auto kind = static_cast<Eu_EnemyType>(newKind);
        // Without this the new kind could be drawn again, and the set would swallow the duplicate
        // and leave the stage a kind short.
        std::erase(left, kind);
        chosen.insert(kind);
        --draws;
    }
    for (; draws > 0 && !left.empty(); --draws) {
        const auto index = static_cast<std::size_t>(random.Range(0, static_cast<int>(left.size())));
        chosen.insert(left[index]);
        left.erase(left.begin() + static_cast<std::ptrdiff_t>(index));
    }
    std::vector<int> stored;
    // Stores the kinds in the order of the unlocked list, not in the order drawn.
    for (const Eu_EnemyType kind : unlocked) {
        if (chosen.contains(kind)) stored.push_back(static_cast<int>(kind));
    }
    SetIntList(Eu_FX::StageSpawnEnemyID, stored);
}

// Entries are read again and again, so each name is logged only the first time.
void SaveData::ReportDamage(const std::string& name, std::string_view problem) {
    if (!reportedDamage.insert(name).second) return;
    engine::Log::Error(fmt::format(
        "SaveData: the entry {} cannot be read ({}); it reads as empty until it is written again",
        name, problem));
}

void SaveData::ReportOutOfRange(Eu_FX key, int found, int used) {
    if (!reportedOutOfRange.insert(key).second) return;
    // A value is only ever moved to the nearest bound, so a larger replacement means the least: 0
    // played as 1 is "below its least 1".
    const std::string_view side = used > found ? "below its least" : "above its most";
    engine::Log::Warning(fmt::format("save: {} holds {}, {} {}; playing with {}", FXName(key),
                                     found, side, used, used));
}

} // namespace td
