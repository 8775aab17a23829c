#include "engine/sdl/QuadMesh.h"

#include "engine/sdl/SdlColor.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

// A wall of a thousand bricks is plenty; a scale gone wrong must not stall the frame.
constexpr float kMaxRepeats = 1000;
// Where a wedge starts for fill origins 0 to 3: the bottom, the right, the top, the left.
constexpr std::array<float, 4> kWedgeStart = {-90, 0, 90, 180};

Vector3 Bilinear(const QuadMesh::Corners& c, float s, float t) {
    const Vector3 bottom = Vector3::LerpUnclamped(c[0], c[1], s);
    const Vector3 top = Vector3::LerpUnclamped(c[3], c[2], s);
    return Vector3::LerpUnclamped(bottom, top, t);
}

// A texture rasterised for the size it is drawn at lands within a pixel of its own size, and
// copied texel for texel it costs the software renderer a fraction of a scaled copy, which SDL
// makes of any copy whose whole pixels differ from its source's. Such a copy takes the texture's
// own size, off by less than a pixel; any other keeps its size.
float TexelForTexel(float pixels, int texels) {
    const auto own = static_cast<float>(texels);
    return std::abs(pixels - own) < 1 ? own : pixels;
}

// Where a ray from the centre at `degrees` leaves the unit square, as fractions.
std::array<float, 2> SquareEdgeAt(float degrees) {
    const float radians = degrees * std::numbers::pi_v<float> / 180;
    const float x = std::cos(radians);
    const float y = std::sin(radians);
    const float reach = std::max(std::abs(x), std::abs(y));
    return {0.5f + 0.5f * x / reach, 0.5f + 0.5f * y / reach};
}

// The angles a wedge's fan goes through: its start, each corner it passes, its end.
struct WedgeAngles {
    // A full turn passes four corners.
    std::array<float, 6> angles{};
    std::size_t count = 0;

    void Add(float angle) { angles[count++] = angle; }
    const float* begin() const { return angles.data(); }
    const float* end() const { return angles.data() + count; }
};

// The wedge's edge turns at the square's corners, which sit at 45 + 90k degrees; between two
// of these angles it is straight, so a fan through them covers the wedge exactly.
WedgeAngles WedgeAnglesOf(float start, float sweep) {
    WedgeAngles angles;
    angles.Add(start);
    const float end = start + sweep;
    const float direction = sweep > 0 ? 1.0f : -1.0f;
    const float steps = (start - 45) / 90;
    float corner = 45 + 90 * (direction > 0 ? std::floor(steps) + 1 : std::ceil(steps) - 1);
    for (; direction > 0 ? corner < end : corner > end; corner += direction * 90) {
        angles.Add(corner);
    }
    angles.Add(end);
    return angles;
}

} // namespace

void QuadMesh::Start(Color tint) {
    color = ToSdlColor(tint);
    patches.clear();
    triangles.Clear();
}

void QuadMesh::AddQuad(const Corners& corners) {
    AddPatch(corners, {0, 0, 0, 0}, {1, 1, 1, 1});
}

void QuadMesh::AddTiled(const Corners& corners, Vector3 repeats) {
    const float across = std::min(repeats.x, kMaxRepeats);
    const float up = std::min(repeats.y, kMaxRepeats);
    if (!(across > 0) || !(up > 0)) return AddQuad(corners);
    for (float column = 0; column < across; ++column) {
        const float right = std::min(column + 1, across);
        for (float row = 0; row < up; ++row) {
            const float top = std::min(row + 1, up);
            AddPatch(corners, {column / across, row / up, 0, 0},
                     {right / across, top / up, right - column, top - row});
        }
    }
}

void QuadMesh::AddFilled(const Corners& corners, const DrawItem::Fill& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    // Origin 0 grows from the left or the bottom, 1 from the right or the top.
    const float low = fill.origin == 1 ? 1 - amount : 0;
    const float high = fill.origin == 1 ? 1 : amount;
    switch (fill.method) {
    case Image::FillMethod::Horizontal:
        return AddPatch(corners, {low, 0, low, 0}, {high, 1, high, 1});
    case Image::FillMethod::Vertical:
        return AddPatch(corners, {0, low, 0, low}, {1, high, 1, high});
    case Image::FillMethod::Radial360:
        return AddWedge(corners, fill);
    }
}

void QuadMesh::AddWedge(const Corners& corners, const DrawItem::Fill& fill) {
    const float amount = std::clamp(fill.amount, 0.0f, 1.0f);
    const float start = kWedgeStart[static_cast<std::size_t>(std::clamp(fill.origin, 0, 3))];
    const float sweep = (fill.clockwise ? -360.0f : 360.0f) * amount;
    const int centre = AddVertex(corners, {0.5f, 0.5f, 0.5f, 0.5f});
    int previous = -1;
    for (const float angle : WedgeAnglesOf(start, sweep)) {
        const auto [s, t] = SquareEdgeAt(angle);
        const int next = AddVertex(corners, {s, t, s, t});
        if (previous >= 0) triangles.Add(centre, previous, next);
        previous = next;
    }
}

