/*
 * Turns parsed JSON into ArmatureData list by list, replacing the names that entries use for each
 * other with indexes into what has been read already. Each entry gets a JsonFieldReader for its
 * plain values, while nested lists are fetched through ListAt. A JSON pointer grows along with the
 * descent, so that Fail can name the exact place. Every fault throws and the only state is the
 * file's name, so a caller gets complete data or none.
 */
#include "engine/ArmatureReader.h"

#include "engine/DataError.h"
#include "engine/JsonFieldReader.h"

#include <algorithm>
#include <type_traits>

namespace engine {

namespace {

template <class Item> bool HasNamed(const std::vector<Item>& items, std::string_view name) {
    return std::ranges::find(items, name, &Item::name) != items.end();
}

// A bone key: what it leaves out does not move.
BoneOffset ReadOffset(JsonFieldReader& key, std::size_t /*bone*/) {
    // The bone's index goes unused because an offset is relative to the setup pose. The parameter
    // is there because ReadTimelines calls this and the slots' key reader, which does need its
    // index, in the same way.
    BoneOffset offset;
    key("x", offset.x)("y", offset.y)("rotation", offset.rotation)("scaleX", offset.scaleX)(
        "scaleY", offset.scaleY);
    return offset;
}

} // namespace

ArmatureReader::ArmatureReader(std::string sourceFile)
    : file(std::move(sourceFile)) {}

ArmatureData ArmatureReader::Read(const Json& root) const {
    FieldsOf(root, Pointer()).RejectUnknown({"bones", "slots", "animations"});
    ArmatureData data;
    // The order matters: slots look up bones, and animations look up both. Slots are also in their
    // final draw order by the time animations store indexes to them.
    ReadBones(root, data);
    ReadSlots(root, data);
    ReadAnimations(root, data);
    return data;
}

void ArmatureReader::ReadBones(const Json& root, ArmatureData& data) const {
    const Json& list = ListAt(root, "bones", Pointer());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const Pointer where = Pointer("/bones") / i;
        JsonFieldReader fields = FieldsOf(entry, where);
        ArmatureData::Bone bone;
        bone.name = RequiredName(fields, entry, "name", where);
        // Lookups by name stop at the first match, so nothing could ever refer to a second bone of
        // the same name.
        if (HasNamed(data.bones, bone.name)) Fail(where / "name", "a second bone of this name");
        // Only bones already read can be found: a parent comes before its children.
        if (entry.contains("parent")) {
            bone.parent = Reference(fields, entry, "parent", where, "earlier bone",
                                    [&data](std::string_view name) { return data.FindBone(name); });
        }
        fields("x", bone.x)("y", bone.y)("rotation", bone.rotation)("scaleX", bone.scaleX)(
            "scaleY", bone.scaleY);
        fields.RejectUnknown({});
        // Added only after its parent is resolved, so a bone naming itself as parent is turned
        // down and the tree can hold no cycle.
        data.bones.push_back(std::move(bone));
    }
}

void ArmatureReader::ReadSlots(const Json& root, ArmatureData& data) const {
    // The draw order is needed only for sorting. ArmatureData has no field for it, as a slot's
    // position in the list says the same.
    struct Placed {
        ArmatureData::Slot slot;
        int drawOrder;
    };
    std::vector<Placed> placed;
    const Json& list = ListAt(root, "slots", Pointer());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Json& entry = list[i];
        const Pointer where = Pointer("/slots") / i;
        JsonFieldReader fields = FieldsOf(entry, where);
        Placed next{.drawOrder = static_cast<int>(i)};
        next.slot.name = RequiredName(fields, entry, "name", where);
        // Searches `placed`, since `data.slots` stays empty until the whole list has been read and
        // sorted.
        const bool taken = std::ranges::any_of(
            placed, [&next](const Placed& other) { return other.slot.name == next.slot.name; });
        if (taken) Fail(where / "name", "a second slot of this name");
        next.slot.bone = Reference(fields, entry, "bone", where, "bone",
                                   [&data](std::string_view name) { return data.FindBone(name); });
        fields("sprite", next.slot.sprite)("color", next.slot.color)("drawOrder", next.drawOrder);
        fields.RejectUnknown({});
        placed.push_back(std::move(next));
    }
    // Must be stable for equal orders to keep list order. Slots a, b and c, where only c gives a
    // drawOrder, 0, have orders 0, 1, 0 and end up as a, c, b.
    std::ranges::stable_sort(placed, {}, &Placed::drawOrder);
    for (Placed& each : placed) data.slots.push_back(std::move(each.slot));
}

