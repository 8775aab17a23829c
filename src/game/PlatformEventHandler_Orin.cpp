#include "game/PlatformEventHandler_Orin.h"

#include "game/GameLoader.h"
#include "game/MultiPlatformAdaptor.h"

namespace td {

void PlatformEventHandler_Orin::OnSucceed(const PublisherUser* user) {
    if (user) GameLoader::Instance()->OnLoginSucess();
}

// The service's own message is in its own words and language; the player is told by code.
void PlatformEventHandler_Orin::OnFailed(int code, const std::string&) {
    MultiPlatformAdaptor::Instance()->OnLoginFailed(code);
}

} // namespace td
