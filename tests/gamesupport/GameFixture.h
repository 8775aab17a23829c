#pragma once

#include "engine/Application.h"
#include "engine/HeadlessAudioDevice.h"
#include "game/Game.h"
#include "persistence/Eu_FX.h"
#include "support/LogCapture.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace td {
class RecordingURLOpener;
class SaveData;
} // namespace td

namespace support {

// A fresh headless game for one test: an in-memory store (filled as the test asks before the
// boot, as raw entries or as save values the way the game stores them), a seeded random source, a
// simulated clock starting at a fixed local time, the headless device, an opener that notes the
// addresses it is asked to open, scripted pointer and back key, and every log line kept. Nothing of
// it survives the fixture.
class GameFixture {
public:
    struct Options {
        std::uint64_t seed = 1;
        bool privacyAccepted = false;
        // Raw entries of the preference store, exactly as given.
        std::map<std::string, std::string> storedBeforeBoot;
        // Save values, stored encoded as the save writes them.
        std::map<td::Eu_FX, std::string> savedBeforeBoot;
        // 2026-12-23 12:00:00 local time, so date-sensitive rules see the same day in every run.
        engine::Clock::WallTime wallStart = DefaultWallStart();
        // What the device says it is; empty like a headless device's unless the test names it.
        std::string deviceUniqueIdentifier;
        // The build's own data folder unless the test brings one of its own.
        std::optional<std::filesystem::path> dataFolder;
        // What the simulated ad networks answer, over their data file ("[network.]key=value,...").
        std::string adChanges;
        // Whether the player was asked for a rating before: so that the question, due at the
        // levels most tests play, covers no menu but in the tests that ask for it.
        bool askedForRating = true;
        // Changes to how the publisher's login answers, as --login takes them. By default it
        // never does: a test logs in by hand (GameLoader::OnLoginSucess) when it wants to.
        std::string loginChanges = "delay=never";
        // Makes the store the game plays on, for a test of a store that fails; a store in
        // memory when empty. The entries above go into it before the boot either way.
        std::function<std::unique_ptr<engine::PreferenceStore>()> makeStore;
    };

    GameFixture()
        : GameFixture(Options{}) {}
    explicit GameFixture(Options options);
    ~GameFixture();

    static engine::Clock::WallTime DefaultWallStart();

    td::Game& GetGame() { return *game; }
    engine::Engine& GetEngine() { return game->GetEngine(); }
    engine::PreferenceStore& Store() { return GetEngine().Store(); }
    td::SaveData& Save();
    engine::Application& Device();
    // What the game played.
    engine::HeadlessAudioDevice& Audio();
    // What the game asked to open in the player's browser.
    const td::RecordingURLOpener& URLs() const { return *urls; }

    void StepFrames(int count);
    // Whole frames until at least `seconds` of game time have passed.
    void StepSeconds(double seconds);
    // Puts away the loading window of the login's wait (shown at the consent), for a test of
    // something else that needs the input it holds while it opens.
    static void PutLoginWaitAway();

    // The finger, in screen pixels from the bottom left.
    void PointerDown(engine::Vector3 screen);
    void PointerMove(engine::Vector3 screen);
    void PointerUp();
    void PressBack();
    // A player's click on an interface widget: the pointer goes down over the middle of its
    // rectangle for a frame and comes up there the next.
    void Click(const engine::GameObject& widget);
    // The same just inside the widget's lower left corner: on a dialog's veil, clear of its card.
    void ClickNearCorner(const engine::GameObject& widget);

    const LogCapture& GetLog() const { return log; }

private:
    // A press and release, a frame each, on the interface at `world`.
    void ClickAt(engine::Vector3 world);

    // Declared before the game, whose log writes into it up to its last line.
    LogCapture log{LogCapture::ListenerOnly{}};
    td::RecordingURLOpener* urls = nullptr;
    std::unique_ptr<td::Game> game;
    bool pointerHeld = false;
};

} // namespace support
