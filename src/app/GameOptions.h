#pragma once

#include "engine/Engine.h"

#include <CLI/CLI.hpp>

#include <cstdint>
#include <filesystem>
#include <optional>

namespace td {

// The options every command that runs the game shares: where the data and the save are, and
// the seed of the random source.
class GameOptions final {
public:
    std::optional<std::filesystem::path> dataFolder;
    std::optional<std::filesystem::path> saveFolder;
    std::optional<std::uint64_t> seed;

    void AddTo(CLI::App& command);

    // The engine setup for a headless run. Without --save-dir the game plays on an empty store
    // in memory, so trying things out never touches the player's own save.
    engine::Engine::Setup HeadlessSetup(const std::filesystem::path& executable) const;
};

} // namespace td
