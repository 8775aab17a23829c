/*
 * Gives each showing report the name that ADManager writes to the log; the table follows the
 * enum's values, 0 to 5.
 */
#include "services/Eu_ADShowReport.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_ADShowReport, kADShowReportCount> kADShowReportNames({
    "Shown",
    "Sucess",
    "Failed",
    "Skip",
    "Overtime",
    "Close",
});

} // namespace

std::string_view ADShowReportName(Eu_ADShowReport report) {
    return kADShowReportNames.NameOf(report);
}

} // namespace td
