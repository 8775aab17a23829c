#pragma once

#include "app/Command.h"
#include "app/GameOptions.h"
#include "app/SavePreparation.h"
#include "app/ScriptedKeys.h"
#include "app/StageLoop.h"
#include "core/Eu_SkillName.h"

#include <CLI/CLI.hpp>

#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>

namespace engine {
class SdlRenderDevice;
class SdlInput;
} // namespace engine

namespace td {

class Game;

// `tdgame play`, and what `tdgame` does when given no command: the game in its window, a frame
// of 1/60 s each time the display shows one, on the player's own save. With --screenshot it
// runs a number of frames through the real renderer on SDL's screen in memory and writes the
// last one as a PNG, which works without a display. On a machine without a display it says so
// and plays a few stages headless with the aiming bot instead, as `sim` would.
class PlayCommand final : public Command {
public:
    static constexpr int kHeadlessStages = 3;

    explicit PlayCommand(CLI::App& parent);

    bool Chosen() const override { return command->parsed(); }
    std::optional<std::filesystem::path> DataFolderGiven() const override {
        return options.dataFolder;
    }
    int Run(const Context& context) const override;

private:
    // Only a game the player watches in its window plays on their own save: a level to try, a
    // screenshot and the headless stand-in play on a save in memory unless --save-dir names one.
    engine::Engine::Setup SetupFor(const std::filesystem::path& executable, bool watched) const;
    // The save a run opens when --save-dir names none: the player's own for a watched game.
    GameOptions::DefaultSave SaveChoice(bool watched) const;
    void PrepareSave() const;
    int RunHeadless(const Context& context, const std::string& why) const;
    int RunOnScreen(const Context& context) const;
    void PlayUntilQuit(Game& game, engine::SdlInput& input, engine::SdlRenderDevice& screen,
                       std::ostream& out) const;
    void Shoot(Game& game, engine::SdlRenderDevice& screen, const Context& context) const;

    CLI::App* command;
    GameOptions options{GameOptions::DefaultSave::Players};
    SavePreparation save;
    std::optional<std::filesystem::path> screenshot;
    long long frames = 0;
    StageLoop::Player bot = StageLoop::Player::Person;
    bool takesOffers = false;
    std::optional<std::filesystem::path> font;
    std::optional<Eu_SkillName> skill;
    ScriptedKeys keys;
};

} // namespace td
