/*
 * Loads the skill table and gives up at the first fault, so a table that Load returns has one row
 * for each skill in kRowSkills, with its values checked. A row is read, matched to its skill,
 * compared with the rows already stored and checked for its ranges and parameter texts, and only
 * then added. Whether a skill is missing can be told only after the last row. Faults found here
 * are thrown through Fail with the file's name and the place in the JSON.
 */
#include "battle/CFG_Skill.h"

#include "engine/DataError.h"
#include "engine/JsonFieldReader.h"
#include "engine/NumberText.h"
#include "engine/TableFile.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string_view>

namespace td {

namespace {

using Pointer = nlohmann::json::json_pointer;

const std::string kFileName = std::string(CFG_Skill::kFile) + ".json";

// Throws and so never returns; RowSkill relies on this when it dereferences its optional after the
// check.
[[noreturn]] void Fail(const Pointer& where, std::string_view problem) {
    throw engine::DataError::AtField(kFileName, where, problem);
}

// One value of a skill's parameter text. Counts (bullets, bolts, ticks) are whole numbers.
struct ParamValue {
    // Used only in the error text; the position in the layout decides which value is meant.
    std::string_view name;
    bool whole = false;
};

// How each skill reads its parameter text, values separated by ","; the crossbow reads none.
// Checked here so that a typo stops start-up instead of breaking the skill in the middle of a
// stage.
std::vector<ParamValue> LayoutOf(Eu_SkillName skill) {
    switch (skill) {
    case Eu_SkillName::Fire:
        return {{"energy", true}, {"life", false}};
    case Eu_SkillName::Laser:
    case Eu_SkillName::FingerSlash:
        return {{"energy", true}, {"range", false}};
    case Eu_SkillName::Lightning:
    case Eu_SkillName::Tracer:
        return {{"bolts", true}};
    case Eu_SkillName::RockSpear:
    case Eu_SkillName::EnergyWave:
        return {{"radius", false}};
    case Eu_SkillName::BladeStome:
        // The order here is the order in the text, and must match the indices the skill reads
        // with: BladeStome takes its ticks as parameter 0 and its radius as parameter 1.
        return {{"ticks", true}, {"radius", false}};
    case Eu_SkillName::SlowDown:
        return {{"duration", false}};
    case Eu_SkillName::ArcaneWall:
        return {{"half-width", false}};
    default:
        // An empty layout makes CheckParams skip the row's texts, so a skill added without a case
        // here would go unchecked.
        return {};
    }
}

bool IsPositiveNumber(std::string_view text) {
    const std::optional<float> value = engine::NumberText::ParseFloat(text);
    // The comparison also turns down a value that is not a number.
    return value && *value > 0;
}

bool Fits(std::string_view text, const ParamValue& value) {
    if (!value.whole) return IsPositiveNumber(text);
    const std::optional<int> number = engine::NumberText::ParseInt(text);
    return number && *number > 0;
}

bool FitsLayout(std::string_view text, const std::vector<ParamValue>& layout) {
    std::size_t start = 0;
    for (std::size_t index = 0; index < layout.size(); ++index) {
        const bool last = index + 1 == layout.size();
        // For energy and life, "10,1.5" is cut at the comma into "10" and "1.5". The last value
        // takes all that is left, so a surplus comma ends up in its text and is left to the number
        // parser.
        const std::size_t end = last ? text.size() : text.find(',', start);
        // Too few values: "10" alone has no comma to end its first value.
        if (end == std::string_view::npos) return false;
        if (!Fits(text.substr(start, end - start), layout[index])) return false;
        // At most the text's length while values remain, which substr still accepts; a text ending
        // in a comma thus gives an empty last value.
        start = end + 1;
    }
    return true;
}

// "energy,life above 0, such as \"10,1.5\"".
std::string Expectation(const std::vector<ParamValue>& layout) {
    std::vector<std::string_view> names;
    std::vector<std::string_view> example;
    for (const ParamValue& value : layout) {
        names.push_back(value.name);
        // Only shows the form, a whole number or a fraction; these are not suggested settings.
        example.push_back(value.whole ? "10" : "1.5");
    }
    return fmt::format("{} above 0, such as \"{}\"", fmt::join(names, ","),
                       fmt::join(example, ","));
}

void CheckParams(const CFG_Skill_Data& data, Eu_SkillName skill, const Pointer& where) {
    const std::vector<ParamValue> layout = LayoutOf(skill);
    if (layout.empty()) return;
    const std::pair<const char*, const std::string*> levels[] = {
        {"param_lv1", &data.param_lv1},
        {"param_lv2", &data.param_lv2},
        {"param_lv3", &data.param_lv3},
    };
    for (const auto& [field, text] : levels) {
        // All three levels are checked, so a fault in a level the player has yet to reach still
        // shows at loading. The path names the level's own field.
        if (!FitsLayout(*text, layout)) Fail(where / field, "expected " + Expectation(layout));
    }
}

void ReadFields(const nlohmann::json& row, const Pointer& where, CFG_Skill_Data& data) {
    engine::JsonFieldReader fields(row, kFileName, where);
    // Each column stands twice, in this list and in the reads below, so a new one has to go into
    // both.
    fields.Require({"id", "fireType", "damage", "param_lv1", "param_lv2", "param_lv3",
                    "canBeatBackBoss", "hitEff", "antiSplit", "flashRate", "beatBackDis",
                    "beatBackTime"});
    fields("id", data.id)("fireType", data.fireType)("damage", data.damage);
    fields("param_lv1", data.param_lv1)("param_lv2", data.param_lv2);
    fields("param_lv3", data.param_lv3)("canBeatBackBoss", data.canBeatBackBoss);
    fields("hitEff", data.hitEff)("antiSplit", data.antiSplit)("flashRate", data.flashRate);
    fields("beatBackDis", data.beatBackDis)("beatBackTime", data.beatBackTime);
    fields.RejectUnknown({});
}

Eu_SkillName RowSkill(const CFG_Skill_Data& data, const Pointer& where) {
    const std::optional<Eu_SkillName> skill = ParseSkillName(data.id);
    // A name can be a known skill and still have no place in this table, so parsing it is not
    // enough.
    if (!skill || std::ranges::find(CFG_Skill::kRowSkills, *skill) == CFG_Skill::kRowSkills.end()) {
        Fail(where / "id", "expected a skill from Arrow to ArcaneWall");
    }
    return *skill;
}

// The values a hit divides by, counts down with or tints with.
void CheckValues(const CFG_Skill_Data& data, Eu_SkillName skill, const Pointer& where) {
    if (data.damage < 0) Fail(where / "damage", "expected 0 or more");
    if (data.beatBackTime < 0) Fail(where / "beatBackTime", "expected 0 or more");
    // Written as a negated range so that a value that is not a number fails too.
    if (!(data.flashRate >= 0 && data.flashRate <= 1)) {
        Fail(where / "flashRate", "expected from 0 to 1");
    }
    CheckParams(data, skill, where);
}

bool HasRow(const std::vector<CFG_Skill_Data>& rows, Eu_SkillName skill) {
    return std::ranges::find(rows, SkillName(skill), &CFG_Skill_Data::id) != rows.end();
}

void AddRow(CFG_Skill& cfg, const nlohmann::json& row, const Pointer& where) {
    CFG_Skill_Data data;
    ReadFields(row, where, data);
    const Eu_SkillName skill = RowSkill(data, where);
    // Must come before the row is stored, or the row would find itself and be taken for a
    // duplicate.
    if (HasRow(cfg.dataList, skill)) {
        Fail(where / "id", fmt::format("the skill {} already has a row", data.id));
    }
    CheckValues(data, skill, where);
    cfg.dataList.push_back(std::move(data));
}

} // namespace

CFG_Skill CFG_Skill::Load(const engine::Resources& resources) {
    CFG_Skill cfg;
    engine::TableFile::ForEachRow(
        resources, kFile, "dataList",
        [&](const nlohmann::json& row, const Pointer& where) { AddRow(cfg, row, where); });
    // Duplicates and foreign ids were turned away row by row, so this pass has only gaps to look
    // for.
    for (const Eu_SkillName skill : kRowSkills) {
        if (!HasRow(cfg.dataList, skill)) {
            Fail(Pointer("/dataList"), fmt::format("no row for the skill {}", SkillName(skill)));
        }
    }
    return cfg;
}

} // namespace td
