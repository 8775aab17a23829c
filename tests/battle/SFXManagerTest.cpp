#include "battle/SFXManager.h"

#include "battle/SFXCFG.h"
#include "engine/AudioClip.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Resources.h"
#include "gamesupport/GameFixture.h"
#include "persistence/SaveData.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::HeadlessAudioDevice;
using support::GameFixture;
using td::Eu_FX;
using td::Eu_SFX;
using td::SFXManager;
using Plays = HeadlessAudioDevice::PlayList;

// The test's own sounds and volumes. ArrowShoot has no row, so it plays at 1; UseSkill has no
// clip at all.
const std::vector<std::string> kClips = {"ArrowHit", "ArrowHit-2", "ArrowShoot", "EnemyDead",
                                         "Btn_Positive"};
const std::map<std::string, float, std::less<>> kVolumes = {
    {"ArrowHit", 0.5f}, {"ArrowHit-2", 0.25f}, {"EnemyDead", 0.75f}, {"Btn_Positive", 1}};

std::string TableOf(const std::map<std::string, float, std::less<>>& volumes) {
    std::string rows;
    for (const auto& [clip, volume] : volumes) {
        if (!rows.empty()) rows += ", ";
        rows += R"({"SFXName": ")" + clip + R"(", "Volume": )" + std::to_string(volume) + "}";
    }
    return R"({"DataList": [)" + rows + "]}";
}

// The game's own data folder, linked entry by entry, except for the sounds and the volume table,
// which are the test's. The clips' content does not matter: nothing decodes them headless.
class SoundData final {
public:
    SoundData(const std::vector<std::string>& clips, const std::string& table) {
        const fs::path game = engine::Resources::LocateDataFolder(std::nullopt);
        for (const fs::directory_entry& entry : fs::directory_iterator(game)) {
            const std::string name = entry.path().filename().string();
            if (name != "SFX" && name != "SFXCFG.json") {
                fs::create_symlink(entry.path(), Path() / name);
            }
        }
        fs::create_directories(Path() / "SFX");
        for (const std::string& clip : clips)
            std::ofstream(Path() / "SFX" / (clip + ".wav")) << "RIFF";
        std::ofstream(Path() / "SFXCFG.json") << table;
    }

    const fs::path& Path() const { return folder.Path(); }

private:
    support::TempFolder folder;
};

// A game on the test's sounds, one frame run, its sound player started. The boot starts the
// player only once the privacy consent is given; here the test starts it itself.
class SFXManagerTest : public ::testing::Test {
protected:
    void Boot(const std::vector<std::string>& clips = kClips,
              std::map<Eu_FX, std::string> saved = {}) {
        data = std::make_unique<SoundData>(clips, TableOf(kVolumes));
        game = std::make_unique<GameFixture>(
            GameFixture::Options{.savedBeforeBoot = std::move(saved), .dataFolder = data->Path()});
        game->StepFrames(1);
        Player().Init();
    }

    static SFXManager& Player() { return *SFXManager::Instance(); }
    const Plays& Played() const { return game->Audio().Plays(); }
    std::vector<std::string> PlayedClips() const {
        std::vector<std::string> clips;
        for (const auto& play : Played()) clips.emplace_back(play.Clip());
        return clips;
    }
    engine::Clock& GetClock() { return game->GetEngine().GetClock(); }

    std::unique_ptr<SoundData> data;
    std::unique_ptr<GameFixture> game;
};

// One frame's requests make one play; only requests made with `overlay` after the first make it
// louder, up to 1.6 times the clip's volume from three on.
TEST_F(SFXManagerTest, RequestsOfOneFrameMakeOnePlayLouderForEachOverlaidOne) {
    struct Case {
        Eu_SFX sound;
        std::vector<bool> overlays;
        float loudness;
    };
    const Case cases[] = {
        {Eu_SFX::ArrowHit, std::vector<bool>(10, false), 1.2f}, // ten arrows land at once
        {Eu_SFX::EnemyDead, {true, true, true}, 1.6f},          // a skill kills three
        {Eu_SFX::EnemyDead, {true, true}, 1.4f},
        {Eu_SFX::EnemyDead, std::vector<bool>(6, true), 1.6f},
        {Eu_SFX::EnemyDead, {false, true, true}, 1.6f}, // the first counts however it came
        {Eu_SFX::EnemyDead, {true, false, false}, 1.2f},
        {Eu_SFX::ArrowShoot, {false}, 1.2f}, // no row in the table: volume 1
    };
    for (const Case& c : cases) {
        Boot();
        for (const bool overlay : c.overlays) Player().PlaySound(c.sound, overlay);
        // Past the repeat limit: a request left over would play again.
        game->StepFrames(7);

        const std::string what =
            std::string(td::SFXName(c.sound)) + " x" + std::to_string(c.overlays.size());
        ASSERT_EQ(Played().size(), 1u) << what;
        const auto volume = kVolumes.find(Played()[0].Clip());
        const float tableVolume = volume == kVolumes.end() ? 1 : volume->second;
        EXPECT_FLOAT_EQ(Played()[0].volume, tableVolume * c.loudness) << what;
    }
}

