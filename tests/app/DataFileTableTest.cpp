/*
 * Breaks one file of the shipped data at a time and checks that the game either stops with a
 * single line naming the file and the place in it, or plays on. A table row says which file, what
 * is done to it and what the line must name. For each row the test copies the whole data folder to
 * a temporary one, has Break spoil the one file there, runs a short simulation on the copy and
 * compares the exit code and error text with the row. The shipped data is never written to, and
 * rows share no changing state.
 */
#include "engine/Resources.h"
#include "gamesupport/ProgramRun.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using support::ProgramRun;
using testing::HasSubstr;
using testing::StartsWith;

// How one file of the shipped data is broken.
enum class Fault {
    Missing,
    Empty,
    Garbage,
    // The value at `pointer` becomes `value`.
    Value,
    // The list at `pointer` grows by `value` copies of its last item.
    LongList,
};

// One broken file and its expected outcome. The name becomes part of the test's name, and the file
// is a path relative to the data folder.
struct Row {
    const char* name;
    const char* file;
    Fault fault;
    // A JSON pointer such as /dataList/0/hp, the hp of the first item of dataList. Used by Value
    // and LongList on JSON files; sprites and the whole-file faults ignore it.
    const char* pointer = "";
    // Its meaning depends on the fault: the new value for Value, the number of copies as an int
    // for LongList, and for a sprite the new width, which must be a string because EditSvg reads
    // it as one.
    json value = nullptr;
    // What the one line names after the file; nothing where the game plays on unharmed.
    std::optional<std::string> place;
};

constexpr int kLongList = 20000;
// kRows copies this and kSyntaxError while the program is starting, and objects in one source file
// are initialised in the order written, so both must stay above it.
const std::optional<std::string> kPlaysOn = std::nullopt;
const std::string kSyntaxError = ":1:1: syntax error";

// Begins like a PNG image, then adds 1024 bytes that are the same in every run: 7, 158, 53 and so
// on. Because 151 is odd, each stretch of 256 steps goes through every byte value once, so zeros
// and line breaks are among them.
std::string Garbage() {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    for (int i = 0; i < 1024; ++i) bytes += static_cast<char>((i * 151 + 7) % 256);
    return bytes;
}

// Binary mode keeps the bytes as given, and the temporary stream is closed at the end of the
// statement, so the file is complete before the game is started.
void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

void EditJson(const fs::path& path, const Row& row) {
    json content = json::parse(std::ifstream(path));
    // On a document that is not const this lookup adds a missing key instead of failing, so a
    // pointer in the table has to match the shipped file exactly.
    json& target = content[json::json_pointer(row.pointer)];
    if (row.fault == Fault::Value) {
        target = row.value;
    } else {
        // A copy, not a reference, because push_back may move the items in memory. The list must
        // have at least one item for back to be valid. A list of ten rows grows to 20010 and its
        // first duplicate stands at index 10, which is why TableLongList expects /dataList/10/id.
        const json last = target.back();
        for (int i = 0; i < row.value.get<int>(); ++i) target.push_back(last);
    }
    // The document is written back on one line with its keys sorted. The rows that edit a value or
    // list place their errors by JSON pointer, not by line and column, so the lost layout does not
    // matter.
    WriteFile(path, content.dump());
}

// A sprite is SVG text, so its size is broken by editing the text of its width.
void EditSvg(const fs::path& path, const Row& row) {
    std::stringstream text;
    text << std::ifstream(path).rdbuf();
    std::string svg = text.str();
    const std::string width = "width=\"";
    // Index of the first character inside the quotes of the first width in the text. In svg
    // width="96" the match is at 4, so this is 11; the closing quote is at 13, and the two
    // characters between them are replaced, by -96 for SpriteNegativeSize.
    const std::size_t at = svg.find(width) + width.size();
    svg.replace(at, svg.find('"', at) - at, row.value.get<std::string>());
    WriteFile(path, svg);
}

