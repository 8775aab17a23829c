#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <string_view>

namespace engine {

class Resources;

// A designer's table: one JSON file holding an object whose list `listName` holds the rows,
// each an object. Readers get one row at a time with its place in the file, so that what they
// reject names the row.
class TableFile final {
public:
    using Pointer = nlohmann::json::json_pointer;
    using RowReader = std::function<void(const nlohmann::json& row, const Pointer& where)>;

    // Throws DataError when the file cannot load, has no such list, or a row is no object; and
    // lets whatever `read` throws through, but for a fault of the JSON library, which becomes a
    // DataError at the row.
    static void ForEachRow(const Resources& resources, std::string_view path,
                           std::string_view listName, const RowReader& read);
};

} // namespace engine
