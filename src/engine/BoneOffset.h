#pragma once

namespace engine {

// How far an animation moves a bone from where it stands in the figure's setup: x, y and
// rotation (degrees) are added to the setup's, the scales multiply it. The default moves nothing,
// so a bone an animation does not key stays as it was set up.
struct BoneOffset {
    float x = 0;
    float y = 0;
    float rotation = 0;
    float scaleX = 1;
    float scaleY = 1;

    static BoneOffset Lerp(const BoneOffset& from, const BoneOffset& to, float t) {
        const auto mix = [t](float a, float b) { return a + (b - a) * t; };
        return {mix(from.x, to.x), mix(from.y, to.y), mix(from.rotation, to.rotation),
                mix(from.scaleX, to.scaleX), mix(from.scaleY, to.scaleY)};
    }

    // Adds `weight` of `other`'s move to this one, as a cross-fade mixes animations: weights
    // that sum to 1 give their weighted mean, and a weight of 0 leaves this as it was.
    void AddWeighted(const BoneOffset& other, float weight) {
        x += other.x * weight;
        y += other.y * weight;
        rotation += other.rotation * weight;
        scaleX += (other.scaleX - 1) * weight;
        scaleY += (other.scaleY - 1) * weight;
    }
};

} // namespace engine
