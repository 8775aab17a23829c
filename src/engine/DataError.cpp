#include "engine/DataError.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <utility>

namespace engine {

namespace {
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

struct TextPosition {
    std::size_t line;
    std::size_t column;
};

bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// Line and column of the byte at `offset`. A byte-order mark is invisible in an editor, so it
// does not count as a column of the first line.
TextPosition PositionOf(std::string_view text, std::size_t offset) {
    const std::string_view before = text.substr(0, std::min(offset, text.size()));
    const std::size_t lastBreak = before.rfind('\n');
    std::string_view onLine =
        lastBreak == std::string_view::npos ? before : before.substr(lastBreak + 1);
    if (lastBreak == std::string_view::npos && onLine.starts_with(byteOrderMark)) {
        onLine.remove_prefix(byteOrderMark.size());
    }
    const auto breaks = std::count(before.begin(), before.end(), '\n');
    const auto characters = std::count_if(onLine.begin(), onLine.end(), StartsCharacter);
    return {static_cast<std::size_t>(breaks) + 1, static_cast<std::size_t>(characters) + 1};
}

// The parser writes "[json.exception.parse_error.101] parse error at line 1, column 9: syntax
// error while parsing object key - unexpected '}'; expected string literal". We give the place
// ourselves (its column counts bytes), and its wording up to the " - " adds nothing a designer
// needs.
std::string_view WithoutParserPreamble(std::string_view what) {
    if (what.starts_with("[json.exception.")) {
        const std::size_t close = what.find("] ");
        if (close != std::string_view::npos) what.remove_prefix(close + 2);
    }
    if (what.starts_with("parse error")) {
        const std::size_t colon = what.find(": ");
        if (colon != std::string_view::npos) what.remove_prefix(colon + 2);
    }
    if (what.starts_with("syntax error")) {
        const std::size_t dash = what.find(" - ");
        if (dash != std::string_view::npos) what.remove_prefix(dash + 3);
    }
    return what;
}

// "invalid literal; last read: '"a": tru'; expected ..." echoes raw bytes of the file, which may
// be half a Chinese character and so not even valid text; the line and column already say where.
std::string WithoutLastRead(std::string_view detail) {
    const std::size_t lastRead = detail.find("; last read: '");
    if (lastRead == std::string_view::npos) return std::string(detail);
    std::string kept(detail.substr(0, lastRead));
    const std::size_t expected = detail.rfind("'; expected ");
    if (expected != std::string_view::npos && expected > lastRead) {
        kept += detail.substr(expected + 1);
    }
    return kept;
}

} // namespace

DataError::DataError(const std::string& message)
    : Error(message) {}

DataError::DataError(std::string_view inFile, std::string after)
    : Error(fmt::format("data/{}{}", inFile, after))
    , file(inFile)
    , rest(std::move(after)) {}

std::string DataError::InFolder(const std::filesystem::path& folder) const {
    if (file.empty()) return what();
    return (folder / file).string() + rest;
}

DataError DataError::InFile(std::string_view file, std::string_view problem) {
    return DataError(file, fmt::format(": {}", problem));
}

DataError DataError::AtField(std::string_view file, std::string_view field,
                             std::string_view problem) {
    if (field.empty()) return InFile(file, problem);
    return DataError(file, fmt::format(": at {}: {}", field, problem));
}

DataError DataError::AtField(std::string_view file, const nlohmann::json::json_pointer& field,
                             std::string_view problem) {
    return AtField(file, field.to_string(), problem);
}

DataError DataError::FromParser(std::string_view file, std::string_view text,
                                const nlohmann::json::exception& error) {
    const std::string detail = WithoutLastRead(WithoutParserPreamble(error.what()));
    const auto* syntax = dynamic_cast<const nlohmann::json::parse_error*>(&error);
    if (!syntax) return InFile(file, detail);
    // `byte` counts the bytes read up to and including the one that stopped the parser.
    const TextPosition at = PositionOf(text, syntax->byte == 0 ? 0 : syntax->byte - 1);
    // Formatted in one piece: GCC's optimiser warns wrongly on this chain of concatenations.
    return DataError(file, fmt::format(":{}:{}: syntax error: {}", at.line, at.column, detail));
}

DataError DataError::FromJsonFault(std::string_view file, std::string_view field,
                                   const nlohmann::json::exception& error) {
    return AtField(file, field, WithoutLastRead(WithoutParserPreamble(error.what())));
}

} // namespace engine
