#include "engine/DrawList.h"

#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/Scene.h"
#include "engine/SortingLayers.h"
#include "engine/Sprite.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TrailRenderer.h"
#include "engine/Transform.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace engine {

namespace {

// Each of these fills in `item` and says true, or leaves it alone and says false when there is
// nothing to draw.

bool SpriteItem(const SpriteRenderer& renderer, DrawItem& item) {
    const Sprite* sprite = renderer.GetSprite();
    if (!sprite) return false;
    const Vector3 own = sprite->PixelSize() / Sprite::kPixelsPerUnit;
    const bool sized = renderer.size.x != 0 || renderer.size.y != 0;
    const Vector3 size = sized ? renderer.size : own;
    const Transform& transform = renderer.GetTransform();
    const float w = size.x / 2;
    const float h = size.y / 2;
    item.Reset(DrawItem::Kind::Sprite);
    item.sprite = sprite;
    item.color = renderer.color;
    item.corners = {transform.TransformPoint({-w, -h}), transform.TransformPoint({w, -h}),
                    transform.TransformPoint({w, h}), transform.TransformPoint({-w, h})};
    item.tiled = renderer.drawMode == SpriteRenderer::DrawMode::Tiled;
    item.tileSize = Vector3::Scale(own, transform.LossyScale());
    return true;
}

bool TrailItem(const TrailRenderer& trail, DrawItem& item) {
    if (trail.Points().size() < 2) return false;
    item.Reset(DrawItem::Kind::Trail);
    item.color = trail.color;
    item.width = trail.width;
    for (const TrailRenderer::Point& point : trail.Points()) item.points.push_back(point.position);
    return true;
}

bool RendererItem(const Renderer& renderer, DrawItem& item) {
    switch (renderer.GetKind()) {
    case Renderer::Kind::Sprite:
        return SpriteItem(static_cast<const SpriteRenderer&>(renderer), item);
    case Renderer::Kind::Trail:
        return TrailItem(static_cast<const TrailRenderer&>(renderer), item);
    }
    return false;
}

// The interface's corners go round clockwise; draw items go the other way, as sprites do.
std::array<Vector3, 4> CounterClockwise(const std::array<Vector3, 4>& clockwise) {
    return {clockwise[0], clockwise[3], clockwise[2], clockwise[1]};
}

void QuadOver(const Graphic& graphic, DrawItem::Kind kind, Color drawn, DrawItem& item) {
    item.Reset(kind);
    item.color = drawn;
    item.material = graphic.material;
    item.corners = CounterClockwise(graphic.WorldCorners());
}

DrawItem::Fill FillOf(const Image& image) {
    if (image.type != Image::Type::Filled) return {};
    return {image.fillMethod, image.fillOrigin, image.FillAmount(), image.fillClockwise};
}

bool ImageItem(const Image& image, Color drawn, DrawItem& item) {
    const DrawItem::Fill fill = FillOf(image);
    if (fill.amount <= 0) return false;
    QuadOver(image, DrawItem::Kind::Image, drawn, item);
    item.sprite = image.GetSprite();
    item.fill = fill;
    return true;
}

bool TextItem(const Text& text, Color drawn, DrawItem& item) {
    const std::vector<RichText::Run>& runs = text.Runs();
    if (runs.empty()) return false;
    const float groupAlpha = text.GroupAlpha();
    QuadOver(text, DrawItem::Kind::Text, drawn, item);
    // Copied over the runs the item already has, so their texts keep their room.
    item.runs = runs;
    for (RichText::Run& run : item.runs) run.color.a *= groupAlpha;
    item.fontSize = text.fontSize;
    item.alignment = text.alignment;
    return true;
}

bool GraphicItem(const Graphic& graphic, DrawItem& item) {
    const Color drawn = graphic.DrawnColor();
    if (drawn.a <= 0) return false;
    switch (graphic.GetKind()) {
    case Graphic::Kind::Image:
        return ImageItem(static_cast<const Image&>(graphic), drawn, item);
    case Graphic::Kind::Text:
        return TextItem(static_cast<const Text&>(graphic), drawn, item);
    }
    return false;
}

// A layer's place and an order in it as one number that sorts as the pair does.
std::uint64_t RankOf(int layer, int order) {
    const auto high = static_cast<std::uint32_t>(layer);
    // Flipping the sign bit puts negative orders below positive ones as unsigned numbers.
    const std::uint32_t low = static_cast<std::uint32_t>(order) ^ 0x8000'0000u;
    return std::uint64_t{high} << 32 | low;
}

// Each take of a world list has a number of its own, so a renderer's last place is only read
// by the take after the one it was drawn in.
std::uint64_t takesMade = 0;

// Marks a place of the last order whose item is gone.
constexpr std::size_t kGone = std::numeric_limits<std::size_t>::max();

// Room for a busy screen's items from the first take: a field full of enemies with their bars
// under a battle screen. A list that grows only when a frame shows more than any frame before it
// would still grow in the middle of play, the first time the field is that busy.
constexpr std::size_t kFirstRoom = 512;
// Room for a short trail's points (an arrow's streak) in every world item from its making:
// where a trail lands in the drawing order shifts as the field moves, and an item that had never
// held one would otherwise grow in the middle of play.
constexpr std::size_t kTrailRoom = 8;

// The item after the first `used` of `pool`, to be filled in and then kept or not; a new item
// comes with room for `points` points.
DrawItem& Spare(std::vector<DrawItem>& pool, std::size_t used, std::size_t points = 0) {
    if (pool.capacity() < kFirstRoom) pool.reserve(kFirstRoom);
    if (used == pool.size()) pool.emplace_back().points.reserve(points);
    return pool[used];
}

} // namespace

