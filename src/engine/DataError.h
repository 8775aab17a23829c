#pragma once

#include "engine/Error.h"

#include <nlohmann/json.hpp>

#include <filesystem>

#include <string>
#include <string_view>

namespace engine {

// A designer file the game cannot use: missing, not JSON, or holding a value its reader cannot
// take. The message is the one line start-up prints before it stops, so it names the file as the
// designer knows it, under "data/" ("data/Modul/enemy01.json"), and, where there is one, the place
// in it. Where the data came from another folder, InFolder names the file there instead.
class DataError final : public Error {
public:
    // A message that names no file of the data folder.
    explicit DataError(const std::string& message);

    // The message with the file named inside `folder` ("/tmp/mod/Modul/enemy01.json: ..."), so
    // that a designer who gave --data finds the file they gave; a message naming no file as it is.
    std::string InFolder(const std::filesystem::path& folder) const;
    // Whether the message names a file of the data folder; one that does not can be told where.
    bool NamesFile() const { return !file.empty(); }

    // "data/<file>: <problem>"; `file` is relative to the data folder and has its extension.
    static DataError InFile(std::string_view file, std::string_view problem);

    // "data/<file>: at <field>: <problem>", for a reader that finds a wrong value in a file that
    // parsed. `field` is a JSON pointer such as "/components/0/speed"; an empty one is the whole
    // file and is left out of the message.
    static DataError AtField(std::string_view file, std::string_view field,
                             std::string_view problem);
    static DataError AtField(std::string_view file, const nlohmann::json::json_pointer& field,
                             std::string_view problem);

    // A fault of the JSON parser reading `text`, the whole content of `file`. Syntax errors become
    // "data/<file>:<line>:<column>: syntax error: <what was found>; expected <what was not>".
    // Lines and columns count from 1, and columns count characters rather than bytes, so a line
    // of Chinese text shows the column an editor shows. The place is the last character the
    // parser took in before it gave up: the end of a bad token, or just past the end of a
    // truncated file. Faults that carry no place (a number too large) name the file only.
    static DataError FromParser(std::string_view file, std::string_view text,
                                const nlohmann::json::exception& error);

    // A fault of the JSON library met while reading a file that parsed (a value taken as the
    // wrong kind), for a loader to report as its file's, at `field` when it knows the place.
    static DataError FromJsonFault(std::string_view file, std::string_view field,
                                   const nlohmann::json::exception& error);

private:
    // `rest` follows the file's name: ": <problem>" or ":<line>:<column>: ...".
    DataError(std::string_view file, std::string rest);

    std::string file;
    std::string rest;
};

} // namespace engine
