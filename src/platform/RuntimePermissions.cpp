/*
 * Logs how many permissions a request names, then keeps the list; the count is read before the
 * move.
 */
#include "platform/RuntimePermissions.h"

#include "engine/Log.h"

#include <fmt/format.h>

namespace td {

void RuntimePermissions::Request(std::vector<std::string> permissions) {
    engine::Log::Message(fmt::format("runtime permissions requested: {0}", permissions.size()));
    requests.push_back(std::move(permissions));
}

} // namespace td
