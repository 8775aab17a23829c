/*
 * Names a stage's result for the records, one way only, with the texts in the order of the enum's
 * numbers.
 */
#include "core/Eu_StageResult.h"

#include "engine/EnumNames.h"

namespace td {

namespace {

constexpr engine::EnumNames<Eu_StageResult, kStageResultCount> kStageResultNames({
    "Win",
    "Lose",
    "GiveUp",
});

} // namespace

std::string_view StageResultName(Eu_StageResult result) {
    return kStageResultNames.NameOf(result);
}

} // namespace td
