#pragma once

#include "balance/AttackConfig.h"
#include "balance/EnemySquadManager.h"
#include "balance/GemLevelEffect.h"
#include "balance/SpawnInfo.h"
#include "core/CFG_MagicGemLv.h"
#include "core/Eu_EnemyType.h"
#include "core/Eu_SkillName.h"
#include "core/UpgradePrices.h"
#include "engine/Singleton.h"
#include "engine/Vector3.h"
#include "persistence/Eu_TestVer.h"
#include "persistence/ProgressRules.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class Random;
}

namespace td {

class SaveData;
class StageTables;
struct CFG_Enemy;

// Every number that shapes the game's progression and is not a designer's table: which stage
// unlocks which skill and enemy, the crossbow's levels, gem charging, adaptive difficulty, the
// lanes, prices and rewards. Fixed when the manager is made at boot, before the save store,
// whose first values come from it; three values depend on the install's test group. Its
// queries read the save's progress each time they are asked, so they never go stale.
class ConfigManager final : public engine::Singleton<ConfigManager>, public ProgressRules {
public:
    static constexpr char dataInterval = ';';
    static constexpr char paramInterval = '|';
    static constexpr int FrameRate = 60;
    static constexpr float bowAttackInterval = 0.36f;
    static constexpr int UnlockAtkUpgradeLevel = 2;
    static constexpr float EnemySpawnX = 7.6f;

    static constexpr int WatchADUpgradeTimes = 4;
    static constexpr std::array<float, 3> roundHPRate = {0.3f, 0.3f, 0.4f};
    static constexpr float Round0SpawnInterval = 0.3f;
    static constexpr float Round1SpawnInterval = 0.2f;
    static constexpr float Round2SpawnInterval = 0.1f;
    static constexpr int UpgradeAD_ShowLevel = 6;
    static constexpr int MoreMoneyAD_ShowLevel = 10;
    static constexpr int AutoShoot_VaildLevel = 13;
    static constexpr int AutoShoot_OnceUnlockLastLevel = 10;
    static constexpr int FastGem_VaildLevel = 16;
    static constexpr int FastGem_OnceUnlockLastlevel = 10;
    static constexpr int gemCoolDownTime = 5;
    static constexpr int gemCoolDownTimeEx = 3;
    static constexpr int WallHP = 14;

    // The damage factors of the crossbow and of magic, in thousandths: a start, a step per
    // attack or skill level, and a cap for each.
    static constexpr int DamageDiff_Default = 990;
    static constexpr int DamageDiff_Change = 10;
    static constexpr int DamageDiff_Max_Magic = 3000;
    static constexpr int DamageDiff_Max_Atk = 1200;

    // Returned by GetNextUnlockSkillLevel once every skill is unlocked.
    static constexpr int kNoUnlockLeft = 999;

    ConfigManager(Eu_TestVer testGroup, engine::Random& random);

    // The battle's tables the plans are made from; null lets them go. Planning a stage without
    // them is a fault of the boot.
    void UseStageTables(const StageTables* tables) { stageTables = tables; }

    const EnemySquadManager enemySquadManager;
    const std::vector<AttackConfig> AttackConfigList;
    // The gem-level schedule, in the order its steps are taken.
    const std::vector<CFG_MagicGemLv> CFG_MagicGemLvList;
    // Every skill, and every enemy kind, unlocked by the stage level of the key, in unlock order.
    const std::map<int, std::vector<Eu_SkillName>> CFG_SkillUnlock;
    const std::map<int, std::vector<Eu_EnemyType>> CFG_EnemyUnlock;
    // The five lanes' spawn points, top lane first.
    const std::array<engine::Vector3, 5> EnemySpawnPointArray;

    // The random part of this stage's reward, drawn at each stage start.
    int random = 0;
    // The stage's plan, from its start to the next normal stage's start.
    std::vector<SpawnInfo> SpawnInfoList;
    // What is left of the current cycles of the two draws without repetition.
    std::vector<int> randomLayerList;
    std::vector<int> randomEnemyIDList;

    // -- The stage levels (all read the stored Level, the stage to be played next) --
    // The skill the current stage teaches, or -1 for a normal stage.
    int GetTeachSkillID() const;
    bool IsTeachLevel() const override { return GetTeachSkillID() != -1; }
    std::vector<Eu_SkillName> GetUnlockedMagicArray() const;
    // The tower's gem slots: 1 once a skill is unlocked.
    int GetGemNum() const;
    int GetNextUnlockSkillLevel() const;
    int GetUnlockMagicUpgradeLevel() const;
    std::vector<Eu_EnemyType> GetUnlockedEnemyArray() const override;

    // -- The crossbow --
    std::optional<AttackConfig> GetAttackConfig() const;
    std::optional<AttackConfig> GetNextAtkLvAttackConfig() const;
    // The damage of one normal shot, every arrow of it together.
    int GetOneShootDamage() const;

    // -- Gems and difficulty --
    // A lesson's gems charge in a second.
    int GemCoolDownTime() const;
    // The support skills' cool-down: a second in a lesson; otherwise that of a normal stage,
    // even when asked in a lesson, which explains what the player will meet after it.
    float GetSupportSkillCoolDownTime(bool isTeach) const;
    float GetEnemyMoveSpeedRate() const;
    // How fast an enemy of kind `kind` walks at the current difficulty; 0 for a kind the table
    // has no row for.
    float GetEnemyMoveSpeed(const CFG_Enemy& table, int kind) const;
    int ShowRateStage() const;
    int AutoShoot_ForverUnlockTimes() const override;
    int FastGem_ForverUnlockTimes() const;
    // What the faster gem saves, as a percentage text.
    std::string ExGemValue() const;
    int GetADUpgradeLv() const { return WatchADUpgradeTimes; }
    int GetMagicGemLv(Eu_SkillName skill) const;
    std::optional<CFG_MagicGemLv> GetCurMagicGemLvCFG() const override;
    // The skill level at which the first gem-level step is taken: half the stages before that
    // step is expected, rounded up.
    int GetDefaultMagicGemLv() const override;
    static GemLevelEffect GetSkillGemLevelEffect(Eu_SkillName skill, int level);

    // -- The stage's spawn plan --
    void GenSpawnInfoList();
    int GetMaxRound() const;
    int GetNewEnemyID() const override;
    int GetNotRepetRandomEnemyID();
    int GetNotRepetRandomLayer();

    // -- Prices and rewards --
    int GetAtkUpgradeCost() const override;
    int GetMagicUpgradeCost() const override;
    // What ChcekUpgrade answers: the upgrade the player can afford now.
    static constexpr int kNoUpgrade = 0;
    static constexpr int kAtkUpgrade = 1;
    static constexpr int kMagicUpgrade = 2;
    // The upgrade the player can afford now: kNoUpgrade, kAtkUpgrade (the crossbow) or
    // kMagicUpgrade.
    int ChcekUpgrade() const;
    void OnTeachStart();
    void OnStageStart();
    int GetNormalReward() const;
    int GetNormalRewardWithRandom() const;
    int GetADRewardMaxBonus() const;

private:
    static SaveData& Save();
    int StoredLevel() const;
    void DrawReward();
    // A normal stage's, shorter with the faster gems.
    int NormalGemCoolDownTime() const;

    const StageTables& Tables() const;

    engine::Random& randomSource;
    const Eu_TestVer testGroup;
    const StageTables* stageTables = nullptr;
};

} // namespace td
