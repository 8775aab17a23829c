/*
 * Fills folders of a test world with files and checks what is loaded from them: object templates,
 * sprites and materials. The template tests go on to make instances in the scene and look at their
 * Probe settings, active state and parent. Two rules run through the tests: results come sorted by
 * name whatever order the files were written in, and files of other kinds are passed over. A
 * broken template or material raises a DataError whose text names the file, and the place in it
 * where there is one.
 */
#include "engine/Prefab.h"

#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Material.h"
#include "engine/Sprite.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::GameObject;
using engine::Prefab;
using nlohmann::json;
using support::Probe;

const json kHPBar = json::parse(R"({
    "name": "HPBar", "components": [{"type": "Probe", "hp": 14}], "children": [{"name": "img_fill"}]
})");
// Starts inactive, so that an instance can be seen to keep the state its template gives.
const json kFinger = json::parse(R"({"name": "UIFinger", "active": false})");

class PrefabTest : public ::testing::Test {
protected:
    // The message of the DataError that loading "Modul" throws, or a note that it loaded.
    std::string LoadError() const {
        try {
            Prefab::LoadFolder(world.GetResources(), "Modul");
        } catch (const engine::DataError& error) {
            return error.what();
        }
        return "(loaded)";
    }

    support::TestWorld world;
};

TEST_F(PrefabTest, AFolderLoadsEveryTemplateByNameWithItsFileAndDescription) {
    // Written in reverse order of name, so the sorted result below cannot come from the order of
    // writing.
    world.WriteJson("Modul/UIFinger.json", kFinger);
    world.WriteJson("Modul/HPBar.json", kHPBar);
    world.Write("Modul/notes.txt", "not a template");
    // Subfolders are not searched. If this file were read, its missing name would make the load
    // fail.
    world.Write("Modul/old/HPBar.json", "{}");

    const std::vector<Prefab> prefabs = Prefab::LoadFolder(world.GetResources(), "Modul");

    ASSERT_EQ(prefabs.size(), 2u);
    EXPECT_EQ(prefabs[0].Name(), "HPBar");
    EXPECT_EQ(prefabs[0].File(), "Modul/HPBar.json");
    EXPECT_EQ(prefabs[0].Description(), kHPBar);
    EXPECT_EQ(prefabs[1].Name(), "UIFinger");
    EXPECT_EQ(prefabs[1].File(), "Modul/UIFinger.json");
}

TEST_F(PrefabTest, EachInstanceIsANewTopLevelObjectInTheTemplatesActiveState) {
    world.WriteJson("Modul/HPBar.json", kHPBar);
    world.WriteJson("Modul/UIFinger.json", kFinger);
    const std::vector<Prefab> prefabs = Prefab::LoadFolder(world.GetResources(), "Modul");
    const Prefab& hpBar = prefabs[0];
    const Prefab& finger = prefabs[1];

    GameObject& first = hpBar.Instantiate(world.GetScene());
    // Changed before the second instance is made: that one must still read 14, so an instance may
    // not write back into its template.
    first.GetComponent<Probe>()->hp = 3;
    GameObject& second = hpBar.Instantiate(world.GetScene());
    GameObject& hidden = finger.Instantiate(world.GetScene());

    EXPECT_NE(&first, &second);
    for (const GameObject* made : {&first, &second, &hidden}) {
        EXPECT_EQ(made->Parent(), nullptr) << made->Name();
    }
    EXPECT_EQ(second.Name(), "HPBar");
    EXPECT_TRUE(second.ActiveSelf());
    EXPECT_EQ(second.GetComponent<Probe>()->hp, 14);
    EXPECT_EQ(second.GetComponent<Probe>()->awakeCount, 1);
    ASSERT_NE(second.Find("img_fill"), nullptr);
    EXPECT_FALSE(hidden.ActiveSelf());
}

