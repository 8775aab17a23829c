#pragma once

#include "balance/SpawnInfo.h"

#include <iosfwd>
#include <vector>

namespace td {

// What `tdgame plan` prints of one stage: its plan as one JSON object for tools, or as a table
// for people.
class PlanPrinter final {
public:
    struct Stage {
        int level = 0;
        bool tutorial = false;
        int rounds = 0;
        std::vector<int> kinds;
        std::vector<SpawnInfo> entries;
    };

    explicit PlanPrinter(Stage planned)
        : stage(std::move(planned)) {}

    // The stage the game has just started, or the lesson it stands at, as its managers hold it.
    static Stage CurrentStage();

    void PrintJson(std::ostream& out) const;
    void PrintTable(std::ostream& out) const;
    void Print(bool json, std::ostream& out) const { json ? PrintJson(out) : PrintTable(out); }

private:
    Stage stage;
};

} // namespace td
