#pragma once

#include <string>

namespace td {
class SaveData;
}

namespace reliability {

// The writes the kill test hammers the save with, numbered from 1. Write n touches one entry
// and leaves it holding a value that depends on n alone, whatever the entry held before: so a
// write that lands twice (once before a kill, once again after it) leaves the same save, and a
// checker that knows the last committed number knows what every entry must hold. The writes
// take turns among the save's kinds of value: coins through OperateInt, levels, a list, a value
// kept under a suffix and a text.
class KillWriteSequence final {
public:
    // How many entries the writes take turns on.
    static constexpr long long kEntries = 6;
    // One of the entries is a value under a suffix, and the writes to it take turns among
    // this many suffixes; every entry is written once in each cycle of writes.
    static constexpr long long kSuffixes = 4;
    static constexpr long long kCycle = kEntries * kSuffixes;

    static void Write(td::SaveData& save, long long write);
    // The name of the entry write n touches, as a fault report names it.
    static std::string EntryOf(long long write);
    // What that entry holds, read as the game reads it, once write n has landed.
    static std::string ExpectedAfter(long long write);
    // What the entry write n touches holds now.
    static std::string Read(td::SaveData& save, long long write);
};

} // namespace reliability
