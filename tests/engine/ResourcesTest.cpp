/*
 * Checks how resources are reached under a data folder: loading JSON, listing a folder, finding a
 * file by a choice of extensions, and locating the data folder itself. The fixture gives each test
 * a real temporary folder, so the tests write files there and then ask the Resources object rooted
 * at it, or the static lookup. Failures are compared by their whole message, which calls the root
 * "data/" whatever the folder's real name is. The last test stands apart from the fixture and
 * looks for the data beside the running test program.
 */
#include "engine/Resources.h"

#include "engine/DataError.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::Resources;

// A data folder of its own for each test, made empty and removed afterwards, so a test sees
// exactly the files it wrote.
class ResourcesTest : public ::testing::Test {
protected:
    // Member initialisers run before this body, so `resources` is constructed while its root is
    // not yet on disk; the folder must exist only by the time a test uses it.
    ResourcesTest() { fs::create_directories(root); }

    // The overload taking an error code reports failure without throwing, which matters in a
    // destructor, where an escaping exception would end the whole test program.
    ~ResourcesTest() override {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    // Writes `bytes` as they are to `relative` under the data folder, making its folders.
    void Write(const fs::path& relative, std::string_view bytes) const {
        const fs::path path = root / relative;
        fs::create_directories(path.parent_path());
        // Binary mode keeps line endings and a byte-order mark exactly as the test spelled them.
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before anything reads it.
        std::ofstream(path, std::ios::binary) << bytes;
    }

    // The message of the DataError that loading `path` throws, or a note that it loaded.
    std::string LoadError(std::string_view path) const {
        // Only a DataError becomes a message; an exception of another type escapes and fails the
        // test.
        try {
            resources.LoadJson(path);
        } catch (const engine::DataError& error) {
            return error.what();
        }
        return "(loaded)";
    }

    // The process id keeps test programs running at the same time apart, and the test's name keeps
    // tests within one process apart. This must stay declared before `resources`, which is
    // initialised from it.
    const fs::path root = fs::temp_directory_path() /
                          ("tdgame-resources-" + std::to_string(getpid()) + "-" +
                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    Resources resources{root};
};

TEST_F(ResourcesTest, LoadsAFileByItsPathWithoutExtensionKeepingChineseText) {
    Write("CFG/CFG_Enemy.json",
          R"({"enemy01": {"name": "哥布林", "speed": 1.5, "tags": ["近战"]}})");

    const nlohmann::json table = resources.LoadJson("CFG/CFG_Enemy");

    EXPECT_EQ(table["enemy01"]["name"], "哥布林");
    EXPECT_EQ(table["enemy01"]["speed"], 1.5);
    EXPECT_EQ(table["enemy01"]["tags"][0], "近战");
    EXPECT_EQ(Resources::Instance(), &resources);
    EXPECT_EQ(resources.Root(), root);
}

// Columns count characters, not bytes, and the place is the last character the parser took in.
TEST_F(ResourcesTest, ASyntaxErrorNamesTheFileLineAndColumn) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string file = "data/Modul/enemy01.json:";
    // Counting characters, the invalid literal after "名字" is at 9: two spaces, four for the quoted
    // key, a colon and a space come first. In bytes it would be 13. A bad token is placed at its
    // last character, so the stray "hp" gives 17, its closing quote. At the end of input the place
    // is one past the text: "[1, 2" has five characters and reports 6. A line break counts as the
    // last column of the line it ends, hence 18 for the broken string.
    const Case cases[] = {
        {"trailing comma on line 1", R"({"hp": 10,})",
         file + "1:11: syntax error: unexpected '}'; expected string literal"},
        {"missing colon on a later line", "{\n  \"speed\": 2,\n  \"hp\" 10\n}",
         file + "3:9: syntax error: unexpected number literal; expected ':'"},
        {"truncated after a line break", "{\n  \"name\": \"enemy01\",\n",
         file + "3:1: syntax error: unexpected end of input; expected string literal"},
        {"truncated inside a line", "[1, 2",
         file + "1:6: syntax error: unexpected end of input; expected ']'"},
        {"empty file", "",
         file + "1:1: syntax error: unexpected end of input; expected '[', '{', or a literal"},
        {"Chinese text before the error", "{\n  \"名字\": 哥布林\n}",
         file + "2:9: syntax error: invalid literal"},
        {"Chinese text before a bad token", "{\"名字\": \"哥布林\" \"hp\": 1}",
         file + "1:17: syntax error: unexpected string literal; expected '}'"},
        {"string broken by a line break", "{\"name\": \"enemy01\n\"}",
         file + "1:18: syntax error: invalid string: control character U+000A (LF) must be "
                "escaped to \\u000A or \\n"},
        {"byte-order mark is no column", "\xEF\xBB\xBF{x}",
         file + "1:2: syntax error: invalid literal; expected string literal"},
        {"Windows line endings", "{\r\n  \"hp\": 1,\r\n}",
         file + "3:1: syntax error: unexpected '}'; expected string literal"},
        {"number too large has no place", R"({"hp": 1e999})",
         "data/Modul/enemy01.json: number overflow parsing '1e999'"},
    };
    // The cases all overwrite one file and load it through one Resources object, so an answer
    // remembered from an earlier case would show up as a wrong message in the next.
    for (const Case& c : cases) {
        Write("Modul/enemy01.json", c.text);
        EXPECT_EQ(LoadError("Modul/enemy01"), c.message) << c.what;
    }
}

TEST_F(ResourcesTest, AFileThatIsNotThereOrNotAFileIsNamed) {
    fs::create_directories(root / "CFG/CFG_Stage.json");

    EXPECT_EQ(LoadError("CFG/CFG_Enemy"), "data/CFG/CFG_Enemy.json: file not found");
    EXPECT_EQ(LoadError("CFG/CFG_Stage"), "data/CFG/CFG_Stage.json: not a file");
}

TEST_F(ResourcesTest, AFolderListsItsOwnFilesOfOneExtensionSortedByName) {
    // Written neither in name order nor against it, so that no file system's own listing order
    // (creation, reverse creation, hashed) can pass for sorted.
    for (const char* name : {"enemy07", "enemy02", "enemy10", "Boss", "enemy05", "塔", "enemy01",
                             "enemy09", "enemy03", "enemy08", "enemy04", "enemy06"}) {
        Write(fs::path("Modul") / (std::string(name) + ".json"), "{}");
    }
    // Each of these must be left out for its own reason: another extension, ".json" not at the
    // end, a name beginning with a dot, and a file in a subfolder. The folder made below ends in
    // ".json" but is not a file.
    for (const char* file : {"Modul/notes.txt", "Modul/enemy01.json.bak", "Modul/._enemy01.json",
                             "Modul/inner/enemy11.json"}) {
        Write(file, "{}");
    }
    fs::create_directories(root / "Modul/folder.json");

    std::vector<std::string> names;
    for (const Resources::Asset& asset : resources.ListFolder("Modul", ".json")) {
        names.push_back(asset.name);
    }

    // Byte order: capitals before small letters, Chinese after both.
    EXPECT_EQ(names, (std::vector<std::string>{"Boss", "enemy01", "enemy02", "enemy03", "enemy04",
                                               "enemy05", "enemy06", "enemy07", "enemy08",
                                               "enemy09", "enemy10", "塔"}));
    EXPECT_EQ(resources.ListFolder("Modul", ".txt"),
              (std::vector<Resources::Asset>{{"notes", root / "Modul/notes.txt"}}));
}

TEST_F(ResourcesTest, AMissingFolderIsEmptyButAFileInItsPlaceIsAnError) {
    Write("SFX", "not a folder");

    EXPECT_TRUE(resources.ListFolder("Modul", ".json").empty());
    // The message is wanted as well as the throw, so the exception is caught by hand; ADD_FAILURE
    // covers the case where nothing is thrown.
    try {
        resources.ListFolder("SFX", ".ogg");
        ADD_FAILURE() << "a file listed as a folder";
    } catch (const engine::DataError& error) {
        EXPECT_STREQ(error.what(), "data/SFX: not a folder");
    }
}

TEST_F(ResourcesTest, FindTakesTheFirstExtensionThatExists) {
    Write("Dynamic/Sprite/tower.svg", "<svg/>");
    Write("Dynamic/Sprite/tower.png", "png");
    Write("Dynamic/Sprite/shadow.png", "png");
    // A folder carrying the wanted name and extension, with no wall.png to fall back on, so the
    // search must end with nothing.
    fs::create_directories(root / "Dynamic/Sprite/wall.svg");

    struct Case {
        const char* path;
        std::initializer_list<std::string_view> extensions;
        std::optional<fs::path> found;
    };
    const Case cases[] = {
        {"Dynamic/Sprite/tower", {".svg", ".png"}, root / "Dynamic/Sprite/tower.svg"},
        {"Dynamic/Sprite/tower", {".png", ".svg"}, root / "Dynamic/Sprite/tower.png"},
        {"Dynamic/Sprite/shadow", {".svg", ".png"}, root / "Dynamic/Sprite/shadow.png"},
        {"Dynamic/Sprite/wall", {".svg", ".png"}, std::nullopt}, // a folder is no sprite
        {"Dynamic/Sprite/enemy", {".svg", ".png"}, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(resources.Find(c.path, c.extensions), c.found) << c.path;
    }
}

// An installed program finds its data in the share folder named after it.
TEST_F(ResourcesTest, TheDataFolderIsTheGivenOneOrBesideTheExecutableOrInstalled) {
    struct Case {
        const char* what;
        std::vector<const char*> folders;
        std::optional<fs::path> given;
        fs::path executable;
        fs::path found;
    };
    // The executables are never created; only their paths matter. From usr/bin/sketch the places
    // tried are usr/bin/data and then usr/share/sketch/data. The installed case also makes
    // usr/bin, since a path that goes through "usr/bin/.." resolves only if that folder exists.
    const Case cases[] = {
        {"given wins", {"mod", "game/data"}, root / "mod", root / "game/sketch", root / "mod"},
        {"beside the executable",
         {"game/data"},
         std::nullopt,
         root / "game/sketch",
         root / "game/data"},
        {"installed",
         {"usr/bin", "usr/share/sketch/data"},
         std::nullopt,
         root / "usr/bin/sketch",
         root / "usr/share/sketch/data"},
        {"beside before installed",
         {"usr/bin/data", "usr/share/sketch/data"},
         std::nullopt,
         root / "usr/bin/sketch",
         root / "usr/bin/data"},
    };
    for (const Case& c : cases) {
        // Folders left from the case before could be found in place of the expected one, so every
        // case starts from nothing.
        fs::remove_all(root);
        for (const char* folder : c.folders) fs::create_directories(root / folder);

        const fs::path found = Resources::LocateDataFolder(c.given, c.executable, "sketch");

        // Compared as places on disk rather than as text, because the installed folder may be
        // spelled with "..", as the error messages in the next test show.
        EXPECT_TRUE(fs::equivalent(found, c.found)) << c.what << ": " << found;
    }
}

// Another program's installed data is no data of this one's, and a program that names itself
// not at all is looked for beside its executable alone.
TEST_F(ResourcesTest, WithoutADataFolderTheErrorSaysWhereItLooked) {
    Write("notes.txt", "");
    fs::create_directories(root / "usr/share/other/data");
    struct Case {
        const char* what;
        std::optional<fs::path> given;
        std::string_view programName;
        std::string message;
    };
    const fs::path bin = root / "usr/bin";
    // A given folder is the only place tried: when it is missing or is a file, the message names
    // it alone and there is no search. Otherwise the share folder is built from the program name
    // passed in, "sketch", not from the executable's file name, "other".
    const Case cases[] = {
        {"given but missing", root / "missing", "sketch",
         "data folder not found: " + (root / "missing").string()},
        {"given but a file", root / "notes.txt", "sketch",
         "data folder not found: " + (root / "notes.txt").string()},
        {"nothing found", std::nullopt, "sketch",
         "data folder not found: looked in " + (bin / "data").string() + " and " +
             (bin / "../share/sketch/data").string() + "; name it with --data DIR"},
        {"no program named", std::nullopt, "",
         "data folder not found: looked in " + (bin / "data").string() +
             "; name it with --data DIR"},
    };
    for (const Case& c : cases) {
        try {
            Resources::LocateDataFolder(c.given, bin / "other", c.programName);
            ADD_FAILURE() << c.what << ": found a folder";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}

// The build tree links the source data folder beside the programs it builds, tests included.
TEST(Resources, TheBuildTreeFindsItsDataBesideTheRunningProgram) {
    const fs::path executable = Resources::ExecutablePath("");
    // On Linux /proc/self/exe links to the file of the running process. The lookup below starts
    // from this path, so a mismatch stops the test here.
    ASSERT_TRUE(fs::equivalent(executable, "/proc/self/exe"));

    const fs::path data = Resources::LocateDataFolder(std::nullopt, executable);

    EXPECT_TRUE(fs::is_regular_file(data / "README.md")) << data;
}

} // namespace
