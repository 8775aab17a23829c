#pragma once

#include <cstddef>

namespace engine {
class Scene;
}

namespace td {

// How much the running game holds, taken once a stage and never in a frame, so that a long run
// can show that nothing piles up from one stage to the next: the object pool's copies (made, and
// of those the ones in use and the ones back in its keeping), every object in the scene and those
// of them in play (outside the pool's keeping; the windows' repeated items among them), the
// scene's behaviours and the process's resident memory. The pool keeps every copy it made, so its
// counts rise with the busiest stage so far and the kinds unlocked; what is in play between two
// stages should not. Taking them allocates nothing.
struct StageVitals {
    std::size_t poolMade = 0;
    std::size_t poolLive = 0;
    std::size_t poolFree = 0;
    std::size_t sceneObjects = 0;
    std::size_t objectsInPlay = 0;
    std::size_t behaviours = 0;
    // Kilobytes; 0 where the system does not say.
    long long residentKb = 0;

    static StageVitals Of(const engine::Scene& scene);
};

} // namespace td
