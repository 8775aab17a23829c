#include "engine/Engine.h"

#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/HeadlessApplication.h"
#include "engine/HeadlessAudioDevice.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class PauseListener final : public engine::Behaviour {
public:
    std::vector<bool> heard;

private:
    void OnApplicationPause(bool paused) override { heard.push_back(paused); }
};

// A device of a front end's own, such as the desktop's speakers.
class SpeakerStandIn final : public engine::AudioDevice {
public:
    std::vector<std::string> played;

    void PlayOneShot(const engine::AudioClip& clip, float) override {
        played.push_back(clip.Name());
    }
};

engine::Engine::Setup HeadlessSetup(const support::TempFolder& data) {
    engine::Engine::Setup setup;
    setup.dataFolder = data.Path();
    return setup;
}

TEST(Engine, PauseAndResumeReachActiveBehavioursOncePerChange) {
    support::TempFolder data;
    engine::Engine engine(HeadlessSetup(data));
    engine::Scene& scene = engine.GetScene();
    auto* awake = scene.CreateObject("awake").AddComponent<PauseListener>();
    engine::GameObject& sleeping = scene.CreateObject("sleeping");
    auto* asleep = sleeping.AddComponent<PauseListener>();
    sleeping.SetActive(false);

    engine.SetPaused(true);
    engine.SetPaused(true);
    engine.SetPaused(false);

    EXPECT_EQ(awake->heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep->heard.empty()) << "an inactive object hears nothing";
    EXPECT_FALSE(engine.GetApplication().IsPaused());
}

TEST(Engine, AFrameBringsItsInputTimeAndPassesTogether) {
    support::TempFolder data;
    engine::Engine engine(HeadlessSetup(data));
    engine.GetInput().SetPointer({100, 200}, true);

    engine.StepFrame(1.0 / 60);

    EXPECT_EQ(engine.GetClock().FrameCount(), 1);
    EXPECT_TRUE(engine.GetInput().PointerPressedThisFrame());
    EXPECT_EQ(engine.GetInput().PointerPosition(), engine::Vector3(100, 200));
}

TEST(Engine, TheSetupsListenerHearsTheLogAndNothingElseIsNeeded) {
    support::TempFolder data;
    std::vector<std::string> heard;
    engine::Engine::Setup setup = HeadlessSetup(data);
    setup.logListener = [&heard](const std::string& message, const std::string&, engine::LogType) {
        heard.push_back(message);
    };
    engine::Engine engine(std::move(setup));
    engine::Log::Warning("first words");
    EXPECT_EQ(heard, std::vector<std::string>{"first words"});
}

// The headless device is what tests and the sim command steer: what the game asks of it is
// what they set, and what the game asks it to do is noted rather than done.
TEST(Engine, TheHeadlessDeviceAnswersWithItsFactsAndNotesWhatItIsAskedToDo) {
    support::TempFolder data;
    engine::Engine engine(HeadlessSetup(data));
    engine::Application& device = engine.GetApplication();
    EXPECT_EQ(device.Version(), TDGAME_VERSION);
    EXPECT_EQ(device.ScreenWidth(), 1334);
    EXPECT_EQ(device.ScreenHeight(), 750);

    device.SetInternetReachability(engine::NetworkReachability::NotReachable);
    device.OpenURL("https://example.invalid/privacy");
    device.Quit();

    EXPECT_EQ(device.InternetReachability(), engine::NetworkReachability::NotReachable);
    EXPECT_EQ(static_cast<engine::HeadlessApplication&>(device).OpenedURLs(),
              std::vector<std::string>{"https://example.invalid/privacy"});
    EXPECT_TRUE(device.IsQuitRequested());
}

// Sounds go to the device the front end gave, or, headless, to one that records them.
TEST(Engine, SoundsGoToTheGivenAudioDeviceOrAreRecordedHeadlessly) {
    support::TempFolder data;
    const engine::AudioClip clip("UseSkill", data.Path() / "SFX/UseSkill.wav");
    {
        engine::Engine::Setup setup = HeadlessSetup(data);
        auto speakers = std::make_unique<SpeakerStandIn>();
        SpeakerStandIn& given = *speakers;
        setup.audio = std::move(speakers);
        engine::Engine engine(std::move(setup));
        engine.GetScene().CreateObject("sound").AddComponent<engine::AudioSource>()->PlayOneShot(
            clip, 1);
        EXPECT_EQ(&engine.GetAudio(), &given);
        EXPECT_EQ(given.played, std::vector<std::string>{"UseSkill"});
    }
    engine::Engine engine(HeadlessSetup(data));
    engine.GetScene().CreateObject("sound").AddComponent<engine::AudioSource>()->PlayOneShot(clip,
                                                                                             1);
    auto* headless = dynamic_cast<engine::HeadlessAudioDevice*>(&engine.GetAudio());
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(headless->Plays().size(), 1u);
}

} // namespace
