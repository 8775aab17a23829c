/*
 * Loads a JSON table, checks that it holds the named list, and passes the rows to the reader in
 * file order, stopping at the first one that throws.
 */
#include "engine/TableFile.h"

#include "engine/DataError.h"
#include "engine/Resources.h"

#include <string>

namespace engine {

void TableFile::ForEachRow(const Resources& resources, std::string_view path,
                           std::string_view listName, const RowReader& read) {
    const nlohmann::json table = resources.LoadJson(path);
    const std::string file = std::string(path) + ".json";
    const std::string list(listName);
    const Pointer listPlace("/" + list);
    // The order matters: indexing a const JSON object by a key it lacks is undefined, so
    // `contains` must come before `table[list]`.
    if (!table.is_object() || !table.contains(list) || !table[list].is_array()) {
        throw DataError::AtField(file, listPlace, "expected a list of rows");
    }
    const nlohmann::json& rows = table[list];
    for (std::size_t index = 0; index < rows.size(); ++index) {
        // The third row of a list "items" gets the place /items/2.
        const Pointer where = listPlace / index;
        if (!rows[index].is_object()) throw DataError::AtField(file, where, "expected a row");
        try {
            read(rows[index], where);
        } catch (const nlohmann::json::exception& error) {
            throw DataError::FromJsonFault(file, where.to_string(), error);
        }
    }
}

} // namespace engine