// Spoils the row's file inside the copied data folder. There is no default case, so a fault added
// to the enum needs its own case here, or the file would be left whole.
void Break(const fs::path& data, const Row& row) {
    const fs::path path = data / row.file;
    switch (row.fault) {
    case Fault::Missing:
        fs::remove(path);
        return;
    case Fault::Empty:
        WriteFile(path, "");
        return;
    case Fault::Garbage:
        WriteFile(path, Garbage());
        return;
    case Fault::Value:
    case Fault::LongList:
        if (path.extension() == ".svg") {
            EditSvg(path, row);
        } else {
            EditJson(path, row);
        }
        return;
    }
}

// Grouped by kind of file. A place is searched for as a substring, so a row may give only the tail
// of a long path, as TemplateHugeNumber does. Some long lists are refused at their first copy, as
// at /bones/9/name after nine bones; others must load with all 20000 extra items and play on.
const Row kRows[] = {
    {"TemplateMissing", "Modul/UI_Book.json", Fault::Missing, "", nullptr,
     ": file not found; the window of that name needs it"},
    {"TemplateEmpty", "Modul/UI_Book.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"TemplateGarbage", "Modul/UI_Book.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"TemplateWrongType", "Modul/UI_Book.json", Fault::Value,
     "/children/1/children/0/components/1/sprite", 5,
     ": at /children/1/children/0/components/1/sprite: expected a text"},
    // A grid of fewer than one column lays out one.
    {"TemplateNegativeCount", "Modul/UI_Book.json", Fault::Value,
     "/children/1/children/2/children/0/children/0/components/1/constraintCount", -5, kPlaysOn},
    {"TemplateHugeNumber", "Modul/UI_Book.json", Fault::Value,
     "/children/1/children/2/children/0/children/0/components/1/constraintCount", 99999999999,
     "/constraintCount: expected a whole number from -2147483648 to 2147483647"},
    {"TemplateLongList", "Modul/UI_Book.json", Fault::LongList, "/children/1/children/0/components",
     kLongList, kPlaysOn},

    {"SceneMissing", "Scenes/Game.json", Fault::Missing, "", nullptr, ": file not found"},
    {"SceneEmpty", "Scenes/Game.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"SceneGarbage", "Scenes/Game.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"SceneWrongType", "Scenes/Game.json", Fault::Value, "/objects/0/components/0/recycleBuffer",
     "six", ": at /objects/0/components/0/recycleBuffer: expected a whole number"},
    {"SceneNegativeCount", "Scenes/Game.json", Fault::Value,
     "/objects/0/components/0/recycleBuffer", -5,
     ": at /objects/0: GameObjectPool: recycleBuffer must be 1 or more, not -5"},
    {"SceneHugeNumber", "Scenes/Game.json", Fault::Value, "/objects/0/components/0/recycleBuffer",
     2000000000, ": at /objects/0: GameObjectPool: recycleBuffer must be 600 or fewer"},
    {"SceneLongList", "Scenes/Game.json", Fault::LongList, "/sortingLayers", kLongList, kPlaysOn},

    {"ArmatureMissing", "Armature/enemy03.json", Fault::Missing, "", nullptr, ": file not found"},
    {"ArmatureEmpty", "Armature/enemy03.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"ArmatureGarbage", "Armature/enemy03.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"ArmatureWrongType", "Armature/enemy03.json", Fault::Value, "/animations/0/duration", "long",
     ": at /animations/0/duration: expected a number"},
    {"ArmatureNegativeSize", "Armature/enemy03.json", Fault::Value, "/animations/0/duration", -5,
     ": at /animations/0/duration: expected a number above 0"},
    {"ArmatureHugeNumber", "Armature/enemy03.json", Fault::Value, "/animations/0/duration", 1e300,
     ": at /animations/0/duration: expected a number from -3.4e38 to 3.4e38"},
    {"ArmatureLongList", "Armature/enemy03.json", Fault::LongList, "/bones", kLongList,
     ": at /bones/9/name: a second bone of this name"},

    {"ClipMissing", "Animation/SpeedUp_Pulse.json", Fault::Missing, "", nullptr,
     ": file not found"},
    {"ClipEmpty", "Animation/SpeedUp_Pulse.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"ClipGarbage", "Animation/SpeedUp_Pulse.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"ClipWrongType", "Animation/SpeedUp_Pulse.json", Fault::Value, "/length", "long",
     ": at /length: expected a number"},
    {"ClipNegativeSize", "Animation/SpeedUp_Pulse.json", Fault::Value, "/length", -5,
     ": at /length: expected a length in seconds above 0"},
    {"ClipHugeNumber", "Animation/SpeedUp_Pulse.json", Fault::Value, "/length", 1e300,
     ": at /length: expected a number from -3.4e38 to 3.4e38"},
    {"ClipLongList", "Animation/SpeedUp_Pulse.json", Fault::LongList, "/curves/0/keys", kLongList,
     kPlaysOn},

    {"ControllerMissing", "Animation/Wall.json", Fault::Missing, "", nullptr, ": file not found"},
    {"ControllerEmpty", "Animation/Wall.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"ControllerGarbage", "Animation/Wall.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"ControllerWrongType", "Animation/Wall.json", Fault::Value, "/defaultState", 5,
     ": at /defaultState: expected a text"},
    {"ControllerLongList", "Animation/Wall.json", Fault::LongList, "/parameters", kLongList,
     ": at /parameters/1/name: a parameter named \"hit\" comes earlier"},

    // Without its grey material a locked widget draws in colour, and says so in the log.
    {"MaterialMissing", "Dynamic/Material/UI-Default-Gray.json", Fault::Missing, "", nullptr,
     kPlaysOn},
    {"MaterialEmpty", "Dynamic/Material/UI-Default-Gray.json", Fault::Empty, "", nullptr,
     kSyntaxError},
    {"MaterialGarbage", "Dynamic/Material/UI-Default-Gray.json", Fault::Garbage, "", nullptr,
     kSyntaxError},
    {"MaterialWrongType", "Dynamic/Material/UI-Default-Gray.json", Fault::Value, "/grayscale", 1,
     ": at /grayscale: expected true or false"},

    // A sprite the game cannot size or draw is drawn as nothing; play does not depend on it.
    {"SpriteMissing", "Dynamic/Sprite/e1.svg", Fault::Missing, "", nullptr, kPlaysOn},
    {"SpriteEmpty", "Dynamic/Sprite/e1.svg", Fault::Empty, "", nullptr, kPlaysOn},
    {"SpriteGarbage", "Dynamic/Sprite/e1.svg", Fault::Garbage, "", nullptr, kPlaysOn},
    {"SpriteNegativeSize", "Dynamic/Sprite/e1.svg", Fault::Value, "", "-96", kPlaysOn},
    {"SpriteHugeNumber", "Dynamic/Sprite/e1.svg", Fault::Value, "", "1e39", kPlaysOn},

    {"TableMissing", "CFG/CFG_Enemy.json", Fault::Missing, "", nullptr, ": file not found"},
    {"TableEmpty", "CFG/CFG_Enemy.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"TableGarbage", "CFG/CFG_Enemy.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"TableWrongType", "CFG/CFG_Enemy.json", Fault::Value, "/dataList/0/hp", "many",
     ": at /dataList/0/hp: expected a whole number"},
    {"TableNegativeCount", "CFG/CFG_Enemy.json", Fault::Value, "/dataList/0/hp", -5,
     ": at /dataList/0/hp: expected 1 or more hit points"},
    {"TableHugeNumber", "CFG/CFG_Enemy.json", Fault::Value, "/dataList/0/hp", 99999999999,
     ": at /dataList/0/hp: expected a whole number from -2147483648 to 2147483647"},
    {"TableLongList", "CFG/CFG_Enemy.json", Fault::LongList, "/dataList", kLongList,
     ": at /dataList/10/id: the kind 10 already has a row"},

    {"SoundTableMissing", "SFXCFG.json", Fault::Missing, "", nullptr, ": file not found"},
    {"SoundTableEmpty", "SFXCFG.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"SoundTableGarbage", "SFXCFG.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"SoundTableWrongType", "SFXCFG.json", Fault::Value, "/DataList/0/Volume", "loud",
     ": at /DataList/0/Volume: expected a number"},
    {"SoundTableNegativeSize", "SFXCFG.json", Fault::Value, "/DataList/0/Volume", -5,
     ": at /DataList/0/Volume: expected 0 or more"},
    {"SoundTableHugeNumber", "SFXCFG.json", Fault::Value, "/DataList/0/Volume", 1e300,
     ": at /DataList/0/Volume: expected a number from -3.4e38 to 3.4e38"},
    {"SoundTableLongList", "SFXCFG.json", Fault::LongList, "/DataList", kLongList,
     "/SFXName: the clip"},

    {"DeploymentMissing", "deployment.json", Fault::Missing, "", nullptr, ": file not found"},
    {"DeploymentEmpty", "deployment.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"DeploymentGarbage", "deployment.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"DeploymentWrongType", "deployment.json", Fault::Value, "/sKEY", 5,
     ": at /sKEY: expected a text"},
    {"DeploymentNegativeSize", "deployment.json", Fault::Value, "/login/delay", -5,
     ": at /login/delay: delay=-5: expected seconds of 0 or more, or never"},
    // A login that takes longer than anyone waits is a login that never answers.
    {"DeploymentHugeNumber", "deployment.json", Fault::Value, "/login/delay", 1e300, kPlaysOn},
    {"DeploymentLongList", "deployment.json", Fault::LongList, "/testDeviceIds", kLongList,
     ": at /testDeviceIds: expected a list of two ids"},

    {"AdNetworksMissing", "adnetworks.json", Fault::Missing, "", nullptr, ": file not found"},
    {"AdNetworksEmpty", "adnetworks.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"AdNetworksGarbage", "adnetworks.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"AdNetworksWrongType", "adnetworks.json", Fault::Value, "/ylh/init", 5,
     ": at /ylh/init: init=5: expected ok, fail or none"},
    {"AdNetworksNegativeCount", "adnetworks.json", Fault::Value, "/ylh/initFailures", -5,
     ": at /ylh/initFailures: initFailures=-5: expected a whole number from 0 to 1000"},
    // A network that takes longer than anyone waits to start is one that never answers.
    {"AdNetworksHugeNumber", "adnetworks.json", Fault::Value, "/ylh/initLatency", 1e300, kPlaysOn},

    {"LanguageTableMissing", "CFG/CFG_Language.json", Fault::Missing, "", nullptr,
     ": file not found"},
    {"LanguageTableEmpty", "CFG/CFG_Language.json", Fault::Empty, "", nullptr, kSyntaxError},
    {"LanguageTableGarbage", "CFG/CFG_Language.json", Fault::Garbage, "", nullptr, kSyntaxError},
    {"LanguageTableWrongType", "CFG/CFG_Language.json", Fault::Value, "/dataList/0/chs", 5,
     ": at /dataList/0/chs: expected a text"},
    // Repeated ids keep their first row.
    {"LanguageTableLongList", "CFG/CFG_Language.json", Fault::LongList, "/dataList", kLongList,
     kPlaysOn},
};

