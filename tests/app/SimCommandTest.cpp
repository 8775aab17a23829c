#include "gamesupport/ProgramRun.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using support::ProgramRun;
using support::ScopedVariable;
using support::TempFolder;
using testing::HasSubstr;
using testing::MatchesRegex;

const char* const kStages = "sim --stages 3 --level 2 --seed 1 --accept-privacy";
const char* const kSummaryLine =
    "sim: stages=3 game_seconds=[0-9]+\\.[0-9]{2} level=2 money=[0-9]+ atk_lv=1 skill_lv=1 "
    "wall_ms=[0-9]+\\.[0-9] speed=[0-9]+\\.[0-9]x";

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// What a run printed with the machine's own timings taken out, which no two runs share.
std::string WithoutTimings(const std::string& out) {
    static const std::regex timings(" wall_ms=[0-9.]+ speed=[0-9.]+x");
    return std::regex_replace(out, timings, "");
}

ProgramRun RunOk(const std::string& arguments) {
    ProgramRun run = ProgramRun::Of(arguments);
    EXPECT_EQ(run.exitCode, 0) << arguments << ": " << run.err;
    return run;
}

// Nobody defends the wall yet, so every stage falls.
TEST(SimCommand, PlaysStageAfterStageALineEachAndASummary) {
    const ProgramRun run = RunOk(kStages);
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    for (int stage = 0; stage < 3; ++stage) {
        EXPECT_THAT(lines[stage], MatchesRegex("level=2 result=lose seconds=[0-9]+\\.[0-9]{2} "
                                               "wall=0\\.000 spawned=[1-9][0-9]* killed=[0-9]+ "
                                               "frames=[1-9][0-9]*"))
            << "stage " << stage;
    }
    EXPECT_THAT(lines[3], MatchesRegex(kSummaryLine));
}

// The same run as JSON says the same about every stage, key for key.
TEST(SimCommand, JsonGivesAnObjectPerStageWithTheLinesValuesAndASummary) {
    const std::vector<std::string> text = Lines(RunOk(kStages).out);
    const std::vector<std::string> json = Lines(RunOk(std::string(kStages) + " --json").out);
    ASSERT_EQ(json.size(), 4u);
    for (std::size_t stage = 0; stage < 3; ++stage) {
        const nlohmann::json object = nlohmann::json::parse(json[stage]);
        const std::string asLine = fmt::format(
            "level={} result={} seconds={:.2f} wall={:.3f} spawned={} killed={} frames={}",
            object.at("level").get<int>(), object.at("result").get<std::string>(),
            object.at("seconds").get<double>(), object.at("wall").get<float>(),
            object.at("spawned").get<int>(), object.at("killed").get<int>(),
            object.at("frames").get<long long>());
        EXPECT_EQ(asLine, text[stage]);
        EXPECT_EQ(object.size(), 7u) << json[stage];
    }
    const nlohmann::json summary = nlohmann::json::parse(json[3]);
    EXPECT_EQ(summary.at("stages"), 3);
    for (const char* key :
         {"game_seconds", "level", "money", "atk_lv", "skill_lv", "wall_ms", "speed"}) {
        EXPECT_TRUE(summary.at(key).is_number()) << key;
    }
}