void ArmatureReader::ReadAnimations(const Json& root, ArmatureData& data) const {
    const Json& list = ListAt(root, "animations", Pointer());
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer where = Pointer("/animations") / i;
        ArmatureData::Animation animation = ReadAnimation(list[i], where, data);
        if (HasNamed(data.animations, animation.name)) {
            Fail(where / "name", "a second animation of this name");
        }
        // Copied before the animation is moved from on the next line. Both lists grow together, so
        // one index fits both.
        data.animationNames.push_back(animation.name);
        data.animations.push_back(std::move(animation));
    }
}

ArmatureData::Animation ArmatureReader::ReadAnimation(const Json& entry, const Pointer& where,
                                                      const ArmatureData& data) const {
    JsonFieldReader fields = FieldsOf(entry, where);
    ArmatureData::Animation animation;
    animation.name = RequiredName(fields, entry, "name", where);
    // Asked for explicitly because a field left out just keeps its default, and a missing duration
    // would be reported as a wrong number.
    Require(entry, "duration", where);
    fields("duration", animation.duration)("playTimes", animation.playTimes)("fadeInTime",
                                                                             animation.fadeInTime);
    // The names given here are lists read further down by other methods, not through `fields`.
    fields.RejectUnknown({"bones", "slots", "events"});
    // Checked before the timelines and events are read, as their times are held against this
    // duration.
    if (animation.duration <= 0) Fail(where / "duration", "expected a number above 0");
    // A negative count is what callers of Armature::Play pass to mean the animation's own, so the
    // animation itself must hold a real one.
    if (animation.playTimes < 0) Fail(where / "playTimes", "expected 0 (without end) or more");
    if (animation.fadeInTime < 0) Fail(where / "fadeInTime", "expected 0 or more");
    animation.bones = ReadTimelines<ArmatureData::BoneTimeline>(
        entry, where, "bone", animation.duration,
        [&data](std::string_view name) { return data.FindBone(name); }, ReadOffset);
    animation.slots = ReadTimelines<ArmatureData::SlotTimeline>(
        entry, where, "slot", animation.duration,
        [&data](std::string_view name) { return data.FindSlot(name); },
        [&data](JsonFieldReader& key, std::size_t slot) {
            // Starting from the slot's own colour makes a key without one count as no change: the
            // blend adds the difference from that colour, which is then 0.
            Color color = data.slots[slot].color;
            key("color", color);
            return color;
        });
    animation.events = ReadEvents(entry, where, animation.duration);
    return animation;
}

template <class Timeline, class Find, class ReadValue>
std::vector<Timeline> ArmatureReader::ReadTimelines(const Json& animation, const Pointer& where,
                                                    const std::string& kind, float duration,
                                                    Find find, ReadValue readValue) const {
    using Value = std::invoke_result_t<ReadValue, JsonFieldReader&, std::size_t>;
    // `kind` serves twice: "bone" gives the list's key, "bones", and is itself the key under which
    // each entry names its target.
    std::vector<Timeline> timelines;
    std::vector<std::size_t> keyed;
    const std::string listKey = kind + "s";
    const Json& list = ListAt(animation, listKey.c_str(), where);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer at = where / listKey / i;
        JsonFieldReader fields = FieldsOf(list[i], at);
        const std::size_t target = Reference(fields, list[i], kind.c_str(), at, kind, find);
        fields.RejectUnknown({"keys"});
        // The blend adds up every timeline it meets, so two for one bone would both move it.
        if (std::ranges::find(keyed, target) != keyed.end()) {
            Fail(at / kind, "a second timeline of this " + kind + " in the animation");
        }
        keyed.push_back(target);
        const auto readKey = [&readValue, target](JsonFieldReader& key) {
            return readValue(key, target);
        };
        timelines.push_back({target, ReadKeys<Value>(list[i], at, duration, readKey)});
    }
    return timelines;
}

