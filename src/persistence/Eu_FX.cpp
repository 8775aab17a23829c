/*
 * Ties the Eu_FX keys to their names and to the kind of value each one holds. A single
 * compile-time table serves FXName, ParseFX and AllFX, so the names, the parser and the list of
 * keys cannot drift apart. FXKindOf does not use that table: it is a separate switch, and a new
 * key has to be considered in both places.
 */
#include "persistence/Eu_FX.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

using Names = engine::EnumNames<Eu_FX, kFXCount>;

// Each name repeats its enumerator letter for letter, odd spellings included. ParseFX matches
// against these texts, so respelling one changes both what FXName returns and what the parser
// accepts. The array's size is kFXCount, so a row too many does not compile.
constexpr Names kFXNames(std::array<Names::Numbered, kFXCount>{{
    {Eu_FX::ADID, "ADID"},
    {Eu_FX::saveData, "saveData"},
    {Eu_FX::firstOpen, "firstOpen"},
    {Eu_FX::analysisID, "analysisID"},
    {Eu_FX::stageID, "stageID"},
    {Eu_FX::increaseStageID, "increaseStageID"},
    {Eu_FX::GUID, "GUID"},
    {Eu_FX::PrivacyPolicy, "PrivacyPolicy"},
    {Eu_FX::LanguageManager_language, "LanguageManager_language"},
    {Eu_FX::Level, "Level"},
    {Eu_FX::Money, "Money"},
    {Eu_FX::AtkLv, "AtkLv"},
    {Eu_FX::SkillLv, "SkillLv"},
    {Eu_FX::StageSpawnEnemyID, "StageSpawnEnemyID"},
    {Eu_FX::BuffAutoShootTime, "BuffAutoShootTime"},
    {Eu_FX::HaveShowRate, "HaveShowRate"},
    {Eu_FX::ADLimite_DayMark, "ADLimite_DayMark"},
    {Eu_FX::WinCount, "WinCount"},
    {Eu_FX::SkillTeachedRecord, "SkillTeachedRecord"},
    {Eu_FX::FreeMoreCoin, "FreeMoreCoin"},
    {Eu_FX::LevelExpectHP, "LevelExpectHP"},
    {Eu_FX::Diff_MoveSpeed, "Diff_MoveSpeed"},
    {Eu_FX::Diff_RoundInterval, "Diff_RoundInterval"},
    {Eu_FX::DoNotTipsUpgrade, "DoNotTipsUpgrade"},
    {Eu_FX::DoNotTipsMoreMoney, "DoNotTipsMoreMoney"},
    {Eu_FX::AutoShootEnableTimes, "AutoShootEnableTimes"},
    {Eu_FX::PermissionRequested, "PermissionRequested"},
    {Eu_FX::IsAntiAntiaddictionPass, "IsAntiAntiaddictionPass"},
    {Eu_FX::UnlockMagicGemADWtachedTimes, "UnlockMagicGemADWtachedTimes"},
    {Eu_FX::FastGem_VaildLevel, "FastGem_VaildLevel"},
    {Eu_FX::InADCoolDown, "InADCoolDown"},
    {Eu_FX::BaoDi_InAD, "BaoDi_InAD"},
    {Eu_FX::BaoDi_UpgradeAD, "BaoDi_UpgradeAD"},
    {Eu_FX::BaoDi_MoreMoneyAD, "BaoDi_MoreMoneyAD"},
    {Eu_FX::MagicGemLv_Step, "MagicGemLv_Step"},
    {Eu_FX::MagicGemLv_NextUpgradeMagicLv, "MagicGemLv_NextUpgradeMagicLv"},
    {Eu_FX::RedPoint_AutoShootShowed, "RedPoint_AutoShootShowed"},
    {Eu_FX::RedPoint_FastGemShowed, "RedPoint_FastGemShowed"},
    {Eu_FX::RedPoint_MoreGemShowed, "RedPoint_MoreGemShowed"},
    {Eu_FX::RedPoint_SkillShowed, "RedPoint_SkillShowed"},
    {Eu_FX::RedPoint_EnemyShowed, "RedPoint_EnemyShowed"},
    {Eu_FX::RedPoint_DOUYINSideBar, "RedPoint_DOUYINSideBar"},
    {Eu_FX::ADOdds_Upgrade, "ADOdds_Upgrade"},
    {Eu_FX::ADOdds_MoreMoney, "ADOdds_MoreMoney"},
    {Eu_FX::BlockInADTicket, "BlockInADTicket"},
    {Eu_FX::LogUIErrorCount, "LogUIErrorCount"},
    {Eu_FX::IsSFXEnable, "IsSFXEnable"},
    {Eu_FX::IsPslEnable, "IsPslEnable"},
    {Eu_FX::FreeAD_Upgrade, "FreeAD_Upgrade"},
    {Eu_FX::FreeAD_MoreMoney, "FreeAD_MoreMoney"},
    {Eu_FX::FreeAD_AutoShoot, "FreeAD_AutoShoot"},
    {Eu_FX::FreeAD_FastGem, "FreeAD_FastGem"},
    {Eu_FX::IsRedPoint, "IsRedPoint"},
    {Eu_FX::ExpectMaxLevel, "ExpectMaxLevel"},
    {Eu_FX::IsSkipTapLogin, "IsSkipTapLogin"},
    {Eu_FX::SuffixKeyRecord, "SuffixKeyRecord"},
    {Eu_FX::DOUYIN_SideBarRewardState, "DOUYIN_SideBarRewardState"},
    {Eu_FX::IsADFirstFill, "IsADFirstFill"},
    {Eu_FX::IsADFirstNotFill, "IsADFirstNotFill"},
    {Eu_FX::HeartBeat, "HeartBeat"},
}});

