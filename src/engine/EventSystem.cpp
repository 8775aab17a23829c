/*
 * Turns a frame's pointer and key state into calls on component handlers. Run refreshes the
 * registered canvases first and reads the input after, so hits are tested against the refreshed
 * interface. Down records the nearest handlers of the top target in `press`; Move and Up work from
 * that record, and Up searches again only to see what lies under the release. Both dereference
 * `press` without a test, so Deliver calls them only while it is set. Keys go through KeyTarget
 * straight to a click and leave `press` alone.
 */
#include "engine/EventSystem.h"

#include "engine/Behaviour.h"
#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/DragHandler.h"
#include "engine/Error.h"
#include "engine/GameObject.h"
#include "engine/Graphic.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/PointerHandler.h"
#include "engine/Scene.h"
#include "engine/Time.h"

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

bool IsLive(const Component& component) {
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&component)) {
        return behaviour->IsActiveAndEnabled();
    }
    return component.GetGameObject().ActiveInHierarchy();
}

template <class Handler> bool HasLiveHandler(const GameObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        return dynamic_cast<const Handler*>(component.get()) && IsLive(*component);
    });
}

// The search starts at `from` itself and gives null for null. An object whose handlers are all
// switched off is passed over, so its parent gets the event instead.
template <class Handler> GameObject* NearestWith(GameObject* from) {
    for (GameObject* object = from; object; object = object->Parent()) {
        if (HasLiveHandler<Handler>(*object)) return object;
    }
    return nullptr;
}

template <class Handler>
void Send(GameObject* object, void (Handler::*hook)(const PointerEvent&),
          const PointerEvent& event) {
    // Callers pass whatever a handle still reaches, null included, so they need no test of their
    // own.
    if (!object || object->IsDestroyed()) return;
    // By index: a handler may add components to its own object.
    const auto& components = object->Components();
    for (std::size_t i = 0; i < components.size(); ++i) {
        auto* handler = dynamic_cast<Handler*>(components[i].get());
        if (!handler || !IsLive(*components[i])) continue;
        // An exception ends here, not in the caller: Up can still send its click and its end of
        // drag after a release handler has thrown.
        try {
            (handler->*hook)(event);
        } catch (...) {
            const std::exception_ptr error = std::current_exception();
            Log::Exception(Error::MessageOf(error), Error::TraceOf(error));
        }
    }
}

// Corners 0 and 2 lie diagonally opposite, so their average is the centre even of a turned
// rectangle: (0, 0) and (4, 2) give (2, 1).
Vector3 MiddleOf(const Graphic& graphic) {
    const std::array<Vector3, 4> corners = graphic.WorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

Handle<GameObject> KeptOf(GameObject* object) {
    return object ? Handle<GameObject>(*object) : Handle<GameObject>();
}

} // namespace

EventSystem& EventSystem::Current() {
    return Scene::Instance()->Service<EventSystem>();
}

// Only the pointer is kept, so a canvas has to be removed before it is freed.
void EventSystem::AddCanvas(Canvas& canvas) {
    canvases.push_back(&canvas);
}

void EventSystem::RemoveCanvas(Canvas& canvas) {
    std::erase(canvases, &canvas);
}

std::vector<Graphic*> EventSystem::RaycastAll(Vector3 screen) const {
    std::vector<Graphic*> hits;
    for (const Canvas* canvas : CanvasesInHitOrder()) {
        const std::optional<Vector3> world = canvas->ScreenToWorldPoint(screen);
        if (!world) continue;
        const std::vector<Graphic*> drawn = canvas->Graphics();
        // Graphics come in drawing order, so walking backwards meets the one drawn last, and so on
        // top, first.
        for (auto graphic = drawn.rbegin(); graphic != drawn.rend(); ++graphic) {
            if ((*graphic)->IsRaycastTarget() && (*graphic)->Contains(*world)) {
                hits.push_back(*graphic);
            }
        }
    }
    return hits;
}

bool EventSystem::IsPointerOverUI() const {
    const Input* input = Input::Instance();
    return input && !RaycastAll(input->PointerPosition()).empty();
}

void EventSystem::Step() {
    const long long frame = Time::FrameCount();
    if (frame == steppedFrame) return;
    // Marked before the work, so a call made from inside Run returns at once too. If three
    // canvases ask in frame 12, the first runs it and the other two return.
    steppedFrame = frame;
    Run();
}

// Leaves `steppedFrame` out of it: each call does the work, even if the frame count has not moved.
void EventSystem::StepPaused() {
    Run();
}

void EventSystem::Run() {
    // A refresh may add or take away canvases; the walk goes over the list as it was.
    const auto refreshed = scratch.Borrow();
    refreshed->assign(canvases.begin(), canvases.end());
    for (Canvas* canvas : *refreshed) canvas->Refresh();
    if (const Input* input = Input::Instance()) Deliver(*input);
}

std::vector<Canvas*> EventSystem::CanvasesInDrawOrder() const {
    std::vector<Canvas*> ordered;
    CanvasesInDrawOrder(ordered);
    return ordered;
}

void EventSystem::CanvasesInDrawOrder(std::vector<Canvas*>& ordered) const {
    ordered = canvases;
    // The serial settles ties, which this sort would otherwise leave in no fixed order: sorting
    // orders 5, 0, 0 with serials 1, 3, 2 come out as serials 2, 3, 1.
    std::ranges::sort(ordered, [](const Canvas* a, const Canvas* b) {
        if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
        return a->Serial() < b->Serial();
    });
}

