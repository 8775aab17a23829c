/*
 * Checks which files of a sound folder become clips, and the order in which they are listed.
 */
#include "engine/AudioClip.h"

#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(AudioClip, AFolderGivesItsOggAndWavSoundsSortedByNameOggFirst) {
    support::TestWorld world;
    for (const char* file : {"EnemyDead.wav", "ArrowHit-2.ogg", "ArrowHit.wav", "Btn.wav",
                             "Btn.ogg", "notes.txt", "theme.mp3", ".ArrowHit.wav"}) {
        world.Write(std::string("SFX/") + file, "RIFF");
    }

    std::vector<std::string> found;
    for (const engine::AudioClip& clip : engine::AudioClip::LoadFolder(world.GetResources(), "SFX"))
        found.push_back(clip.Name() + " " + clip.Path().filename().string());

    // The order is by clip name, where "ArrowHit" precedes "ArrowHit-2" as its prefix. Sorting by
    // file name would swap them, since '-' comes before '.' in ASCII.
    EXPECT_EQ(found,
              (std::vector<std::string>{"ArrowHit ArrowHit.wav", "ArrowHit-2 ArrowHit-2.ogg",
                                        "Btn Btn.ogg", "Btn Btn.wav", "EnemyDead EnemyDead.wav"}));
}

} // namespace
