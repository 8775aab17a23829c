#pragma once

#include "core/Eu_Event.h"

#include <vector>

namespace support {

// Every value one event of the float bus carried (the stage's progress, the wall's share of its
// hit points), in the order it was fired, from the moment this listener was made. It takes itself
// off the bus when it goes, so it must not outlive the game it listens to.
class FloatEvents final {
public:
    explicit FloatEvents(td::Eu_Event event);
    ~FloatEvents();
    FloatEvents(const FloatEvents&) = delete;
    FloatEvents& operator=(const FloatEvents&) = delete;

    const std::vector<float>& Values() const { return values; }
    // The last value heard; fails the test when there was none.
    float Last() const;
    // Forgets what was heard so far, for a test that checks one step at a time.
    void Clear() { values.clear(); }

private:
    void Heard(float value) { values.push_back(value); }

    td::Eu_Event event;
    std::vector<float> values;
};

} // namespace support
