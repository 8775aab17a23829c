#pragma once

namespace td {

// How a stage ended.
enum class Eu_StageResult { Win = 0, Lose = 1, GiveUp = 2 };

} // namespace td
