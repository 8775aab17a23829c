#pragma once

#include "engine/CallbackList.h"
#include "engine/LogType.h"
#include "engine/Singleton.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The game's one log stream. Every line goes to each subscriber as (message, trace, type); with
// no subscriber it is written to standard error, so a line is never lost silently. The static
// helpers write to the live log, or straight to standard error before one exists.
class Log final : public Singleton<Log> {
public:
    using Subscriber =
        std::function<void(const std::string& message, const std::string& trace, LogType type)>;

    // With a subscriber, every line from the first is heard, and none goes to standard error.
    explicit Log(Subscriber first = nullptr);

    static void Message(std::string_view text);
    static void Warning(std::string_view text);
    static void Error(std::string_view text);
    // A fault caught at a catch point: its message with the trace captured where it was raised.
    static void Exception(std::string_view message, std::string_view trace);

    // Returns a token for Unsubscribe. Subscribers added while a line is delivered hear the next.
    int Subscribe(Subscriber subscriber);
    void Unsubscribe(int token);

    // An observer hears every line as a subscriber does, but is no destination of the log: with
    // observers alone, the lines still go to standard error.
    int Observe(Subscriber observer);
    void StopObserving(int token);

    void Write(std::string_view message, std::string_view trace, LogType type);

private:
    CallbackList<const std::string&, const std::string&, LogType> subscribers;
    CallbackList<const std::string&, const std::string&, LogType> observers;
};

} // namespace engine
