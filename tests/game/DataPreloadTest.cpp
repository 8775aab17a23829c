/*
 * Boots the game on copies of the shipped data, each with one thing broken, and compares the exact
 * text of the error that stops the boot. A case pairs a function that does the damage with the
 * message it should lead to. BrokenData makes the copy and applies the function, and the game
 * fixture is then pointed at that copy. The boot runs in the fixture's constructor, so no frame is
 * stepped here.
 */
#include "engine/DataError.h"
#include "engine/Resources.h"
#include "gamesupport/GameFixture.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// A copy of the shipped data with one thing broken, as a designer's slip would leave it.
class BrokenData final {
public:
    // The function gets the root of the finished copy, so its paths are relative to the data
    // folder and the shipped files stay as they are.
    explicit BrokenData(const std::function<void(const fs::path&)>& breakIt) {
        fs::copy(engine::Resources::LocateDataFolder(std::nullopt), Path(),
                 fs::copy_options::recursive);
        breakIt(Path());
    }

    const fs::path& Path() const { return folder.Path(); }

private:
    support::TempFolder folder;
};

void Remove(const fs::path& data, const char* file) {
    // Removing a file that does not exist is no error here; a misspelt name would show up as a
    // boot that gives no message.
    fs::remove(data / file);
}

void Write(const fs::path& data, const char* file, const std::string& text) {
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // the boot reads it.
    std::ofstream(data / file, std::ios::trunc) << text;
}

// Whatever a run can reach is read before the first frame, so a missing or broken file stops the
// boot naming itself rather than a stage that would have needed it.
TEST(DataPreload, AFileTheGameCanReachStopsTheBootNamingItself) {
    struct Case {
        const char* what;
        std::function<void(const fs::path&)> breakIt;
        std::string message;
    };
    const Case cases[] = {
        {"an enemy kind's template",
         [](const fs::path& data) { Remove(data, "Modul/enemy03.json"); },
         "data/Modul/enemy03.json: file not found; the enemy table's kind 3 needs it"},
        {"an enemy kind's figure in the book",
         [](const fs::path& data) { Remove(data, "Modul/enemy10_ui.json"); },
         "data/Modul/enemy10_ui.json: file not found; the enemy table's kind 10 in the enemy "
         "book needs it"},
        {"a window", [](const fs::path& data) { Remove(data, "Modul/UI_Credit.json"); },
         "data/Modul/UI_Credit.json: file not found; the window of that name needs it"},
        {"a pattern of the lightning bolt",
         [](const fs::path& data) { Remove(data, "Modul/bulletLightning_2.json"); },
         "data/Modul/bulletLightning_2.json: file not found; the lightning skill needs it"},
        {"a skill's hit effect",
         [](const fs::path& data) {
             nlohmann::json table =
                 nlohmann::json::parse(std::ifstream(data / "CFG/CFG_Skill.json"));
             // Row 1 is the skill that the message calls Fire; the two have to change together if
             // the table's rows are reordered.
             table["dataList"][1]["hitEff"] = "eff_none";
             Write(data, "CFG/CFG_Skill.json", table.dump());
         },
         "data/Modul/eff_none.json: file not found; the skill table's hitEff of Fire needs it"},
        {"the figure of a hidden object of the scene",
         [](const fs::path& data) { Write(data, "Armature/skillRockSpear.json", "{"); },
         "data/Armature/skillRockSpear.json:1:2: syntax error: unexpected end of input; expected "
         "string literal"},
        {"a clip of a hidden object's animation",
         [](const fs::path& data) { Write(data, "Animation/BladeStome_Run.json", "[]"); },
         "data/Animation/BladeStome_Run.json: expected an object"},
        {"a setting a manager of the scene refuses as it wakes",
         [](const fs::path& data) {
             nlohmann::json scene = nlohmann::json::parse(std::ifstream(data / "Scenes/Game.json"));
             // Zero is the first value below the allowed minimum of 1.
             scene["objects"][0]["components"][0]["recycleBuffer"] = 0;
             Write(data, "Scenes/Game.json", scene.dump());
         },
         "data/Scenes/Game.json: at /objects/0: GameObjectPool: recycleBuffer must be 1 or more, "
         "not 0"},
        {"the language table",
         [](const fs::path& data) { Write(data, "CFG/CFG_Language.json", R"({"dataList": 7})"); },
         "data/CFG/CFG_Language.json: at /dataList: expected a list of rows"},
        {"the sounds' folder",
         [](const fs::path& data) {
             // The folder has to go first, because a file cannot be created under the name of an
             // existing directory.
             fs::remove_all(data / "SFX");
             Write(data, "SFX", "");
         },
         "data/SFX: not a folder"},
    };
    for (const Case& c : cases) {
        const BrokenData data(c.breakIt);
        // Stays empty when the boot succeeds, so a case whose damage goes unnoticed fails the
        // comparison below under its own name.
        std::string message;
        try {
            support::GameFixture game({.dataFolder = data.Path()});
        } catch (const engine::DataError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message) << c.what;
    }
}

} // namespace
