#pragma once

#include "app/RunMeasures.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace td {

// One self-contained HTML page of what runs of stages showed about the balance, for a designer:
// a summary per run, charts by stage level with the spread between runs, and what cost the wall
// most. Inline style and SVG only: it opens anywhere, offline, and runs nothing.
class BalanceReport final {
public:
    BalanceReport(std::string commandLine, const std::vector<RunMeasures>& runs);

    void Write(std::ostream& out) const;

private:
    std::string SummaryTable() const;
    std::string ResultMarks() const;
    std::string Charts() const;
    std::string WallDamageTable() const;
    std::string SkillTable() const;

    std::string commandLine;
    const std::vector<RunMeasures>& runs;
};

} // namespace td
