/*
 * Passes each line from the static helpers through WriteAnywhere, which picks the live log or,
 * without one, standard error. In a live log, Write delivers to the subscribers first and the
 * observers second.
 */
#include "engine/Log.h"

#include "engine/StackTrace.h"

#include <cstdio>

namespace engine {

namespace {

void WriteToStderr(std::string_view message, LogType type) {
    // A string_view need not end in a null character, so the length goes along as the precision.
    std::fprintf(stderr, "[%s] %.*s\n", LogTypeName(type), static_cast<int>(message.size()),
                 message.data());
}

void WriteAnywhere(std::string_view message, std::string_view trace, LogType type) {
    if (Log* log = Log::Instance()) {
        log->Write(message, trace, type);
    } else {
        WriteToStderr(message, type);
    }
}
} // namespace

const char* LogTypeName(LogType type) {
    switch (type) {
    case LogType::Message:
        return "Log";
    case LogType::Warning:
        return "Warning";
    case LogType::Error:
        return "Error";
    case LogType::Assert:
        return "Assert";
    case LogType::Exception:
        return "Exception";
    }
    // Reached only by a value outside the enum, since each named kind returns above.
    return "Log";
}

Log::Log(Subscriber first) {
    // An empty function is not added: it would count as a subscriber and turn off the fallback to
    // standard error in Write.
    if (first) Subscribe(std::move(first));
}

void Log::Message(std::string_view text) {
    WriteAnywhere(text, "", LogType::Message);
}

void Log::Warning(std::string_view text) {
    WriteAnywhere(text, "", LogType::Warning);
}

void Log::Error(std::string_view text) {
    WriteAnywhere(text, StackTrace::Current(1), LogType::Error);
}

void Log::Exception(std::string_view message, std::string_view trace) {
    WriteAnywhere(message, trace, LogType::Exception);
}

int Log::Subscribe(Subscriber subscriber) {
    return subscribers.Add(std::move(subscriber));
}

void Log::Unsubscribe(int token) {
    subscribers.Remove(token);
}

int Log::Observe(Subscriber observer) {
    return observers.Add(std::move(observer));
}

void Log::StopObserving(int token) {
    observers.Remove(token);
}

void Log::Write(std::string_view message, std::string_view trace, LogType type) {
    if (subscribers.IsEmpty()) WriteToStderr(message, type);
    // The callbacks take std::string references, so the views are copied once here and shared by
    // both lists.
    const std::string messageText(message);
    const std::string traceText(trace);
    subscribers.Invoke(messageText, traceText, type);
    observers.Invoke(messageText, traceText, type);
}

} // namespace engine
