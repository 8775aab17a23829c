/*
 * Runs whole engines without a window and checks what one call of StepFrame does: take in input,
 * advance the clock by zero or more equal steps, let trails record, and present one frame to the
 * render device. A test fills a Setup, moves it into the engine and then reads the results from
 * the clock, the application, the devices or a component that kept count. Pausing, speed, screen
 * size, logging and the choice of devices are checked the same way. Objects the engine refers to,
 * such as the temporary folder or a captured vector, are declared before it so that they outlive
 * it.
 */
#include "engine/Engine.h"

#include "engine/Application.h"
#include "engine/AudioClip.h"
#include "engine/AudioSource.h"
#include "engine/Behaviour.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/Frame.h"
#include "engine/HeadlessAudioDevice.h"
#include "engine/HeadlessRenderDevice.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/SpriteRenderer.h"
#include "engine/TrailRenderer.h"
#include "support/TempFolder.h"
#include "support/TestProgram.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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

    // Notes the name alone and plays nothing; the second argument is ignored.
    void PlayOneShot(const engine::AudioClip& clip, float) override {
        played.push_back(clip.Name());
    }
};

// A device of a front end's own, such as the desktop window: what each frame drew of the world.
class WindowStandIn final : public engine::RenderDevice {
public:
    std::vector<std::size_t> worldItems;

    // Keeps the count rather than the frame, which is handed over by reference for the length of
    // the call.
    void Present(const engine::Frame& frame) override {
        worldItems.push_back(frame.World().Items().size());
    }
};

