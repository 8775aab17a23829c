#pragma once

#include <cstdio>
#include <cstdlib>

namespace fuzz {

// A property every input must keep. Broken, it stops the run the way a sanitizer does, so the
// fuzzer keeps the input that broke it.
inline void Check(bool holds, const char* property) {
    if (holds) return;
    std::fprintf(stderr, "property broken: %s\n", property);
    std::abort();
}

} // namespace fuzz
