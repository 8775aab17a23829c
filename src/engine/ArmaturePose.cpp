/*
 * Mixes the playing animations into one pose by starting from the setup pose and adding each
 * animation's weighted move to it.
 */
#include "engine/ArmaturePose.h"

#include "engine/AnimationState.h"
#include "engine/ArmatureData.h"

namespace engine {

namespace {

// The colour moved `weight` of the way from `setup` towards `toward`, on top of what other
// animations have moved it already.
void AddWeighted(Color& color, const Color& setup, const Color& toward, float weight) {
    // Measured from `setup`, not from the colour so far, so each animation's share is independent
    // of the others: setup 1, toward 0.5 and weight 0.4 add -0.2, giving 0.8.
    color.r += (toward.r - setup.r) * weight;
    color.g += (toward.g - setup.g) * weight;
    color.b += (toward.b - setup.b) * weight;
    color.a += (toward.a - setup.a) * weight;
}

} // namespace

void ArmaturePose::Blend(const ArmatureData& data, const std::vector<AnimationState>& states) {
    boneOffsets.assign(data.bones.size(), BoneOffset{});
    slotColors.clear();
    for (const ArmatureData::Slot& slot : data.slots) slotColors.push_back(slot.color);
    for (const AnimationState& state : states) {
        const float weight = state.Weight();
        const ArmatureData::Animation& animation = state.Animation();
        for (const ArmatureData::BoneTimeline& timeline : animation.bones) {
            // Timeline indexes are used unchecked, so the states must play animations of this same
            // `data`.
            boneOffsets[timeline.bone].AddWeighted(timeline.offsets.Sample(state.Time()), weight);
        }
        for (const ArmatureData::SlotTimeline& timeline : animation.slots) {
            AddWeighted(slotColors[timeline.slot], data.slots[timeline.slot].color,
                        timeline.colors.Sample(state.Time()), weight);
        }
    }
}

} // namespace engine
