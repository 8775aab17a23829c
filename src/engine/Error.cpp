/*
 * Takes the stack as an error is built, before unwinding loses it, and reads a caught exception by
 * throwing it again, since an exception_ptr gives no direct access.
 */
#include "engine/Error.h"

#include "engine/StackTrace.h"

namespace engine {

Error::Error(const std::string& message)
    : std::runtime_error(message)
    , trace(StackTrace::Current(1)) {}

std::string Error::MessageOf(const std::exception_ptr& error) {
    try {
        // The pointer must not be null: rethrowing a null one is undefined.
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        return caught.what();
    } catch (...) {
        return "unknown error";
    }
}

std::string Error::TraceOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const Error& caught) {
        return caught.Trace();
    } catch (...) {
        return StackTrace::Current(1);
    }
}

} // namespace engine
