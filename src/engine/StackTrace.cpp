/*
 * Takes the calling thread's stack with backtrace, has the addresses turned into symbol text, and
 * joins the frames innermost first, one a line. Readable rewrites each symbol and hands back the
 * raw line whenever it finds no name it can demangle, so a frame is never lost.
 */
#include "engine/StackTrace.h"

#include <cxxabi.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <memory>

namespace engine {

namespace {
// backtrace_symbols gives "binary(mangled+0x12) [0x...]"; show the demangled name where there is
// one.
std::string Readable(const char* symbol) {
    std::string line(symbol);
    const auto open = line.find('(');
    const auto plus = line.find('+', open);
    // A frame without a name, such as "game(+0x1a2b)", has its plus right after the bracket and
    // stays as it is.
    if (open == std::string::npos || plus == std::string::npos || plus == open + 1) return line;
    const std::string mangled = line.substr(open + 1, plus - open - 1);
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled.c_str(), nullptr, nullptr, &status), &std::free);
    if (status != 0 || !demangled) return line;
    return demangled.get() + line.substr(plus);
}
} // namespace

std::string StackTrace::Current(int skip) {
    std::array<void*, 64> frames{};
    const int count = backtrace(frames.data(), static_cast<int>(frames.size()));
    std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count),
                                                         &std::free);
    if (!symbols) return {};
    std::string text;
    // Frame 0 is this function itself, so the listing starts at 1 even when `skip` is 0.
    for (int i = 1 + skip; i < count; ++i) {
        text += Readable(symbols.get()[i]);
        text += '\n';
    }
    return text;
}

} // namespace engine
