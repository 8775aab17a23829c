#pragma once

namespace engine {

// The kinds of log line; the last three are faults, the first two are not.
enum class LogType { Message, Warning, Error, Assert, Exception };

const char* LogTypeName(LogType type);

} // namespace engine