// With --vitals each stage's line and JSON object go on with what the game held as the stage
// started; what came before is the same as without. The pool made copies and keeps no more than it
// made, the scene holds at least the pool's copies, and the memory is a running program's.
TEST(SimCommand, VitalsAddWhatTheGameHoldsToEachStage) {
    const std::string vitals = std::string(kStages) + " --vitals";
    const std::vector<std::string> plain = Lines(RunOk(kStages).out);
    const std::vector<std::string> text = Lines(RunOk(vitals).out);
    const std::vector<std::string> json = Lines(RunOk(vitals + " --json").out);
    ASSERT_EQ(text.size(), 4u);
    ASSERT_EQ(json.size(), 4u);
    static const std::regex fields(" pool_made=([0-9]+) pool_live=([0-9]+) pool_free=([0-9]+) "
                                   "objects=([0-9]+) objects_in_play=([0-9]+) behaviours=([0-9]+) "
                                   "rss_kb=([0-9]+)$");
    for (std::size_t stage = 0; stage < 3; ++stage) {
        std::smatch found;
        ASSERT_TRUE(std::regex_search(text[stage], found, fields)) << text[stage];
        EXPECT_EQ(found.prefix().str(), plain[stage]);
        const long long made = std::stoll(found[1]);
        EXPECT_GT(made, 0) << text[stage];
        EXPECT_EQ(std::stoll(found[2]) + std::stoll(found[3]), made) << text[stage];
        const long long objects = std::stoll(found[4]);
        EXPECT_GE(objects, made) << text[stage];
        // The pool's free copies are not in play; the menu and its windows are.
        const long long inPlay = std::stoll(found[5]);
        EXPECT_GT(inPlay, 0) << text[stage];
        EXPECT_LE(inPlay, objects - std::stoll(found[3])) << text[stage];
        EXPECT_GT(std::stoll(found[6]), 0) << text[stage];
        EXPECT_GT(std::stoll(found[7]), 1024) << text[stage];

        const nlohmann::json object = nlohmann::json::parse(json[stage]);
        EXPECT_EQ(object.at("pool_made"), made) << json[stage];
        for (const char* key : {"pool_live", "pool_free", "objects", "behaviours", "rss_kb"}) {
            EXPECT_TRUE(object.at(key).is_number_integer()) << key;
        }
    }
    EXPECT_EQ(WithoutTimings(text[3]), WithoutTimings(plain[3]));
}

TEST(SimCommand, TheSameSeedPlaysTheSameStages) {
    const std::string arguments = "sim --stages 2 --level 5 --seed 3 --accept-privacy";
    const std::string first = WithoutTimings(RunOk(arguments).out);
    // Two runs that print nothing would agree too: both stages and the summary must be there.
    ASSERT_EQ(Lines(first).size(), 3u) << first;
    EXPECT_EQ(WithoutTimings(RunOk(arguments).out), first);
}

