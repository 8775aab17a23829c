#include "persistence/FXValueRule.h"

#include "core/Eu_EnemyType.h"
#include "core/Eu_SkillName.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <array>
#include <utility>
#include <vector>

namespace td {

namespace {

using Kind = FXValueRule::Kind;
using Range = engine::WholeNumberRange;

constexpr FXValueRule WholeNumber(std::int64_t least, std::int64_t most = Range::kIntMost) {
    return {Kind::WholeNumber, {.least = least, .most = most}};
}

constexpr FXValueRule kAnyNumber = WholeNumber(Range::kIntLeast);
constexpr FXValueRule kStageLevel = WholeNumber(1, FXValueRule::kMostStageLevel);
constexpr FXValueRule kUpgradeLevel = WholeNumber(1, FXValueRule::kMostUpgradeLevel);
constexpr FXValueRule kCount = WholeNumber(0);
constexpr FXValueRule kFlag = WholeNumber(0, 1);
constexpr FXValueRule kPercent = WholeNumber(0, 100);
constexpr FXValueRule kEnemyKinds{Kind::EnemyKinds, {.least = 1, .most = kEnemyTypeCount}};
// The skills a player fires, from the crossbow to the arcane wall; the last two names are
// damage sources, never shown as a new skill.
constexpr FXValueRule kSkills{Kind::Skills,
                              {.least = 0, .most = static_cast<int>(Eu_SkillName::ArcaneWall)}};
constexpr FXValueRule kAnyText{Kind::Text, {}};

// Every whole-number and list key whose values are narrower than their type. Coins may go below
// zero, so Money takes any number.
constexpr std::array<std::pair<Eu_FX, FXValueRule>, 36> kRules = {{
    {Eu_FX::Level, kStageLevel},
    {Eu_FX::ExpectMaxLevel, kStageLevel},
    {Eu_FX::AtkLv, kUpgradeLevel},
    {Eu_FX::SkillLv, kUpgradeLevel},
    // A skill level to reach, only ever compared: the coins in hand may put it past any level.
    {Eu_FX::MagicGemLv_NextUpgradeMagicLv, WholeNumber(1)},
    {Eu_FX::MagicGemLv_Step, kCount},
    {Eu_FX::Money, kAnyNumber},
    {Eu_FX::ADID, kCount},
    {Eu_FX::analysisID, kCount},
    {Eu_FX::stageID, kCount},
    {Eu_FX::BuffAutoShootTime, kCount},
    {Eu_FX::AutoShootEnableTimes, kCount},
    {Eu_FX::UnlockMagicGemADWtachedTimes, kCount},
    {Eu_FX::FastGem_VaildLevel, kCount},
    {Eu_FX::BaoDi_InAD, kCount},
    {Eu_FX::BaoDi_UpgradeAD, kCount},
    {Eu_FX::BaoDi_MoreMoneyAD, kCount},
    {Eu_FX::LevelExpectHP, kCount},
    // The enemies' speed factor, in thousandths. At 0 every enemy would stand still; below a tenth
    // of their pace they crawl so slowly that the stage sends stream after stream of them to keep
    // the crossbow busy, and it no longer ends.
    {Eu_FX::Diff_MoveSpeed, WholeNumber(100)},
    {Eu_FX::Diff_RoundInterval, kCount},
    {Eu_FX::ADOdds_Upgrade, kPercent},
    {Eu_FX::ADOdds_MoreMoney, kPercent},
    {Eu_FX::HaveShowRate, kFlag},
    {Eu_FX::DoNotTipsUpgrade, kFlag},
    {Eu_FX::DoNotTipsMoreMoney, kFlag},
    {Eu_FX::PermissionRequested, kFlag},
    {Eu_FX::IsSFXEnable, kFlag},
    {Eu_FX::IsPslEnable, kFlag},
    {Eu_FX::FreeAD_Upgrade, kFlag},
    {Eu_FX::FreeAD_MoreMoney, kFlag},
    {Eu_FX::FreeAD_AutoShoot, kFlag},
    {Eu_FX::FreeAD_FastGem, kFlag},
    {Eu_FX::IsRedPoint, kFlag},
    {Eu_FX::StageSpawnEnemyID, kEnemyKinds},
    {Eu_FX::RedPoint_EnemyShowed, kEnemyKinds},
    {Eu_FX::RedPoint_SkillShowed, kSkills},
}};

} // namespace

FXValueRule FXValueRule::For(Eu_FX key) {
    for (const auto& [ruled, rule] : kRules) {
        if (ruled == key) return rule;
    }
    // Any other whole-number key is a 32-bit value the game reads as such.
    return FXKindOf(key) == FXKind::Int ? kAnyNumber : kAnyText;
}

std::optional<std::string> FXValueRule::StoredText(std::string_view text) const {
    switch (kind) {
    case Kind::WholeNumber: {
        const std::optional<std::int64_t> number = range.Parse(text);
        if (!number) return std::nullopt;
        return std::to_string(*number);
    }
    case Kind::EnemyKinds:
    case Kind::Skills:
        return StoredList(text);
    case Kind::Text:
        return std::string(text);
    }
    return std::nullopt;
}

std::optional<std::string> FXValueRule::StoredList(std::string_view text) const {
    // An empty list is stored as the empty text, which reads as the key's default.
    std::vector<std::int64_t> elements;
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::optional<std::int64_t> element = range.Parse(text.substr(0, comma));
        if (!element) return std::nullopt;
        elements.push_back(*element);
        if (comma == std::string_view::npos) break;
        text.remove_prefix(comma + 1);
        if (text.empty()) return std::nullopt;
    }
    return fmt::format("{}", fmt::join(elements, ","));
}

std::string FXValueRule::Describe() const {
    switch (kind) {
    case Kind::WholeNumber:
        return range.Describe();
    case Kind::EnemyKinds:
        return fmt::format("enemy kinds {} to {} joined by commas", range.least, range.most);
    case Kind::Skills:
        return fmt::format("skills {} to {} joined by commas", range.least, range.most);
    case Kind::Text:
        return "any text";
    }
    return "";
}

} // namespace td
