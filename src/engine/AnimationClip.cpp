#include "engine/AnimationClip.h"

#include "engine/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationClip::AnimationClip(float clipLength, bool loops, std::vector<AnimationCurve> keyed,
                             std::vector<Event> raised)
    : length(clipLength)
    , loop(loops)
    , curves(std::move(keyed))
    , events(std::move(raised)) {}

// Read through the normalised time, so the pose agrees with it: the step that reaches 1 shows
// the last keys, and a loop that comes round shows its first.
float AnimationClip::ClipTime(double playTime, bool looping) const {
    const double plays = NormalizedTime(playTime);
    const double intoPlay = looping ? plays - std::floor(plays) : std::min(plays, 1.0);
    return static_cast<float>(intoPlay * length);
}

double AnimationClip::NormalizedTime(double playTime) const {
    const double plays = playTime / length;
    const double wholePlays = std::ceil(plays);
    return (wholePlays - plays) * length < Time::kTolerance ? wholePlays : plays;
}

std::vector<const AnimationClip::Event*>
AnimationClip::EventsCrossed(double from, double to, bool looping, bool fromStart) const {
    std::vector<const Event*> crossed;
    if (to < from || events.empty()) return crossed;
    if (!looping) {
        CollectPass(0, from, to, fromStart, crossed);
        return crossed;
    }
    // Each loop passed is a pass of its own, from the loop in which `from` lies on.
    const double firstPass = std::max(0.0, std::floor(from / length));
    const double lastPass = std::floor((to + Time::kTolerance) / length);
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        CollectPass(pass * length, from, to, fromStart, crossed);
    }
    return crossed;
}

// The tolerance moves both ends of the step alike, so steps still meet without a gap or an
// overlap, and an event at a clip's end fires on the step that reaches the end.
void AnimationClip::CollectPass(double passStart, double from, double to, bool fromStart,
                                std::vector<const Event*>& crossed) const {
    for (const Event& event : events) {
        const double at = passStart + event.time;
        const bool afterFrom = fromStart ? at >= from : at > from + Time::kTolerance;
        if (afterFrom && at <= to + Time::kTolerance) crossed.push_back(&event);
    }
}

AnimationClip AnimationClip::Empty() {
    return AnimationClip(1, false, {}, {});
}

} // namespace engine
