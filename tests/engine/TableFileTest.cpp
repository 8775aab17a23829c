#include "engine/TableFile.h"

#include "engine/DataError.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// A row reader that takes a value as the wrong kind makes the JSON library throw; the table
// turns that into the one line start-up prints, at the row, so the program never ends on it.
TEST(TableFile, AValueTakenAsTheWrongKindIsADataErrorAtItsRow) {
    support::TestWorld world;
    world.Write("CFG/CFG_Art.json", R"({"dataList": [{"id": 1}, {"id": "two"}]})");
    std::string message;
    try {
        engine::TableFile::ForEachRow(
            world.GetResources(), "CFG/CFG_Art", "dataList",
            [](const nlohmann::json& row, const nlohmann::json::json_pointer&) {
                static_cast<void>(row.at("id").get<int>());
            });
    } catch (const engine::DataError& error) {
        message = error.what();
    }
    EXPECT_EQ(message, "data/CFG/CFG_Art.json: at /dataList/1: type must be number, but is string");
}

} // namespace