class DataFileTable : public testing::TestWithParam<Row> {};

// Each broken file stops the game before its first frame with one line naming the file and the
// place in it, and exit 1; where the game can do without the value it plays on. Never a signal,
// never a hang. The run agrees to the privacy policy, so what is read once it is agreed to is
// read too.
TEST_P(DataFileTable, ABrokenFileEndsInOneLineNamingItOrPlaysOn) {
    const Row& row = GetParam();
    const support::TempFolder data;
    // The whole folder is copied because the game needs its other files intact to get as far as
    // the broken one.
    fs::copy(engine::Resources::LocateDataFolder(std::nullopt), data.Path(),
             fs::copy_options::recursive);
    Break(data.Path(), row);

    const ProgramRun run =
        ProgramRun::Of("sim --frames 30 --accept-privacy --data " + data.Path().string());

    // A run that plays on is judged by its exit code alone, since it may still log what it went
    // without.
    if (!row.place) {
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return;
    }
    EXPECT_EQ(run.exitCode, 1) << run.out;
    // The path starts with the temporary folder, so the line must name the very file that was
    // broken, not its shipped original.
    EXPECT_THAT(run.err, StartsWith("tdgame: " + (data.Path() / row.file).string()));
    EXPECT_THAT(run.err, HasSubstr(*row.place));
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
}

// Names each case after its row, as in TemplateMissing, so a failure tells the file and the fault.
// GoogleTest needs these names to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EveryKindOfFile, DataFileTable, testing::ValuesIn(kRows),
                         [](const testing::TestParamInfo<Row>& row) { return row.param.name; });

} // namespace
