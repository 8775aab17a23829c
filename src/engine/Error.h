#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// A fault raised by game or engine code, carrying the stack where it was raised so that the
// catch points (bus callbacks, delayed tasks, plug-in calls) can report where it came from.
class Error : public std::runtime_error {
public:
    explicit Error(const std::string& message);

    const std::string& Trace() const { return trace; }

    // Message and trace of anything caught: an Error's own trace, or the catch site's stack for
    // exceptions that carry none.
    static std::string MessageOf(const std::exception_ptr& error);
    static std::string TraceOf(const std::exception_ptr& error);

private:
    std::string trace;
};

} // namespace engine
