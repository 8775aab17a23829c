/*
 * Checks the loading of the skill table and then the numbers in the table the game ships. The
 * first half writes tables into a temporary world, breaks a good one in one place at a time and
 * compares the whole text of the DataError. The second half loads the shipped table and reads the
 * gem effects back out of the text shown to the player, so that a change to either the text or the
 * table alone is noticed. Both halves depend on the order of the values inside a parameter text,
 * such as energy before life.
 */
#include "battle/CFG_Skill.h"

#include "balance/ConfigManager.h"
#include "engine/DataError.h"
#include "engine/Resources.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using td::CFG_Skill;
using td::CFG_Skill_Data;
using td::Eu_SkillName;

// A row of a table that loads: the parameters fit the skill's layout at every level.
nlohmann::json Row(Eu_SkillName skill, const std::string& params) {
    // Holds the full set of settings, since the cases below show that a missing or an unknown one
    // stops the load.
    return {{"id", std::string(td::SkillName(skill))},
            {"fireType", 0},
            {"damage", 100},
            {"param_lv1", params},
            {"param_lv2", params},
            {"param_lv3", params},
            {"canBeatBackBoss", false},
            {"hitEff", ""},
            {"antiSplit", false},
            {"flashRate", 0.5},
            {"beatBackDis", 0},
            {"beatBackTime", 0}};
}

// The cases below address rows by their position here, counted from 0: Fire is 1, Lightning 3,
// BladeStome 8. Moving a row changes what those cases edit.
nlohmann::json GoodTable() {
    const std::pair<Eu_SkillName, const char*> rows[] = {
        {Eu_SkillName::Arrow, ""},
        {Eu_SkillName::Fire, "60,0.8"},
        {Eu_SkillName::Laser, "40,0.3"},
        {Eu_SkillName::Lightning, "4"},
        {Eu_SkillName::Tracer, "8"},
        {Eu_SkillName::FingerSlash, "3,2.5"},
        {Eu_SkillName::RockSpear, "1.5"},
        {Eu_SkillName::EnergyWave, "1"},
        {Eu_SkillName::BladeStome, "40,1.2"},
        {Eu_SkillName::SlowDown, "4"},
        {Eu_SkillName::ArcaneWall, "1.6"},
    };
    nlohmann::json list = nlohmann::json::array();
    for (const auto& [skill, params] : rows) list.push_back(Row(skill, params));
    return {{"dataList", list}};
}

// The message a skill table of `json` stops the start with; empty when it loads.
std::string ProblemWith(const nlohmann::json& json) {
    support::TestWorld world;
    world.WriteJson("CFG/CFG_Skill.json", json);
    // Only a DataError becomes text; any other exception leaves the function and fails the test.
    try {
        CFG_Skill::Load(world.GetResources());
        return "";
    } catch (const engine::DataError& error) {
        return error.what();
    }
}

TEST(CFG_Skill, AWholeTableLoadsInItsOwnOrder) {
    nlohmann::json table = GoodTable();
    // Exchanges the crossbow's row with ArcaneWall's. The others stay, which is why Fire is still
    // expected at index 1 below.
    std::swap(table["dataList"][0], table["dataList"][10]);
    table["dataList"][0]["hitEff"] = "hitFire";
    table["dataList"][0]["fireType"] = 3;
    support::TestWorld world;
    world.WriteJson("CFG/CFG_Skill.json", table);

    const CFG_Skill cfg = CFG_Skill::Load(world.GetResources());

    ASSERT_EQ(cfg.dataList.size(), 11u);
    EXPECT_EQ(cfg.dataList[0].id, "ArcaneWall");
    EXPECT_EQ(cfg.dataList[0].fireType, 3);
    EXPECT_EQ(cfg.dataList[0].hitEff, "hitFire");
    EXPECT_EQ(cfg.dataList[10].id, "Arrow");
    EXPECT_EQ(cfg.dataList[1].param_lv2, "60,0.8");
    EXPECT_FLOAT_EQ(cfg.dataList[1].flashRate, 0.5f);
}

