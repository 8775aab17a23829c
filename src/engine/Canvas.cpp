/*
 * Lays out an interface tree, lists its graphics for drawing and turns screen points into
 * interface points through the canvas's own camera. Both tree walks skip inactive objects with all
 * that is below them, and handle a parent before its children. Enabling a canvas adds it to the
 * scene's event system, disabling takes it out, and its update steps that system.
 */
#include "engine/Canvas.h"

#include "engine/Camera.h"
#include "engine/EventSystem.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/LayoutController.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"

namespace engine {

namespace {

void CollectGraphics(const GameObject& object, bool isRoot, std::vector<Graphic*>& found) {
    if (!object.ActiveSelf()) return;
    // The starting object has a canvas itself, so only objects below it are tested; without that
    // exemption the walk would end at once.
    if (!isRoot && Canvas::Of(object)) return;
    for (const auto& component : object.Components()) {
        Graphic* graphic = component->AsGraphic();
        if (graphic && graphic->enabled) found.push_back(graphic);
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CollectGraphics(*object.Child(i), false, found);
    }
}

// Parents first: a node's rectangle is settled before its children are lined up in it.
void RefreshNode(GameObject& object) {
    if (!object.ActiveSelf()) return;
    if (auto* rect = RectTransform::Of(object)) rect->Place();
    for (const auto& component : object.Components()) {
        if (auto* controller = component->AsLayoutController()) controller->Arrange();
    }
    // Unlike the walk that collects graphics, this one goes on into canvases further down.
    for (std::size_t i = 0; i < object.ChildCount(); ++i) RefreshNode(*object.Child(i));
}

} // namespace

const Canvas* Canvas::Of(const GameObject& object) {
    for (const auto& component : object.Components()) {
        if (const Canvas* canvas = component->AsCanvas()) return canvas;
    }
    return nullptr;
}

void Canvas::Fields(FieldVisitor& fields) {
    fields("camera", camera)("sortingOrder", sortingOrder);
}

Camera* Canvas::UICamera() const {
    const GameObject* found = GetGameObject().Find(camera);
    return found ? found->GetComponent<Camera>() : nullptr;
}

Rectangle Canvas::LocalRect() const {
    const Camera* view = UICamera();
    if (!view) return {};
    // The camera's centre is taken into canvas space while its size is used as it is, which relies
    // on the canvas not being scaled. A half-height of 360 at aspect 1.5 gives a rectangle 1080
    // wide and 720 high.
    const Vector3 centre = GetTransform().InverseTransformPoint(view->GetTransform().Position());
    const float height = 2 * view->orthographicSize;
    const float width = height * view->Aspect();
    return {centre.x - width / 2, centre.y - height / 2, width, height};
}

std::optional<Vector3> Canvas::ScreenToWorldPoint(Vector3 screen) const {
    const Camera* view = UICamera();
    if (!view) return std::nullopt;
    return view->ScreenToWorldPoint(screen);
}

std::optional<Vector3> Canvas::ScreenToLocalPoint(Vector3 screen, const Transform& space) const {
    const std::optional<Vector3> world = ScreenToWorldPoint(screen);
    if (!world) return std::nullopt;
    const Vector3 local = space.InverseTransformPoint(*world);
    // The world point's z comes from the camera's depth, not from the node, so it is left out.
    return Vector3(local.x, local.y);
}

std::vector<Graphic*> Canvas::Graphics() const {
    std::vector<Graphic*> found;
    Graphics(found);
    return found;
}

void Canvas::Graphics(std::vector<Graphic*>& found) const {
    found.clear();
    CollectGraphics(GetGameObject(), true, found);
}

void Canvas::Refresh() {
    RefreshNode(GetGameObject());
}

void Canvas::OnEnable() {
    GetGameObject().GetScene().Service<EventSystem>().AddCanvas(*this);
}

void Canvas::OnDisable() {
    GetGameObject().GetScene().Service<EventSystem>().RemoveCanvas(*this);
}

void Canvas::Update() {
    GetGameObject().GetScene().Service<EventSystem>().Step();
}

} // namespace engine
