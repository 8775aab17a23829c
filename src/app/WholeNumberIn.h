#pragma once

#include "engine/WholeNumberRange.h"
#include "persistence/FXValueRule.h"

#include <CLI/CLI.hpp>

#include <string>

namespace td {

// A check for a whole-number option that refuses in plain words ("takes a whole number from 1
// up, not 0"): CLI11's own range checks quote the bounds of the type, up to the largest double.
inline CLI::Validator WholeNumberIn(engine::WholeNumberRange range) {
    return CLI::Validator(
        [range](std::string& text) -> std::string {
            if (range.Parse(text)) return "";
            return "takes " + range.Describe() + ", not " + text;
        },
        range.Describe());
}

// The numbers an option that stands for a save key takes: the key's own range.
inline CLI::Validator WholeNumberIn(Eu_FX key) {
    return WholeNumberIn(FXValueRule::For(key).Range());
}

} // namespace td