void QuadMesh::AddBand(const std::vector<Vector3>& points, float width) {
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vector3 along = points[i] - points[i - 1];
        const Vector3 side = Vector3(-along.y, along.x).Normalized() * (width / 2);
        AddQuad({points[i - 1] - side, points[i] - side, points[i] + side, points[i - 1] + side});
    }
}

// A lone quad is one copy. Tiles go as one mesh instead, so that neighbours share their edges
// exactly: copied one by one and turned, each would be cut at its own edges and the backdrop
// would show between them.
void QuadMesh::Draw(SDL_Renderer* renderer, const SpriteTexture& image) {
    const bool copied = image && patches.size() == 1;
    if (image) {
        SDL_SetTextureColorMod(image.texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(image.texture, color.a);
    }
    if (copied) {
        Copy(renderer, image, patches.front());
    } else {
        for (const Patch& patch : patches) AddPatchTriangles(patch);
    }
    if (image) FitToCovered(image);
    if (triangles.indices.empty()) return;
    SDL_RenderGeometry(renderer, image.texture, triangles.vertices.data(),
                       static_cast<int>(triangles.vertices.size()), triangles.indices.data(),
                       static_cast<int>(triangles.indices.size()));
}

void QuadMesh::AddPatchTriangles(const Patch& patch) {
    const int a = AddVertex(patch.corners, patch.low);
    const int b = AddVertex(patch.corners, {patch.high.s, patch.low.t, patch.high.u, patch.low.v});
    const int c = AddVertex(patch.corners, patch.high);
    const int d = AddVertex(patch.corners, {patch.low.s, patch.high.t, patch.low.u, patch.high.v});
    triangles.Add(a, b, c);
    triangles.Add(a, c, d);
}

void QuadMesh::AddPatch(const Corners& corners, Place low, Place high) {
    patches.push_back({corners, low, high});
}

// The patch's own corners make a rectangle SDL copies turned about its centre; a quad whose
// corners go round the other way is mirrored.
void QuadMesh::Copy(SDL_Renderer* renderer, const SpriteTexture& image, const Patch& patch) const {
    const Vector3 bottomLeft = Bilinear(patch.corners, patch.low.s, patch.low.t);
    const Vector3 bottomRight = Bilinear(patch.corners, patch.high.s, patch.low.t);
    const Vector3 topRight = Bilinear(patch.corners, patch.high.s, patch.high.t);
    const Vector3 topLeft = Bilinear(patch.corners, patch.low.s, patch.high.t);
    const Vector3 along = bottomRight - bottomLeft;
    const Vector3 up = topLeft - bottomLeft;
    // Pixels count down the window, so an upright quad turns clockwise from along to up.
    const bool mirrored = along.x * up.y - along.y * up.x > 0;
    const Vector3 heading = mirrored ? -along : along;
    const auto columns = static_cast<float>(image.width);
    const auto rows = static_cast<float>(image.height);
    // Image rows count from the top.
    const SDL_Rect source{static_cast<int>(std::lround(patch.low.u * columns)),
                          static_cast<int>(std::lround((1 - patch.high.v) * rows)),
                          static_cast<int>(std::lround((patch.high.u - patch.low.u) * columns)),
                          static_cast<int>(std::lround((patch.high.v - patch.low.v) * rows))};
    if (source.w <= 0 || source.h <= 0) return;

    const float width = TexelForTexel(along.Magnitude(), source.w);
    const float height = TexelForTexel(up.Magnitude(), source.h);
    const Vector3 centre = (bottomLeft + topRight) / 2;
    const SDL_FRect target{centre.x - width / 2, centre.y - height / 2, width, height};

    const double degrees = std::atan2(heading.y, heading.x) * 180 / std::numbers::pi;
    SDL_RenderCopyExF(renderer, image.texture, &source, &target, degrees, nullptr,
                      mirrored ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE);
}

void QuadMesh::FitToCovered(const SpriteTexture& image) {
    int textureWidth = 0;
    int textureHeight = 0;
    SDL_QueryTexture(image.texture, nullptr, nullptr, &textureWidth, &textureHeight);
    if (textureWidth <= 0 || textureHeight <= 0) return;
    const float across = static_cast<float>(image.width) / static_cast<float>(textureWidth);
    const float down = static_cast<float>(image.height) / static_cast<float>(textureHeight);
    for (SDL_Vertex& vertex : triangles.vertices) {
        vertex.tex_coord.x *= across;
        vertex.tex_coord.y *= down;
    }
}

int QuadMesh::AddVertex(const Corners& corners, Place place) {
    // Images store their top row first.
    return triangles.Add(Bilinear(corners, place.s, place.t), place.u, 1 - place.v, color);
}

int QuadMesh::Triangles::Add(Vector3 pixel, float u, float v, SDL_Color tint) {
    vertices.push_back({{pixel.x, pixel.y}, tint, {u, v}});
    return static_cast<int>(vertices.size()) - 1;
}

void QuadMesh::Triangles::Add(int a, int b, int c) {
    indices.insert(indices.end(), {a, b, c});
}

void QuadMesh::Triangles::Clear() {
    vertices.clear();
    indices.clear();
}

} // namespace engine
