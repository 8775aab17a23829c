#include "engine/sdl/SdlAudioDevice.h"

#include "engine/AudioClip.h"
#include "support/LogCapture.h"
#include "gamesupport/OffscreenScreen.h"
#include "support/ScopedVariable.h"

#include <gtest/gtest.h>

namespace {

using engine::LogType;

// ALSA's null device stands for a sound card: it takes the sound and plays it to nowhere. A
// driver that does not exist stands for a machine without one, which must still play, and say so
// once; so must SDL's own drivers that play to no speaker.
TEST(SdlAudioDevice, WithoutASoundDeviceTheGamePlaysOnSilentlyAfterOneLine) {
    struct Case {
        const char* driver;
        bool silent;
    };
    const Case cases[] = {
        {"alsa", false}, {"no-such-sound-driver", true}, {"dummy", true}, {"disk", true}};
    support::OffscreenScreen screen;
    const support::ScopedVariable device("AUDIODEV", "null");
    for (const Case& c : cases) {
        const support::ScopedVariable driver("SDL_AUDIODRIVER", c.driver);
        support::LogCapture log;
        engine::SdlAudioDevice speakers;
        EXPECT_EQ(speakers.IsSilent(), c.silent) << c.driver;
        EXPECT_EQ(log.Count(LogType::Warning), c.silent ? 1 : 0) << c.driver;
        // A file that is not there: reported by a live device; a silent one never reads it and
        // adds nothing to its one line.
        speakers.PlayOneShot(engine::AudioClip("gone", "/nonexistent/gone.ogg"), 1);
        EXPECT_EQ(log.Count(LogType::Warning), 1) << c.driver;
    }
}

TEST(SdlAudioDevice, ASoundFileThatDoesNotLoadIsReportedOnce) {
    support::OffscreenScreen screen;
    const support::ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const support::ScopedVariable device("AUDIODEV", "null");
    support::LogCapture log;
    engine::SdlAudioDevice speakers;
    ASSERT_FALSE(speakers.IsSilent());
    const engine::AudioClip gone("ArrowHit-2", "/nonexistent/ArrowHit-2.ogg");
    for (int play = 0; play < 3; ++play) speakers.PlayOneShot(gone, 0.5f);
    ASSERT_EQ(log.Count(LogType::Warning), 1);
    EXPECT_NE(log.Messages(LogType::Warning)[0].find("ArrowHit-2"), std::string::npos);
}

} // namespace
