/*
 * Builds a headless game from a test's options and drives it by frames and scripted input. The
 * preference store is filled first, then handed over with the clock, seed, device and platform
 * settings as the game is made. After that, time moves only when a test steps frames, and pointer
 * calls merely set the input state that those frames see. The clicks step their own frames.
 */
#include "gamesupport/GameFixture.h"

#include "engine/Camera.h"
#include "engine/MemoryPreferenceStore.h"
#include "engine/RectTransform.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "gamesupport/CodecSettings.h"
#include "persistence/SaveData.h"
#include "persistence/Tool_RunTime.h"
#include "platform/RecordingURLOpener.h"
#include "services/PrivacyPolicy.h"
#include "ui/UILayer.h"
#include "ui/UI_Loading.h"

#include <cmath>

namespace support {

namespace {

void SaveBeforeBoot(engine::PreferenceStore& store,
                    const std::map<td::Eu_FX, std::string>& values) {
    // Never read by name, but ToFX takes no settings and no game exists yet to bring them, so this
    // object holds the codec settings for the whole loop.
    const CodecSettings settings;
    for (const auto& [key, value] : values) {
        store.SetString(td::Tool_RunTime::ToFX(td::FXName(key)), td::Tool_RunTime::ToFX(value));
    }
}

} // namespace

GameFixture::GameFixture(Options options) {
    std::unique_ptr<engine::PreferenceStore> store =
        options.makeStore ? options.makeStore() : std::make_unique<engine::MemoryPreferenceStore>();
    for (const auto& [key, value] : options.storedBeforeBoot) store->SetString(key, value);
    // try_emplace leaves a HaveShowRate value the test has given itself untouched.
    if (options.askedForRating) options.savedBeforeBoot.try_emplace(td::Eu_FX::HaveShowRate, "1");
    // Comes after the raw entries, so a save value replaces a raw entry stored under the same
    // encoded key.
    SaveBeforeBoot(*store, options.savedBeforeBoot);

    engine::Engine::Setup setup;
    setup.clock = engine::Clock::Kind::Simulated;
    setup.wallStart = options.wallStart;
    setup.seed = options.seed;
    setup.device.deviceUniqueIdentifier = options.deviceUniqueIdentifier;
    setup.dataFolder = engine::Resources::LocateDataFolder(options.dataFolder);
    setup.store = std::move(store);
    setup.logListener = log.Listener();
    auto opener = std::make_unique<td::RecordingURLOpener>();
    // Kept as a plain pointer before ownership moves to the game's platform setup, so it is good
    // only as long as the game keeps the opener.
    urls = opener.get();
    game = std::make_unique<td::Game>(std::move(setup),
                                      td::Platform::Setup{.urlOpener = std::move(opener),
                                                          .adChanges = options.adChanges,
                                                          .loginChanges = options.loginChanges});
    if (options.privacyAccepted) td::PrivacyPolicy::StoreConsent();
}

GameFixture::~GameFixture() = default;

engine::Clock::WallTime GameFixture::DefaultWallStart() {
    return engine::DateTime{2026, 12, 23, 12, 0, 0}.ToWallClock();
}

td::SaveData& GameFixture::Save() {
    return *td::SaveData::Instance();
}

engine::Application& GameFixture::Device() {
    return GetEngine().GetApplication();
}

engine::HeadlessAudioDevice& GameFixture::Audio() {
    return static_cast<engine::HeadlessAudioDevice&>(GetEngine().GetAudio());
}

void GameFixture::StepFrames(int count) {
    for (int i = 0; i < count; ++i) game->StepFrame();
}

void GameFixture::StepSeconds(double seconds) {
    const double frames = seconds / td::Game::kFrameTime;
    // Rounds up to whole frames. The tolerance absorbs division error: a quotient meant to be 30
    // that lands a hair above it gives 30 frames, not 31. Zero or negative seconds step none.
    StepFrames(static_cast<int>(std::ceil(frames - engine::Time::kTolerance)));
}

void GameFixture::PointerDown(engine::Vector3 screen) {
    pointerHeld = true;
    GetEngine().GetInput().SetPointer(screen, true);
}

void GameFixture::PointerMove(engine::Vector3 screen) {
    // Passes on the held state, so a move between down and up is a drag and any other move is a
    // hover.
    GetEngine().GetInput().SetPointer(screen, pointerHeld);
}

void GameFixture::PointerUp() {
    pointerHeld = false;
    // Releases at the last known position, since a finger lifts where it was.
    GetEngine().GetInput().SetPointer(GetEngine().GetInput().PointerPosition(), false);
}

void GameFixture::PressBack() {
    GetEngine().GetInput().PressBack();
}

void GameFixture::Click(const engine::GameObject& widget) {
    const auto corners = engine::RectTransform::WorldCornersOf(widget);
    // Opposite corners average to the middle: (100, 40) and (300, 100) give (200, 70).
    ClickAt((corners[0] + corners[2]) / 2);
}

void GameFixture::ClickNearCorner(const engine::GameObject& widget) {
    const auto corners = engine::RectTransform::WorldCornersOf(widget);
    // The widget must be larger than 30 units each way for this point to fall inside it.
    ClickAt(corners[0] + engine::Vector3{30, 30, 0});
}

void GameFixture::ClickAt(engine::Vector3 world) {
    PointerDown(td::UILayer::Instance()->UICamera->WorldToScreenPoint(world));
    // Without a frame between them, the release would overwrite the press before the game saw it.
    StepFrames(1);
    PointerUp();
    StepFrames(1);
}

void GameFixture::PutLoginWaitAway() {
    if (td::UI_Loading* loading = td::UI_Loading::Instance()) loading->Close();
}

} // namespace support
