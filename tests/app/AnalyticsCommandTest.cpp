/*
 * Runs `analytics decode` as a whole program and checks its output, its error lines and its exit
 * code. The first tests write a log by hand: records are joined with semicolons, packed by
 * Payload, sometimes wrapped in a JSON event, and handed over as a file, a save folder or standard
 * input. The last test lets the game write the log itself, so its runs share one save folder on
 * disk and must stay in order. There the times vary, so PrintedRecords reduces the output to what
 * can be checked.
 */
#include "gamesupport/CodecSettings.h"
#include "gamesupport/ProgramRun.h"
#include "persistence/Tool_RunTime.h"
#include "support/ScopedVariable.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace {

using support::ProgramRun;
using support::ScopedVariable;
using support::TempFolder;
using td::Tool_RunTime;
using testing::MatchesRegex;

// Records as the game writes them, and the lines the command prints for them.
const std::string kStageStart = "onStageStart|7|2024/3/7 9:5:2|12|12|3|2|0|1,4,5|False";
// Each `|` between fields comes out as a tab and the record ends with a line break; commas inside
// a field, as in `1,4,5`, stay as they are.
const std::string kStageStartLine =
    "onStageStart\t7\t2024/3/7 9:5:2\t12\t12\t3\t2\t0\t1,4,5\tFalse\n";
const std::string kStageResult = "onStageResult|8|2024/3/7 9:8:41|12|Win|73|3,2_17,5";
// The underscore and commas of the last field pass through unchanged too.
const std::string kStageResultLine = "onStageResult\t8\t2024/3/7 9:8:41\t12\tWin\t73\t3,2_17,5\n";
// The ad log's one parameter holds tabs and line breaks of its own.
const std::string kAdRecord = "ADRecord|9|2024/3/7 9:9:0|2024/3/7 9:8:59\t广告 C:\\ylh\n";
// Inside a field a tab prints as `\t`, a line break as `\n` and a backslash is doubled, so
// `C:\ylh` becomes `C:\\ylh`. Without this a parameter's own tabs and breaks would look like new
// fields and records.
const std::string kAdRecordLine =
    "ADRecord\t9\t2024/3/7 9:9:0\t2024/3/7 9:8:59\\t广告 C:\\\\ylh\\n\n";

// The order matters: the batch is compressed first, then encoded with ToFX, and GD goes in front
// unencoded. One batch may hold several records with `;` between them.
std::string Payload(const std::string& batch) {
    return "GD" + Tool_RunTime::ToFX(Tool_RunTime::Compress(batch));
}

// A line of the analytics client's log.
std::string Event(const std::string& name, const std::string& properties) {
    // The properties go in as raw JSON, without quotes or escaping, so a caller passes a whole
    // object such as `{"level": 3}`.
    return R"({"time": 1709802302, "user": "5f0c", "event": ")" + name + R"(", "properties": )" +
           properties + "}";
}

// The same payload as on a bare line, but as the text of the `#gameData` property in an event of
// that name.
std::string PayloadEvent(const std::string& batch) {
    return Event("#gameData", R"({"#gameData": ")" + Payload(batch) + R"("})");
}

// Replaces from left to right. `from` must not be empty, since an empty string is found at every
// position and the loop would never end.
std::string ReplacedAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), to);
        // Skips what was just put in, so a replacement that contains `from` is not replaced again.
        at += to.size();
    }
    return text;
}