// One bad template stops start-up, however many good ones lie beside it.
TEST_F(PrefabTest, ABadTemplateStopsLoadingWithAMessageNamingItsFile) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string file = "data/Modul/Broken.json";
    // The column counts from 1: in the first text the stray brace is character 19, right after the
    // comma. The name check is exact, so "broken" in Broken.json fails on its capital letter
    // alone.
    const Case cases[] = {
        {"not JSON", R"({"name": "Broken",})",
         file + ":1:19: syntax error: unexpected '}'; expected string literal"},
        {"unknown component", R"({"name": "Broken", "components": [{"type": "Nope"}]})",
         file + ": at /components/0/type: unknown component type \"Nope\""},
        {"root named otherwise", R"({"name": "broken"})",
         file + ": at /name: expected \"Broken\", the file's name"},
        {"root without a name", R"({"children": []})", file + ": missing \"name\""},
        {"not an object", R"(["Broken"])", file + ": expected an object"},
    };
    // These good templates sort before and after Broken, so the fault must come through wherever
    // it lies in the list.
    world.WriteJson("Modul/A.json", json{{"name", "A"}});
    world.WriteJson("Modul/Z.json", json{{"name", "Z"}});
    for (const Case& c : cases) {
        // The same file is written again for each case, so every load has to read the folder
        // afresh.
        world.Write("Modul/Broken.json", c.text);
        EXPECT_EQ(LoadError(), c.message) << c.what;
    }
}

TEST(AssetFolders, SpritesAreTheSvgAndPngImagesSortedByNameSvgFirst) {
    support::TestWorld world;
    // skill1 exists in both formats. Plain order of file names would put skill1.png first, so the
    // expected order needs the rule that SVG goes before PNG. The text file, the JSON file and the
    // name that begins with a dot must not appear.
    for (const char* file : {"tower.svg", "e1.png", "skill1.png", "skill1.svg", "arrow.png",
                             "notes.txt", "UI-Default-Gray.json", ".hidden.png"}) {
        world.Write(std::string("Dynamic/Sprite/") + file, "image");
    }

    std::vector<std::string> found;
    for (const engine::Sprite& sprite :
         engine::Sprite::LoadFolder(world.GetResources(), "Dynamic/Sprite"))
        found.push_back(sprite.Name() + " " + sprite.Path().filename().string());

    EXPECT_EQ(found, (std::vector<std::string>{"arrow arrow.png", "e1 e1.png", "skill1 skill1.svg",
                                               "skill1 skill1.png", "tower tower.svg"}));
}

TEST(AssetFolders, MaterialsAreTheJsonSettingsSortedByName) {
    support::TestWorld world;
    world.WriteJson("Dynamic/Material/UI-Default-Gray.json", json{{"shader", "gray"}});
    world.WriteJson("Dynamic/Material/Additive.json", json{{"blend", "add"}});
    world.Write("Dynamic/Material/readme.txt", "notes");

    const std::vector<engine::Material> materials =
        engine::Material::LoadFolder(world.GetResources(), "Dynamic/Material");

    ASSERT_EQ(materials.size(), 2u);
    EXPECT_EQ(materials[0].Name(), "Additive");
    // The extra parentheses keep the preprocessor from splitting the macro's arguments at the
    // comma inside the braces.
    EXPECT_EQ(materials[0].Settings(), (json{{"blend", "add"}}));
    EXPECT_EQ(materials[1].Name(), "UI-Default-Gray");
    EXPECT_EQ(materials[1].Settings(), (json{{"shader", "gray"}}));
}

// The setting a renderer reads is checked as the material loads, so a wrong kind of value stops
// start-up rather than the first frame drawn with it; settings no renderer reads stay free.
TEST(AssetFolders, AMaterialWhoseGrayscaleIsNoTrueOrFalseNamesItsFileAndSetting) {
    struct Case {
        const char* settings;
        const char* message;
    };
    // An empty message stands for a load that succeeds. That case also has a number as its shader,
    // which must not be refused.
    const Case cases[] = {
        {R"({"grayscale": 1})",
         "data/Dynamic/Material/Locked.json: at /grayscale: expected true or false"},
        {R"(["grayscale"])", "data/Dynamic/Material/Locked.json: expected an object"},
        {R"({"grayscale": true, "shader": 3})", ""},
    };
    for (const Case& c : cases) {
        // A new world for each case keeps the previous case's material out of the folder.
        support::TestWorld world;
        world.Write("Dynamic/Material/Locked.json", c.settings);
        std::string message;
        try {
            const std::vector<engine::Material> materials =
                engine::Material::LoadFolder(world.GetResources(), "Dynamic/Material");
            // Reached only if loading did not throw, so it tests the one case with a valid
            // setting.
            EXPECT_TRUE(materials.at(0).IsGrayscale()) << c.settings;
        } catch (const engine::DataError& error) {
            message = error.what();
        }
        EXPECT_EQ(message, c.message) << c.settings;
    }
}

} // namespace
