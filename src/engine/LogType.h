#pragma once

namespace engine {

// The kinds of log line; the analytics capture later treats the last three as faults.
enum class LogType { Message, Warning, Error, Assert, Exception };

const char* LogTypeName(LogType type);

} // namespace engine
