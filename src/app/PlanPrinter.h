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

    void PrintJson(std::ostream& out) const;
    void PrintTable(std::ostream& out) const;

private:
    Stage stage;
};

} // namespace td
