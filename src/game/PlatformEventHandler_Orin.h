#pragma once

#include "platform/PublisherLogin.h"

namespace td {

// What the publisher's login answers goes here: a player let in logs the game in (once; the boot
// ignores a second), a refusal goes to the channel adaptor to be explained.
class PlatformEventHandler_Orin final : public PublisherLoginListener {
public:
    void OnSucceed(const PublisherUser* user) override;
    void OnFailed(int code, const std::string& message) override;
};

} // namespace td
