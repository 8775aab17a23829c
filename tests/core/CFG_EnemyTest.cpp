/*
 * Checks the enemy table from two sides: made-up tables with one fault each must be refused with a
 * message that names the place, and the shipped table must hold numbers the stages can be played
 * with. The faulty tables are put together as JSON text, written to a temporary data folder and
 * loaded from there, so they take the same path through Load as the real one.
 */
#include "core/CFG_Enemy.h"

#include "core/Eu_EnemyType.h"
#include "engine/DataError.h"
#include "engine/Resources.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

using td::CFG_Enemy;
using td::CFG_Enemy_Data;
using td::Eu_EnemyType;

// The doubled braces are fmt's escape for literal ones. `extra` lands right before the closing
// brace, so it has to bring its own leading comma, as in `, "speed": 2`.
std::string RowOf(int id, const std::string& extra = "") {
    return fmt::format(R"({{"id": {}, "damage": 1, "moveSpeed": 1, "hp": 100, "hitDistance": 0.3,
                         "attackDistance": -3{}}})",
                       id, extra);
}

// A table of the ten kinds, with `row` in place of the kind `replaced` (or added when 0).
std::string TableWith(int replaced, const std::string& row) {
    std::string rows;
    for (int id = 1; id <= td::kEnemyTypeCount; ++id) {
        if (!rows.empty()) rows += ",";
        rows += id == replaced ? row : RowOf(id);
    }
    // The kinds are written in order from 1, so kind 3 sits at /dataList/2, and a row added here
    // comes eleventh, at /dataList/10.
    if (replaced == 0) rows += "," + row;
    return R"({"dataList": [)" + rows + "]}";
}

CFG_Enemy LoadTable(const std::string& content) {
    const support::TempFolder data;
    std::filesystem::create_directories(data.Path() / "CFG");
    // The unnamed stream closes at the end of this statement, so the whole text is on disk before
    // Load reads it.
    std::ofstream(data.Path() / "CFG" / "CFG_Enemy.json") << content;
    return CFG_Enemy::Load(engine::Resources(data.Path()));
}

TEST(CFG_Enemy, ATableThatCannotServeEveryKindStopsTheStartNamingTheRow) {
    struct Case {
        std::string table;
        std::string message;
    };
    const std::string file = "data/CFG/CFG_Enemy.json: ";
    // A row swapped for a second 6 leaves kind 7 without one, yet the message expected is the
    // duplicate's. Where several kinds are missing, the lowest is named: with only kind 1 present,
    // that is 2.
    const Case cases[] = {
        {TableWith(3, "7"), file + "at /dataList/2: expected a row"},
        {TableWith(0, RowOf(4)), file + "at /dataList/10/id: the kind 4 already has a row"},
        {TableWith(0, RowOf(11)), file + "at /dataList/10/id: expected an enemy kind from 1 to 10"},
        {TableWith(7, RowOf(6)), file + "at /dataList/6/id: the kind 6 already has a row"},
        {R"({"dataList": [)" + RowOf(1) + "]}",
         file + "at /dataList: no row for the kind 2 (tree)"},
        {TableWith(5, R"({"id": 5, "damage": 1, "moveSpeed": 0, "hp": 100, "hitDistance": 0.3,
                         "attackDistance": -3})"),
         file + "at /dataList/4/moveSpeed: expected a speed above 0"},
        {TableWith(2, RowOf(2, R"(, "speed": 2)")), file + "at /dataList/1/speed: unknown setting"},
        {R"({"rows": []})", file + "at /dataList: expected a list of rows"},
    };
    for (const Case& c : cases) {
        try {
            LoadTable(c.table);
            ADD_FAILURE() << "loaded: " << c.message;
        } catch (const engine::DataError& error) {
            // Only the start is compared, so the error may say more after the expected message.
            EXPECT_EQ(std::string(error.what()).substr(0, c.message.size()), c.message);
        }
    }
}

// The shipped table keeps the rules that make play possible: lessons whose walk-ins end, and
// stages whose streams of single enemies end at every attack level.
TEST(CFG_Enemy, TheShippedTableKeepsWhatPlayNeeds) {
    const CFG_Enemy table =
        CFG_Enemy::Load(engine::Resources(engine::Resources::LocateDataFolder(std::nullopt)));
    // The search result is used unchecked. This relies on Load refusing a table that lacks a kind,
    // which the test above covers.
    const auto row = [&](Eu_EnemyType kind) {
        return *std::ranges::find(table.dataList, static_cast<int>(kind), &CFG_Enemy_Data::id);
    };
    EXPECT_LE(row(Eu_EnemyType::slm).attackDistance, 0) << "the fire lesson waits for x 0";
    for (const Eu_EnemyType kind : {Eu_EnemyType::slm, Eu_EnemyType::wolf, Eu_EnemyType::dragon}) {
        EXPECT_LE(row(kind).attackDistance, 5.5f) << td::EnemyTypeName(kind);
    }
    for (const CFG_Enemy_Data& kind : table.dataList) {
        EXPECT_LT(kind.attackDistance, 7.0f) << "the crossbow only sees x 7 and nearer";
    }
    // The strongest shot of the crossbow (five arrows at 1.2 × its 300) in a stream's slowest
    // 0.3 s, with room to spare for the weakest three kinds a stage can have.
    const float strongestShotPerSingle = 1.2f * 1.2f * 300 * 0.3f / 0.36f;
    std::vector<int> hitPoints;
    for (const CFG_Enemy_Data& kind : table.dataList) hitPoints.push_back(kind.hp);
    std::ranges::sort(hitPoints);
    // The bound works out at 1.2 × 1.2 × 300 = 432, times 0.3 / 0.36 = 360, doubled to 720. The
    // three lowest hit points must average more than that, so one of them may lie below it if the
    // others make up for it.
    const float weakestThree = (hitPoints[0] + hitPoints[1] + hitPoints[2]) / 3.0f;
    EXPECT_GT(weakestThree, 2 * strongestShotPerSingle);
}

} // namespace
