#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class GameObject;

// One animated property of a clip: which object below the animator (a child path, "" for the
// animator's own object), which of its parts, and the keyed values over the clip's time. Numbers
// glide from key to key; an active flag or a text (a sprite's name) holds each key's value until
// the next key, because halfway between two sprites is no sprite at all.
class AnimationCurve final {
public:
    using Value = std::variant<float, bool, std::string>;

    struct Key {
        float time = 0;
        Value value;
    };

    // What the curve drives: a number of the transform, the object's own active flag, or a
    // property a component exposes by name.
    enum class Channel {
        PositionX,
        PositionY,
        PositionZ,
        EulerZ,
        ScaleX,
        ScaleY,
        ScaleZ,
        Active,
        Component
    };

    // `keys` are in time order and all hold the kind of value the channel takes (numbers for the
    // transform, flags for Active, numbers or texts for a component); the reader sees to that.
    // `target` and `property` are as the file names them: "Transform", "GameObject" or the
    // component's registered type name, and the property of that.
    AnimationCurve(std::string path, Channel channel, std::string target, std::string property,
                   std::vector<Key> keys);

    // Where the curve points, as a designer wrote it: "body/img" SpriteRenderer "color.a".
    std::string Describe() const;

    // Puts the value at `time` on its property below `root`. False when the path, the component
    // or the property is not there; the object is then left as it was.
    bool ApplyTo(GameObject& root, float time) const;

    // The transform channels by the names clips use for them ("position.x", "eulerZ", ...);
    // nothing for any other name.
    static std::optional<Channel> TransformChannel(std::string_view property);

private:
    // Puts a value sampled from the keys on the curve's property of `object`.
    bool Put(GameObject& object, const Value& value) const;
    bool ApplyToComponent(GameObject& object, const Value& value) const;

    std::string path;
    Channel channel;
    std::string target;
    std::string property;
    std::vector<Key> keys;
};

} // namespace engine
