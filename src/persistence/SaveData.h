#pragma once

#include "engine/Singleton.h"
#include "persistence/Eu_FX.h"
#include "persistence/Eu_TestVer.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class PreferenceStore;
class Random;
} // namespace engine

namespace td {

class ProgressRules;

// The player's save: one text per Eu_FX key in the device's preference store, key name and
// value both passed through the stored-text codec. Integers and lists are kept as text.
//
// Nothing is cached: every read goes to the store and every write is on disk when it returns,
// so a killed game loses nothing it was told. Some keys have a default, written into the store
// the first time the key reads empty. Writing money, levels, the faster-gem ad count or the
// sound switch announces it on the event bus, also when the value did not change.
//
// A damaged entry (not the codec's output, or an integer that is not one) never stops the game:
// it reads as empty, so its default applies where it has one, it stays in the store as it is
// until the key is written again, and the log hears of it once.
class SaveData final : public engine::Singleton<SaveData> {
public:
    // Made at boot after the test group and the balance tables, which decide the defaults and
    // the rules of progress.
    SaveData(engine::PreferenceStore& store, Eu_TestVer testGroup, const ProgressRules& balance,
             engine::Random& random);

    std::string GetString(Eu_FX key);
    void SetString(Eu_FX key, const std::string& value, bool doNotBroadcast = false);

    // Empty reads as 0. A number outside the key's range (FXValueRule) reads as the nearest one
    // inside it, so that no stage is played with a level of 0 or enemies that never arrive; the
    // entry stays as it is, and the log hears of it once per key.
    int GetInt(Eu_FX data);
    void SetInt(Eu_FX data, int value);
    // Adds `changValue` and stores the sum, unclamped: coins can go below zero. The one way the
    // game advances a counter. A sum beyond 32 bits stops at the nearest limit.
    int OperateInt(Eu_FX data, int changValue);

    // Comma-joined decimals, "1,2,3"; empty reads as no element.
    std::vector<int> GetIntList(Eu_FX data);
    void SetIntList(Eu_FX data, const std::vector<int>& list);
    // Comma-joined texts, empty elements kept; elements must not hold a comma.
    std::vector<std::string> GetStringList(Eu_FX data);
    void SetStringList(Eu_FX data, const std::vector<std::string>& list);

    // Values kept per item under one key, stored as "<key>_<suffix>", with no default and no
    // announcement. Every name written is remembered, so that DeleteAll can find it.
    std::string GetStringWithSuffix(Eu_FX data, const std::string& suffix);
    void SetStringWithSuffix(Eu_FX data, const std::string& suffix, const std::string& value);
    int GetIntWithSuffix(Eu_FX data, const std::string& suffix);
    void SetIntWithSuffix(Eu_FX data, const std::string& suffix, int value);
    int OperateIntWithSuffix(Eu_FX data, const std::string& suffix, int changeValue);

    void DeleteByKey(Eu_FX key);
    // Every suffix entry, then every key's entry. The test group, kept outside the save, stays;
    // so do the defaults, which later reads return again.
    void DeleteAll();

    // The value as the game reads it, as text: an integer key's number (0 when it has no
    // entry), an integer list's numbers, any other key as GetString gives it.
    std::string GetValueText(Eu_FX key);

    // The key's entry as stored, decoded, with no default: nothing when the store holds no
    // entry for it, and the empty text for an empty or damaged one.
    std::optional<std::string> StoredText(Eu_FX key);

    // -- The rules that move progress forward --
    // Buys one level with coins; false, changing nothing, when the coins do not reach its price.
    // The coins are written before the level, so their announcement comes first.
    bool TryUpgradeAtkLv();
    bool TryUpgradeSkillLv();
    // Adds levels without paying.
    void UpgradeAtkLv(int lv);
    void UpgradeSkillLv(int lv);
    // Records a won stage. A normal stage counts down the stages left of automatic shooting and
    // of the faster gem, and one won with at least 90 % of the wall standing makes the stages to
    // come harder. Every stage raises the level and draws the next level's enemy kinds.
    void OnStageWin(float wallHPPercent);
    // Automatic shooting is on for the coming stage.
    bool IsAutoShootEnable();
    // The skill level at which the next gem-level step is taken: the level the player is
    // expected to have when the step's stage comes, buying the cheaper upgrade every time.
    int GetNextGemLvUpgradeMagicLv();
    // A tester's jump to another stage level: the kinds drawn for the old level are dropped, so
    // the new one draws its own, as reaching it would have.
    void PutLevel(int level);
    // The current level's enemy kinds, drawn and stored first when none (or a damaged list) is
    // stored.
    std::vector<int> GetLevelSpawnEnemyIDList();

    // A win with at least this share of the wall standing raises the difficulty.
    static constexpr float kEasyWinWallShare = 0.9f;

private:
    void GenDefaultData(Eu_TestVer testGroup);

    // The decoded entry; nothing when it is damaged.
    std::optional<std::string> ReadEntry(const std::string& name);
    void WriteEntry(const std::string& name, const std::string& value);
    void DeleteEntry(const std::string& name);
    // Logs, naming the entry, why the store's latest call on it failed; nothing when it did not.
    void ReportStoreFailure(std::string_view action, const std::string& name);
    void Announce(Eu_FX key);

    bool TryUpgrade(Eu_FX level, int cost);
    void RaiseDifficulty();
    // Adds `change` and stores the sum, then stores `bound` instead if the sum passed it.
    void StepToward(Eu_FX key, int change, int bound);
    // Run when the skill level was written: takes the next gem-level step once the level has
    // reached its threshold, one step per write.
    void TakeGemLevelStep();
    // Draws three of the unlocked kinds, always with the one new at this level, and stores them
    // in unlock order.
    void GenerateStageSpawnEnemyIDList();
    static bool NamesEnemyKinds(const std::vector<int>& kinds);

    // `text` as a number; empty is 0, and a damaged number is `fallback`.
    int IntOf(const std::string& name, const std::string& text, int fallback);
    int DefaultInt(Eu_FX key) const;
    // `value` brought into the key's range.
    int WithinRange(Eu_FX key, int value);
    void ReportDamage(const std::string& name, std::string_view problem);
    void ReportOutOfRange(Eu_FX key, int found, int used);

    engine::PreferenceStore& store;
    const ProgressRules& config;
    engine::Random& random;
    std::map<Eu_FX, std::string> defaultValue;
    // The entries already reported as damaged in this run.
    std::set<std::string> reportedDamage;
    // The keys already reported as holding a number outside their range in this run.
    std::set<Eu_FX> reportedOutOfRange;
};

} // namespace td
