#include "alloc/AllocationCounter.h"

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <new>

namespace alloc {

namespace {

// Enough of a stack to tell the game's places apart, below the library's own frames.
constexpr int kFramesKept = 24;
// The noting, the allocating function and operator new itself, innermost on every stack.
constexpr int kAllocatorFrames = 3;

using Stack = std::array<void*, kFramesKept>;

std::atomic<std::uint64_t> allocations{0};
std::atomic<bool> notingSites{false};
// Up while the counter works on the sites: what it allocates itself is neither counted nor
// noted, which would also take the guard it already holds.
thread_local bool noting = false;
std::mutex sitesGuard;
std::map<Stack, std::uint64_t> notedSites;

class Unnoted final {
public:
    Unnoted() { noting = true; }
    ~Unnoted() { noting = false; }
    Unnoted(const Unnoted&) = delete;
    Unnoted& operator=(const Unnoted&) = delete;
};

// Only the return addresses are taken while the program allocates; naming them is slow, and is
// left for the distinct stacks at the end.
[[gnu::noinline]] void Note() {
    if (noting) return;
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (!notingSites.load(std::memory_order_relaxed)) return;
    const Unnoted unnoted;
    std::array<void*, kFramesKept + kAllocatorFrames> frames{};
    const int depth = backtrace(frames.data(), static_cast<int>(frames.size()));
    Stack stack{};
    std::copy(frames.begin() + std::min(depth, kAllocatorFrames), frames.begin() + depth,
              stack.begin());
    const std::lock_guard lock(sitesGuard);
    ++notedSites[stack];
}

[[gnu::noinline]] void* Allocate(std::size_t size) {
    Note();
    if (void* block = std::malloc(std::max<std::size_t>(size, 1))) return block;
    throw std::bad_alloc();
}

[[gnu::noinline]] void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    Note();
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc takes only whole multiples of the alignment.
    const std::size_t rounded = (std::max<std::size_t>(size, 1) + align - 1) / align * align;
    if (void* block = std::aligned_alloc(align, rounded)) return block;
    throw std::bad_alloc();
}

// "function+0x1f [module+0x2a3c]": the function as the dynamic symbol table names it, when it
// does, and the address within its file, which addr2line turns into a source line.
std::string FrameName(void* address) {
    Dl_info info{};
    if (dladdr(address, &info) == 0) return fmt::format("?? [{}]", address);
    const auto at = reinterpret_cast<std::uintptr_t>(address);
    const std::string module = std::filesystem::path(info.dli_fname).filename().string();
    const std::string place =
        fmt::format("[{}+{:#x}]", module, at - reinterpret_cast<std::uintptr_t>(info.dli_fbase));
    if (!info.dli_sname) return "?? " + place;
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(info.dli_sname, nullptr, nullptr, &status), &std::free);
    const char* function = status == 0 && demangled ? demangled.get() : info.dli_sname;
    return fmt::format("{}+{:#x} {}", function,
                       at - reinterpret_cast<std::uintptr_t>(info.dli_saddr), place);
}

bool IsLibrarys(const std::string& frame) {
    return frame.starts_with("std::") || frame.starts_with("void std::") ||
           frame.starts_with("__gnu_cxx::");
}

// The standard library's frames on top are its own workings: of them, only the last, the call
// made to it, is kept.
std::string StackText(const Stack& stack) {
    std::vector<std::string> frames;
    for (void* address : stack) {
        if (address) frames.push_back(FrameName(address));
    }
    std::size_t first = 0;
    while (first + 1 < frames.size() && IsLibrarys(frames[first]) && IsLibrarys(frames[first + 1]))
        ++first;
    std::string text;
    for (std::size_t i = first; i < frames.size(); ++i) text += frames[i] + '\n';
    return text;
}

} // namespace

AllocationCounter::AllocationCounter(Sites noted)
    : sites(noted)
    , start(allocations.load()) {
    if (sites == Sites::Noted) notingSites = true;
}

AllocationCounter::~AllocationCounter() {
    if (sites != Sites::Noted) return;
    notingSites = false;
    const std::lock_guard lock(sitesGuard);
    notedSites.clear();
}

std::uint64_t AllocationCounter::Count() const {
    return allocations.load() - start;
}

std::vector<AllocationCounter::Site> AllocationCounter::NotedSites() const {
    if (sites != Sites::Noted) return {};
    const Unnoted unnoted;
    std::vector<Site> busiest;
    {
        const std::lock_guard lock(sitesGuard);
        for (const auto& [stack, count] : notedSites) busiest.push_back({StackText(stack), count});
    }
    std::ranges::stable_sort(busiest, std::greater<>{}, &Site::count);
    return busiest;
}

} // namespace alloc

// The no-throw forms of the library come down to these.
void* operator new(std::size_t size) {
    return alloc::Allocate(size);
}

void* operator new[](std::size_t size) {
    return alloc::Allocate(size);
}

void* operator new(std::size_t size, std::align_val_t alignment) {
    return alloc::AllocateAligned(size, alignment);
}

void* operator new[](std::size_t size, std::align_val_t alignment) {
    return alloc::AllocateAligned(size, alignment);
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete[](void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}

void operator delete[](void* block, std::size_t, std::align_val_t) noexcept {
    std::free(block);
}