TEST(CFG_Skill, ABadTableStopsTheStartNamingTheFileAndTheRow) {
    using Edit = std::function<void(nlohmann::json & rows)>;
    // One edit to the good table's rows, and the end of the message it must cause.
    struct Case {
        Edit edit;
        const char* problem;
    };
    const std::string at = "data/CFG/CFG_Skill.json: at /dataList";
    // Row numbers in the messages count from 0, so a copy added to the eleven rows is reported at
    // 11. An erased row has no number to report, and its message names the skill alone. Names must
    // match in case, and WallHP is refused although it is a skill, because it lies outside the
    // range that has rows.
    const Case cases[] = {
        {[](auto& rows) { rows[3]["id"] = "WallHP"; },
         "/3/id: expected a skill from Arrow to ArcaneWall"},
        {[](auto& rows) { rows[3]["id"] = "fire"; },
         "/3/id: expected a skill from Arrow to ArcaneWall"},
        {[](auto& rows) { rows.push_back(rows[2]); }, "/11/id: the skill Laser already has a row"},
        {[](auto& rows) { rows.erase(5); }, ": no row for the skill FingerSlash"},
        {[](auto& rows) { rows[1]["damage"] = "60"; }, "/1/damage: expected a whole number"},
        {[](auto& rows) { rows[2]["hitEffect"] = ""; }, "/2/hitEffect: unknown setting"},
        {[](auto& rows) { rows[4].erase("hitEff"); }, "/4: missing \"hitEff\""},
        {[](auto& rows) { rows[6]["damage"] = -1; }, "/6/damage: expected 0 or more"},
        {[](auto& rows) { rows[7]["beatBackTime"] = -0.1; }, "/7/beatBackTime: expected 0 or more"},
        {[](auto& rows) { rows[8]["flashRate"] = 1.5; }, "/8/flashRate: expected from 0 to 1"},
        {[](auto& rows) { rows[1]["param_lv2"] = "60;0.96"; },
         "/1/param_lv2: expected energy,life above 0, such as \"10,1.5\""},
        {[](auto& rows) { rows[3]["param_lv1"] = "4.5"; },
         "/3/param_lv1: expected bolts above 0, such as \"10\""},
        {[](auto& rows) { rows[8]["param_lv3"] = "50"; },
         "/8/param_lv3: expected ticks,radius above 0, such as \"10,1.5\""},
        {[](auto& rows) { rows[6]["param_lv1"] = "1.5,2"; },
         "/6/param_lv1: expected radius above 0, such as \"1.5\""},
        {[](auto& rows) { rows[9]["param_lv2"] = "0"; },
         "/9/param_lv2: expected duration above 0, such as \"1.5\""},
        {[](auto& rows) { rows[10]["param_lv3"] = ""; },
         "/10/param_lv3: expected half-width above 0, such as \"1.5\""},
        {[](auto& rows) { rows[4] = 8; }, "/4: expected a row"},
    };
    for (const Case& c : cases) {
        // A fresh table for each case, so that one edit alone accounts for the message.
        nlohmann::json table = GoodTable();
        c.edit(table["dataList"]);
        EXPECT_EQ(ProblemWith(table), at + c.problem) << table.dump();
    }
    // The inner braces build one object and not a list, so dataList has the wrong type.
    EXPECT_EQ(ProblemWith({{"dataList", {{"id", "Arrow"}}}}), at + ": expected a list of rows");
    EXPECT_EQ(ProblemWith(nlohmann::json::array()), at + ": expected a list of rows");
}

// ---- The table the game ships ----

// A level's parameter values, in the order of the skill's layout.
std::vector<float> Values(const std::string& params) {
    std::vector<float> values;
    std::size_t start = 0;
    // The last value ends at size(), which puts start one past it and ends the loop. For "60,0.8"
    // start goes 0, 3, 7, and 7 is beyond the size of 6. An empty text would still enter the loop
    // and make std::stof throw, so the skill must have at least one parameter.
    while (start <= params.size()) {
        // Without another comma find gives npos, which std::min cuts down to the end of the text.
        const std::size_t end = std::min(params.find(',', start), params.size());
        values.push_back(std::stof(params.substr(start, end - start)));
        start = end + 1;
    }
    return values;
}

std::vector<float> Values(const CFG_Skill_Data& row, int level) {
    const std::string* texts[] = {&row.param_lv1, &row.param_lv2, &row.param_lv3};
    // Levels run from 1 to 3, the array from 0 to 2.
    return Values(*texts[level - 1]);
}

