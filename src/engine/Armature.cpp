/*
 * Shows an armature as a set of sprite renderers, one for each slot, and plays animations on it.
 * Build loads the data and makes the slot objects once, on waking or on the first call that needs
 * them. Each update advances the states in play, drops those faded out, blends the rest into a
 * pose, places the slots and then delivers the events. The newest state is the last in the list,
 * and it alone raises events.
 */
#include "engine/Armature.h"

#include "engine/ArmatureData.h"
#include "engine/ArmatureLibrary.h"
#include "engine/DataError.h"
#include "engine/FieldVisitor.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

#include <algorithm>

namespace engine {

namespace {

GameObject& MakeTransientChild(GameObject& parent, std::string name) {
    GameObject& child = parent.GetScene().CreateObject(std::move(name), &parent);
    child.SetTransient(true);
    return child;
}

} // namespace

void Armature::Fields(FieldVisitor& fields) {
    fields("file", file)("sortingLayer", sortingLayer)("sortingOrder", sortingOrder)("timeScale",
                                                                                     timeScale);
}

void Armature::ReadDataFiles(Scene& scene) const {
    // Without an object to name here, the message differs from the one in Build; the lookup below
    // is made only so that the file is loaded.
    if (file.empty()) throw DataError("an Armature names no \"file\"");
    ArmatureLibrary::Of(scene).Get(file);
}

void Armature::Awake() {
    Build();
}

// Safe to call repeatedly, since `data` marks the work as done. If the lookup throws, `data` stays
// null and the next call tries again.
void Armature::Build() {
    if (data) return;
    if (file.empty()) {
        throw DataError("Armature on \"" + GetGameObject().Name() + "\" names no \"file\"");
    }
    data = &ArmatureLibrary::Of(GetGameObject().GetScene()).Get(file);
    // The slots must exist before the pose is applied, or it would have nothing to place.
    BuildSlots();
    ApplyPose();
}

// "slots" is never moved, turned or scaled, so a slot's local place is its place within the
// figure.
void Armature::BuildSlots() {
    GameObject& slotsRoot = MakeTransientChild(GetGameObject(), "slots");
    for (const ArmatureData::Slot& slot : data->slots) {
        GameObject& object = GetGameObject().GetScene().CreateObject(slot.name, &slotsRoot);
        auto* renderer = object.AddComponent<SpriteRenderer>();
        renderer->SetSprite(slot.sprite);
        renderer->sortingLayerName = sortingLayer;
        renderer->sortingOrder = sortingOrder;
        // Pushed in the data's order, so one index serves the slot's data, its renderer and its
        // colour in the pose.
        slots.push_back(renderer);
    }
}

const std::vector<std::string>& Armature::AnimationNames() {
    Build();
    return data->animationNames;
}

bool Armature::Play(std::string_view name, int playTimes) {
    return Begin(name, playTimes, 0);
}

bool Armature::FadeIn(std::string_view name, float fadeTime, int playTimes) {
    return Begin(name, playTimes, fadeTime);
}

// A negative count or fade time means the animation's own value from the data, while 0 is taken as
// given: endless loops, or no fade. An unknown name returns before the states are touched, so what
// was playing goes on.
bool Armature::Begin(std::string_view name, int playTimes, float fadeTime) {
    Build();
    const ArmatureData::Animation* animation = data->FindAnimation(name);
    if (!animation) {
        Log::Error("Armature " + file + " has no animation \"" + std::string(name) + "\"");
        return false;
    }
    const int loops = playTimes < 0 ? animation->playTimes : playTimes;
    const float fade = fadeTime < 0 ? animation->fadeInTime : fadeTime;
    // States already fading start a new fade from their present weight. With a fade of 0, as Play
    // passes, they all weigh nothing at once and the next line removes them, leaving the new state
    // alone.
    for (AnimationState& state : states) state.FadeOut(fade);
    std::erase_if(states, [](const AnimationState& state) { return state.IsFadedOut(); });
    states.emplace_back(*animation, loops, fade);
    ApplyPose();
    return true;
}

std::string_view Armature::LastAnimationName() const {
    return states.empty() ? std::string_view() : std::string_view(states.back().Animation().name);
}

bool Armature::IsCompleted() const {
    return !states.empty() && states.back().IsCompleted();
}

void Armature::ResetAnimation() {
    // Ends all plays without a Complete event and poses the figure from no animation at all.
    states.clear();
    ApplyPose();
}

void Armature::SetColor(float r, float g, float b, float a) {
    // Kept apart from the pose's colours and multiplied in each time a pose is applied, so it
    // outlasts changes of animation. Set before the figure is built, it takes effect when Build
    // applies the first pose.
    colorMultiplier = {r, g, b, a};
    ApplyPose();
}

void Armature::SetSortingLayer(std::string layer) {
    sortingLayer = std::move(layer);
    // Before the figure is built there are no slots to change, and BuildSlots picks the stored
    // layer up.
    for (SpriteRenderer* slot : slots) slot->sortingLayerName = sortingLayer;
}

void Armature::SetSortingOrder(int order) {
    sortingOrder = order;
    for (SpriteRenderer* slot : slots) slot->sortingOrder = sortingOrder;
}

void Armature::AddEventListener(ArmatureEventType type, const Listener& listener) {
    listeners.Add(type, listener);
}

void Armature::RemoveEventListener(ArmatureEventType type, const Listener& listener) {
    listeners.Remove(type, listener);
}

const BonePlacement* Armature::Bone(std::string_view name) const {
    // Does not build the figure, unlike Play: before it is built the answer is null, the same as
    // for an unknown name.
    const std::optional<std::size_t> index = data ? data->FindBone(name) : std::nullopt;
    return index ? &skeleton.Local(*index) : nullptr;
}

SpriteRenderer* Armature::Slot(std::string_view name) const {
    const std::optional<std::size_t> index = data ? data->FindSlot(name) : std::nullopt;
    return index ? slots[*index] : nullptr;
}

void Armature::Update() {
    Advance(static_cast<double>(Time::DeltaTime()) * timeScale);
}

// Events go out once the pose stands, so a listener sees the figure where the event happened,
// and a listener that plays another animation (or stops listening) changes nothing of this step.
void Armature::Advance(double seconds) {
    raised.clear();
    for (std::size_t i = 0; i < states.size(); ++i) {
        // Older states are fading out, so they move on without a list and raise nothing. With
        // three states, only index 2 gets `raised`.
        const bool leads = i + 1 == states.size();
        states[i].Advance(seconds, leads ? &raised : nullptr);
    }
    // Dropped after the step and before the pose, so a state whose fade has just ended is not
    // blended. The newest is not fading out and stays, even when completed, to hold its last pose.
    std::erase_if(states, [](const AnimationState& state) { return state.IsFadedOut(); });
    ApplyPose();
    for (const ArmatureEvent& event : raised) listeners.Deliver(event);
}

void Armature::ApplyPose() {
    if (!data) return;
    // The order matters: the blend gives the pose, the skeleton is placed from it, and the slots
    // then read their places from the skeleton.
    pose.Blend(*data, states);
    skeleton.Place(*data, pose);
    for (std::size_t i = 0; i < slots.size(); ++i) {
        PlaceSlot(i);
        slots[i]->color = pose.slotColors[i] * colorMultiplier;
    }
}

void Armature::PlaceSlot(std::size_t slot) {
    // Slot objects all hang directly under "slots" and not under one another, so they need the
    // bone's place in the whole figure, not the one relative to its parent that Bone returns.
    const BonePlacement& bone = skeleton.WithinFigure(data->slots[slot].bone);
    Transform& transform = slots[slot]->GetTransform();
    transform.SetLocalPosition(bone.position);
    transform.SetLocalEulerZ(bone.eulerZ);
    transform.SetLocalScale(bone.scale);
}

} // namespace engine
