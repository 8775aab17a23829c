#include "core/MarkReport.h"

#include "engine/Log.h"

namespace td {

void MarkReport::Send(std::string_view text) {
    engine::Log::Warning(text);
}

} // namespace td
