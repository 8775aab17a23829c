#pragma once

#include "engine/Color.h"
#include "engine/DrawItem.h"
#include "engine/Vector3.h"

#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

// The triangles of one draw item, in window pixels, for SDL to draw in one call: a quad
// stretched over its texture, tiled with it, cut to an image's fill, or a trail's band. Quads
// come as draw items give them, four corners from the bottom left counter-clockwise, so a
// turned sprite stays turned. The image's bottom left is the quad's bottom left.
class QuadMesh final {
public:
    using Corners = std::array<Vector3, 4>;

    explicit QuadMesh(Color tint);

    void AddQuad(const Corners& corners);
    // The image repeats `repeats.x` times along the bottom edge and `repeats.y` times up the
    // side; a last part repeat shows the image's part.
    void AddTiled(const Corners& corners, Vector3 repeats);
    // Only the part of the image the fill shows.
    void AddFilled(const Corners& corners, const DrawItem::Fill& fill);
    // A line `width` pixels wide through `points`.
    void AddBand(const std::vector<Vector3>& points, float width);

    // Null `texture` draws the triangles in the tint alone.
    void Draw(SDL_Renderer* renderer, SDL_Texture* texture) const;

private:
    // A point of the quad and of the image, each as fractions from the bottom left.
    struct Place {
        float s, t;
        float u, v;
    };

    int AddVertex(const Corners& corners, Place place);
    int AddVertex(Vector3 pixel, float u, float v);
    void AddTriangle(int a, int b, int c);
    void AddPatch(const Corners& corners, Place low, Place high);
    void AddWedge(const Corners& corners, const DrawItem::Fill& fill);

    SDL_Color color;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
};

} // namespace engine
