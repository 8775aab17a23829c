#pragma once

#include "engine/AnimationCurve.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

// A keyed animation of an object and its subtree: curves over `Length` seconds, and events that
// call a named method on the object's behaviours as playback passes their time. A clip is shared
// data; the animator playing it keeps the time. Time here is time in the state that plays the
// clip: it runs on past the clip's end, and a looping play wraps it back into the clip, while a
// single play holds the last pose.
class AnimationClip final {
public:
    struct Event {
        float time = 0;
        std::string method;
        std::optional<std::string> key;
    };

    // `length` is above zero; `events` are in time order, keeping the file's order at equal times.
    AnimationClip(float length, bool loop, std::vector<AnimationCurve> curves,
                  std::vector<Event> events);

    float Length() const { return length; }
    // Whether a state plays it in a loop unless the state says otherwise.
    bool Loops() const { return loop; }
    const std::vector<AnimationCurve>& Curves() const { return curves; }

    // Where in the clip `playTime` seconds of play stand.
    float ClipTime(double playTime, bool looping) const;

    // How many times the clip has played through after `playTime` seconds: 1 at the end of the
    // first play, and on from there whether or not it loops. A play time a hair short of an end
    // counts as there, as waits do, so frame steps that add up to the length reach exactly 1.
    double NormalizedTime(double playTime) const;

    // The events whose time play passes going from `from` to `to` seconds, in the order they are
    // passed, once for each loop passed when looping. An event right at `from` is counted only
    // when `fromStart` says play begins there; otherwise the previous step had it.
    std::vector<const Event*> EventsCrossed(double from, double to, bool looping,
                                            bool fromStart) const;

    // What a state without a clip plays: nothing, for one second, so exit times still mean
    // something there.
    static AnimationClip Empty();

private:
    void CollectPass(double passStart, double from, double to, bool fromStart,
                     std::vector<const Event*>& crossed) const;

    float length;
    bool loop;
    std::vector<AnimationCurve> curves;
    std::vector<Event> events;
};

} // namespace engine
