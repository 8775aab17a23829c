#pragma once

#include "engine/ArmatureData.h"
#include "engine/ArmatureEvent.h"

#include <cstddef>
#include <vector>

namespace engine {

// One play of an animation on an armature: where it is in its loop, how many loops it has
// played, and how much it weighs in the pose while it fades in or out. It raises each frame
// event once every time playback passes it, however long the step, and "complete" when the last
// of a set number of loops is over; it then holds its last pose. A play of 0 loops never ends.
class AnimationState final {
public:
    AnimationState(const ArmatureData::Animation& animation, int playTimes, float fadeInTime);

    const ArmatureData::Animation& Animation() const { return *animation; }
    // Seconds into the current loop.
    float Time() const { return time; }
    float Weight() const;
    bool IsCompleted() const { return completed; }
    // Fading out and gone from the pose: nothing is left of it to show.
    bool IsFadedOut() const { return fadingOut && Weight() <= 0; }

    // Moves `seconds` of animation time on. The events passed are added to `raised`; a state
    // given none (one fading out) plays on in silence.
    void Advance(double seconds, std::vector<ArmatureEvent>* raised);
    // From its weight now down to nothing over `fadeTime`.
    void FadeOut(float fadeTime);

private:
    struct Fade {
        float from = 0;
        float to = 1;
        float duration = 0;
        float elapsed = 0;
    };

    // Plays on within the current loop, and through its end when `seconds` reach it; returns the
    // seconds left over for the next loop.
    double PlayWithinLoop(double seconds, std::vector<ArmatureEvent>* raised);
    void FinishLoop(std::vector<ArmatureEvent>* raised);
    void RaiseEventsUpTo(float until, std::vector<ArmatureEvent>* raised);
    void Raise(ArmatureEventType type, const std::string& eventName,
               std::vector<ArmatureEvent>* raised) const;

    const ArmatureData::Animation* animation;
    int playTimes;
    int loopsPlayed = 0;
    float time = 0;
    // The first event of the loop not raised yet.
    std::size_t nextEvent = 0;
    bool completed = false;
    bool fadingOut = false;
    Fade fade;
};

} // namespace engine