DrawList DrawList::OfWorld(Scene& scene) {
    DrawList list;
    list.TakeWorld(scene);
    return list;
}

DrawList DrawList::OfCanvas(const Canvas& canvas) {
    DrawList list;
    list.TakeCanvas(canvas);
    return list;
}

void DrawList::TakeWorld(Scene& scene) {
    if (!StartWith(Camera::Main())) return;
    ranks.clear();
    renderers.clear();
    const SortingLayers& layers = scene.Service<SortingLayers>();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) Collect(*scene.Root(i), layers);
    PutInDrawingOrder();
}

void DrawList::TakeCanvas(const Canvas& canvas) {
    if (!StartWith(canvas.UICamera())) return;
    canvas.Graphics(graphics);
    for (const Graphic* graphic : graphics) {
        if (GraphicItem(*graphic, Spare(items, count))) ++count;
    }
}

void DrawList::Clear() {
    hasView = false;
    view = {};
    count = 0;
}

bool DrawList::StartWith(const Camera* camera) {
    Clear();
    if (!camera) return false;
    hasView = true;
    view = {camera->GetTransform().Position(), camera->orthographicSize};
    return true;
}

// Depth first, parents before children, siblings in order: the scene order ties are broken by.
void DrawList::Collect(const GameObject& object, const SortingLayers& layers) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        const Renderer* renderer = component->AsRenderer();
        if (!renderer || !renderer->enabled) continue;
        if (RendererItem(*renderer, Spare(collected, ranks.size(), kTrailRoom))) {
            ranks.push_back(RankOf(renderer->SortingLayerIndex(layers), renderer->sortingOrder));
            renderers.push_back(renderer);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), layers);
}

// The items are large, so the drawing order is found over their ranks, and the items are
// copied in that order once. An item mostly lands where it did last frame, whose room it fits.
void DrawList::PutInDrawingOrder() {
    count = ranks.size();
    StartFromLastOrder();
    RepairDrawingOrder();
    take = ++takesMade;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t place = drawingOrder[i].place;
        renderers[place]->lastDrawn = {take, i};
        Spare(items, i, kTrailRoom) = collected[place];
    }
}

// Last take's order, in this take's places, and then the items it did not draw in scene order.
// Places shift whenever an item before them comes or goes, so the order is followed by
// renderer rather than by place; a renderer claiming a place another took already counts as
// new, so that the order stays one of every item once whatever the renderers say.
void DrawList::StartFromLastOrder() {
    nowAt.assign(drawingOrder.size(), kGone);
    unplaced.clear();
    for (std::size_t place = 0; place < count; ++place) {
        const Renderer::Drawn drawn = renderers[place]->lastDrawn;
        const bool known = drawn.take == take && drawn.place < nowAt.size();
        if (known && nowAt[drawn.place] == kGone) {
            nowAt[drawn.place] = place;
        } else {
            unplaced.push_back(place);
        }
    }
    drawingOrder.clear();
    for (const std::size_t place : nowAt) {
        if (place != kGone) drawingOrder.push_back({ranks[place], place});
    }
    for (const std::size_t place : unplaced) drawingOrder.push_back({ranks[place], place});
}

// From one frame to the next only a few items change rank (a struck enemy drawn in front), so
// the entries still in order are kept as they are, those that moved are sorted alone, and the
// two are merged: the one order that sorts the items, as scene places never tie, found in about
// the time it takes to look at each once.
void DrawList::RepairDrawingOrder() {
    inOrder.clear();
    moved.clear();
    inOrder.reserve(count);
    moved.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const Placed& entry = drawingOrder[i];
        const bool afterKept = inOrder.empty() || inOrder.back() < entry;
        // An entry that went up past its next is the one that moved, not all those after it.
        const bool jumpedAhead = i + 1 < count && drawingOrder[i + 1] < entry &&
                                 (inOrder.empty() || inOrder.back() < drawingOrder[i + 1]);
        (afterKept && !jumpedAhead ? inOrder : moved).push_back(entry);
    }
    if (moved.empty()) return;
    std::ranges::sort(moved);
    std::ranges::merge(inOrder, moved, drawingOrder.begin());
}

} // namespace engine
