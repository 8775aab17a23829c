#include "engine/AudioSource.h"

#include "engine/AudioClip.h"
#include "engine/Engine.h"
#include "engine/HeadlessAudioDevice.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

using engine::HeadlessAudioDevice;

// Plays started in the same frame all sound, each noted with the frame, the game time and the
// wall clock it started at, so a test can tell a sound held back from one merely late.
TEST(AudioSource, EveryOneShotReachesTheEnginesDeviceWithWhenItStarted) {
    const support::TempFolder data;
    engine::Engine::Setup setup;
    setup.dataFolder = data.Path();
    setup.wallStart = std::chrono::sys_days{std::chrono::year{2026} / 3 / 1};
    engine::Engine engine(std::move(setup));
    auto* source = engine.GetScene().CreateObject("SFXManager").AddComponent<engine::AudioSource>();
    const engine::AudioClip hit("ArrowHit", data.Path() / "SFX/ArrowHit.wav");
    const engine::AudioClip dead("EnemyDead", data.Path() / "SFX/EnemyDead.ogg");
    engine.StepFrame(0.5);
    engine.StepFrame(0.25);

    source->PlayOneShot(hit, 1.2f);
    source->PlayOneShot(hit, 0.6f);
    source->PlayOneShot(dead, 1.6f);

    const auto& plays = static_cast<HeadlessAudioDevice&>(engine.GetAudio()).Plays();
    ASSERT_EQ(plays.size(), 3u);
    EXPECT_EQ(plays[0].Clip(), "ArrowHit");
    EXPECT_FLOAT_EQ(plays[0].volume, 1.2f);
    EXPECT_FLOAT_EQ(plays[1].volume, 0.6f) << "a second play of a clip overlaps the first";
    EXPECT_EQ(plays[2].Clip(), "EnemyDead");
    for (const HeadlessAudioDevice::Play& play : plays) {
        EXPECT_EQ(play.frame, 2);
        EXPECT_DOUBLE_EQ(play.time, 0.75);
        EXPECT_EQ(play.wallTime, engine.GetClock().Now());
    }
}

// A headless run of days must not fill the memory with the sounds it would have made.
TEST(HeadlessAudioDevice, KeepsTheNewestPlaysAndCountsThemAll) {
    const support::TempFolder data;
    engine::Engine::Setup setup;
    setup.dataFolder = data.Path();
    engine::Engine engine(std::move(setup));
    auto& device = static_cast<HeadlessAudioDevice&>(engine.GetAudio());
    const engine::AudioClip first("ArrowShoot", data.Path() / "SFX/ArrowShoot.wav");
    const engine::AudioClip later("ArrowHit", data.Path() / "SFX/ArrowHit.wav");
    device.PlayOneShot(first, 1);
    for (std::size_t i = 0; i < HeadlessAudioDevice::kKeptPlays; ++i) device.PlayOneShot(later, 1);
    EXPECT_EQ(device.PlayCount(), static_cast<long long>(HeadlessAudioDevice::kKeptPlays) + 1);
    EXPECT_EQ(device.Plays().size(), HeadlessAudioDevice::kKeptPlays);
    EXPECT_EQ(device.Plays().front().Clip(), "ArrowHit") << "the oldest play made way";
}

} // namespace
