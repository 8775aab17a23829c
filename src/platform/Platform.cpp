#include "platform/Platform.h"

#include "platform/RecordingURLOpener.h"

namespace td {

Platform::Platform(Setup setup)
    : urlOpener(setup.urlOpener ? std::move(setup.urlOpener)
                                : std::make_unique<RecordingURLOpener>()) {}

} // namespace td
