#pragma once

#include "engine/BoneOffset.h"
#include "engine/Color.h"

#include <vector>

namespace engine {

class AnimationState;
struct ArmatureData;

// Where the animations playing on an armature put its bones and how they tint its slots, mixed
// by their weights: each animation's move from the setup pose counts by its weight, and with no
// weight at all the figure stands in its setup pose. A cross-fade thus passes smoothly from one
// animation's pose to the next.
struct ArmaturePose {
    // By bone, as the data lists them.
    std::vector<BoneOffset> boneOffsets;
    // By slot, in draw order as the data lists them; the slot's own colour where nothing tints it.
    std::vector<Color> slotColors;

    // Overwrites the pose with the blend of `states`, in the storage it already has: an armature
    // keeps one pose and blends into it every frame without going to the heap.
    void Blend(const ArmatureData& data, const std::vector<AnimationState>& states);
};

} // namespace engine