TEST(AnalyticsCommand, PrintsEveryRecordOfEveryPayloadAndReportsEachLineThatDoesNotDecode) {
    const support::CodecSettings settings;
    struct Case {
        const char* what;
        // Written to DIR/analytics.jsonl, which FILE stands for; no file when left out.
        std::optional<std::string> file;
        // What follows `analytics decode`; FILE and DIR stand for paths known only once the case
        // has its folder.
        std::string arguments;
        std::string input;
        std::string out;
        // A regular expression over standard error, with FILE for the file's path.
        std::string err;
        // A line or file that cannot be read gives 2, yet the good lines around it are still
        // printed; a save folder that does not exist gives 1.
        int exitCode;
    };
    const Case cases[] = {
        {"a file of two payloads, the first of two records",
         Payload(kStageStart + ";" + kStageResult) + "\n\n" + Payload(kAdRecord) + "\n", "FILE", "",
         kStageStartLine + kStageResultLine + kAdRecordLine, "", 0},
        {"the client's log, with an event that is no payload",
         PayloadEvent(kStageStart) + "\n" + Event("#user_set", R"({"level": 3})") + "\n" +
             PayloadEvent(kStageResult),
         "FILE", "", kStageStartLine + kStageResultLine, "", 0},
        {"a log with no payload in it", Event("#user_set", R"({"level": 3})") + "\n", "FILE", "",
         "", "", 0},
        {"standard input", std::nullopt, "-", Payload(kStageResult) + "\r\n", kStageResultLine, "",
         0},
        {"the client's log beside a save", PayloadEvent(kAdRecord) + "\n", "--save-dir DIR", "",
         kAdRecordLine, "", 0},
        {"bad lines among good ones",
         Payload(kStageStart) + "\n" + "GD" + Tool_RunTime::ToFX("YWJj") + "\n" + "GD" +
             Tool_RunTime::Compress(kStageStart) + "\n" + "\n" + "hello\n" +
             Event("#gameData", "{}") + "\n" + R"({"event": "#gam)" + "\n" + Payload(kAdRecord) +
             "\n",
         "FILE", "", kStageStartLine + kAdRecordLine,
         "FILE:2: cannot decode: not a gzip stream[^\n]*\n"
         "FILE:3: cannot decode: [^\n]+\n"
         "FILE:5: not a payload: it does not start with GD\n"
         "FILE:6: a #gameData event without its payload text\n"
         "FILE:7: not a JSON object\n",
         2},
        {"a bad line on standard input", std::nullopt, "-", "\nGD" + Payload(kStageStart), "",
         "standard input:2: cannot decode: [^\n]+\n", 2},
        {"a missing file", std::nullopt, "FILE", "", "", "tdgame: FILE: no such file\n", 2},
        {"a save folder with no log", std::nullopt, "--save-dir DIR", "", "",
         "tdgame: FILE: no such file\n", 2},
        {"a save folder that does not exist", std::nullopt, "--save-dir DIR/none", "", "",
         "tdgame: --save-dir DIR/none: no such folder[^\n]*\n", 1},
        {"a file and a save folder both", Payload(kStageStart), "FILE --save-dir DIR", "", "",
         "tdgame: [^\n]*excludes[^\n]*\n", 2},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so a log written for one cannot turn up in the "missing
        // file" or "no log" cases.
        const TempFolder folder;
        const std::string dir = folder.Path().string();
        const std::string path = (folder.Path() / "analytics.jsonl").string();
        // The temporary stream closes at the end of this statement, so the file is complete before
        // the program starts.
        if (c.file) std::ofstream(path, std::ios::binary) << *c.file;
        const std::string arguments = ReplacedAll(c.arguments, "FILE", path);
        const ProgramRun run =
            ProgramRun::Of("analytics decode " + ReplacedAll(arguments, "DIR", dir), c.input);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.what << ": " << run.err;
        EXPECT_EQ(run.out, c.out) << c.what;
        // The file's path begins with the folder's, so it has to be replaced first; the other way
        // round, FILE would read `DIR/analytics.jsonl`. The pattern must match the whole text, so
        // an empty one demands that nothing was reported.
        EXPECT_THAT(ReplacedAll(ReplacedAll(run.err, path, "FILE"), dir, "DIR"),
                    MatchesRegex(c.err))
            << c.what;
    }
}

