#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace support {

// An environment variable set for what one test starts (SDL, a program run), and put back as it
// was when the test is done.
class ScopedVariable final {
public:
    ScopedVariable(const char* variableName, const std::string& value)
        : name(variableName) {
        if (const char* before = std::getenv(name)) old = before;
        setenv(name, value.c_str(), 1);
    }
    ~ScopedVariable() {
        if (old) {
            setenv(name, old->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    const char* name;
    std::optional<std::string> old;
};

} // namespace support
