#include "engine/Random.h"
#include "engine/SqlitePreferenceStore.h"
#include "game/SavedState.h"
#include "persistence/SaveData.h"
#include "gamesupport/CodecSettings.h"
#include "gamesupport/ProgramRun.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace {

using support::ProgramRun;
using testing::HasSubstr;

nlohmann::json PlanOf(const std::string& arguments) {
    const ProgramRun run = ProgramRun::Of("plan --json --seed 5 " + arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
    return nlohmann::json::parse(run.out);
}

TEST(PlanCommand, PrintsTheStagesPlanAsOneJsonObject) {
    support::TempFolder save;
    const nlohmann::json plan = PlanOf("--level 12 --save-dir " + save.Path().string());
    EXPECT_EQ(plan["level"], 12);
    EXPECT_EQ(plan["tutorial"], false);
    EXPECT_EQ(plan["rounds"], 2);
    ASSERT_EQ(plan["kinds"].size(), 3u);
    EXPECT_EQ(plan["kinds"].back(), 7) << "the bomber is new at 12";
    const nlohmann::json& last = plan["entries"].back();
    EXPECT_EQ(last["EnemyIDList"], nlohmann::json::array({7}));
    EXPECT_NE(last["SquadID"], "");
    for (const nlohmann::json& entry : plan["entries"]) {
        EXPECT_TRUE(entry["CoolDownTime"].is_number() && entry["MoveSpeed"].is_number());
        EXPECT_TRUE(entry["Layer"].is_number_integer());
    }
}

// The command builds what a stage start builds, from the first normal stage to the five
// hundredth, with the weakest and the strongest crossbow: rounds of singles each closed by a
// squad. (Every level at every attack level is walked in process by the stage plans' test.)
TEST(PlanCommand, PlansAreWholeFromTheFirstStageToTheLast) {
    const support::TempFolder save;
    for (const int level : {2, 3, 14, 54, 250, 500}) {
        for (const int atkLv : {1, 40}) {
            const std::string arguments = fmt::format("--level {} --atk-lv {} --save-dir {}", level,
                                                      atkLv, save.Path().string());
            const nlohmann::json plan = PlanOf(arguments);
            const nlohmann::json& entries = plan["entries"];
            ASSERT_FALSE(entries.empty()) << arguments;
            EXPECT_NE(entries.back()["SquadID"], "") << arguments;
            const auto squads = std::ranges::count_if(
                entries, [](const nlohmann::json& entry) { return entry["SquadID"] != ""; });
            EXPECT_EQ(squads, plan["rounds"].get<int>()) << arguments;
        }
    }
}

// What plan promises is what the stage then brings: for the same level, seed and save, the plan
// that sim prints as its stage starts (the one the spawner plays back) is the plan printed, kinds
// and every entry. The run draws numbers before the plan (boot, consent, reward, the level's
// kinds); plan draws them too, in the same order.
TEST(PlanCommand, IsThePlanOfTheStageASimThenPlays) {
    struct Case {
        int level;
        int seed;
        // Progress the save holds before both runs; none for a new one.
        const char* progress;
    };
    const Case cases[] = {
        {2, 1, ""},  {3, 4, ""},  {10, 2, ""},         {12, 6, ""},
        {50, 3, ""}, {80, 7, ""}, {30, 5, "AtkLv 20"},
    };
    for (const Case& c : cases) {
        const support::TempFolder save;
        const std::string where = " --save-dir " + save.Path().string();
        if (*c.progress) {
            ASSERT_EQ(ProgramRun::Of(std::string("save set ") + c.progress + where).exitCode, 0);
            ASSERT_EQ(ProgramRun::Of("save set PrivacyPolicy 1" + where).exitCode, 0);
        }
        const std::string asked = fmt::format(" --level {} --seed {}", c.level, c.seed);
        const ProgramRun plan = ProgramRun::Of("plan --json" + asked + where);
        ASSERT_EQ(plan.exitCode, 0) << asked << ": " << plan.err;
        const ProgramRun sim =
            ProgramRun::Of("sim --stages 1 --accept-privacy --json --plans" + asked + where);
        ASSERT_EQ(sim.exitCode, 0) << asked << ": " << sim.err;
        const std::string firstLine = sim.out.substr(0, sim.out.find('\n') + 1);
        EXPECT_EQ(plan.out, firstLine) << asked << " " << c.progress;
        EXPECT_EQ(nlohmann::json::parse(firstLine)["level"], c.level) << asked;
    }
}

TEST(PlanCommand, ATutorialStageSaysSoAndHasNoEntries) {
    const nlohmann::json plan =
        PlanOf("--level 4 --save-dir " + support::TempFolder().Path().string());
    EXPECT_EQ(plan["tutorial"], true);
    EXPECT_TRUE(plan["entries"].empty());
    const ProgramRun table = ProgramRun::Of("plan --level 1");
    EXPECT_EQ(table.exitCode, 0);
    EXPECT_THAT(table.out, HasSubstr("stage 1: a tutorial stage"));
}

TEST(PlanCommand, GivenValuesShapeThePlan) {
    const support::TempFolder save;
    const std::string where = " --save-dir " + save.Path().string();
    const nlohmann::json plan =
        PlanOf("--level 30 --kinds wolf,slm,7 --round-interval 0 --move-speed 2000" + where);
    EXPECT_EQ(plan["kinds"], nlohmann::json::array({3, 1, 7}));
    // The table's speeds, doubled.
    const std::map<int, float> speeds = {{1, 1.6f}, {3, 3.0f}, {7, 1.8f}};
    for (const nlohmann::json& entry : plan["entries"]) {
        const int first = entry["EnemyIDList"][0];
        ASSERT_TRUE(speeds.contains(first)) << first;
        EXPECT_FLOAT_EQ(entry["MoveSpeed"].get<float>(), speeds.at(first));
        if (entry["SquadID"] != "") {
            EXPECT_EQ(entry["CoolDownTime"], 0);
        }
    }
}

TEST(PlanCommand, NeverWritesTheSave) {
    const support::TempFolder save;
    const std::string where = " --save-dir " + save.Path().string();
    PlanOf("--level 40 --atk-lv 30 --expect-hp 50000" + where);
    EXPECT_FALSE(std::filesystem::exists(save.Path() / engine::SqlitePreferenceStore::FileName))
        << "no save is made where there was none";

    ASSERT_EQ(ProgramRun::Of("save set Level 9" + where).exitCode, 0);
    PlanOf("--level 40 --atk-lv 30" + where);
    EXPECT_EQ(ProgramRun::Of("save get Level" + where).out, "9\n");
    EXPECT_EQ(ProgramRun::Of("save get AtkLv" + where).out, "1\n");
    EXPECT_EQ(PlanOf(where)["level"], 9) << "the save's own level when none is given";
}

TEST(PlanCommand, RejectsValuesNoStageCanHave) {
    const char* const bad[] = {"--level 0",        "--atk-lv -1", "--move-speed 0",
                               "--kinds wolf,dog", "--kinds 11",  "--expect-hp -5"};
    for (const char* arguments : bad) {
        const ProgramRun run = ProgramRun::Of(std::string("plan ") + arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_FALSE(run.err.empty()) << arguments;
    }
}

// A won stage goes through the save store like any other change, so the save command shows it.
TEST(PlanCommand, ASimulatedWinShowsInTheSave) {
    const support::TempFolder folder;
    {
        const support::CodecSettings settings;
        engine::Random random(3);
        const auto store = engine::SqlitePreferenceStore::OpenInFolder(folder.Path());
        const td::SavedState state(*store, random);
        td::SaveData::Instance()->SetInt(td::Eu_FX::Level, 7);
        td::SaveData::Instance()->OnStageWin(1);
    }
    const std::string where = " --save-dir " + folder.Path().string();
    EXPECT_EQ(ProgramRun::Of("save get Level" + where).out, "8\n");
    EXPECT_EQ(ProgramRun::Of("save get ExpectMaxLevel" + where).out, "2\n");
    EXPECT_EQ(ProgramRun::Of("save get Diff_MoveSpeed" + where).out, "1008\n");
    EXPECT_EQ(ProgramRun::Of("save get Diff_RoundInterval" + where).out, "870\n");
    EXPECT_THAT(ProgramRun::Of("save get StageSpawnEnemyID" + where).out,
                testing::MatchesRegex("[0-9]+,[0-9]+,[0-9]+\n"));
    EXPECT_EQ(PlanOf(where)["level"], 8);
}

} // namespace
