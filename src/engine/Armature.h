#pragma once

#include "engine/AnimationState.h"
#include "engine/ArmatureEvent.h"
#include "engine/ArmatureListeners.h"
#include "engine/ArmaturePose.h"
#include "engine/ArmatureSkeleton.h"
#include "engine/Behaviour.h"
#include "engine/BonePlacement.h"
#include "engine/Color.h"
#include "engine/Renderer.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class SpriteRenderer;

// A skeletal figure in the world (an enemy's body, a spell's effect): the bones, slots and
// animations of its file, played by name and drawn as sprites. It shows itself through objects
// it makes below its own: "slots", and below it one object with a SpriteRenderer per slot,
// placed where the slot's bone stands within the figure. The bones are no objects of the scene,
// only places the armature works out. The slot objects are transient, so a copy of the object (a
// pooled enemy) leaves them out and makes its own.
//
// Every slot is drawn on the armature's sorting layer at the armature's sorting order; the slot
// objects stand in draw order below "slots", so the scene order that decides between equal
// orders keeps the figure's own order, and an effect one order above the armature is drawn over
// all of it.
//
// Animations run on game time times the time scale, in the update pass; at scale 0 nothing
// moves, fades or raises an event. The file is read when the armature wakes, or earlier when it
// is first asked to play, and a file that cannot be read is a DataError.
class Armature final : public Behaviour {
public:
    using Listener = ArmatureListeners::Listener;

    // A play count that stands for the animation's own, as its data gives it.
    static constexpr int kDefaultPlayTimes = -1;
    static constexpr int kForever = 0;
    // A fade time that stands for the animation's own fade-in time.
    static constexpr float kDefaultFadeTime = -1;

    void Fields(FieldVisitor& fields) override;
    void ReadDataFiles(Scene& scene) const override;

    // The file's animations in the order it lists them.
    const std::vector<std::string>& AnimationNames();

    // Plays `name` from its start at full weight, and nothing else: `playTimes` loops, 0 without
    // end, or (any negative) the animation's own count. False, with an error in the log, when
    // there is no such animation; what played before then plays on.
    bool Play(std::string_view name, int playTimes = kDefaultPlayTimes);
    // Plays `name` from its start, its weight rising from 0 to full over `fadeTime` (a negative
    // one is the animation's own) while every other animation's weight falls to nothing over
    // the same time. Those fading out play on but raise no events.
    bool FadeIn(std::string_view name, float fadeTime = kDefaultFadeTime,
                int playTimes = kDefaultPlayTimes);
    // The animation played or faded in last; empty when none is.
    std::string_view LastAnimationName() const;
    // Whether the last animation has played all its loops; false when none is playing.
    bool IsCompleted() const;
    // Back to the setup pose, with nothing playing.
    void ResetAnimation();

    float TimeScale() const { return timeScale; }
    // A negative scale counts as 0: armatures never play backwards.
    void SetTimeScale(float scale) { timeScale = scale; }

    // Multiplies every slot's own colour (and what its animations make of it) by (r, g, b, a);
    // (1, 1, 1, 1) shows the figure as drawn.
    void SetColor(float r, float g, float b, float a);
    const Color& ColorMultiplier() const { return colorMultiplier; }

    const std::string& SortingLayer() const { return sortingLayer; }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingLayer(std::string layer);
    void SetSortingOrder(int order);

    // Listens to one type of the armature's events; see ArmatureListeners for what is safe.
    void AddEventListener(ArmatureEventType type, const Listener& listener);
    void RemoveEventListener(ArmatureEventType type, const Listener& listener);

    // Where a bone stands against its parent bone in the pose of the last step, or the renderer
    // of a slot, by the name the file gives it; null when there is none or the armature has not
    // been made yet.
    const BonePlacement* Bone(std::string_view name) const;
    SpriteRenderer* Slot(std::string_view name) const;

private:
    void Awake() override;
    void Update() override;

    // Reads the file and makes the bones and slots, once.
    void Build();
    void BuildSlots();
    bool Begin(std::string_view name, int playTimes, float fadeTime);
    void Advance(double seconds);
    void ApplyPose();
    void PlaceSlot(std::size_t slot);

    // Settings: the file is named without its extension, "Armature/slime".
    std::string file;
    std::string sortingLayer = Renderer::kDefaultLayer;
    int sortingOrder = 0;
    float timeScale = 1;

    const ArmatureData* data = nullptr;
    // By slot, as the data lists them.
    std::vector<SpriteRenderer*> slots;
    // The last one played leads: it alone raises events, and it is the "last animation".
    std::vector<AnimationState> states;
    Color colorMultiplier;
    ArmatureListeners listeners;
    // Kept from frame to frame only so that their storage is: each step overwrites them.
    ArmaturePose pose;
    ArmatureSkeleton skeleton;
    std::vector<ArmatureEvent> raised;
};

} // namespace engine
