/*
 * Steps one play of an animation through its loops and works out its weight while it fades.
 * Advance moves the fade first, then hands the step to PlayWithinLoop until the time is used up or
 * the last loop is over; FinishLoop either ends the play or rewinds it for the next loop.
 */
#include "engine/AnimationState.h"

#include "engine/Time.h"

#include <algorithm>

namespace engine {

AnimationState::AnimationState(const ArmatureData::Animation& played, int loops, float fadeInTime)
    : animation(&played)
    , playTimes(loops)
    , fade{.from = 0, .to = 1, .duration = fadeInTime} {}

float AnimationState::Weight() const {
    // A fade of 0 s returns here, which keeps the line below from dividing by zero.
    if (fade.elapsed >= fade.duration - Time::kTolerance) return fade.to;
    return fade.from + (fade.to - fade.from) * (fade.elapsed / fade.duration);
}

void AnimationState::FadeOut(float fadeTime) {
    // Weight is read before the old fade is replaced, so a play 0.1 s into a 0.4 s fade-in goes
    // down from 0.25 without a jump.
    fade = {.from = Weight(), .to = 0, .duration = fadeTime};
    fadingOut = true;
}

void AnimationState::Advance(double seconds, std::vector<ArmatureEvent>* raised) {
    if (seconds <= 0) return;
    fade.elapsed = static_cast<float>(std::min<double>(fade.elapsed + seconds, fade.duration));
    while (seconds > 0 && !completed) seconds = PlayWithinLoop(seconds, raised);
}

// One step may span loops: at 0.4 s of an endless 0.5 s animation, a step of 0.7 s leaves 0.6 s
// after the first end and 0.1 s after the second.
double AnimationState::PlayWithinLoop(double seconds, std::vector<ArmatureEvent>* raised) {
    const double untilEnd = animation->duration - time;
    // Frame steps such as 1/60 s do not add up exactly; a hair short of the end is the end, so
    // a 0.5 s animation takes 30 such frames, not 31.
    if (seconds < untilEnd - Time::kTolerance) {
        time += static_cast<float>(seconds);
        RaiseEventsUpTo(time, raised);
        return 0;
    }
    FinishLoop(raised);
    // A step a hair short of the end would otherwise leave a negative rest.
    return std::max(0.0, seconds - untilEnd);
}

void AnimationState::FinishLoop(std::vector<ArmatureEvent>* raised) {
    RaiseEventsUpTo(animation->duration, raised);
    ++loopsPlayed;
    if (playTimes > 0 && loopsPlayed >= playTimes) {
        time = animation->duration;
        completed = true;
        Raise(ArmatureEventType::Complete, "", raised);
        return;
    }
    time = 0;
    nextEvent = 0;
}

void AnimationState::RaiseEventsUpTo(float until, std::vector<ArmatureEvent>* raised) {
    const std::vector<ArmatureData::FrameEvent>& events = animation->events;
    // Needs the events in time order, since the first one later than `until` stops the walk.
    while (nextEvent < events.size() && events[nextEvent].time <= until + Time::kTolerance) {
        Raise(ArmatureEventType::FrameEvent, events[nextEvent].name, raised);
        ++nextEvent;
    }
}

void AnimationState::Raise(ArmatureEventType type, const std::string& eventName,
                           std::vector<ArmatureEvent>* raised) const {
    if (raised) raised->push_back({type, animation->name, eventName});
}

} // namespace engine
