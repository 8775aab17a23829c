/*
 * Takes the started stage out of the game's singletons into a plain Stage value and writes that
 * value as one line of JSON or as a fixed-width table. CurrentStage has to run while the managers
 * still hold the stage; the printing afterwards reads only the Stage given to the constructor.
 */
#include "app/PlanPrinter.h"

#include "balance/ConfigManager.h"
#include "core/Eu_EnemyType.h"
#include "persistence/SaveData.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

namespace td {

namespace {

// A float as its shortest text reads back, so 0.3f prints as 0.3 and not as its double.
double Shortest(float value) {
    return std::stod(fmt::format("{}", value));
}

std::string KindNames(const std::vector<int>& kinds) {
    std::vector<std::string_view> names;
    for (const int kind : kinds) names.push_back(EnemyTypeName(static_cast<Eu_EnemyType>(kind)));
    // An empty list gives an empty text, and a single kind its name without a plus.
    return fmt::format("{}", fmt::join(names, "+"));
}

nlohmann::json EntryJson(const SpawnInfo& entry) {
    return {
        {"CoolDownTime", Shortest(entry.CoolDownTime)},
        {"SquadID", entry.SquadID},
        {"EnemyIDList", entry.EnemyIDList},
        {"Layer", entry.Layer},
        {"MoveSpeed", Shortest(entry.MoveSpeed)},
    };
}

} // namespace

PlanPrinter::Stage PlanPrinter::CurrentStage() {
    const ConfigManager& config = *ConfigManager::Instance();
    SaveData& save = *SaveData::Instance();
    Stage stage{.level = save.GetInt(Eu_FX::Level), .tutorial = config.IsTeachLevel()};
    // A lesson has no plan, so rounds stays 0 and both lists stay empty; the JSON still carries
    // all five keys.
    if (stage.tutorial) return stage;
    stage.rounds = config.GetMaxRound();
    // Stored by the plan's own draws, so reading them draws nothing.
    stage.kinds = save.GetLevelSpawnEnemyIDList();
    stage.entries = config.SpawnInfoList;
    return stage;
}

void PlanPrinter::PrintJson(std::ostream& out) const {
    nlohmann::json entries = nlohmann::json::array();
    for (const SpawnInfo& entry : stage.entries) entries.push_back(EntryJson(entry));
    const nlohmann::json plan = {
        {"level", stage.level}, {"tutorial", stage.tutorial}, {"rounds", stage.rounds},
        {"kinds", stage.kinds}, {"entries", entries},
    };
    // The JSON library keeps an object's keys in alphabetical order, so entries comes first
    // whatever the order above, and dump without an indent keeps the plan on one line.
    out << plan.dump() << '\n';
}

void PlanPrinter::PrintTable(std::ostream& out) const {
    if (stage.tutorial) {
        out << fmt::format("stage {}: a tutorial stage, which plays its lesson instead of a plan\n",
                           stage.level);
        return;
    }
    out << fmt::format("stage {}: {} round(s), enemy kinds {}\n", stage.level, stage.rounds,
                       KindNames(stage.kinds));
    out << fmt::format("{:>4}  {:<8} {:>4} {:>6} {:>8}  {}\n", "#", "squad", "lane", "speed",
                       "wait (s)", "kinds");
    int number = 0;
    for (const SpawnInfo& entry : stage.entries) {
        // Rows count from 1. The speed is rounded to three decimals and the wait to two, so 0.3
        // shows as 0.300; the JSON keeps the unrounded values.
        out << fmt::format("{:>4}  {:<8} {:>4} {:>6.3f} {:>8.2f}  {}\n", ++number,
                           entry.IsSquad() ? entry.SquadID : "-", entry.Layer, entry.MoveSpeed,
                           entry.CoolDownTime, KindNames(entry.EnemyIDList));
    }
}

} // namespace td
