/*
 * Passes each call straight to Tool_RunTime, so text encoded by either class decodes with the
 * other.
 */
#include "persistence/UIFX.h"

#include "persistence/Tool_RunTime.h"

namespace td {

std::string UIFX::ToFX(std::string_view rawString) {
    return Tool_RunTime::ToFX(rawString);
}

std::string UIFX::FromFX(std::string_view encString) {
    return Tool_RunTime::FromFX(encString);
}

} // namespace td
