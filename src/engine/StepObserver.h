#pragma once

namespace engine {

// Hears every step of game time inside a shown frame, for a front end that acts between steps:
// a scripted finger that moves before each one, a run that notes the very step a stage ends in.
// A frame of a faster game holds several steps, and each is heard.
class StepObserver {
public:
    virtual void BeforeStep() {}
    virtual void AfterStep() {}

protected:
    ~StepObserver() = default;
};

} // namespace engine
