#pragma once

#include "platform/PublisherLoginScript.h"

#include <memory>
#include <optional>
#include <string>

namespace td {

// The player the publisher's service let in.
struct PublisherUser {
    std::string id;
};

// What the publisher's service answers a start with; it holds on to the listener until then.
class PublisherLoginListener {
public:
    virtual ~PublisherLoginListener() = default;
    // Null when the service let nobody in.
    virtual void OnSucceed(const PublisherUser* user) = 0;
    virtual void OnFailed(int code, const std::string& message) = 0;
};

// A stand-in of the publisher's login and age-verification service: started with the game's id
// with the service, a screen orientation and a listener, it answers on the game's thread once
// its script's delay of game time has passed, letting a player in or refusing with a code. Its
// own screens are the real service's business and have no stand-in. A start while one is still
// unanswered replaces it, as a fresh login would.
class PublisherLogin final {
public:
    enum class Orientation { Portrait, Landscape };

    explicit PublisherLogin(PublisherLoginScript answers = {})
        : script(std::move(answers)) {}

    void Start(const std::string& serviceId, Orientation orientation, double gameTime,
               std::shared_ptr<PublisherLoginListener> listener);
    // On the game's thread each frame: answers a start whose time has come.
    void RunFrame(double gameTime);

    int StartCount() const { return starts; }
    const std::string& ServiceId() const { return lastServiceId; }
    std::optional<Orientation> LastOrientation() const { return lastOrientation; }
    const PublisherLoginScript& Script() const { return script; }

private:
    void Answer(PublisherLoginListener& listener, bool refuse) const;

    PublisherLoginScript script;
    std::shared_ptr<PublisherLoginListener> waiting;
    double answerAt = 0;
    bool refuseWaiting = false;
    int starts = 0;
    std::string lastServiceId;
    std::optional<Orientation> lastOrientation;
};

} // namespace td
