/*
 * Sets up the plan command and runs it. Parsing stores the options given. Run then boots the game
 * through HeadlessRun, which calls back to put those options over the save before the first frame,
 * and prints the plan of the stage that starts.
 */
#include "app/PlanCommand.h"

#include "app/HeadlessRun.h"
#include "app/PlanPrinter.h"
#include "app/SavePreparation.h"
#include "app/WholeNumberIn.h"
#include "core/Eu_EnemyType.h"
#include "persistence/SaveData.h"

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
    // Given in whole thousandths, so 1500 means a factor of 1.5.
    command
        ->add_option("--move-speed", moveSpeed,
                     "The enemies' speed factor in thousandths (Diff_MoveSpeed)")
        ->check(WholeNumberIn(Eu_FX::Diff_MoveSpeed));
    command
        ->add_option("--round-interval", roundInterval,
                     "The wait after a squad, in microseconds per hit point (Diff_RoundInterval)")
        ->check(WholeNumberIn(Eu_FX::Diff_RoundInterval));
    // The delimiter splits slm,wolf,7 into three names, each checked by itself and kept as text
    // until KindsGiven() parses it again.
    command
        ->add_option("--kinds", kinds,
                     "The stage's enemy kinds, by name or number (slm,wolf,7); drawn for the "
                     "level as a win would draw them when left out")
        ->delimiter(',')
        ->check(CLI::Validator(
            [](const std::string& name) {
                // An empty string tells the parser that the name is accepted; other text is the
                // error shown.
                return ParseEnemyType(name) ? "" : "no enemy kind is named \"" + name + "\"";
            },
            "KIND"));
    command->add_flag("--json", json, "Print one JSON object instead of a table");
}

std::vector<int> PlanCommand::KindsGiven() const {
    std::vector<int> given;
    // Each name passed the option's check.
    for (const std::string& name : kinds) given.push_back(static_cast<int>(*ParseEnemyType(name)));
    return given;
}

// Writes only what was given, so an option left out keeps the save's value. It runs after
// SavePreparation, which gives these values the last word.
void PlanCommand::PutOver(SaveData& save) const {
    if (atkLv) save.SetInt(Eu_FX::AtkLv, *atkLv);
    if (expectHP) save.SetInt(Eu_FX::LevelExpectHP, *expectHP);
    if (moveSpeed) save.SetInt(Eu_FX::Diff_MoveSpeed, *moveSpeed);
    if (roundInterval) save.SetInt(Eu_FX::Diff_RoundInterval, *roundInterval);
    if (!kinds.empty()) save.SetIntList(Eu_FX::StageSpawnEnemyID, KindsGiven());
}

void PlanCommand::PrepareSave() const {
    // A stage starts only past the privacy window, so the copy takes the consent whether or not
    // the player's save holds it: the plan is the one a run with --accept-privacy gets.
    SavePreparation{.acceptPrivacy = true, .level = level}.Apply();
    PutOver(*SaveData::Instance());
}

int PlanCommand::Run(const Context& context) const {
    // The plan comes back by value, so it can be printed after the game behind it is gone. A
    // CannotStart passes through to the caller.
    const PlanPrinter printer(HeadlessRun::PlanNextStage(options.HeadlessSetup(context.executable),
                                                         [this] { PrepareSave(); }));
    printer.Print(json, context.out);
    return 0;
}

} // namespace td