std::vector<Canvas*> EventSystem::CanvasesInHitOrder() const {
    std::vector<Canvas*> ordered = CanvasesInDrawOrder();
    std::ranges::reverse(ordered);
    return ordered;
}

GameObject* EventSystem::TopTarget(Vector3 screen) const {
    const std::vector<Graphic*> hits = RaycastAll(screen);
    return hits.empty() ? nullptr : &hits.front()->GetGameObject();
}

// A frame may hold the end of one press and the start of the next, or a whole tap made between
// two frames; a press already held ends first.
void EventSystem::Deliver(const Input& input) {
    const Vector3 at = input.PointerPosition();
    // Read before Up and Down change `press`, to tell the release of an older press from a tap
    // that began this frame. With a press held, release and press together run Up, then Down, and
    // the new press stays; with none held they run Down, then Up.
    const bool wasPressed = press.has_value();
    if (input.PointerReleasedThisFrame() && wasPressed) Up(at);
    if (input.PointerPressedThisFrame()) Down(at);
    if (input.PointerReleasedThisFrame() && !wasPressed && press) {
        Up(at);
    } else if (press && !input.PointerPressedThisFrame()) {
        Move(at);
    }
    if (input.AnyKeyPressedThisFrame()) TapKeys(input);
}

void EventSystem::TapKeys(const Input& input) {
    for (int index = 0; index < kKeyCount; ++index) {
        const Key key = static_cast<Key>(index);
        if (!input.KeyPressedThisFrame(key)) continue;
        // Looked up afresh for each key, since the click of an earlier key may have changed what
        // is on top.
        if (GameObject* button = KeyTarget(key)) {
            const Vector3 at = input.PointerPosition();
            // Only the click is sent, and it carries the pointer's real position, not the middle
            // of the button.
            Send(button, &PointerHandler::OnPointerClick, {at, at});
        }
    }
}

GameObject* EventSystem::KeyTarget(Key key) const {
    for (const Canvas* canvas : CanvasesInHitOrder()) {
        const Camera* camera = canvas->UICamera();
        if (!camera) continue;
        const std::vector<Graphic*> drawn = canvas->Graphics();
        for (auto graphic = drawn.rbegin(); graphic != drawn.rend(); ++graphic) {
            if (!(*graphic)->IsRaycastTarget()) continue;
            GameObject* handler = NearestWith<PointerHandler>(&(*graphic)->GetGameObject());
            const Button* button = handler ? handler->GetComponent<Button>() : nullptr;
            if (!button || !button->Answers(key)) continue;
            const Vector3 middle = camera->WorldToScreenPoint(MiddleOf(**graphic));
            // Both sides are compared as handlers, not graphics: a label on the button still leads
            // to the button, while a veil leads elsewhere or to null and the search goes on.
            if (NearestWith<PointerHandler>(TopTarget(middle)) == handler) return handler;
        }
    }
    return nullptr;
}

void EventSystem::Down(Vector3 at) {
    GameObject* target = TopTarget(at);
    // The two may differ: on a button inside a scroll view, the button is the handler and the view
    // the drag handler. A press on nothing is recorded as well, with both handles empty.
    press = Press{KeptOf(NearestWith<PointerHandler>(target)),
                  KeptOf(NearestWith<DragHandler>(target)), at, at};
    Send(press->handler.Get(), &PointerHandler::OnPointerDown, {at, at});
}

void EventSystem::Move(Vector3 at) {
    const PointerEvent event{at, press->pressPosition};
    if (!press->dragging) {
        // The threshold itself counts: from (100, 100) to (106, 108) is exactly 10 and starts the
        // drag.
        const bool farEnough = Vector3::Distance(at, press->pressPosition) >= kDragThreshold;
        GameObject* dragged = press->dragHandler.Get();
        if (!dragged || !farEnough) return;
        press->dragging = true;
        // The drag takes the press over: its handler hears the end of it, and no click follows.
        if (press->handler.Get() != dragged) {
            // The handle is emptied before the call, so Up later finds no handler and sends
            // neither a second release nor a click. When one object handles both, it is kept and
            // hears those as usual.
            Send(std::exchange(press->handler, {}).Get(), &PointerHandler::OnPointerUp, event);
        }
        Send(dragged, &DragHandler::OnBeginDrag, event);
    } else if (at == press->lastPosition) {
        return;
    }
    // The frame that begins a drag comes through here too, so OnBeginDrag is followed at once by a
    // first OnDrag at the same point.
    press->lastPosition = at;
    Send(press->dragHandler.Get(), &DragHandler::OnDrag, event);
}

void EventSystem::Up(Vector3 at) {
    // Copied and cleared before any handler runs, so whatever they set off finds no press under
    // way.
    const Press ended = *press;
    press.reset();
    const PointerEvent event{at, ended.pressPosition};
    // Found before the release is sent, so a handler that hides or moves things cannot change
    // whether this was a click.
    GameObject* releasedOver = NearestWith<PointerHandler>(TopTarget(at));
    Send(ended.handler.Get(), &PointerHandler::OnPointerUp, event);
    // Asked again: the release's handlers may have destroyed or recycled the object.
    GameObject* pressed = ended.handler.Get();
    // The null test matters: a press and a release that both met no handler would otherwise
    // compare equal.
    if (pressed && releasedOver == pressed) {
        Send(pressed, &PointerHandler::OnPointerClick, event);
    }
    if (ended.dragging) Send(ended.dragHandler.Get(), &DragHandler::OnEndDrag, event);
}

} // namespace engine
