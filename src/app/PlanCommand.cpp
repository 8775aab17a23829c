#include "app/PlanCommand.h"

#include "app/BadInput.h"
#include "app/PlanPrinter.h"
#include "app/WholeNumberIn.h"
#include "balance/ConfigManager.h"
#include "battle/BattleTables.h"
#include "battle/Eu_EnemyType.h"
#include "core/Deployment.h"
#include "engine/Engine.h"
#include "persistence/SaveData.h"
#include "persistence/SavedState.h"

#include <ostream>

namespace td {

PlanCommand::PlanCommand(CLI::App& parent)
    : command(parent.add_subcommand(
          "plan", "Print the spawn plan the next stage would get, without changing the save")) {
    options.AddTo(*command);
    command->add_option("--level", level, "Plan this stage level instead of the saved one")
        ->check(WholeNumberIn(Eu_FX::Level));
    command->add_option("--atk-lv", atkLv, "The crossbow's attack level")
        ->check(WholeNumberIn(Eu_FX::AtkLv));
    command
        ->add_option("--expect-hp", expectHP, "The hit points the stage shares out (LevelExpectHP)")
        ->check(WholeNumberIn(Eu_FX::LevelExpectHP));
    command
        ->add_option("--move-speed", moveSpeed,
                     "The enemies' speed factor in thousandths (Diff_MoveSpeed)")
        ->check(WholeNumberIn(Eu_FX::Diff_MoveSpeed));
    command
        ->add_option("--round-interval", roundInterval,
                     "The wait after a squad, in microseconds per hit point (Diff_RoundInterval)")
        ->check(WholeNumberIn(Eu_FX::Diff_RoundInterval));
    command
        ->add_option("--kinds", kinds,
                     "The stage's enemy kinds, by name or number (slm,wolf,7); drawn for the "
                     "level as a win would draw them when left out")
        ->delimiter(',');
    command->add_flag("--json", json, "Print one JSON object instead of a table");
}

std::vector<int> PlanCommand::KindsGiven() const {
    std::vector<int> given;
    for (const std::string& name : kinds) {
        const std::optional<Eu_EnemyType> kind = ParseEnemyType(name);
        if (!kind) throw BadInput("no enemy kind is named \"" + name + "\"");
        given.push_back(static_cast<int>(*kind));
    }
    return given;
}

void PlanCommand::PutOver(SaveData& save) const {
    if (level) save.PutLevel(*level);
    if (atkLv) save.SetInt(Eu_FX::AtkLv, *atkLv);
    if (expectHP) save.SetInt(Eu_FX::LevelExpectHP, *expectHP);
    if (moveSpeed) save.SetInt(Eu_FX::Diff_MoveSpeed, *moveSpeed);
    if (roundInterval) save.SetInt(Eu_FX::Diff_RoundInterval, *roundInterval);
    if (!kinds.empty()) save.SetIntList(Eu_FX::StageSpawnEnemyID, KindsGiven());
}

int PlanCommand::Run(const Context& context) const {
    engine::Engine engine(options.HeadlessSetup(context.executable));
    const Deployment deployment(engine.GetResources());
    const SavedState state(engine.Store(), engine.GetRandom());
    SaveData& save = *SaveData::Instance();
    PutOver(save);
    const BattleTables tables(engine.GetResources());
    ConfigManager& config = *ConfigManager::Instance();
    PlanPrinter::Stage stage{.level = save.GetInt(Eu_FX::Level), .tutorial = config.IsTeachLevel()};
    if (!stage.tutorial) {
        SkillManager::Instance()->OnStageStart();
        config.OnStageStart();
        stage.rounds = config.GetMaxRound();
        stage.kinds = save.GetLevelSpawnEnemyIDList();
        stage.entries = config.SpawnInfoList;
    }
    const PlanPrinter printer(std::move(stage));
    if (json) {
        printer.PrintJson(context.out);
    } else {
        printer.PrintTable(context.out);
    }
    return 0;
}

} // namespace td
