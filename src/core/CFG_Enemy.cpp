/*
 * Turns the enemy table's JSON into checked rows and finds them by kind number. Load takes each
 * row through reading, value checks and a duplicate check before storing it, and looks for kinds
 * without a row once all are in. The first problem throws a DataError naming the file and the
 * place, so no half-valid table is returned.
 */
#include "core/CFG_Enemy.h"

#include "core/Eu_EnemyType.h"
#include "engine/DataError.h"
#include "engine/JsonFieldReader.h"
#include "engine/TableFile.h"

#include <fmt/format.h>

#include <algorithm>

namespace td {

namespace {

using Pointer = nlohmann::json::json_pointer;

const std::string kFileName = std::string(CFG_Enemy::kFile) + ".json";

[[noreturn]] void Fail(const Pointer& where, std::string_view problem) {
    throw engine::DataError::AtField(kFileName, where, problem);
}

void ReadFields(const nlohmann::json& row, const Pointer& where, CFG_Enemy_Data& data) {
    engine::JsonFieldReader fields(row, kFileName, where);
    // The ui_ fields are left out of this list, so only the values that play needs are demanded
    // here.
    fields.Require({"id", "damage", "moveSpeed", "hp", "hitDistance", "attackDistance"});
    fields("id", data.id)("damage", data.damage)("moveSpeed", data.moveSpeed)("hp", data.hp);
    fields("hitDistance", data.hitDistance)("attackDistance", data.attackDistance);
    fields("ui_hp", data.ui_hp)("ui_moveSpeed", data.ui_moveSpeed)("ui_atk", data.ui_atk);
    fields("ui_des", data.ui_des);
    fields.RejectUnknown({});
}

// The values the rest of the game divides by or counts down with.
void CheckValues(const CFG_Enemy_Data& data, const Pointer& where) {
    if (data.id < 1 || data.id > kEnemyTypeCount) {
        Fail(where / "id", fmt::format("expected an enemy kind from 1 to {}", kEnemyTypeCount));
    }
    // Written as a negated comparison so that NaN, which compares false with everything, is
    // refused too.
    if (!(data.moveSpeed > 0)) Fail(where / "moveSpeed", "expected a speed above 0");
    if (data.hp < 1) Fail(where / "hp", "expected 1 or more hit points");
    if (data.damage < 0) Fail(where / "damage", "expected 0 or more");
    if (data.hitDistance < 0) Fail(where / "hitDistance", "expected 0 or more");
}

CFG_Enemy_Data ReadRow(const nlohmann::json& row, const Pointer& where) {
    CFG_Enemy_Data data;
    ReadFields(row, where, data);
    CheckValues(data, where);
    return data;
}

bool HasRow(const std::vector<CFG_Enemy_Data>& rows, int id) {
    return std::ranges::find(rows, id, &CFG_Enemy_Data::id) != rows.end();
}

} // namespace

CFG_Enemy CFG_Enemy::Load(const engine::Resources& resources) {
    CFG_Enemy cfg;
    engine::TableFile::ForEachRow(
        resources, kFile, "dataList", [&](const nlohmann::json& json, const Pointer& where) {
            CFG_Enemy_Data row = ReadRow(json, where);
            // Checked before the row is stored, so the error points at the second row of a kind,
            // not the first.
            if (HasRow(cfg.dataList, row.id)) {
                Fail(where / "id", fmt::format("the kind {} already has a row", row.id));
            }
            cfg.dataList.push_back(std::move(row));
        });
    // With ids held to 1 to 10 and duplicates refused, passing this loop means exactly one row per
    // kind. A missing row has no place of its own, so the error points at the whole list.
    for (const Eu_EnemyType kind : AllEnemyTypes()) {
        if (!HasRow(cfg.dataList, static_cast<int>(kind))) {
            Fail(Pointer("/dataList"), fmt::format("no row for the kind {} ({})",
                                                   static_cast<int>(kind), EnemyTypeName(kind)));
        }
    }
    return cfg;
}

// The pointer leads into dataList, so it must not be kept past a change to that list or the end of
// the table.
const CFG_Enemy_Data* CFG_Enemy::RowOf(int id) const {
    const auto row = std::ranges::find(dataList, id, &CFG_Enemy_Data::id);
    return row == dataList.end() ? nullptr : &*row;
}

} // namespace td