// The least an engine gets in these tests. Audio and render devices are left unset, and the engine
// then brings headless ones, which several tests rely on when they cast. The folder must stay
// alive as long as the engine, so tests declare it first.
engine::Engine::Setup HeadlessSetup(const support::TempFolder& data) {
    engine::Engine::Setup setup;
    setup.dataFolder = data.Path();
    setup.product = support::TestProgram();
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
    // Already paused, so this second call is no change and must not be heard; otherwise the record
    // would read true, true, false.
    engine.SetPaused(true);
    engine.SetPaused(false);

    EXPECT_EQ(awake->heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(asleep->heard.empty()) << "an inactive object hears nothing";
    EXPECT_FALSE(engine.GetApplication().IsPaused());
}

// Counts its updates, and whatever the steps around them were heard.
class StepCounter final : public engine::Behaviour, public engine::StepObserver {
public:
    int updates = 0;
    std::vector<std::string> heard;

    void BeforeStep() override { heard.push_back("before"); }
    // Writes down the number of updates so far, so the record shows that the update ran between
    // "before" and "after", and in which step.
    void AfterStep() override { heard.push_back("after " + std::to_string(updates)); }

private:
    void Update() override { ++updates; }
};

TEST(Engine, APlayersPauseLetsNoTimePassAndTheDeviceComingBackDoesNotEndIt) {
    support::TempFolder data;
    engine::Engine engine(HeadlessSetup(data));
    auto* counter = engine.GetScene().CreateObject("counter").AddComponent<StepCounter>();
    // Casting to a reference throws if the engine has some other device, so the test stops here
    // instead of reading a wrong object.
    auto& headless = dynamic_cast<engine::HeadlessRenderDevice&>(engine.GetRenderDevice());
    engine.StepFrame(1.0 / 60);

    engine.SetPlayerPaused(true);
    for (int frame = 0; frame < 600; ++frame) engine.StepFrame(1.0 / 60);
    // The device's own pause begins and ends while the player's is still on. Ending it must not
    // start the clock again, which the frame stepped next would show.
    engine.SetPaused(true);
    engine.SetPaused(false);
    engine.StepFrame(1.0 / 60);
    EXPECT_EQ(engine.GetClock().FrameCount(), 1);
    EXPECT_DOUBLE_EQ(engine.GetClock().TimeSinceStart(), 1.0 / 60);
    EXPECT_EQ(counter->updates, 1);
    // One frame before the pause, 600 during it and one after the device came back make 602, while
    // the clock still counts 1.
    EXPECT_EQ(headless.FramesPresented(), 602) << "a paused game is still shown";

    engine.SetPlayerPaused(false);
    engine.StepFrame(1.0 / 60);
    EXPECT_EQ(engine.GetClock().FrameCount(), 2);
    EXPECT_EQ(counter->updates, 2);
}

TEST(Engine, AFasterGameTakesMoreStepsOfTheSameLengthInOneShownFrame) {
    support::TempFolder data;
    engine::Engine engine(HeadlessSetup(data));
    auto* counter = engine.GetScene().CreateObject("counter").AddComponent<StepCounter>();
    auto& headless = dynamic_cast<engine::HeadlessRenderDevice&>(engine.GetRenderDevice());

    engine.SetSpeed(2);
    // The counter has two parts here: as a component it is updated by the scene, and as the
    // observer passed in it is told of the steps.
    engine.StepFrame(1.0 / 60, counter);

    // At speed 2 one call takes two steps of 1/60 and presents once. A single step of 1/30 would
    // keep the same pace but change how the game plays out.
    EXPECT_EQ(engine.GetClock().FrameCount(), 2);
    EXPECT_FLOAT_EQ(engine.GetClock().DeltaTime(), 1.0f / 60) << "never one longer step";
    EXPECT_EQ(headless.FramesPresented(), 1);
    EXPECT_EQ(counter->heard, (std::vector<std::string>{"before", "after 1", "before", "after 2"}));
    // Speeds outside the range are brought to its nearest end and not refused: 0 becomes 1, and
    // 100 becomes kMaxSpeed.
    engine.SetSpeed(0);
    EXPECT_EQ(engine.Speed(), 1);
    engine.SetSpeed(100);
    EXPECT_EQ(engine.Speed(), engine::Engine::kMaxSpeed);
}

TEST(Engine, AFrameBringsItsInputTimeAndPassesTogether) {
    support::TempFolder data;
    engine::Engine engine(HeadlessSetup(data));
    // Set between frames, as a front end would; the press counts as new in the frame that is
    // stepped next.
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
    // The listener writes into a vector of the test, which is declared before the engine and so is
    // still there while the engine can call it.
    setup.logListener = [&heard](const std::string& message, const std::string&, engine::LogType) {
        heard.push_back(message);
    };
    engine::Engine engine(std::move(setup));
    engine::Log::Warning("first words");
    EXPECT_EQ(heard, std::vector<std::string>{"first words"});
}

// The headless device is what tests and the sim command steer: what the game asks of it is
// what the program and the front end told it, and a quit it asks for is noted for the loop to see.
TEST(Engine, TheHeadlessDeviceAnswersWithItsFactsAndNotesAQuit) {
    support::TempFolder data;
    engine::Engine::Setup setup = HeadlessSetup(data);
    setup.product = {.name = "sketch", .version = "2.4.1", .designSize = {960, 540}};
    setup.device.deviceUniqueIdentifier = "device-7";
    engine::Engine engine(std::move(setup));
    engine::Application& device = engine.GetApplication();
    EXPECT_EQ(device.Version(), "2.4.1");
    EXPECT_EQ(device.DeviceUniqueIdentifier(), "device-7");

    device.SetInternetReachability(engine::NetworkReachability::NotReachable);
    // Leaves the process running and just sets the flag read below; ending is up to whoever runs
    // the loop.
    device.Quit();

    EXPECT_EQ(device.InternetReachability(), engine::NetworkReachability::NotReachable);
    EXPECT_TRUE(device.IsQuitRequested());
}

// A front end with a screen of its own plays on it; one without plays on the design size.
TEST(Engine, TheScreenIsTheFrontEndsOrElseTheProgramsDesignSize) {
    // Both cases set the same design size, so the second one shows that a given screen wins over
    // it and the first that it is used when there is none.
    struct Case {
        std::optional<engine::ScreenSize> given;
        engine::ScreenSize played;
    };
    const Case cases[] = {
        {std::nullopt, {960, 540}},
        {engine::ScreenSize{800, 600}, {800, 600}},
    };
    for (const Case& c : cases) {
        support::TempFolder data;
        engine::Engine::Setup setup = HeadlessSetup(data);
        setup.product.designSize = {960, 540};
        setup.device.screen = c.given;
        engine::Engine engine(std::move(setup));
        const engine::Application& device = engine.GetApplication();
        EXPECT_EQ(device.ScreenWidth(), c.played.width) << c.given.has_value();
        EXPECT_EQ(device.ScreenHeight(), c.played.height) << c.given.has_value();
    }
}

// Sounds go to the device the front end gave, or, headless, to one that records them.
TEST(Engine, SoundsGoToTheGivenAudioDeviceOrAreRecordedHeadlessly) {
    support::TempFolder data;
    // Nothing in this test writes the sound file: the clip is needed for its name, and both
    // devices only note what they are asked to play.
    const engine::AudioClip clip("UseSkill", data.Path() / "SFX/UseSkill.wav");
    {
        engine::Engine::Setup setup = HeadlessSetup(data);
        auto speakers = std::make_unique<SpeakerStandIn>();
        // Taken before the pointer is moved into the setup, which leaves it empty. The reference
        // stays good as long as the engine that now owns the device.
        SpeakerStandIn& given = *speakers;
        setup.audio = std::move(speakers);
        engine::Engine engine(std::move(setup));
        engine.GetScene().CreateObject("sound").AddComponent<engine::AudioSource>()->PlayOneShot(
            clip, 1);
        EXPECT_EQ(&engine.GetAudio(), &given);
        EXPECT_EQ(given.played, std::vector<std::string>{"UseSkill"});
    }
    // The first engine has ended with its block, so the two do not exist side by side.
    engine::Engine engine(HeadlessSetup(data));
    engine.GetScene().CreateObject("sound").AddComponent<engine::AudioSource>()->PlayOneShot(clip,
                                                                                             1);
    auto* headless = dynamic_cast<engine::HeadlessAudioDevice*>(&engine.GetAudio());
    // The cast gives null for any other device, and the test must stop here because the next line
    // reads through the pointer.
    ASSERT_NE(headless, nullptr);
    EXPECT_EQ(headless->Plays().size(), 1u);
}

void AddMainCamera(engine::Scene& scene) {
    scene.CreateObject("Main Camera").AddComponent<engine::Camera>()->main = true;
}

// Makes the canvas object with a camera of its own as its child. Switching off the root therefore
// takes the camera and all images added under it along.
engine::GameObject& AddCanvas(engine::Scene& scene) {
    engine::GameObject& root = scene.CreateObject("UIRoot");
    scene.CreateObject("UICamera", &root).AddComponent<engine::Camera>();
    root.AddComponent<engine::Canvas>();
    return root;
}

// The image gets no sprite and still counts as an item, being drawn as a plain quad.
engine::Image& AddImage(engine::Scene& scene, engine::GameObject& canvas) {
    engine::GameObject& node = scene.CreateObject("image", &canvas);
    node.AddComponent<engine::RectTransform>();
    return *node.AddComponent<engine::Image>();
}

// A frame shows where everything ended it: the trails have taken their newest points before the
// frame goes to the device, so a trail shows from the frame of its second point on.
TEST(Engine, EveryFrameGoesToTheRenderDeviceAfterItsTrailsHaveRecorded) {
    support::TempFolder data;
    engine::Engine::Setup setup = HeadlessSetup(data);
    auto window = std::make_unique<WindowStandIn>();
    WindowStandIn& given = *window;
    setup.render = std::move(window);
    engine::Engine engine(std::move(setup));
    AddMainCamera(engine.GetScene());
    engine.GetScene().CreateObject("bulletArrow").AddComponent<engine::TrailRenderer>();

    for (int frame = 0; frame < 3; ++frame) engine.StepFrame(1.0 / 60);

    EXPECT_EQ(&engine.GetRenderDevice(), &given);
    // The first step leaves the trail with one point and nothing to draw, the second with two and
    // one item. Were the frame presented before the trails record, this would read 0, 0, 1. The
    // arrow stands still throughout, so points are taken without any movement.
    EXPECT_EQ(given.worldItems, (std::vector<std::size_t>{0, 1, 1}));
}

TEST(Engine, TheHeadlessRenderDeviceCountsFramesAndWhatTheLastOneDrew) {
    support::TempFolder data;
    engine::Engine engine(HeadlessSetup(data));
    engine::Scene& scene = engine.GetScene();
    AddMainCamera(scene);
    for (const char* name : {"wall", "enemy"}) {
        scene.CreateObject(name).AddComponent<engine::SpriteRenderer>()->SetSprite(name);
    }
    engine::GameObject& canvas = AddCanvas(scene);
    for (int i = 0; i < 3; ++i) AddImage(scene, canvas);
    // A fourth image that is switched off, so the count of 3 below shows that items drawn are
    // counted, not images in the scene.
    AddImage(scene, canvas).enabled = false;
    auto& headless = dynamic_cast<engine::HeadlessRenderDevice&>(engine.GetRenderDevice());

    engine.StepFrame(1.0 / 60);
    engine.StepFrame(1.0 / 60);
    EXPECT_EQ(headless.FramesPresented(), 2);
    EXPECT_EQ(headless.LastWorldItems(), 2u);
    EXPECT_EQ(headless.LastInterfaceItems(), 3u);

    scene.Find("enemy")->SetActive(false);
    canvas.SetActive(false);
    engine.StepFrame(1.0 / 60);
    EXPECT_EQ(headless.FramesPresented(), 3);
    // The counts belong to the last frame alone: the world falls from 2 to 1 without the enemy,
    // while the number of frames goes on to 3.
    EXPECT_EQ(headless.LastWorldItems(), 1u);
    EXPECT_EQ(headless.LastInterfaceItems(), 0u) << "a canvas gone inactive is off";
}

// A device that shows nothing is given empty frames, and the game goes on as it would have: the
// trails, which the game reads, still record every frame.
TEST(Engine, ADeviceThatWantsNoPictureGetsEmptyFramesAndTheGameRunsTheSame) {
    using Picture = engine::HeadlessRenderDevice::Picture;
    support::TempFolder data;
    std::vector<std::vector<float>> trailXs;
    // The same game runs twice, with the picture wanted and then unwanted, and each run leaves its
    // trail's x positions to be compared after the loop.
    for (const Picture picture : {Picture::Wanted, Picture::Unwanted}) {
        engine::Engine::Setup setup = HeadlessSetup(data);
        auto device = std::make_unique<engine::HeadlessRenderDevice>(picture);
        const engine::HeadlessRenderDevice& headless = *device;
        setup.render = std::move(device);
        engine::Engine engine(std::move(setup));
        AddMainCamera(engine.GetScene());
        engine::GameObject& arrow = engine.GetScene().CreateObject("bulletArrow");
        const auto& trail = *arrow.AddComponent<engine::TrailRenderer>();
        for (int frame = 0; frame < 3; ++frame) {
            // Moved before the step, so the trail records the new place at the end of it and the
            // three points lie at 0, 1 and 2.
            arrow.GetTransform().SetLocalPosition({static_cast<float>(frame), 0});
            engine.StepFrame(1.0 / 60);
        }

        EXPECT_EQ(headless.WantsFrames(), picture == Picture::Wanted);
        EXPECT_EQ(headless.FramesPresented(), 3);
        EXPECT_EQ(headless.LastWorldItems(), picture == Picture::Wanted ? 1u : 0u);
        // The reference is to the entry just added and holds until the next run adds another,
        // which may move the entries.
        std::vector<float>& xs = trailXs.emplace_back();
        for (const engine::TrailRenderer::Point& point : trail.Points()) {
            xs.push_back(point.position.x);
        }
    }
    EXPECT_EQ(trailXs[0], (std::vector<float>{0, 1, 2}));
    // The run without a picture must leave the very same points: recording must not depend on
    // whether anything is drawn, as the game itself reads the trails.
    EXPECT_EQ(trailXs[1], trailXs[0]);
}

} // namespace