// The player's own log is where the game keeps the player's save.
TEST(AnalyticsCommand, WithoutAFileItReadsTheLogBesideThePlayersOwnSave) {
    const support::CodecSettings settings;
    const TempFolder home;
    // With neither a file nor --save-dir, the command looks in `tdgame` under this folder;
    // pointing it at a temporary one keeps the test off the real user's data.
    const ScopedVariable dataHome("XDG_DATA_HOME", home.Path().string());
    // Opening a stream does not create missing folders, so this one has to exist before the log is
    // written.
    std::filesystem::create_directory(home.Path() / "tdgame");
    std::ofstream(home.Path() / "tdgame" / "analytics.jsonl") << PayloadEvent(kStageResult) << "\n";
    const ProgramRun run = ProgramRun::Of("analytics decode");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, kStageResultLine);
}

} // namespace

namespace {

// The records `decode` prints, each cut to its event, number and whether its time has the
// game's form (year/month/day hour:minute:second, no leading zeros).
struct Printed {
    std::string event;
    std::string number;
    bool timeInForm;
};

// Splits each printed line at its tabs and keeps the first three fields; a line with fewer is left
// out.
std::vector<Printed> PrintedRecords(const std::string& out) {
    static const std::regex kTime(
        R"([1-9][0-9]{3}/[1-9][0-9]?/[1-9][0-9]? [0-9]{1,2}:[0-9]{1,2}:[0-9]{1,2})");
    std::vector<Printed> printed;
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> fields;
        std::istringstream split(line);
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        if (fields.size() < 3) continue;
        // kTime alone would accept `9:05:2`, because it allows any two digits in the clock. This
        // search finds a zero followed by a digit at the start of a number, so `:05` is refused
        // while a lone `0`, as in `9:0:2`, passes.
        const bool noLeadingZero = !std::regex_search(fields[2], std::regex(R"((^|[/ :])0[0-9])"));
        printed.push_back(
            {fields[0], fields[1], std::regex_match(fields[2], kTime) && noLeadingZero});
    }
    return printed;
}

// A new player's save folder: nothing is written for analytics until the consent; then the
// first start opens the game and a stage adds its start and result, numbered from 1 in order.
TEST(AnalyticsCommand, AFreshSaveRecordsNothingBeforeConsentAndNumbersEverythingAfter) {
    const TempFolder folder;
    const std::string saveDir = " --save-dir '" + folder.Path().string() + "'";
    // Run without --accept-privacy. The folder it leaves behind is what the next run starts from,
    // so a failure here ends the test.
    ASSERT_EQ(ProgramRun::Of("sim --frames 120" + saveDir).exitCode, 0);
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "analytics.jsonl"))
        << "written before the consent";

    // The same folder again, now with consent: this run opens the game and plays one stage, and
    // its records are the ones decoded below.
    ASSERT_EQ(
        ProgramRun::Of("sim --stages 1 --level 2 --bot aim --accept-privacy" + saveDir).exitCode,
        0);
    const ProgramRun decoded = ProgramRun::Of("analytics decode" + saveDir);
    ASSERT_EQ(decoded.exitCode, 0) << decoded.err;
    const std::vector<Printed> records = PrintedRecords(decoded.out);
    std::vector<std::string> events;
    for (std::size_t i = 0; i < records.size(); ++i) {
        // Numbers count on across all events, not per event: the first record is 1 and
        // onStageStart, the sixth, is 6.
        EXPECT_EQ(records[i].number, std::to_string(i + 1)) << records[i].event;
        EXPECT_TRUE(records[i].timeInForm) << records[i].event;
        events.push_back(records[i].event);
    }
    // A restart within five minutes of the first run is noted before the opening; the openings
    // are the consent, the login and the menu's first.
    EXPECT_THAT(events,
                testing::ElementsAre("onFirstOpenGame", "ShortRestart", "OnOpenGame", "OnOpenGame",
                                     "OnOpenGame", "onStageStart", "onStageResult"));
}

} // namespace
