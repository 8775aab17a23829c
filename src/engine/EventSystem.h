#pragma once

#include "engine/Handle.h"
#include "engine/Key.h"
#include "engine/ScratchBuffers.h"
#include "engine/Vector3.h"

#include <optional>
#include <vector>

namespace engine {

class Canvas;
class Graphic;
class Input;

// The interface's side of the pointer, one per scene: which graphics lie under a screen point,
// and who hears the pointer go down, move and come up. The canvases step it once a frame.
//
// A press lands on the top-most raycast target under the pointer and goes to the nearest object
// at or above it that has a pointer handler (a button, an event trigger, a game behaviour):
// every live handler on that object hears it. Only the top-most target counts, so a full-screen
// blocker over everything swallows every press unless something above it handles it. The
// release goes to the same object wherever the pointer is by then (if it is still the same live
// object), and a click follows when the release is over that same object again. A press that moves
// kDragThreshold pixels or more becomes a drag of the nearest drag handler at or above the target
// (a scroll view); when that is another object the press ends there, its handlers hear the pointer
// come up, and no click follows. A handler that throws is reported in the log and the others still
// hear the event.
//
// A key pressed in a frame taps the top-most button that answers it, as the pointer would going
// down and up at the middle of the button's image; a button covered there by something else (a
// veil, a blocker) is passed over, so a key reaches only what a finger could reach.
class EventSystem final {
public:
    static constexpr float kDragThreshold = 10;

    // The current scene's.
    static EventSystem& Current();

    void AddCanvas(Canvas& canvas);
    void RemoveCanvas(Canvas& canvas);
    // The enabled canvases, the bottom-most first: by sorting order, then the order they were
    // made in. The pointer meets them the other way round.
    std::vector<Canvas*> CanvasesInDrawOrder() const;
    // The same, into `ordered`, whose room is kept from one frame's drawing to the next.
    void CanvasesInDrawOrder(std::vector<Canvas*>& ordered) const;

    // Every raycast target whose rectangle holds the screen point, seen through its canvas's
    // camera, the top-most first.
    std::vector<Graphic*> RaycastAll(Vector3 screen) const;
    // Whether any raycast target lies under the pointer now.
    bool IsPointerOverUI() const;

    // The frame's interface work, done once however many canvases ask: every canvas's tree is
    // laid out, then the pointer's press, drag and release are delivered.
    void Step();
    // The same for a frame in which the game stands still: nothing else of the frame runs and no
    // time passes, but the interface still hears the pointer and the keys (a resume button).
    void StepPaused();

private:
    // Kept from the press to the release, frames apart: either object may be destroyed, or
    // recycled and someone else's, by then.
    struct Press {
        Handle<GameObject> handler;
        Handle<GameObject> dragHandler;
        Vector3 pressPosition;
        Vector3 lastPosition;
        bool dragging = false;
    };

    // Top-most first.
    std::vector<Canvas*> CanvasesInHitOrder() const;
    GameObject* TopTarget(Vector3 screen) const;
    void Run();
    void Deliver(const Input& input);
    void TapKeys(const Input& input);
    // The top-most button that answers the key and that a tap at its middle would reach.
    GameObject* KeyTarget(Key key) const;
    void Down(Vector3 at);
    void Move(Vector3 at);
    void Up(Vector3 at);

    std::vector<Canvas*> canvases;
    ScratchBuffers<Canvas*> scratch;
    std::optional<Press> press;
    long long steppedFrame = -1;
};

} // namespace engine
