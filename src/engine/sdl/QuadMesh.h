#pragma once

#include "engine/Color.h"
#include "engine/DrawItem.h"
#include "engine/Vector3.h"
#include "engine/sdl/SpriteTexture.h"

#include <SDL.h>

#include <array>
#include <vector>

namespace engine {

// What one draw item puts on the window, in pixels: a quad stretched over its texture, tiled
// with it, cut to an image's fill, or a trail's band. Quads come as draw items give them, four
// corners from the bottom left counter-clockwise, so a turned or mirrored sprite stays so; the
// image's bottom left is the quad's bottom left.
//
// Textured quads and their parts are copied as turned rectangles rather than drawn as
// triangles: SDL's software renderer can crash drawing large textures as triangles over a
// large part of the window, as a backdrop does. Only a wedge of a round fill needs triangles
// with a texture.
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

    // Without a texture everything is drawn in the tint alone.
    void Draw(SDL_Renderer* renderer, const SpriteTexture& image) const;

private:
    // A point of the quad and of the image, each as fractions from the bottom left.
    struct Place {
        float s, t;
        float u, v;
    };

    // A part of the quad showing a rectangle of the image.
    struct Patch {
        Corners corners;
        Place low, high;
    };

    struct Triangles {
        std::vector<SDL_Vertex> vertices;
        std::vector<int> indices;

        int Add(Vector3 pixel, float u, float v, SDL_Color color);
        void Add(int a, int b, int c);
    };

    void AddPatch(const Corners& corners, Place low, Place high);
    void AddWedge(const Corners& corners, const DrawItem::Fill& fill);
    int AddVertex(Triangles& into, const Corners& corners, Place place) const;
    void AddPatchTriangles(Triangles& triangles, const Patch& patch) const;
    void Copy(SDL_Renderer* renderer, const SpriteTexture& image, const Patch& patch) const;
    // Wedges reach only as far into the texture as the image covers.
    static void FitToCovered(Triangles& triangles, const SpriteTexture& image);

    SDL_Color color;
    std::vector<Patch> patches;
    Triangles wedges;
};

} // namespace engine