// Built at compile time, so it is ready before any static initialiser that might call AllFX.
constexpr std::array<Eu_FX, kFXCount> kAllFX = kFXNames.Members();

} // namespace

std::string_view FXName(Eu_FX key) {
    return kFXNames.NameOf(key);
}

// The kind cannot be told from a key's name: stageID is an Int but increaseStageID a Text, and the
// RedPoint_ keys are spread over Text, IntList, Reserved and Int.
FXKind FXKindOf(Eu_FX key) {
    using enum Eu_FX;
    switch (key) {
    case saveData:
    case firstOpen:
    case increaseStageID:
    case GUID:
    case PrivacyPolicy:
    case LanguageManager_language:
    case RedPoint_AutoShootShowed:
    case RedPoint_FastGemShowed:
    case RedPoint_DOUYINSideBar:
    case HeartBeat:
        return FXKind::Text;
    case StageSpawnEnemyID:
    case RedPoint_SkillShowed:
    case RedPoint_EnemyShowed:
        return FXKind::IntList;
    case SuffixKeyRecord:
        return FXKind::TextList;
    // Reserved keys still have their rows in the name table, so they parse and appear in AllFX
    // like the others. Code that walks AllFX has to ask for the kind to tell them apart.
    case ADLimite_DayMark:
    case WinCount:
    case SkillTeachedRecord:
    case FreeMoreCoin:
    case IsAntiAntiaddictionPass:
    case InADCoolDown:
    case RedPoint_MoreGemShowed:
    case BlockInADTicket:
    case LogUIErrorCount:
    case IsSkipTapLogin:
    case DOUYIN_SideBarRewardState:
    case IsADFirstFill:
    case IsADFirstNotFill:
        return FXKind::Reserved;
    // A key without a case of its own, such as Money or Level, is an Int. A new key that holds
    // anything else must be listed above, and the default keeps the compiler from warning when it
    // is not.
    default:
        return FXKind::Int;
    }
}

// The reverse of FXName: "Money" gives Eu_FX::Money. The result is optional, so a caller must be
// ready for a name that yields no key.
std::optional<Eu_FX> ParseFX(std::string_view name) {
    return kFXNames.Parse(name);
}

// The reference is to an array that lives as long as the program, so callers may keep it.
const std::array<Eu_FX, kFXCount>& AllFX() {
    return kAllFX;
}

} // namespace td
