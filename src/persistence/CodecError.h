#pragma once

#include <stdexcept>
#include <string>

namespace td {

// A text handed to the codec that it cannot decode: not Base64, not whole cipher blocks, not a
// gzip stream, or (where the reader asks for it) not UTF-8 once decrypted. The message is one
// line saying which, for a log line or the command line.
class CodecError final : public std::runtime_error {
public:
    explicit CodecError(const std::string& what)
        : std::runtime_error(what) {}
};

} // namespace td
