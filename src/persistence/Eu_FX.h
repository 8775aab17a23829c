#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace td {

// The keys of the save, stored by member name. The numbers are part of the save's history:
// 13 belonged to a key long gone and stays free. Members marked reserved are read and written
// by nothing; they still belong to the save, so that deleting it removes them too.
enum class Eu_FX {
    ADID = 0,
    saveData = 1,
    firstOpen = 2,
    analysisID = 3,
    stageID = 4,
    increaseStageID = 5,
    GUID = 6,
    PrivacyPolicy = 7,
    LanguageManager_language = 8,
    Level = 9,
    Money = 10,
    AtkLv = 11,
    SkillLv = 12,
    StageSpawnEnemyID = 14,
    BuffAutoShootTime = 15,
    HaveShowRate = 16,
    ADLimite_DayMark = 17,   // reserved
    WinCount = 18,           // reserved
    SkillTeachedRecord = 19, // reserved
    FreeMoreCoin = 20,       // reserved
    LevelExpectHP = 21,
    Diff_MoveSpeed = 22,
    Diff_RoundInterval = 23,
    DoNotTipsUpgrade = 24,
    DoNotTipsMoreMoney = 25,
    AutoShootEnableTimes = 26,
    PermissionRequested = 27,
    IsAntiAntiaddictionPass = 28, // reserved
    UnlockMagicGemADWtachedTimes = 29,
    FastGem_VaildLevel = 30,
    InADCoolDown = 31, // reserved
    BaoDi_InAD = 32,   // has a default, but nothing reads it
    BaoDi_UpgradeAD = 33,
    BaoDi_MoreMoneyAD = 34,
    MagicGemLv_Step = 35,
    MagicGemLv_NextUpgradeMagicLv = 36,
    RedPoint_AutoShootShowed = 37,
    RedPoint_FastGemShowed = 38,
    RedPoint_MoreGemShowed = 39, // reserved
    RedPoint_SkillShowed = 40,
    RedPoint_EnemyShowed = 41,
    RedPoint_DOUYINSideBar = 42,
    ADOdds_Upgrade = 43,
    ADOdds_MoreMoney = 44,
    BlockInADTicket = 45, // reserved
    LogUIErrorCount = 46, // reserved
    IsSFXEnable = 47,
    IsPslEnable = 48,
    FreeAD_Upgrade = 49,
    FreeAD_MoreMoney = 50,
    FreeAD_AutoShoot = 51,
    FreeAD_FastGem = 52,
    IsRedPoint = 53,
    ExpectMaxLevel = 54,
    IsSkipTapLogin = 55, // reserved
    SuffixKeyRecord = 56,
    DOUYIN_SideBarRewardState = 57, // reserved
    IsADFirstFill = 58,             // reserved
    IsADFirstNotFill = 59,          // reserved
    HeartBeat = 60,
};

inline constexpr std::size_t kFXCount = 60;

// How the game reads and writes a key's value.
enum class FXKind {
    Int,      // a 32-bit decimal; empty reads as 0
    Text,     // the text itself
    IntList,  // decimals joined by commas
    TextList, // texts joined by commas
    Reserved, // nothing reads or writes it
};

FXKind FXKindOf(Eu_FX key);

// The member's name: the name its entry is stored under.
std::string_view FXName(Eu_FX key);
// Only a member's exact name.
std::optional<Eu_FX> ParseFX(std::string_view name);
// Every member, in the enumeration's order.
const std::array<Eu_FX, kFXCount>& AllFX();

} // namespace td
