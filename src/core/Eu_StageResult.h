#pragma once

#include <string_view>

namespace td {

// How a stage ended.
enum class Eu_StageResult { Win = 0, Lose = 1, GiveUp = 2 };

inline constexpr int kStageResultCount = 3;

// The member's name, as the records of play write it.
std::string_view StageResultName(Eu_StageResult result);

} // namespace td