// Which number of each skill's layout a gem level's shown effect speaks of; by how much is what
// the game shows the player.
struct Promised {
    Eu_SkillName skill;
    // The gem level being reached, 2 or 3; it is compared with the level below it.
    int level;
    // Position in the parameter text, from 0: for Fire's "energy,life", 0 is the energy and 1 the
    // life.
    std::size_t value;
};

// Each skill that has parameters appears once for level 2 and once for level 3. Fire's life grows
// at level 2 and its energy at level 3, for example.
constexpr Promised kPromised[] = {
    {Eu_SkillName::Fire, 2, 1},        {Eu_SkillName::Fire, 3, 0},
    {Eu_SkillName::Laser, 2, 1},       {Eu_SkillName::Laser, 3, 0},
    {Eu_SkillName::Lightning, 2, 0},   {Eu_SkillName::Lightning, 3, 0},
    {Eu_SkillName::Tracer, 2, 0},      {Eu_SkillName::Tracer, 3, 0},
    {Eu_SkillName::FingerSlash, 2, 1}, {Eu_SkillName::FingerSlash, 3, 0},
    {Eu_SkillName::RockSpear, 2, 0},   {Eu_SkillName::RockSpear, 3, 0},
    {Eu_SkillName::EnergyWave, 2, 0},  {Eu_SkillName::EnergyWave, 3, 0},
    {Eu_SkillName::BladeStome, 2, 1},  {Eu_SkillName::BladeStome, 3, 0},
    {Eu_SkillName::SlowDown, 2, 0},    {Eu_SkillName::SlowDown, 3, 0},
    {Eu_SkillName::ArcaneWall, 2, 0},  {Eu_SkillName::ArcaneWall, 3, 0},
};

// The shown effect read back: "+20%" is a growth from the level before, "5" a fixed count.
struct Promise {
    Eu_SkillName skill;
    std::size_t value;
    // PromiseOf fills either this or count; a count of 0 marks the promise as a percentage.
    float percent = 0;
    int count = 0;
};

Promise PromiseOf(const Promised& promised) {
    std::string shown =
        td::ConfigManager::GetSkillGemLevelEffect(promised.skill, promised.level).value;
    // Keeps what stands between the first '>' and the next '<'. In a text without these marks npos
    // + 1 wraps round to 0, and the whole text is kept.
    shown = shown.substr(shown.find('>') + 1);
    shown = shown.substr(0, shown.find('<'));
    Promise promise{promised.skill, promised.value};
    if (shown.starts_with('+') && shown.ends_with('%')) {
        // Drops the sign in front and the percent mark behind: "+20%" has four characters, and two
        // from position 1 give 20.
        promise.percent = std::stof(shown.substr(1, shown.size() - 2));
    } else {
        promise.count = std::stoi(shown);
    }
    return promise;
}

// The energy bar marks every step of these skills' first value, their energy; energies come in
// whole steps, so a step is as close as they may be able to keep to a percentage.
const std::map<Eu_SkillName, int> kEnergyStep = {
    {Eu_SkillName::Fire, 10}, {Eu_SkillName::Laser, 5}, {Eu_SkillName::FingerSlash, 1}};

// Within 2 percentage points, or for an energy within one step of the bar.
bool Keeps(const Promise& promise, float before, float after) {
    // A fixed count must be met exactly, with no regard to the level before.
    if (promise.count > 0) return after == static_cast<float>(promise.count);
    const float growth = promise.percent / 100;
    // 0.8 growing to 0.96 is exactly 20%. The small extra term absorbs float rounding at the edge
    // of the two points. The division needs a value before that is not 0, which holds because the
    // table loads only parameters above 0.
    if (std::abs(after / before - 1 - growth) <= 0.02f + 1e-5f) return true;
    const auto step = kEnergyStep.find(promise.skill);
    // Only the first value, the energy, gets this leeway. Fire going from 60 to 70 on a promise of
    // 20% grows by 16.7%, which misses by more than two points, but 70 is only 2 away from the 72
    // promised and a step is 10.
    return promise.value == 0 && step != kEnergyStep.end() &&
           std::abs(after - before * (1 + growth)) <= static_cast<float>(step->second);
}

