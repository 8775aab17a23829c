#pragma once

namespace engine {
class Scene;
} // namespace engine

namespace td {

// Everything a run can reach, read and checked once the scene stands and before its first frame,
// so that a broken or missing file stops start-up with one line naming it instead of surfacing in
// the middle of play: the files the scene's own objects name (hidden ones too), a template for
// every name the game asks the pool for (each enemy kind, each skill's hit effect, the pooled
// bullets and effects, every window), the language table, the sprites and the sounds. The
// templates themselves, with the armatures and animations they name, are checked by the pool as
// it loads them; what is read here stays cached where the game reads it later.
class DataPreload final {
public:
    // Throws engine::DataError for the first fault found.
    static void Run(engine::Scene& scene);
};

} // namespace td
