/*
 * Checks how the table of clip volumes is read and looked up. Two tests write a small SFXCFG.json
 * into a fresh TestWorld and load it from there; for bad tables, ProblemWith turns the DataError
 * into text to compare. The last test loads the game's own table and clips, so a change to the
 * data alone can fail it.
 */
#include "battle/SFXCFG.h"

#include "battle/Eu_SFX.h"
#include "engine/AudioClip.h"
#include "engine/DataError.h"
#include "engine/Resources.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace {

using td::SFXCFG;

// The message a volume table of `text` stops the start with; empty when it loads.
std::string ProblemWith(const std::string& text) {
    support::TestWorld world;
    world.Write("SFXCFG.json", text);
    try {
        SFXCFG::Load(world.GetResources());
        // An empty text matches none of the expected problems, so a bad table that loads fails its
        // case.
        return "";
    } catch (const engine::DataError& error) {
        return error.what();
    }
}

TEST(SFXCFG, AClipPlaysAtItsRowsVolumeOrAtOneWithoutARow) {
    support::TestWorld world;
    world.Write("SFXCFG.json", R"({"DataList": [
        {"SFXName": "ArrowHit", "Volume": 0.5},
        {"SFXName": "ArrowHit-2", "Volume": 0},
        {"SFXName": "EnemyDead"}
    ]})");
    const SFXCFG cfg = SFXCFG::Load(world.GetResources());

    ASSERT_EQ(cfg.DataList.size(), 3u);
    EXPECT_EQ(cfg.DataList[1].SFXName, "ArrowHit-2");
    EXPECT_FLOAT_EQ(cfg.VolumeOf("ArrowHit"), 0.5f);
    EXPECT_FLOAT_EQ(cfg.VolumeOf("ArrowHit-2"), 0) << "a row names a clip by its full name";
    EXPECT_FLOAT_EQ(cfg.VolumeOf("EnemyDead"), 1) << "a row without a volume";
    EXPECT_FLOAT_EQ(cfg.VolumeOf("UseSkill"), 1) << "no row";
}

TEST(SFXCFG, ABadTableStopsTheStartNamingTheFileAndTheRow) {
    struct Case {
        std::string text;
        const char* problem;
    };
    // Rows count from 0 in these paths, so a fault in the second row reads /DataList/1. Of two
    // rows for one clip, the later is named.
    const Case cases[] = {
        {R"([])", "data/SFXCFG.json: at /DataList: expected a list of rows"},
        {R"({"DataList": {}})", "data/SFXCFG.json: at /DataList: expected a list of rows"},
        {R"({"DataList": [3]})", "data/SFXCFG.json: at /DataList/0: expected a row"},
        {R"({"DataList": [{"Volume": 1}]})",
         "data/SFXCFG.json: at /DataList/0/SFXName: expected a clip's name"},
        {R"({"DataList": [{"SFXName": "A"}, {"SFXName": "B", "Volume": "loud"}]})",
         "data/SFXCFG.json: at /DataList/1/Volume: expected a number"},
        {R"({"DataList": [{"SFXName": "A", "Volume": -0.5}]})",
         "data/SFXCFG.json: at /DataList/0/Volume: expected 0 or more"},
        {R"({"DataList": [{"SFXName": "A", "Volum": 0.5}]})",
         "data/SFXCFG.json: at /DataList/0/Volum: unknown setting"},
        {R"({"DataList": [{"SFXName": "A"}, {"SFXName": "A", "Volume": 0.5}]})",
         "data/SFXCFG.json: at /DataList/1/SFXName: the clip A already has a row"},
    };
    for (const Case& c : cases) EXPECT_EQ(ProblemWith(c.text), c.problem) << c.text;
    EXPECT_EQ(ProblemWith("{\"DataList\": [\n{]}"),
              "data/SFXCFG.json:2:2: syntax error: unexpected ']'; expected string literal");
}

// A skill clip left without a row would play at full volume, far over the battle's other sounds;
// the skills sit no louder than a kill, so a busy fight does not drown the arrows.
TEST(SFXCFG, EverySkillClipOfTheGameHasARowNoLouderThanAKill) {
    const engine::Resources resources(engine::Resources::LocateDataFolder(std::nullopt));
    const SFXCFG cfg = SFXCFG::Load(resources);
    const float kill = cfg.VolumeOf("EnemyDead");
    int skillClips = 0;
    for (const engine::AudioClip& clip : engine::AudioClip::LoadFolder(resources, "SFX")) {
        const std::string_view name = clip.Name();
        // Without a dash, find gives npos and substr keeps the whole name.
        const std::optional<td::Eu_SFX> sound = td::ParseSFX(name.substr(0, name.find('-')));
        // Relies on the skill sounds running from Skill_Fire to the end of the enumeration; any
        // sound added after them counts as a skill here.
        if (!sound || *sound < td::Eu_SFX::Skill_Fire) continue;
        ++skillClips;
        // VolumeOf cannot show a missing row: it answers 1 for that and for a row without a
        // volume.
        const bool hasRow = std::ranges::any_of(
            cfg.DataList, [&](const td::SFXCFG_Data& row) { return row.SFXName == name; });
        EXPECT_TRUE(hasRow) << name;
        EXPECT_LE(cfg.VolumeOf(clip.Name()), kill) << name;
    }
    // Keeps the loop from passing on too few clips. It counts clips, not sounds, so each variant
    // adds one.
    EXPECT_GE(skillClips, td::kSFXCount - static_cast<int>(td::Eu_SFX::Skill_Fire));
}

} // namespace
