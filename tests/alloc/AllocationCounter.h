#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace alloc {

// Counts the program's allocations, on every thread, through the global operator new that the
// file beside this one replaces: only an executable that links that file has one, and only one
// without the sanitizers, which replace the allocator themselves. A counter tells how many
// allocations were made since it was made. One that notes sites also keeps, while it lives, the
// call stack of every allocation, grouped by the place it came from, which slows allocating
// down but nothing else. One counter notes at a time.
class AllocationCounter final {
public:
    enum class Sites { Ignored, Noted };

    // One place that allocated: its call stack, innermost frame first, a line a frame naming
    // the function where the dynamic symbol table does and the address within its file, and
    // how often it allocated.
    struct Site {
        std::string stack;
        std::uint64_t count = 0;
    };

    explicit AllocationCounter(Sites sites = Sites::Ignored);
    ~AllocationCounter();
    AllocationCounter(const AllocationCounter&) = delete;
    AllocationCounter& operator=(const AllocationCounter&) = delete;

    std::uint64_t Count() const;
    // The places noted so far, the busiest first; none when sites are ignored.
    std::vector<Site> NotedSites() const;

private:
    Sites sites;
    std::uint64_t start;
};

} // namespace alloc
