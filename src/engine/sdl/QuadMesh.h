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
// One mesh serves every item of every frame, started afresh for each, so that drawing allocates
// nothing once its buffers have grown to the frame's largest item.
class QuadMesh final {
public:
    using Corners = std::array<Vector3, 4>;

    // Empties the mesh for the next item, drawn in `tint`.
    void Start(Color tint);

    void AddQuad(const Corners& corners);
    // The image repeats `repeats.x` times along the bottom edge and `repeats.y` times up the
    // side; a last part repeat shows the image's part.
    void AddTiled(const Corners& corners, Vector3 repeats);
    // Only the part of the image the fill shows.
    void AddFilled(const Corners& corners, const DrawItem::Fill& fill);
    // A line `width` pixels wide through `points`.
    void AddBand(const std::vector<Vector3>& points, float width);

    // Without a texture everything is drawn in the tint alone.
    void Draw(SDL_Renderer* renderer, const SpriteTexture& image);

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
        void Clear();
    };

    void AddPatch(const Corners& corners, Place low, Place high);
    void AddWedge(const Corners& corners, const DrawItem::Fill& fill);
    int AddVertex(const Corners& corners, Place place);
    void AddPatchTriangles(const Patch& patch);
    void Copy(SDL_Renderer* renderer, const SpriteTexture& image, const Patch& patch) const;
    // Wedges reach only as far into the texture as the image covers.
    void FitToCovered(const SpriteTexture& image);

    SDL_Color color{};
    std::vector<Patch> patches;
    // A round fill's wedge, then whatever patches are not copied.
    Triangles triangles;
};

} // namespace engine
