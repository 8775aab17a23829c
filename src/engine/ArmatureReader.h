#pragma once

#include "engine/ArmatureData.h"

#include <nlohmann/json.hpp>

#include <string>
#include <string_view>

namespace engine {

class JsonFieldReader;

// Reads an armature file into ArmatureData, checking all of it, and throws DataError naming the
// file and the place of the first thing it cannot take. A file looks like this:
//
//   { "bones": [ { "name": "root" },
//                { "name": "body", "parent": "root", "x": 0, "y": 0.4, "rotation": 0,
//                  "scaleX": 1, "scaleY": 1 } ],
//     "slots": [ { "name": "body", "bone": "body", "sprite": "slime_body",
//                  "color": "#FFFFFF", "drawOrder": 1 } ],
//     "animations": [
//       { "name": "attack", "duration": 0.8, "playTimes": 1, "fadeInTime": 0.2,
//         "bones": [ { "bone": "body", "keys": [ { "time": 0.4, "x": 0.3, "rotation": -20,
//                                                  "scaleX": 1.1, "scaleY": 0.9 } ] } ],
//         "slots": [ { "slot": "body", "keys": [ { "time": 0.4, "color": "#FFC0C0" } ] } ],
//         "events": [ { "time": 0.4, "name": "attackTrigger" } ] } ] }
//
// Lengths are world units, angles degrees anticlockwise, times seconds; every list may be left
// out, and so may every number but an animation's duration and a key's or event's time.
// - A bone's parent is listed before it; a bone without one hangs from the armature itself.
// - Slots are drawn in rising "drawOrder", which is by default their place in the list; slots
//   of equal order are drawn in list order. "color" tints the slot's sprite (white by default).
// - Animations keep the order of the list. "playTimes" is how many loops a play asks for when it
//   names none (0, the default, is without end); "fadeInTime" how long a fade into it takes
//   when it names none (0 by default).
// - A bone key moves the bone from its setup pose: x, y and rotation are added to the setup's,
//   the scales multiply it, and whatever a key leaves out does not move. A slot key's colour
//   stands in for the slot's own; a key without one shows the slot's own. Keys lie between 0 and
//   the duration, in time order, and values between them go in straight lines.
// - Events may come in any order; each is raised whenever playback passes its time.
class ArmatureReader final {
public:
    // `file` names the file in messages: relative to the data folder, with its extension.
    explicit ArmatureReader(std::string file);

    ArmatureData Read(const nlohmann::json& root) const;

private:
    using Json = nlohmann::json;
    using Pointer = nlohmann::json::json_pointer;

    void ReadBones(const Json& root, ArmatureData& data) const;
    void ReadSlots(const Json& root, ArmatureData& data) const;
    void ReadAnimations(const Json& root, ArmatureData& data) const;
    ArmatureData::Animation ReadAnimation(const Json& entry, const Pointer& where,
                                          const ArmatureData& data) const;
    // The timelines of one kind ("bone", "slot") under the list of that kind's name ("bones"):
    // each names the bone or slot it keys, which `find` looks up, and `readValue` reads a key's
    // value for it.
    template <class Timeline, class Find, class ReadValue>
    std::vector<Timeline> ReadTimelines(const Json& animation, const Pointer& where,
                                        const std::string& kind, float duration, Find find,
                                        ReadValue readValue) const;
    template <class Value, class ReadValue>
    KeyframeTrack<Value> ReadKeys(const Json& timeline, const Pointer& where, float duration,
                                  ReadValue readValue) const;
    std::vector<ArmatureData::FrameEvent> ReadEvents(const Json& animation, const Pointer& where,
                                                     float duration) const;

    // The list under `key`, empty when there is none.
    const Json& ListAt(const Json& owner, const char* key, const Pointer& where) const;
    // A reader for the settings of one entry, which must be an object.
    JsonFieldReader FieldsOf(const Json& entry, const Pointer& where) const;
    void Require(const Json& entry, const char* key, const Pointer& where) const;
    std::string RequiredName(JsonFieldReader& fields, const Json& entry, const char* key,
                             const Pointer& where) const;
    // The index of the bone or slot (`kind`, for the message) that `entry` names under `key`,
    // which `find` must know.
    template <class Find>
    std::size_t Reference(JsonFieldReader& fields, const Json& entry, const char* key,
                          const Pointer& where, std::string_view kind, Find find) const;
    float TimeWithin(JsonFieldReader& fields, const Json& entry, const Pointer& where,
                     float duration) const;
    [[noreturn]] void Fail(const Pointer& where, std::string_view problem) const;

    std::string file;
};

} // namespace engine
