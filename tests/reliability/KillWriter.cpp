/*
 * Takes the save through the numbered writes in order, comparing each with the value the sequence
 * computes for it before the log may count it.
 */
#include "reliability/KillWriter.h"

#include "reliability/CommitLog.h"
#include "reliability/KillWriteSequence.h"

#include <fmt/format.h>

#include <stdexcept>

namespace reliability {

void KillWriter::Run(td::SaveData& save, CommitLog& log, std::optional<long long> count) {
    const long long first = log.Last() + 1;
    // With the last record at 50, a count of 10 makes writes 51 to 60.
    for (long long write = first; !count || write < first + *count; ++write) {
        KillWriteSequence::Write(save, write);
        const std::string kept = KillWriteSequence::Read(save, write);
        if (kept != KillWriteSequence::ExpectedAfter(write)) {
            throw std::runtime_error(fmt::format(
                "write {}: {} reads \"{}\" right after it, not \"{}\"", write,
                KillWriteSequence::EntryOf(write), kept, KillWriteSequence::ExpectedAfter(write)));
        }
        log.Record(write);
    }
}

} // namespace reliability