// Loads the shipped table anew for each test, since gtest builds a fixture object per test. If the
// load throws, the test fails before its body runs.
class ShippedSkillTable : public testing::Test {
protected:
    // Null when the table lacks the skill, for the caller to assert on.
    const CFG_Skill_Data* RowOf(Eu_SkillName skill) const {
        const auto row = std::ranges::find(cfg.dataList, td::SkillName(skill), &CFG_Skill_Data::id);
        // Points into cfg, so it is valid as long as the fixture is.
        return row == cfg.dataList.end() ? nullptr : &*row;
    }

    const CFG_Skill cfg =
        CFG_Skill::Load(engine::Resources(engine::Resources::LocateDataFolder(std::nullopt)));
};

TEST_F(ShippedSkillTable, HasTheCrossbowFirstAndTheSkillsOnTheirBars) {
    // Equal sizes keep the indexing of kRowSkills below within its bounds.
    ASSERT_EQ(cfg.dataList.size(), CFG_Skill::kRowSkills.size());
    for (std::size_t index = 0; index < cfg.dataList.size(); ++index) {
        EXPECT_EQ(cfg.dataList[index].id, td::SkillName(CFG_Skill::kRowSkills[index]));
    }
    const CFG_Skill_Data* arrow = RowOf(Eu_SkillName::Arrow);
    ASSERT_NE(arrow, nullptr);
    EXPECT_EQ(arrow->damage, 300) << "the enemies' hit points assume it";
    // These five must have fire type 0 and the five in the next loop any other; with the crossbow
    // that covers the eleven rows.
    for (const Eu_SkillName skill :
         {Eu_SkillName::Fire, Eu_SkillName::Laser, Eu_SkillName::Lightning, Eu_SkillName::Tracer,
          Eu_SkillName::FingerSlash}) {
        const CFG_Skill_Data* row = RowOf(skill);
        ASSERT_NE(row, nullptr) << td::SkillName(skill);
        EXPECT_EQ(row->fireType, 0) << td::SkillName(skill) << " is fired at once";
    }
    for (const Eu_SkillName skill :
         {Eu_SkillName::RockSpear, Eu_SkillName::EnergyWave, Eu_SkillName::BladeStome,
          Eu_SkillName::SlowDown, Eu_SkillName::ArcaneWall}) {
        const CFG_Skill_Data* row = RowOf(skill);
        ASSERT_NE(row, nullptr) << td::SkillName(skill);
        EXPECT_NE(row->fireType, 0) << td::SkillName(skill) << " is placed";
    }
}

TEST_F(ShippedSkillTable, EnergiesComeInWholeStepsOfTheEnergyBar) {
    for (const auto& [skill, step] : kEnergyStep) {
        const CFG_Skill_Data* row = RowOf(skill);
        ASSERT_NE(row, nullptr) << td::SkillName(skill);
        for (int level = 1; level <= 3; ++level) {
            const float energy = Values(*row, level)[0];
            // The remainder of whole numbers is exact in float, so comparing with 0 is sound: an
            // energy of 72 with a step of 10 leaves 2 and fails.
            EXPECT_EQ(std::fmod(energy, static_cast<float>(step)), 0.0f)
                << td::SkillName(skill) << " level " << level << ": " << energy;
        }
    }
}

TEST_F(ShippedSkillTable, EachGemLevelAddsWhatThePlayerIsToldAndNothingElse) {
    for (const Promised& promised : kPromised) {
        const Promise promise = PromiseOf(promised);
        const CFG_Skill_Data* row = RowOf(promise.skill);
        ASSERT_NE(row, nullptr) << td::SkillName(promise.skill);
        const std::vector<float> before = Values(*row, promised.level - 1);
        const std::vector<float> after = Values(*row, promised.level);
        // Both levels must have the same number of values, as the loop indexes the two lists
        // together.
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t value = 0; value < after.size(); ++value) {
            const std::string where = std::string(td::SkillName(promise.skill)) + " level " +
                                      std::to_string(promised.level) + " value " +
                                      std::to_string(value);
            if (value == promise.value) {
                EXPECT_TRUE(Keeps(promise, before[value], after[value]))
                    << where << ": " << before[value] << " -> " << after[value];
            } else {
                // Exact comparison works here because equal texts parse to equal floats.
                EXPECT_EQ(after[value], before[value]) << where << " is not said to grow";
            }
        }
    }
}

} // namespace
