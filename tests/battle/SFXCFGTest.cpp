#include "battle/SFXCFG.h"

#include "engine/DataError.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using td::SFXCFG;

// The message a volume table of `text` stops the start with; empty when it loads.
std::string ProblemWith(const std::string& text) {
    support::TestWorld world;
    world.Write("SFXCFG.json", text);
    try {
        SFXCFG::Load(world.GetResources());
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

} // namespace
