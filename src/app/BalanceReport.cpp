/*
 * Turns a list of measured runs into one HTML page, written to a stream from top to bottom. Write
 * puts out the fixed text and calls the table, mark and chart builders in page order; each returns
 * a finished piece of markup and only reads the shared run list. Every builder walks the runs
 * anew, so none depends on another having been called first. Charts goes through ByLevel, which
 * groups one measure by level and hands the sorted points to BandChart for drawing.
 */
#include "app/BalanceReport.h"

#include "app/BandChart.h"
#include "app/RunTally.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>
#include <map>
#include <ostream>

namespace td {

namespace {

using Measure = std::function<double(const RunMeasures::Stage&)>;

// The class names are the ones BandChart and ResultMarks write into their SVG, so a rename has to
// be made on both sides. The text-anchor rules matter to the layout: a value label's x is its
// right edge, a level label's x its middle.
constexpr const char* kStyle =
    "body{font-family:sans-serif;margin:1.5em;color:#222;max-width:60em}"
    "table{border-collapse:collapse;margin:0.5em 0 1.5em}"
    "td,th{border:1px solid #bbb;padding:2px 8px;text-align:right}"
    "th{background:#eee}code{background:#f4f4f4;padding:2px 4px}"
    "svg{display:block;margin:0.3em 0}"
    ".title{font-size:13px;font-weight:bold}.value{font-size:10px;text-anchor:end}"
    ".level{font-size:10px;text-anchor:middle}.axis{stroke:#888}"
    ".band{fill:#9ec5e8;stroke:none;opacity:0.7}.median{fill:none;stroke:#1f5f99;stroke-width:1.5}"
    ".seed{font-size:10px}.win{fill:#3a9d4a}.lose{fill:#d0463c}";

// Works from the source text into a new string, so the ampersand that starts an added entity is
// not escaped a second time, as it could be with repeated replacement in place.
std::string Escaped(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

// Cells go in as markup, unescaped, so callers pass numbers, fixed names or text already made fit
// for HTML.
std::string Row(const std::vector<std::string>& cells, const char* tag = "td") {
    std::string row = "<tr>";
    for (const std::string& cell : cells) row += fmt::format("<{0}>{1}</{0}>", tag, cell);
    return row + "</tr>\n";
}

// Every stage played at a level, in every run: a level lost and played again counts each time.
std::vector<BandChart::Point> ByLevel(const std::vector<RunMeasures>& runs,
                                      const Measure& measure) {
    // The map keeps levels in ascending order, which BandChart needs, as it takes the first and
    // last point for the ends of its axis. A level nobody played has no entry, so Spread::Of gets
    // at least one value. Level 3 played twice in one run and once in another gives one point made
    // from three values.
    std::map<int, std::vector<double>> values;
    for (const RunMeasures& run : runs) {
        for (const RunMeasures::Stage& stage : run.stages) {
            values[stage.level].push_back(measure(stage));
        }
    }
    std::vector<BandChart::Point> points;
    for (auto& [level, atLevel] : values) points.push_back({level, Spread::Of(std::move(atLevel))});
    return points;
}

struct Chart {
    const char* title;
    Measure measure;
};

// Built once, on the first call, and shared afterwards. The order of the list is the order on the
// page, and a new entry is all a new chart needs.
const std::vector<Chart>& ChartsShown() {
    using Stage = RunMeasures::Stage;
    static const std::vector<Chart> charts = {
        {"Wall left at the end (share)", [](const Stage& s) { return s.wall; }},
        {"Stage length (s)", [](const Stage& s) { return s.seconds; }},
        {"Enemies spawned", [](const Stage& s) { return s.spawned; }},
        {"Coins earned, to the next stage", [](const Stage& s) { return s.earned; }},
        {"Coins spent on upgrades after it", [](const Stage& s) { return s.spent; }},
        {"AtkLv at the start", [](const Stage& s) { return s.atkLv; }},
        {"SkillLv at the start", [](const Stage& s) { return s.skillLv; }},
        {"LevelExpectHP at the start", [](const Stage& s) { return s.expectHp; }},
        {"Diff_MoveSpeed at the start", [](const Stage& s) { return s.moveSpeed; }},
        {"Diff_RoundInterval at the start", [](const Stage& s) { return s.roundInterval; }},
        {"Skill uses", [](const Stage& s) { return s.SkillUses(); }},
    };
    return charts;
}

// The member pointer selects which figure of the spread to print, so one function serves the min,
// median and max columns; without a spread each of them shows a dash.
std::string Seconds(const std::optional<Spread>& length, double Spread::*part) {
    return length ? fmt::format("{:.1f}", (*length).*part) : "-";
}

} // namespace

// Keeps a reference to the runs, not a copy, so the caller's vector has to stay alive and in place
// until the last Write.
BalanceReport::BalanceReport(std::string line, const std::vector<RunMeasures>& measured)
    : commandLine(std::move(line))
    , runs(measured) {}

void BalanceReport::Write(std::ostream& out) const {
    out << "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"/>"
        << "<title>Balance report</title><style>" << kStyle << "</style></head><body>\n"
        << "<h1>Balance report</h1>\n<p>Made by <code>" << Escaped(commandLine) << "</code></p>\n"
        << "<h2>Summary by seed</h2>\n"
        << SummaryTable()
        << "<h2>Results</h2>\n<p>A square per level and seed: green when it was won at the "
        << "first try, red when it was lost at least once; each square's title says how often "
           "it was won and lost.</p>\n"
        << ResultMarks() << "<h2>By level</h2>\n<p>The band spans the least and greatest value "
        << "of every stage played at a level, in every run; the line is the median.</p>\n"
        << Charts() << "<h2>Wall damage by enemy kind</h2>\n"
        << WallDamageTable() << "<h2>Skill uses</h2>\n"
        << SkillTable() << "</body></html>\n";
}

// The heading and the rows must keep the same twelve cells in the same order, since position alone
// ties a value to its heading.
std::string BalanceReport::SummaryTable() const {
    std::string table =
        "<table>\n" + Row({"seed", "stages", "wins", "losses", "longest losing streak",
                           fmt::format("length min (s, level {}+)", RunTally::kSettledLevel),
                           "median", "max", "final level", "coins", "AtkLv", "SkillLv"},
                          "th");
    for (const RunMeasures& run : runs) {
        const RunTally tally = RunTally::Of(run);
        table +=
            Row({std::to_string(tally.seed), std::to_string(tally.stages),
                 std::to_string(tally.wins), std::to_string(tally.losses),
                 std::to_string(tally.longestLosingStreak), Seconds(tally.length, &Spread::least),
                 Seconds(tally.length, &Spread::median), Seconds(tally.length, &Spread::most),
                 std::to_string(tally.level), std::to_string(tally.money),
                 std::to_string(tally.atkLv), std::to_string(tally.skillLv)});
    }
    return table + "</table>\n";
}

// Draws a row per run and a column per level at fixed pixel sizes. The highest level over all runs
// is found first, so that one picture is wide enough for the longest run.
std::string BalanceReport::ResultMarks() const {
    constexpr int kCell = 6;
    constexpr int kLabel = 48;
    int lastLevel = 0;
    for (const RunMeasures& run : runs) {
        for (const RunMeasures::Stage& stage : run.stages)
            lastLevel = std::max(lastLevel, stage.level);
    }
    std::string marks;
    for (std::size_t row = 0; row < runs.size(); ++row) {
        // Rows are 10 apart: the run at index 2 gets y = 2 * 10 + 4 = 24, and its label's baseline
        // is at 30, level with the bottom of its squares.
        const int y = static_cast<int>(row) * (kCell + 4) + 4;
        marks += fmt::format("<text x=\"0\" y=\"{}\" class=\"seed\">seed "
                             "{}</text>",
                             y + kCell, runs[row].seed);
        // Attempts are gathered per level first, so a replayed level gives one square rather than
        // several on top of each other. Any result other than Win counts as a loss.
        std::map<int, std::pair<int, int>> winsAndLosses;
        for (const RunMeasures::Stage& stage : runs[row].stages) {
            auto& [wins, losses] = winsAndLosses[stage.level];
            if (stage.result == Eu_StageResult::Win) {
                ++wins;
            } else {
                ++losses;
            }
        }
        // Level 1 starts at x = 48 and level 10 at 48 + 9 * 6 = 102; a width of 5 in a cell of 6
        // leaves a gap. One loss is enough for red: a level lost twice and then won is titled 1
        // won, 2 lost.
        for (const auto& [level, tally] : winsAndLosses) {
            marks +=
                fmt::format("<rect x=\"{}\" y=\"{}\" width=\"{}\" height=\"{}\" "
                            "class=\"{}\"><title>level {}: {} won, {} lost</title></rect>",
                            kLabel + (level - 1) * kCell, y, kCell - 1, kCell,
                            tally.second > 0 ? "lose" : "win", level, tally.first, tally.second);
        }
    }
    // Level 100 and 3 runs give a width of 48 + 600 + 8 = 656 and a height of 3 * 10 + 8 = 38.
    const int width = kLabel + lastLevel * kCell + 8;
    const int height = static_cast<int>(runs.size()) * (kCell + 4) + 8;
    return fmt::format("<svg width=\"{0}\" height=\"{1}\" viewBox=\"0 0 {0} {1}\">{2}</svg>\n",
                       width, height, marks);
}

// Each chart regroups all the runs for its own measure. When no run holds a stage, every chart is
// an empty string and nothing is drawn.
std::string BalanceReport::Charts() const {
    std::string charts;
    for (const Chart& chart : ChartsShown()) {
        charts += BandChart(chart.title, ByLevel(runs, chart.measure)).Svg();
    }
    return charts;
}

// Sums over all runs before the first row is written, because the share column needs the grand
// total.
std::string BalanceReport::WallDamageTable() const {
    std::array<int, kEnemyTypeCount> spawned{};
    std::array<double, kEnemyTypeCount> lost{};
    double allLost = 0;
    for (const RunMeasures& run : runs) {
        for (const RunMeasures::Stage& stage : run.stages) {
            for (std::size_t kind = 0; kind < spawned.size(); ++kind) {
                spawned[kind] += stage.spawnedByKind[kind];
                lost[kind] += stage.wallLostTo[kind];
                allLost += stage.wallLostTo[kind];
            }
        }
    }
    std::string table = "<table>\n" + Row({"enemy kind", "spawned", "wall hit points taken",
                                           "share of all taken", "taken per enemy"},
                                          "th");
    for (Eu_EnemyType kind : AllEnemyTypes()) {
        // Kinds count from 1 while the arrays start at 0, so kind 1 reads slot 0.
        const std::size_t index = static_cast<std::size_t>(kind) - 1;
        // Both divisions are guarded: with no wall damage at all the shares read 0.0%, and a kind
        // that never spawned shows a dash. When 40 enemies of a kind took 30 of 120 points, its
        // row reads 25.0% and 0.750.
        table +=
            Row({std::string(EnemyTypeName(kind)), std::to_string(spawned[index]),
                 fmt::format("{:.1f}", lost[index]),
                 fmt::format("{:.1f}%", allLost > 0 ? 100 * lost[index] / allLost : 0.0),
                 spawned[index] > 0 ? fmt::format("{:.3f}", lost[index] / spawned[index]) : "-"});
    }
    return table + "</table>\n";
}

// A skill's enum value is its array index as it stands, without the shift by one that enemy kinds
// need.
std::string BalanceReport::SkillTable() const {
    std::array<int, kSkillNameCount> uses{};
    for (const RunMeasures& run : runs) {
        for (const RunMeasures::Stage& stage : run.stages) {
            for (std::size_t skill = 0; skill < uses.size(); ++skill) {
                uses[skill] += stage.skillUses[skill];
            }
        }
    }
    std::string table = "<table>\n" + Row({"skill", "uses"}, "th");
    for (std::size_t skill = 0; skill < uses.size(); ++skill) {
        // A skill unused in every run gets no row, so a heading alone means that no skill was
        // used.
        if (uses[skill] == 0) continue;
        table += Row({std::string(SkillName(static_cast<Eu_SkillName>(skill))),
                      std::to_string(uses[skill])});
    }
    return table + "</table>\n";
}

} // namespace td