template <class Value, class ReadValue>
KeyframeTrack<Value> ArmatureReader::ReadKeys(const Json& timeline, const Pointer& where,
                                              float duration, ReadValue readValue) const {
    const Json& list = ListAt(timeline, "keys", where);
    // A timeline without "keys" ends here too, since ListAt gives an empty list for it.
    if (list.empty()) Fail(where / "keys", "expected at least one key");
    std::vector<typename KeyframeTrack<Value>::Key> keys;
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer at = where / "keys" / i;
        JsonFieldReader fields = FieldsOf(list[i], at);
        const float time = TimeWithin(fields, list[i], at, duration);
        // Keys are checked, not sorted as events are. Equal times pass: 0.2, 0.4, 0.4 is accepted,
        // while 0.4, 0.3 fails at the second key.
        if (!keys.empty() && time < keys.back().time) {
            Fail(at / "time", "expected a time no earlier than the key before");
        }
        // The value is read before unknown fields are rejected, because only `readValue` knows
        // which fields this kind of key has besides its time.
        keys.push_back({time, readValue(fields)});
        fields.RejectUnknown({});
    }
    return KeyframeTrack<Value>(std::move(keys));
}

std::vector<ArmatureData::FrameEvent>
ArmatureReader::ReadEvents(const Json& animation, const Pointer& where, float duration) const {
    std::vector<ArmatureData::FrameEvent> events;
    const Json& list = ListAt(animation, "events", where);
    for (std::size_t i = 0; i < list.size(); ++i) {
        const Pointer at = where / "events" / i;
        JsonFieldReader fields = FieldsOf(list[i], at);
        ArmatureData::FrameEvent event;
        event.time = TimeWithin(fields, list[i], at, duration);
        event.name = RequiredName(fields, list[i], "name", at);
        fields.RejectUnknown({});
        events.push_back(std::move(event));
    }
    // Stable, so events at the same time keep the file's order: a at 0.6, b at 0.2 and c at 0.6
    // become b, a, c.
    std::ranges::stable_sort(events, {}, &ArmatureData::FrameEvent::time);
    return events;
}

const nlohmann::json& ArmatureReader::ListAt(const Json& owner, const char* key,
                                             const Pointer& where) const {
    // Static because a reference to it is returned and has to outlive the call.
    static const Json none = Json::array();
    const auto found = owner.find(key);
    if (found == owner.end()) return none;
    // Only an absent key counts as an empty list; one that is present but null fails here.
    if (!found->is_array()) Fail(where / key, "expected a list");
    return *found;
}

JsonFieldReader ArmatureReader::FieldsOf(const Json& entry, const Pointer& where) const {
    if (!entry.is_object()) Fail(where, "expected an object");
    return JsonFieldReader(entry, file, where);
}

void ArmatureReader::Require(const Json& entry, const char* key, const Pointer& where) const {
    if (!entry.contains(key)) Fail(where, "missing \"" + std::string(key) + "\"");
}

std::string ArmatureReader::RequiredName(JsonFieldReader& fields, const Json& entry,
                                         const char* key, const Pointer& where) const {
    Require(entry, key, where);
    std::string name;
    fields(key, name);
    // A missing name is reported at the entry, an empty one at the field itself.
    if (name.empty()) Fail(where / key, "expected a name");
    return name;
}

template <class Find>
std::size_t ArmatureReader::Reference(JsonFieldReader& fields, const Json& entry, const char* key,
                                      const Pointer& where, std::string_view kind,
                                      Find find) const {
    const std::string name = RequiredName(fields, entry, key, where);
    const std::optional<std::size_t> index = find(name);
    if (!index) Fail(where / key, "no " + std::string(kind) + " named \"" + name + "\"");
    return *index;
}

float ArmatureReader::TimeWithin(JsonFieldReader& fields, const Json& entry, const Pointer& where,
                                 float duration) const {
    Require(entry, "time", where);
    float time = 0;
    fields("time", time);
    // Both ends are allowed: with a duration of 0.8, times 0 and 0.8 pass and 0.9 fails.
    if (time < 0 || time > duration) {
        Fail(where / "time", "expected a time from 0 to the animation's duration");
    }
    return time;
}

void ArmatureReader::Fail(const Pointer& where, std::string_view problem) const {
    // Callers rely on this never returning: Reference, for one, goes on to dereference its index
    // without another check.
    throw DataError::AtField(file, where, problem);
}

} // namespace engine