// Stages played by the aiming bot, kept as they came out: a change meant only to make the game
// faster, or to tidy it, must leave every stage's result, time, wall and count as they were.
TEST(SimCommand, KnownSeedsPlayTheStagesTheyAlwaysPlayed) {
    struct Case {
        const char* arguments;
        const char* out;
    };
    const Case cases[] = {
        {"sim --stages 2 --level 80 --bot aim --seed 1 --accept-privacy",
         "level=80 result=lose seconds=32.58 wall=0.000 spawned=33 killed=25 frames=1955\n"
         "level=80 result=lose seconds=29.03 wall=0.000 spawned=47 killed=26 frames=1742\n"
         "sim: stages=2 game_seconds=65.62 level=80 money=0 atk_lv=1 skill_lv=1\n"},
        {"sim --stages 1 --level 12 --bot aim --seed 4 --accept-privacy",
         "level=12 result=win seconds=17.70 wall=1.000 spawned=16 killed=16 frames=1062\n"
         "sim: stages=1 game_seconds=19.53 level=13 money=0 atk_lv=1 skill_lv=1\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WithoutTimings(RunOk(c.arguments).out), c.out) << c.arguments;
}

// The bot plays through the menu as a thrifty player: between stages it buys the cheaper
// upgrade its coins cover, through the upgrade button, and then presses play. 1200 coins buy the
// attack level at 500; with the first win's reward they buy the next one at 1000 too; the third
// stage is the lesson of level 4, played as its finger shows.
TEST(SimCommand, ABotBuysWhatItsCoinsCoverThroughTheMenuBetweenStages) {
    const TempFolder folder;
    const std::string save = " --save-dir " + folder.Path().string();
    RunOk("save set Money 1200" + save);
    const ProgramRun run =
        ProgramRun::Of("sim --stages 3 --level 2 --bot aim --seed 1 --accept-privacy" + save);
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_THAT(run.out, HasSubstr("level=2 result=win"));
    EXPECT_THAT(run.out, HasSubstr("level=3 result=win"));
    EXPECT_THAT(run.out, HasSubstr("level=4 result=win"));
    EXPECT_EQ(RunOk("save get Money" + save).out, "786\n");
    EXPECT_EQ(RunOk("save get AtkLv" + save).out, "3\n");
    EXPECT_EQ(RunOk("save get SkillLv" + save).out, "1\n");
    EXPECT_EQ(RunOk("save get Level" + save).out, "5\n");
}

// Told to buy nothing, the bot leaves the coins as they were won and every level where it was.
TEST(SimCommand, ABotToldToBuyNoUpgradesKeepsItsLevels) {
    const TempFolder folder;
    const std::string save = " --save-dir " + folder.Path().string();
    RunOk("save set Money 1200" + save);
    RunOk("sim --stages 2 --level 2 --bot aim --upgrades none --seed 1 --accept-privacy" + save);
    EXPECT_EQ(RunOk("save get AtkLv" + save).out, "1\n");
    EXPECT_EQ(RunOk("save get SkillLv" + save).out, "1\n");
    EXPECT_EQ(RunOk("save get Level" + save).out, "4\n");
}

// Nobody at the finger buys nothing, but still presses play: the lost stages are played and
// counted, and the coins stay where they were.
TEST(SimCommand, NoBotStillPlaysThroughTheMenuAndBuysNothing) {
    const TempFolder folder;
    const std::string save = " --save-dir " + folder.Path().string();
    RunOk("save set Money 1200" + save);
    const ProgramRun run =
        RunOk("sim --stages 2 --level 2 --bot none --seed 1 --accept-privacy" + save);
    EXPECT_EQ(Lines(run.out).size(), 3u) << run.out;
    EXPECT_EQ(RunOk("save get Money" + save).out, "1200\n");
    EXPECT_EQ(RunOk("save get AtkLv" + save).out, "1\n");
    EXPECT_EQ(RunOk("save get Level" + save).out, "2\n");
}

// Double speed only plays the same steps two to a frame: every stage's line is the same.
TEST(SimCommand, DoubleSpeedPlaysTheStagesAsNormalSpeedDoes) {
    const std::string arguments = "sim --stages 2 --level 80 --bot aim --seed 1 --accept-privacy";
    const std::vector<std::string> normal = Lines(RunOk(arguments).out);
    const std::vector<std::string> fast = Lines(RunOk(arguments + " --speed 2").out);
    ASSERT_EQ(normal.size(), 3u);
    ASSERT_EQ(fast.size(), 3u);
    EXPECT_EQ(fast[0], normal[0]);
    EXPECT_EQ(fast[1], normal[1]);
}

// A run that could not play the stages asked for says why and exits 3, so a script never takes
// it for a run that played them: nobody answers the privacy window.
TEST(SimCommand, ARunThatStopsBeforeItsStagesExitsThreeSayingWhy) {
    struct Case {
        const char* arguments;
        const char* out;
    };
    const Case cases[] = {
        {"sim --stages 1",
         "sim: stopped: the privacy policy is not agreed to \\(pass --accept-privacy\\)\n"
         "sim: stages=0 [^\n]+\n"},
        {"sim --stages 2 --level 2 --json",
         "\\{\"stages\":0,[^\n]*\"stopped\":\"the privacy policy is not agreed[^\n]+\n"},
        {"sim --stages 1 --accept-privacy --login fail=1001",
         "sim: stopped: the login was refused with code 1001 \\(see --login\\)\n"
         "sim: stages=0 [^\n]+\n"},
    };
    for (const Case& c : cases) {
        const ProgramRun run = ProgramRun::Of(c.arguments);
        EXPECT_EQ(run.exitCode, 3) << c.arguments;
        EXPECT_THAT(run.out, MatchesRegex(c.out)) << c.arguments;
    }
}

// A lesson is played among the stages, the first asked for (4) or one reached by a win (8,
// after the aiming bot wins 7), and won by a bot that does what its finger shows.
TEST(SimCommand, TheLessonsArePlayedAmongTheStages) {
    struct Case {
        const char* arguments;
        const char* levels;
    };
    const Case cases[] = {
        {"--level 4", "level=4 result=win [^\n]+\nlevel=5 result=win [^\n]+\n"},
        {"--level 7", "level=7 result=win [^\n]+\nlevel=8 result=win [^\n]+\n"},
    };
    for (const Case& c : cases) {
        const std::string arguments =
            std::string("sim --stages 2 --bot aim --seed 4 --accept-privacy ") + c.arguments;
        const ProgramRun run = RunOk(arguments);
        EXPECT_THAT(run.out, MatchesRegex(std::string(c.levels) + "sim: stages=2 [^\n]+\n"))
            << arguments;
    }
}

// Where a run left the player, from its summary: the coins, and the two levels bought together.
struct Standing {
    int money = 0;
    int levels = 0;
};

Standing StandingOf(const std::string& out) {
    static const std::regex summary("money=(-?[0-9]+) atk_lv=([0-9]+) skill_lv=([0-9]+)");
    std::smatch found;
    EXPECT_TRUE(std::regex_search(out, found, summary)) << out;
    if (found.empty()) return {};
    return {std::stoi(found[1]), std::stoi(found[2]) + std::stoi(found[3])};
}

int Count(const std::string& text, const std::string& part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// A bot that takes the offers watches the videos the simulated networks play, through the win
// window's dialog, and ends with more coins or more levels than one that passes them by.
TEST(SimCommand, TakingTheOffersWatchesVideosAndEndsRicher) {
    const std::string stages = "sim --stages 3 --level 10 --bot aim --seed 2 --accept-privacy";
    const ProgramRun accepted = RunOk(stages + " --offers accept");
    const ProgramRun declined = RunOk(stages + " --offers decline");
    EXPECT_GE(Count(accepted.err, "ADManager.ADReport Sucess"), 1);
    EXPECT_EQ(Count(declined.err, "ADManager.ADReport"), 0);
    const Standing taker = StandingOf(accepted.out);
    const Standing passer = StandingOf(declined.out);
    EXPECT_TRUE(taker.money > passer.money || taker.levels > passer.levels)
        << accepted.out << declined.out;
    EXPECT_EQ(WithoutTimings(RunOk(stages).out), WithoutTimings(declined.out))
        << "declining is the default";
}

// With --seeds the same run is played once per seed, each as --seed alone plays it, and a table
// sums each one up at the end, a row per seed.
TEST(SimCommand, SeedsPlayTheRunOncePerSeedAndSumEachUp) {
    const std::string stages = "sim --stages 2 --level 5 --bot aim --accept-privacy";
    const std::string both = WithoutTimings(RunOk(stages + " --seeds 3,4").out);
    const std::string first = WithoutTimings(RunOk(stages + " --seed 3").out);
    const std::string second = WithoutTimings(RunOk(stages + " --seed 4").out);
    ASSERT_EQ(both.substr(0, first.size() + second.size()), first + second);
    const std::vector<std::string> table = Lines(both.substr(first.size() + second.size()));
    ASSERT_EQ(table.size(), 3u) << both;
    EXPECT_THAT(table[0], MatchesRegex(" *seed +stages +wins +losses +streak .*"));
    EXPECT_THAT(table[1], MatchesRegex(" +3 +2 .*"));
    EXPECT_THAT(table[2], MatchesRegex(" +4 +2 .*"));
}

// Every tag of the page that opens is closed in order; a self-closed one stands alone.
bool TagsNest(const std::string& page) {
    static const std::regex tag("<(/?)([a-zA-Z][a-zA-Z0-9]*)[^>]*?(/?)>");
    std::vector<std::string> open;
    for (auto found = std::sregex_iterator(page.begin(), page.end(), tag);
         found != std::sregex_iterator(); ++found) {
        const std::string name = (*found)[2];
        if ((*found)[3].length() > 0) continue;
        if ((*found)[1].length() == 0) {
            open.push_back(name);
            continue;
        }
        if (open.empty() || open.back() != name) return false;
        open.pop_back();
    }
    return open.empty();
}

// The report is one page that stands alone: its tags nest, it holds a chart for each measure and
// the tables, names the command that made it, and neither runs nor fetches anything.
TEST(SimCommand, TheReportIsOneSelfContainedPageOfChartsAndTables) {
    const TempFolder folder;
    const std::string page = (folder.Path() / "balance.html").string();
    const ProgramRun run = RunOk(
        "sim --stages 3 --level 5 --bot skills --seeds 1,2 --accept-privacy --report " + page);
    EXPECT_THAT(run.out, HasSubstr("  seed stages"));
    std::ifstream in(page);
    const std::string html{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(html.rfind("<!DOCTYPE html>", 0), 0u);
    EXPECT_TRUE(TagsNest(html));
    // The results' marks and eleven charts by level.
    EXPECT_EQ(Count(html, "<svg "), 12);
    EXPECT_EQ(Count(html, "<table>"), 3);
    EXPECT_EQ(Count(html, "<th>wolf</th>") + Count(html, "<td>wolf</td>"), 1);
    EXPECT_THAT(html, HasSubstr("--seeds 1,2"));
    EXPECT_THAT(html, HasSubstr("--bot skills"));
    // A flag is written bare, so the line can be given again as it stands.
    EXPECT_THAT(html, HasSubstr("--accept-privacy --report "));
    for (const char* outside : {"<script", "http:", "https:", "<link", "@import", "url("}) {
        EXPECT_EQ(html.find(outside), std::string::npos) << outside;
    }
}

TEST(SimCommand, BadArgumentsExitTwoWithOneLineSayingWhy) {
    const char* cases[] = {
        "sim",
        "sim --frames 10 --stages 2",
        "sim --frames 10 --json",
        "sim --json",
        "sim --frames 10 --bot none",
        "sim --bot none",
        "sim --stages 1 --bot sniper",
        "sim --stages 0",
        "sim --stages 1 --level 0",
        "sim --stages 1 --speed 3",
        "sim --frames 10 --speed 2",
        "sim --frames 10 --lang fr",
        "sim --stages 1 --offers maybe",
        "sim --frames 10 --offers accept",
        "sim --frames 10 --vitals",
        "sim --stages 1 --upgrades all",
        "sim --frames 10 --upgrades none",
    };
    for (const char* arguments : cases) {
        const ProgramRun run = ProgramRun::Of(std::string(arguments) + " --accept-privacy");
        EXPECT_EQ(run.exitCode, 2) << arguments;
        EXPECT_THAT(run.err, MatchesRegex("tdgame: [^\n]+\n")) << arguments;
        EXPECT_EQ(run.out, "") << arguments;
    }
}

// The save on disk ends where the stages left it: each won stage raises the level, a lost one
// keeps it. Nobody on the tower loses; the aiming bot wins these early stages.
TEST(SimCommand, ASaveFolderKeepsTheLevelTheStagesLeft) {
    struct Case {
        const char* bot;
        const char* levelAfter;
    };
    const Case cases[] = {{"none", "5\n"}, {"aim", "7\n"}};
    for (const Case& c : cases) {
        const TempFolder save;
        const std::string saveDir = " --save-dir " + save.Path().string();
        RunOk(std::string("sim --stages 2 --level 5 --seed 2 --accept-privacy --bot ") + c.bot +
              saveDir);
        EXPECT_EQ(RunOk("save get Level" + saveDir).out, c.levelAfter) << c.bot;
        EXPECT_EQ(RunOk("save get PrivacyPolicy" + saveDir).out, "1\n") << c.bot;
    }
}

// The language a run starts in is chosen as the settings window chooses it: stored, so a later
// run on the same save keeps it.
TEST(SimCommand, TheLanguageARunStartsInIsStoredInItsSave) {
    struct Case {
        const char* lang;
        const char* stored;
    };
    const Case cases[] = {
        {"en", "English\n"}, {"cht", "ChineseTraditional\n"}, {"chs", "ChineseSimplified\n"}};
    for (const Case& c : cases) {
        const TempFolder save;
        const std::string saveDir = " --save-dir " + save.Path().string();
        RunOk(std::string("sim --frames 30 --accept-privacy --lang ") + c.lang + saveDir);
        RunOk("sim --frames 30" + saveDir);
        EXPECT_EQ(RunOk("save get LanguageManager_language" + saveDir).out, c.stored) << c.lang;
    }
}

// Without a save folder a run plays on a scratch save: the player's own is never opened.
TEST(SimCommand, WithoutASaveFolderThePlayersSaveIsLeftAlone) {
    const TempFolder home;
    const ScopedVariable homeVariable("HOME", home.Path().string());
    const ScopedVariable dataHome("XDG_DATA_HOME", (home.Path() / "data").string());
    RunOk("sim --stages 1 --level 3 --seed 2 --accept-privacy");
    EXPECT_TRUE(std::filesystem::is_empty(home.Path()));
}

} // namespace
