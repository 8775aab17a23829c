#include "app/SaveCommand.h"

#include "app/BadInput.h"
#include "app/SaveKept.h"
#include "engine/Engine.h"
#include "game/GameFacts.h"
#include "game/SavedState.h"
#include "persistence/Deployment.h"
#include "persistence/Eu_FX.h"
#include "persistence/FXValueRule.h"
#include "persistence/SaveData.h"
#include "persistence/TestVer.h"

#include <fmt/format.h>

#include <ostream>

namespace td {

namespace {

Eu_FX KeyNamed(const std::string& name) {
    const std::optional<Eu_FX> key = ParseFX(name);
    if (!key) throw BadInput("no save key is named \"" + name + "\" (see tdgame save list)");
    return *key;
}

} // namespace

SaveCommand::SaveCommand(CLI::App& parent)
    : command(parent.add_subcommand("save", "Show or change the player's save, decoded")) {
    command->require_subcommand(1);
    options.AddTo(*command);
    list = AddAction("list", "Print every key that has an entry, then the test group");
    get = AddAction("get", "Print a key's value as the game reads it, default included");
    get->add_option("key", key, "The key, as the save names it (Money, Level, ...)")->required();
    set = AddAction("set", "Store a value under a key, as the game would");
    set->add_option("key", key, "The key, as the save names it (Money, Level, ...)")->required();
    set->add_option("value", value, "The value, as text")->required();
    deleteAll = AddAction("delete-all", "Delete every entry of the save; the test group stays");
}

CLI::App* SaveCommand::AddAction(const char* name, const char* description) {
    CLI::App* action = command->add_subcommand(name, description);
    // So that --save-dir may also come after the action, where a player tends to put it.
    action->fallthrough();
    return action;
}

int SaveCommand::Run(const Context& context) const {
    // Checked before the save is opened, so that a refused key or value leaves no trace, not even
    // the test group a new save draws.
    const std::optional<Eu_FX> named = KeyGiven();
    const std::optional<std::string> stored =
        set->parsed() ? std::optional(StoredValue(*named)) : std::nullopt;
    // The save alone, with no game around it, so the engine is told the game's facts here.
    engine::Engine engine(GameFacts::Told(options.HeadlessSetup(context.executable)));
    const Deployment deployment(engine.GetResources());
    const SavedState state(engine.Store(), engine.GetRandom());
    SaveData& save = *SaveData::Instance();
    if (list->parsed()) {
        List(save, context.out);
    } else if (get->parsed()) {
        context.out << save.GetValueText(*named) << '\n';
    } else if (stored) {
        save.SetString(*named, *stored);
    } else {
        save.DeleteAll();
    }
    // What the action wrote must have reached the file.
    SaveKept::Check(engine.Store());
    return 0;
}

std::optional<Eu_FX> SaveCommand::KeyGiven() const {
    if (!get->parsed() && !set->parsed()) return std::nullopt;
    return KeyNamed(key);
}

std::string SaveCommand::StoredValue(Eu_FX fx) const {
    const FXValueRule rule = FXValueRule::For(fx);
    const std::optional<std::string> stored = rule.StoredText(value);
    if (!stored) {
        throw BadInput(fmt::format("{} takes {}, not \"{}\"", FXName(fx), rule.Describe(), value));
    }
    return *stored;
}

void SaveCommand::List(SaveData& save, std::ostream& out) const {
    for (const Eu_FX fx : AllFX()) {
        if (const std::optional<std::string> stored = save.StoredText(fx)) {
            out << FXName(fx) << '=' << *stored << '\n';
        }
    }
    out << "TestVer=" << TestVerName(TestVer::Instance()->Version) << '\n';
}

} // namespace td
