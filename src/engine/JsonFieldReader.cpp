/*
 * Reads settings out of one JSON object, each Field call looking its name up through Take. A
 * missing name leaves the caller's value alone, a value of the wrong shape ends in Fail, and the
 * rest are converted and stored. Take also notes each name asked for, and RejectUnknown later
 * compares the description with those notes. It therefore has to run after every Field and List
 * call, or good settings would be reported as unknown.
 */
#include "engine/JsonFieldReader.h"

#include "engine/DataError.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// A number the game keeps as a float: one beyond its range would come out infinite and poison
// every sum it enters.
bool IsNumber(const nlohmann::json& value) {
    // Checked after narrowing, because 1e39 is finite as a double but not as a float. The kind is
    // tested first, as get throws the JSON library's own error on a text.
    return value.is_number() && std::isfinite(value.get<float>());
}

// A whole number the game keeps as an int: one beyond its range would wrap round silently.
bool IsWhole(const nlohmann::json& value) {
    // Large unsigned values are compared as unsigned: 18446744073709551615 read as a signed 64-bit
    // number would be -1 and pass the range check below.
    if (value.is_number_unsigned()) {
        return value.get<std::uint64_t>() <=
               static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    }
    if (!value.is_number_integer()) return false;
    const auto whole = value.get<std::int64_t>();
    return whole >= std::numeric_limits<int>::min() && whole <= std::numeric_limits<int>::max();
}

} // namespace

// The description is held by reference, so the caller's JSON must outlive the reader; the file
// name and place are its own.
JsonFieldReader::JsonFieldReader(const nlohmann::json& json, std::string sourceFile,
                                 nlohmann::json::json_pointer place)
    : description(json)
    , file(std::move(sourceFile))
    , where(std::move(place)) {
    if (!description.is_object()) throw DataError::AtField(file, where, "expected an object");
}

const nlohmann::json* JsonFieldReader::Take(std::string_view name) {
    // Noted before the lookup, so a name counts as known even when the description leaves it out.
    seen.emplace(name);
    const auto found = description.find(name);
    return found == description.end() ? nullptr : &*found;
}

// Adds the name to a copy of the place, so an error on "size" at /parts/0 points to /parts/0/size.
// It does not return, which lets callers use the value straight after their check.
void JsonFieldReader::Fail(std::string_view name, std::string_view expected) const {
    throw DataError::AtField(file, where / std::string(name),
                             std::string("expected ") + std::string(expected));
}

void JsonFieldReader::Field(std::string_view name, bool& value) {
    const nlohmann::json* found = Take(name);
    if (!found) return;
    if (!found->is_boolean()) Fail(name, "true or false");
    value = found->get<bool>();
}

void JsonFieldReader::Field(std::string_view name, int& value) {
    const nlohmann::json* found = Take(name);
    if (!found) return;
    // Two checks give two messages: 1.5 is told to be a whole number, 3000000000 is told the
    // range.
    if (!found->is_number_integer()) Fail(name, "a whole number");
    if (!IsWhole(*found)) Fail(name, "a whole number from -2147483648 to 2147483647");
    value = found->get<int>();
}

void JsonFieldReader::Field(std::string_view name, float& value) {
    const nlohmann::json* found = Take(name);
    if (!found) return;
    if (!found->is_number()) Fail(name, "a number");
    if (!IsNumber(*found)) Fail(name, "a number from -3.4e38 to 3.4e38");
    value = found->get<float>();
}

void JsonFieldReader::Field(std::string_view name, std::string& value) {
    const nlohmann::json* found = Take(name);
    if (!found) return;
    if (!found->is_string()) Fail(name, "a text");
    value = found->get<std::string>();
}

void JsonFieldReader::Field(std::string_view name, Vector3& value) {
    const nlohmann::json* found = Take(name);
    if (!found) return;
    const bool shaped = found->is_array() && (found->size() == 2 || found->size() == 3) &&
                        std::all_of(found->begin(), found->end(), IsNumber);
    if (!shaped) Fail(name, "[x, y] or [x, y, z]");
    // The old z is read before the assignment: [2, 3] over (1, 1, 1) gives (2, 3, 1).
    value = {(*found)[0].get<float>(), (*found)[1].get<float>(),
             found->size() == 3 ? (*found)[2].get<float>() : value.z};
}

void JsonFieldReader::Field(std::string_view name, Color& value) {
    const nlohmann::json* found = Take(name);
    if (!found) return;
    const char* expected = "\"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]";
    if (found->is_string()) {
        const std::optional<Color> parsed = Color::ParseHex(found->get<std::string>());
        if (!parsed) Fail(name, expected);
        value = *parsed;
        return;
    }
    const bool shaped = found->is_array() && (found->size() == 3 || found->size() == 4) &&
                        std::all_of(found->begin(), found->end(), IsNumber);
    if (!shaped) Fail(name, expected);
    // Unlike a vector's z, a missing alpha does not keep the old value: three channels mean fully
    // opaque, 1.
    value = {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
             found->size() == 4 ? (*found)[3].get<float>() : 1.0f};
}

// Gathers the items in a list of its own and moves it in at the end, so a bad item leaves the
// caller's value untouched and a good list replaces the old one instead of adding to it.
template <class T>
void JsonFieldReader::ReadList(std::string_view name, std::vector<T>& value,
                               std::string_view expected) {
    const nlohmann::json* found = Take(name);
    if (!found) return;
    if (!found->is_array()) Fail(name, expected);
    std::vector<T> read;
    for (const nlohmann::json& item : *found) {
        // The last case stands for float, so a list of another item type needs a case of its own
        // here.
        const bool fits = std::is_same_v<T, std::string> ? item.is_string()
                          : std::is_same_v<T, int>       ? IsWhole(item)
                                                         : IsNumber(item);
        if (!fits) Fail(name, expected);
        read.push_back(item.get<T>());
    }
    value = std::move(read);
}

void JsonFieldReader::Field(std::string_view name, std::vector<int>& value) {
    ReadList(name, value, "a list of whole numbers");
}

void JsonFieldReader::Field(std::string_view name, std::vector<float>& value) {
    ReadList(name, value, "a list of numbers");
}

void JsonFieldReader::Field(std::string_view name, std::vector<std::string>& value) {
    ReadList(name, value, "a list of texts");
}

// Does not note the names as asked for, so a required setting must still be read, or ignored, to
// get past RejectUnknown.
void JsonFieldReader::Require(std::initializer_list<std::string_view> names) const {
    for (std::string_view name : names) {
        if (!description.contains(name)) {
            throw DataError::AtField(file, where, "missing \"" + std::string(name) + "\"");
        }
    }
}

const nlohmann::json& JsonFieldReader::List(std::string_view name) {
    // Static, because a reference to it is returned and must stay valid after the call.
    static const nlohmann::json empty = nlohmann::json::array();
    const nlohmann::json* found = Take(name);
    if (!found) return empty;
    if (!found->is_array()) Fail(name, "a list");
    return *found;
}

void JsonFieldReader::RejectUnknown(std::initializer_list<std::string_view> ignored) const {
    // Walks the description's names, not the noted ones, so a setting asked for but left out is no
    // error.
    for (const auto& [key, unused] : description.items()) {
        const bool known =
            seen.contains(key) || std::find(ignored.begin(), ignored.end(), key) != ignored.end();
        if (!known) {
            throw DataError::AtField(file, where / key, "unknown setting");
        }
    }
}

} // namespace engine