TEST_F(SFXManagerTest, SoundsOfAFramePlayInTheOrderTheyWereFirstAskedFor) {
    Boot();
    Player().PlaySound(Eu_SFX::EnemyDead, false);
    Player().PlaySound(Eu_SFX::Btn_Positive, false);
    Player().PlaySound(Eu_SFX::EnemyDead, true);
    Player().PlaySound(Eu_SFX::ArrowShoot, false);
    game->StepFrames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"EnemyDead", "Btn_Positive", "ArrowShoot"}));
}

// An arrow launched every frame would otherwise stack sixty shots a second.
TEST_F(SFXManagerTest, ASoundAskedForEveryFramePlaysAtMostEveryTenthOfASecond) {
    using std::chrono::milliseconds;
    Boot();
    for (int frame = 0; frame < 60; ++frame) {
        Player().PlaySound(Eu_SFX::ArrowShoot, false);
        game->StepFrames(1);
    }
    ASSERT_EQ(Played().size(), 10u) << "one play every six frames";
    for (std::size_t i = 1; i < Played().size(); ++i) {
        const auto gap = Played()[i].wallTime - Played()[i - 1].wallTime;
        EXPECT_GE(gap, milliseconds(100)) << "play " << i;
        EXPECT_LT(gap, milliseconds(117)) << "play " << i << " came a frame late";
    }

    Player().PlaySound(Eu_SFX::ArrowShoot, false);
    Player().PlaySound(Eu_SFX::EnemyDead, false);
    game->StepFrames(1);
    EXPECT_EQ(Played().back().Clip(), "EnemyDead") << "each sound has a limit of its own";
}

// The limit reads the wall clock, not game time: a clock put forward lets the sound through at
// once, a clock put back holds it until the clock is a tenth of a second past its last play.
TEST_F(SFXManagerTest, TheRepeatLimitGoesByTheWallClock) {
    struct Case {
        std::chrono::milliseconds moved;
        std::size_t plays;
    };
    const Case cases[] = {{std::chrono::seconds(1), 2}, {-std::chrono::seconds(1), 1}};
    for (const Case& c : cases) {
        Boot();
        Player().PlaySound(Eu_SFX::ArrowShoot, false);
        game->StepFrames(1);
        GetClock().SetWallClock(GetClock().Now() + c.moved);
        for (int frame = 0; frame < 5; ++frame) {
            Player().PlaySound(Eu_SFX::ArrowShoot, false);
            game->StepFrames(1);
        }
        EXPECT_EQ(Played().size(), c.plays) << c.moved.count() << " ms";
    }
}

// Requests are dropped while sound is off, not held back: turning it on again later in the
// same frame does not bring them back.
TEST_F(SFXManagerTest, WithSoundOffNothingPlaysEvenIfSwitchedOnLaterInTheFrame) {
    Boot();
    game->Save().SetInt(Eu_FX::IsSFXEnable, 0);
    Player().PlaySound(Eu_SFX::ArrowHit, false);
    game->Save().SetInt(Eu_FX::IsSFXEnable, 1);
    game->StepFrames(1);
    EXPECT_TRUE(Played().empty());

    Player().PlaySound(Eu_SFX::ArrowHit, false);
    game->StepFrames(1);
    EXPECT_EQ(Played().size(), 1u) << "the switch, on again, lets the next request through";
}

TEST_F(SFXManagerTest, ASavedSwitchedOffSoundIsReadAtTheStartAndFollowedAfter) {
    Boot(kClips, {{Eu_FX::IsSFXEnable, "0"}});
    EXPECT_FALSE(Player().IsSFXEnable);
    Player().PlaySound(Eu_SFX::Btn_Positive, false);
    game->StepFrames(1);
    EXPECT_TRUE(Played().empty());

    game->Save().SetInt(Eu_FX::IsSFXEnable, 1);
    Player().PlaySound(Eu_SFX::Btn_Positive, false);
    game->StepFrames(1);
    EXPECT_EQ(PlayedClips(), std::vector<std::string>{"Btn_Positive"});
}

