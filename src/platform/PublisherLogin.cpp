#include "platform/PublisherLogin.h"

#include <utility>

namespace td {

namespace {
// Every player the stand-in lets in is the same one: the game only asks that there is one.
const PublisherUser kPlayer{"player"};
} // namespace

void PublisherLogin::Start(const std::string& serviceId, Orientation orientation, double gameTime,
                           std::shared_ptr<PublisherLoginListener> listener) {
    refuseWaiting = script.Refuses(starts);
    ++starts;
    lastServiceId = serviceId;
    lastOrientation = orientation;
    answerAt = gameTime + script.delay;
    waiting = std::move(listener);
}

void PublisherLogin::RunFrame(double gameTime) {
    if (!waiting || gameTime < answerAt) return;
    // Moved out first: the answer may well start the service again.
    const std::shared_ptr<PublisherLoginListener> listener = std::move(waiting);
    Answer(*listener, refuseWaiting);
}

void PublisherLogin::Answer(PublisherLoginListener& listener, bool refuse) const {
    if (refuse) {
        listener.OnFailed(script.failCode, script.failMessage);
    } else {
        listener.OnSucceed(&kPlayer);
    }
}

} // namespace td
