#pragma once

#include "engine/Singleton.h"

#include <functional>

namespace td {

// Where the result windows send the player once they are left. The stage cycle above the
// windows makes it with its own next step, so that no window reaches up into the cycle.
class StageResultExit final : public engine::Singleton<StageResultExit> {
public:
    explicit StageResultExit(std::function<void()> onLeft)
        : left(std::move(onLeft)) {}

    void Leave() const { left(); }

private:
    std::function<void()> left;
};

} // namespace td