// A sound with variants draws one of its clips each time, and each clip plays at its own row's
// volume.
TEST_F(SFXManagerTest, EachPlayDrawsOneOfTheSoundsClipsAtThatClipsVolume) {
    Boot();
    for (int play = 0; play < 40; ++play) {
        Player().PlaySound(Eu_SFX::ArrowHit, false);
        game->StepFrames(7);
    }
    ASSERT_EQ(Played().size(), 40u);
    std::set<std::string> drawn;
    for (const auto& play : Played()) {
        drawn.emplace(play.Clip());
        EXPECT_FLOAT_EQ(play.volume, kVolumes.find(play.Clip())->second * 1.2f) << play.Clip();
    }
    EXPECT_EQ(drawn, (std::set<std::string>{"ArrowHit", "ArrowHit-2"}));
}

// A clip belongs to the sound its name starts with, up to its first "-"; one whose name is no
// sound is left out with an error naming the name it was taken for.
TEST_F(SFXManagerTest, ClipsBelongToTheSoundNamedBeforeTheirFirstDash) {
    Boot({"EnemyDead-big-1", "Foo", "Foo-2", "arrowhit", "Btn_Positive"});
    EXPECT_EQ(game->GetLog().Messages(engine::LogType::Error),
              (std::vector<std::string>{"不明音效，Foo", "不明音效，Foo", "不明音效，arrowhit"}));

    Player().PlaySound(Eu_SFX::EnemyDead, false);
    Player().PlaySound(Eu_SFX::Btn_Positive, false);
    game->StepFrames(1);
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>{"EnemyDead-big-1", "Btn_Positive"}));
}

// Our choice for a sound the assets give no clip: it stays silent, and the log hears of it
// once rather than every time it is asked for.
TEST_F(SFXManagerTest, ASoundWithoutAClipIsSilentAndReportedOnce) {
    Boot();
    for (int request = 0; request < 3; ++request) {
        Player().PlaySound(Eu_SFX::UseSkill, false);
        Player().PlaySound(Eu_SFX::ArrowShoot, false);
        game->StepFrames(7);
    }
    EXPECT_EQ(PlayedClips(), (std::vector<std::string>(3, "ArrowShoot")));
    EXPECT_EQ(game->GetLog().Messages(engine::LogType::Warning),
              std::vector<std::string>{"SFXManager: no clip in \"SFX\" for the sound UseSkill"});
}

TEST(SFXManager, TheGameHasOnePlayerAndClipsForEverySoundItAsksFor) {
    GameFixture game;
    game.StepFrames(1);
    SFXManager& player = *SFXManager::Instance();
    EXPECT_EQ(&player.GetGameObject(), game.GetEngine().GetScene().Find("SFXManager"));
    player.Init();

    // Every member but `Default`, which stands for no sound.
    for (int member = 1; member < td::kSFXCount; ++member) {
        player.PlaySound(static_cast<Eu_SFX>(member), false);
    }
    game.StepFrames(1);
    std::set<std::string> sounds;
    for (const auto& play : game.Audio().Plays()) {
        sounds.emplace(play.Clip().substr(0, play.Clip().find('-')));
    }
    for (int member = 1; member < td::kSFXCount; ++member) {
        const std::string name(td::SFXName(static_cast<Eu_SFX>(member)));
        EXPECT_TRUE(sounds.contains(name)) << name;
    }
    EXPECT_EQ(game.Audio().Plays().size(), static_cast<std::size_t>(td::kSFXCount - 1));
    EXPECT_THAT(game.GetLog().Faults(), testing::IsEmpty());
}

// A row for a clip that is not there is a typo that would leave the real clip at volume 1.
TEST(SFXManager, EveryRowOfTheGamesVolumeTableNamesOneOfItsClips) {
    const engine::Resources resources(engine::Resources::LocateDataFolder(std::nullopt));
    std::set<std::string> clips;
    for (const engine::AudioClip& clip : engine::AudioClip::LoadFolder(resources, "SFX")) {
        clips.insert(clip.Name());
    }
    for (const td::SFXCFG_Data& row : td::SFXCFG::Load(resources).DataList) {
        EXPECT_TRUE(clips.contains(row.SFXName)) << row.SFXName;
    }
}

TEST(SFXManager, ItNeedsAnAudioSourceBesideIt) {
    GameFixture game;
    engine::GameObject& bare = game.GetEngine().GetScene().CreateObject("SFXManager (2)");
    EXPECT_THROW(bare.AddComponent<SFXManager>(), engine::DataError);
    EXPECT_EQ(&SFXManager::Instance()->GetGameObject(),
              game.GetEngine().GetScene().Find("SFXManager"))
        << "the one that failed did not take over";
}

TEST(SFXManager, AVolumeTableThatCannotLoadStopsTheStart) {
    const SoundData data(kClips, R"({"DataList": [{"SFXName": 1}]})");
    try {
        GameFixture game({.dataFolder = data.Path()});
        ADD_FAILURE() << "the game started";
    } catch (const engine::DataError& error) {
        EXPECT_STREQ(error.what(), "data/SFXCFG.json: at /DataList/0/SFXName: expected a text");
    }
}

} // namespace
