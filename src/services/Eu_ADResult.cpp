/*
 * Turns verdicts into their names and names back into verdicts, both from one table.
 */
#include "services/Eu_ADResult.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

// The names follow the enum's values, 0 to 9.
constexpr engine::EnumNames<Eu_ADResult, kADResultCount> kADResultNames({
    "NoAD",
    "NoNet",
    "WatchTooMuch",
    "Playing",
    "Sucess",
    "TimeTooShort",
    "NoEnterShown",
    "Failed",
    "Skip",
    "CloseWithouResult",
});

} // namespace

std::string_view ADResultName(Eu_ADResult result) {
    return kADResultNames.NameOf(result);
}

// The result is optional, so a caller has to check it before use.
std::optional<Eu_ADResult> ParseADResult(std::string_view name) {
    return kADResultNames.Parse(name);
}

} // namespace td
