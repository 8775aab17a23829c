#pragma once

namespace engine {

// A turn about z as its cosine and sine, worked out once from the angle and then applied to
// any number of points without a trigonometric call.
struct Turn {
    float cosine = 1;
    float sine = 0;

    // The turn of `degrees`, counter-clockwise.
    static Turn Of(float degrees);
};

} // namespace engine
