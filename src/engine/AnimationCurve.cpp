#include "engine/AnimationCurve.h"

#include "engine/ComponentRegistry.h"
#include "engine/EnumNames.h"
#include "engine/GameObject.h"

#include <algorithm>

namespace engine {

namespace {

using Channel = AnimationCurve::Channel;

// Only the transform's channels have names of their own; Active and Component come from the
// curve's target.
constexpr std::size_t kTransformChannels = 7;
constexpr EnumNames<Channel, kTransformChannels> kTransformChannelNames({
    "position.x",
    "position.y",
    "position.z",
    "eulerZ",
    "scale.x",
    "scale.y",
    "scale.z",
});

float& AxisOf(Vector3& vector, Channel channel) {
    switch (channel) {
    case Channel::PositionX:
    case Channel::ScaleX:
        return vector.x;
    case Channel::PositionY:
    case Channel::ScaleY:
        return vector.y;
    default:
        return vector.z;
    }
}

bool IsPosition(Channel channel) {
    return channel == Channel::PositionX || channel == Channel::PositionY ||
           channel == Channel::PositionZ;
}

void SetTransformChannel(Transform& transform, Channel channel, float value) {
    if (channel == Channel::EulerZ) {
        transform.SetLocalEulerZ(value);
    } else if (IsPosition(channel)) {
        Vector3 position = transform.LocalPosition();
        AxisOf(position, channel) = value;
        transform.SetLocalPosition(position);
    } else {
        Vector3 scale = transform.LocalScale();
        AxisOf(scale, channel) = value;
        transform.SetLocalScale(scale);
    }
}

} // namespace

AnimationCurve::AnimationCurve(std::string objectPath, Channel drives, std::string targetName,
                               std::string propertyName, std::vector<Key> keyed)
    : path(std::move(objectPath))
    , channel(drives)
    , target(std::move(targetName))
    , property(std::move(propertyName))
    , keys(std::move(keyed)) {}

std::string AnimationCurve::Describe() const {
    return "\"" + path + "\" " + target + " \"" + property + "\"";
}

// Before the first key the first key's value, after the last the last key's; numbers glide
// between keys, flags and texts hold. Two keys at one time make a jump there. A held value is
// put from its key where it lies, so a sprite's name is not copied every frame.
bool AnimationCurve::ApplyTo(GameObject& root, float time) const {
    GameObject* object = root.Find(path);
    if (!object) return false;
    const auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                       [](float at, const Key& key) { return at < key.time; });
    if (next == keys.begin()) return Put(*object, next->value);
    const Key& before = *std::prev(next);
    if (next == keys.end() || !std::holds_alternative<float>(before.value)) {
        return Put(*object, before.value);
    }
    // upper_bound leaves the two keys strictly apart in time, so the span is never zero.
    const float t = (time - before.time) / (next->time - before.time);
    const float from = std::get<float>(before.value);
    return Put(*object, Value{from + (std::get<float>(next->value) - from) * t});
}

bool AnimationCurve::Put(GameObject& object, const Value& value) const {
    switch (channel) {
    case Channel::Active:
        object.SetActive(std::get<bool>(value));
        return true;
    case Channel::Component:
        return ApplyToComponent(object, value);
    default:
        SetTransformChannel(object.GetTransform(), channel, std::get<float>(value));
        return true;
    }
}

bool AnimationCurve::ApplyToComponent(GameObject& object, const Value& value) const {
    const ComponentRegistry& registry = ComponentRegistry::Instance();
    for (const auto& part : object.Components()) {
        if (registry.NameOf(*part) != target) continue;
        if (const auto* number = std::get_if<float>(&value)) {
            return part->SetAnimatedFloat(property, *number);
        }
        return part->SetAnimatedText(property, std::get<std::string>(value));
    }
    return false;
}

std::optional<AnimationCurve::Channel> AnimationCurve::TransformChannel(std::string_view name) {
    return kTransformChannelNames.Parse(name);
}

} // namespace engine
