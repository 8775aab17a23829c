#pragma once

#include "engine/BoneOffset.h"
#include "engine/Color.h"
#include "engine/KeyframeTrack.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A skeletal figure as its file describes it: a tree of bones in their setup pose, the slots
// that hang a sprite on a bone, and the animations that move bones and tint slots. Bones are
// kept parents first and slots in the order they are drawn, so whoever builds the figure can
// walk both lists once. Read by ArmatureReader; shared by every armature of the scene that
// shows the same file.
struct ArmatureData {
    struct Bone {
        std::string name;
        // Index of the parent in `bones`, always below this bone's own; none for a root.
        std::optional<std::size_t> parent;
        float x = 0;
        float y = 0;
        float rotation = 0;
        float scaleX = 1;
        float scaleY = 1;
    };

    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::string sprite;
        Color color;
    };

    struct BoneTimeline {
        std::size_t bone = 0;
        KeyframeTrack<BoneOffset> offsets;
    };

    struct SlotTimeline {
        std::size_t slot = 0;
        KeyframeTrack<Color> colors;
    };

    struct FrameEvent {
        float time = 0;
        std::string name;
    };

    struct Animation {
        std::string name;
        float duration = 0;
        // How many loops a play asks for when it names none: 0 is without end.
        int playTimes = 0;
        // How long a fade into this animation takes when it names no time.
        float fadeInTime = 0;
        std::vector<BoneTimeline> bones;
        std::vector<SlotTimeline> slots;
        // In time order.
        std::vector<FrameEvent> events;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    // In the order the file lists them, which the game relies on ("the first animation").
    std::vector<Animation> animations;
    std::vector<std::string> animationNames;

    const Animation* FindAnimation(std::string_view name) const;
    std::optional<std::size_t> FindBone(std::string_view name) const;
    std::optional<std::size_t> FindSlot(std::string_view name) const;
};

} // namespace engine
