#pragma once

#include "engine/Color.h"
#include "engine/Renderer.h"
#include "engine/RingBuffer.h"
#include "engine/Vector3.h"

namespace engine {

class Scene;

// The streak an object leaves behind as it moves: where it stood over the last `time` seconds
// of game time, drawn as a band `width` wide in its colour. Each frame, once everything has
// moved, the trail takes its object's world position; points older than `time` drop off the far
// end. A pooled object that is reused far from where it was last clears its trail first, or the
// band would be drawn across the field from its old place to its new one.
class TrailRenderer final : public Renderer {
public:
    struct Point {
        Vector3 position;
        // Game time since start when the point was taken.
        double time;
    };

    // Seconds a point stays on the trail.
    float time = 1;
    float width = 0.1f;
    Color color;
    // Off, the trail takes no new points and the old ones run out.
    bool emitting = true;

    // A trail is listed with the live scene from the moment it is made to the moment it goes,
    // so that the frame's recording visits the trails alone, not every object.
    TrailRenderer();
    ~TrailRenderer() override;

    void Fields(FieldVisitor& fields) override;

    // Oldest first; the last is where the object stood at the end of the last frame.
    const RingBuffer<Point>& Points() const { return points; }
    void Clear() { points.clear(); }

    // Drops the points older than `time` and, while emitting, adds the object's world position.
    void Record();

    // Every trail of the scene that is drawn (enabled, on an active object) records. The engine
    // calls this once a frame, after the frame's passes.
    static void RecordAll(Scene& scene);

private:
    bool IsDrawn() const;

    RingBuffer<Point> points;
};

} // namespace engine
