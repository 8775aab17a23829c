#pragma once

#include "core/CFG_Enemy_Data.h"

#include <vector>

namespace engine {
class Resources;
}

namespace td {

// The designer's enemy table, "CFG/CFG_Enemy": one row for each of the ten kinds. Read once at
// boot; a table that cannot serve every kind stops start-up naming the file and the row.
struct CFG_Enemy {
    static constexpr const char* kFile = "CFG/CFG_Enemy";

    // Throws engine::DataError for a missing or malformed file, a row of an unknown kind or
    // with a value play cannot use, a kind with two rows and a kind with none.
    static CFG_Enemy Load(const engine::Resources& resources);

    // The row of kind `id`; null when the table has none.
    const CFG_Enemy_Data* RowOf(int id) const;

    std::vector<CFG_Enemy_Data> dataList;
};

} // namespace td
