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
#include <optional>
#include <tuple>

namespace engine {

namespace {

// Where an item falls in the drawing order. The items themselves are large, so the sort moves
// these and the items are taken out in their order once.
struct Placed {
    int layer;
    int order;
    std::size_t sceneOrder;
};

struct Collected {
    std::vector<Placed> placed;
    std::vector<DrawItem> items;
};

std::optional<DrawItem> SpriteItem(const SpriteRenderer& renderer) {
    const Sprite* sprite = renderer.GetSprite();
    if (!sprite) return std::nullopt;
    const Vector3 own = sprite->PixelSize() / Sprite::kPixelsPerUnit;
    const bool sized = renderer.size.x != 0 || renderer.size.y != 0;
    const Vector3 size = sized ? renderer.size : own;
    const Transform& transform = renderer.GetTransform();
    const float w = size.x / 2;
    const float h = size.y / 2;
    DrawItem item;
    item.kind = DrawItem::Kind::Sprite;
    item.sprite = sprite;
    item.color = renderer.color;
    item.corners = {transform.TransformPoint({-w, -h}), transform.TransformPoint({w, -h}),
                    transform.TransformPoint({w, h}), transform.TransformPoint({-w, h})};
    item.tiled = renderer.drawMode == SpriteRenderer::DrawMode::Tiled;
    item.tileSize = Vector3::Scale(own, transform.LossyScale());
    return item;
}

std::optional<DrawItem> TrailItem(const TrailRenderer& trail) {
    if (trail.Points().size() < 2) return std::nullopt;
    DrawItem item;
    item.kind = DrawItem::Kind::Trail;
    item.color = trail.color;
    item.width = trail.width;
    for (const TrailRenderer::Point& point : trail.Points()) item.points.push_back(point.position);
    return item;
}

std::optional<DrawItem> ItemOf(const Renderer& renderer) {
    switch (renderer.GetKind()) {
    case Renderer::Kind::Sprite:
        return SpriteItem(static_cast<const SpriteRenderer&>(renderer));
    case Renderer::Kind::Trail:
        return TrailItem(static_cast<const TrailRenderer&>(renderer));
    }
    return std::nullopt;
}

// Depth first, parents before children, siblings in order: the scene order ties are broken by.
void Collect(const GameObject& object, const SortingLayers& layers, Collected& out) {
    if (!object.ActiveSelf()) return;
    for (const auto& component : object.Components()) {
        const Renderer* renderer = component->AsRenderer();
        if (!renderer || !renderer->enabled) continue;
        if (std::optional<DrawItem> item = ItemOf(*renderer)) {
            out.placed.push_back(
                {renderer->SortingLayerIndex(layers), renderer->sortingOrder, out.items.size()});
            out.items.push_back(std::move(*item));
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) Collect(*object.Child(i), layers, out);
}

// The interface's corners go round clockwise; draw items go the other way, as sprites do.
std::array<Vector3, 4> CounterClockwise(const std::array<Vector3, 4>& clockwise) {
    return {clockwise[0], clockwise[3], clockwise[2], clockwise[1]};
}

DrawItem QuadOver(const Graphic& graphic, DrawItem::Kind kind, Color drawn) {
    DrawItem item;
    item.kind = kind;
    item.color = drawn;
    item.material = graphic.material;
    item.corners = CounterClockwise(graphic.WorldCorners());
    return item;
}

DrawItem::Fill FillOf(const Image& image) {
    if (image.type != Image::Type::Filled) return {};
    return {image.fillMethod, image.fillOrigin, image.FillAmount(), image.fillClockwise};
}

std::optional<DrawItem> ImageItem(const Image& image, Color drawn) {
    const DrawItem::Fill fill = FillOf(image);
    if (fill.amount <= 0) return std::nullopt;
    DrawItem item = QuadOver(image, DrawItem::Kind::Image, drawn);
    item.sprite = image.GetSprite();
    item.fill = fill;
    return item;
}

std::optional<DrawItem> TextItem(const Text& text, Color drawn) {
    std::vector<RichText::Run> runs = text.Runs();
    if (runs.empty()) return std::nullopt;
    const float groupAlpha = text.GroupAlpha();
    for (RichText::Run& run : runs) run.color.a *= groupAlpha;
    DrawItem item = QuadOver(text, DrawItem::Kind::Text, drawn);
    item.runs = std::move(runs);
    item.fontSize = text.fontSize;
    item.alignment = text.alignment;
    return item;
}

std::optional<DrawItem> ItemOf(const Graphic& graphic) {
    const Color drawn = graphic.DrawnColor();
    if (drawn.a <= 0) return std::nullopt;
    switch (graphic.GetKind()) {
    case Graphic::Kind::Image:
        return ImageItem(static_cast<const Image&>(graphic), drawn);
    case Graphic::Kind::Text:
        return TextItem(static_cast<const Text&>(graphic), drawn);
    }
    return std::nullopt;
}

DrawList::View ViewOf(const Camera& camera) {
    return {camera.GetTransform().Position(), camera.orthographicSize};
}

} // namespace

DrawList DrawList::OfWorld(Scene& scene) {
    DrawList list;
    const Camera* camera = Camera::Main();
    if (!camera) return list;
    list.hasView = true;
    list.view = ViewOf(*camera);

    Collected collected;
    const SortingLayers& layers = scene.Service<SortingLayers>();
    for (std::size_t i = 0; i < scene.RootCount(); ++i) Collect(*scene.Root(i), layers, collected);
    // Scene orders are all different, so no two entries tie.
    std::ranges::sort(collected.placed, [](const Placed& a, const Placed& b) {
        return std::tie(a.layer, a.order, a.sceneOrder) < std::tie(b.layer, b.order, b.sceneOrder);
    });
    list.items.reserve(collected.items.size());
    for (const Placed& entry : collected.placed) {
        list.items.push_back(std::move(collected.items[entry.sceneOrder]));
    }
    return list;
}

DrawList DrawList::OfCanvas(const Canvas& canvas) {
    DrawList list;
    const Camera* camera = canvas.UICamera();
    if (!camera) return list;
    list.hasView = true;
    list.view = ViewOf(*camera);
    for (const Graphic* graphic : canvas.Graphics()) {
        if (std::optional<DrawItem> item = ItemOf(*graphic)) list.items.push_back(std::move(*item));
    }
    return list;
}

} // namespace engine
