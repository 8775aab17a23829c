#pragma once

#include "engine/WholeNumberRange.h"
#include "persistence/Eu_FX.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace td {

// What a save key may hold: the range a value from outside the game must keep to (a tester's
// `save set`, or a command-line option that stands for a key, `plan --atk-lv`), and the range a
// value read from the save is brought into (a save edited by hand may hold anything). The game's
// own writes keep to these ranges by the rules of play. So no stage is ever played with a level
// of 0, enemies that never walk, or a price past what an int holds.
// Every key's rule is in the one table behind For.
class FXValueRule final {
public:
    // An upgrade level above a million is a typo: a lifetime of play buys far fewer, and its
    // price, 500 million coins, still fits an int with room for the upgrades after it.
    static constexpr std::int64_t kMostUpgradeLevel = 1'000'000;
    // A stage level above a million is a typo too: a stage a minute, day and night, would take two
    // years to reach it.
    static constexpr std::int64_t kMostStageLevel = 1'000'000;

    enum class Kind {
        WholeNumber, // a decimal within Range()
        EnemyKinds,  // enemy kinds by number, joined by commas
        Skills,      // the player's skills by number, joined by commas
        Text,        // any text
    };

    constexpr FXValueRule(Kind ruleKind, engine::WholeNumberRange numbers)
        : kind(ruleKind)
        , range(numbers) {}

    static FXValueRule For(Eu_FX key);

    // The text the game would store for `text`, numbers written as the game writes them
    // ("+05" is stored as "5"); nothing when the key cannot hold it.
    std::optional<std::string> StoredText(std::string_view text) const;

    // "a whole number from 1 up", "enemy kinds 1 to 10 joined by commas", "any text".
    std::string Describe() const;

    // The numbers a whole-number key takes; for the others, the numbers of their elements.
    engine::WholeNumberRange Range() const { return range; }

private:
    std::optional<std::string> StoredList(std::string_view text) const;

    Kind kind;
    engine::WholeNumberRange range;
};

} // namespace td
