// The texts the plug-ins (the two ad networks, the login, the analytics client) send to the
// game, as a running game receives them: each line of the input is one message handed to the
// bridge, from where the services that listen take it on the next frame. One game, booted
// past the consent into its menu, hears every input of the run.

#include "FuzzCheck.h"
#include "engine/Engine.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/Resources.h"
#include "game/Game.h"
#include "persistence/Eu_FX.h"
#include "persistence/SaveData.h"
#include "services/ADInterface_CN.h"
#include "services/PrivacyPolicy.h"
#include "services/UABridge.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace {

constexpr double kBootSeconds = 5;
constexpr int kFramesPerInput = 3;

td::Game& BootedGame() {
    static const std::unique_ptr<td::Game> game = [] {
        engine::Engine::Setup setup;
        setup.seed = 1;
        setup.dataFolder = engine::Resources::LocateDataFolder(std::nullopt);
        setup.store = std::make_unique<engine::MemoryPreferenceStore>();
        setup.logListener = [](const std::string&, const std::string&, engine::LogType) {};
        auto booted = std::make_unique<td::Game>(std::move(setup));
        td::PrivacyPolicy::StoreConsent();
        // As on every run after the player first asked for a video: the ads start with the game.
        td::SaveData::Instance()->SetInt(td::Eu_FX::PermissionRequested, 1);
        for (double played = 0; played < kBootSeconds; played += td::Game::kFrameTime) {
            booted->StepFrame();
        }
        // Without the ads' interface the networks' messages would reach no listener.
        fuzz::Check(td::ADInterface_CN::Instance() != nullptr, "the ads have started");
        return booted;
    }();
    return *game;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    td::Game& game = BootedGame();
    std::string_view messages(reinterpret_cast<const char*>(data), size);
    while (!messages.empty()) {
        const std::string_view message = messages.substr(0, messages.find('\n'));
        td::UABridge::Instance()->FromAndroid(std::string(message));
        messages.remove_prefix(std::min(messages.size(), message.size() + 1));
    }
    for (int frame = 0; frame < kFramesPerInput; ++frame) game.StepFrame();
    return 0;
}
