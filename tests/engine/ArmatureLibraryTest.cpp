/*
 * Checks how armature JSON turns into data: bone names resolved to indices, slots put in draw
 * order, one read per scene, and errors that say where the fault lies. Each test writes its JSON
 * through the test world, then asks the current scene's library for it, so the write has to come
 * before the first Get of that name. The two error tests are tables of inputs and exact messages,
 * one going straight to the library and the other through an object builder. Changing the wording
 * of a listed error means changing its row here.
 */
#include "engine/ArmatureLibrary.h"

#include "engine/DataError.h"
#include "engine/ObjectBuilder.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::ArmatureData;
using engine::ArmatureLibrary;
using nlohmann::json;

class ArmatureLibraryTest : public ::testing::Test {
protected:
    // Looked up afresh on each call because the library belongs to a scene: after StartNewScene a
    // kept reference would still mean the old scene's library.
    ArmatureLibrary& Library() { return ArmatureLibrary::Of(world.GetScene()); }

    support::TestWorld world;
};

TEST_F(ArmatureLibraryTest, ReadsBonesParentsFirstSlotsInDrawOrderAndAnimationsAsListed) {
    // The slots and the events are listed out of order on purpose, so that the checks below can
    // tell sorting from mere copying. "body" names both a bone and a slot, which is allowed
    // because each list has its own names.
    world.Write("Armature/slime.json", R"({
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 0.4, "scaleY": 2}],
        "slots": [
            {"name": "eyes", "bone": "body", "drawOrder": 3},
            {"name": "shadow", "bone": "root", "sprite": "shadow", "color": "#00000080"},
            {"name": "body", "bone": "body", "sprite": "slime_body", "drawOrder": 3}
        ],
        "animations": [
            {"name": "run", "duration": 0.6},
            {"name": "attack", "duration": 0.8, "playTimes": 1, "events": [
                {"time": 0.6, "name": "late"}, {"time": 0.4, "name": "attackTrigger"}]},
            {"name": "idle", "duration": 1, "fadeInTime": 0.2}
        ]
    })");

    const ArmatureData& data = Library().Get("Armature/slime");

    // An ASSERT, since the lines below index bones[1] and must not run on a shorter list.
    ASSERT_EQ(data.bones.size(), 2u);
    // The parent's name has become an index into the same list: "root" is entry 0. Parents must be
    // listed first, so a parent's index is below its child's.
    EXPECT_EQ(data.bones[1].parent, 0u);
    EXPECT_FLOAT_EQ(data.bones[1].y, 0.4f);
    // Left out of the file, so it takes the neutral stretch of 1 rather than 0.
    EXPECT_FLOAT_EQ(data.bones[1].scaleX, 1);
    EXPECT_FLOAT_EQ(data.bones[1].scaleY, 2);
    // "shadow" gives no drawOrder and sorts before the two at 3. Those two tie, so "eyes" stays
    // ahead of "body" only if the sort is stable.
    std::vector<std::string> drawn;
    for (const ArmatureData::Slot& slot : data.slots) drawn.push_back(slot.name);
    EXPECT_EQ(drawn, (std::vector<std::string>{"shadow", "eyes", "body"}))
        << "by draw order, the list's order between equals";
    EXPECT_EQ(data.slots[0].color, engine::Color::ParseHex("#00000080"));
    // Slot indices count after sorting: slots[2] is "body", and its bone "body" is entry 1 of the
    // bones.
    EXPECT_EQ(data.slots[2].bone, 1u);
    // Kept in file order; sorted by name it would be attack, idle, run.
    EXPECT_EQ(data.animationNames, (std::vector<std::string>{"run", "attack", "idle"}));
    const ArmatureData::Animation& attack = *data.FindAnimation("attack");
    EXPECT_EQ(attack.playTimes, 1);
    // Listed second but due at 0.4, before "late" at 0.6: events are ordered by time.
    EXPECT_EQ(attack.events[0].name, "attackTrigger");
    EXPECT_EQ(data.FindAnimation("run")->playTimes, 0) << "without end unless the file says";
    EXPECT_FLOAT_EQ(data.FindAnimation("idle")->fadeInTime, 0.2f);
}

// Every enemy of a kind shows the same file; it is read once per scene, under either name.
TEST_F(ArmatureLibraryTest, AFileIsReadOncePerSceneWithOrWithoutItsExtension) {
    world.Write("Armature/wolf.json", R"({"animations": [{"name": "run", "duration": 1}]})");
    const ArmatureData& first = Library().Get("Armature/wolf");
    // Different content under the same name: a second read would show up as "walk".
    world.Write("Armature/wolf.json", R"({"animations": [{"name": "walk", "duration": 1}]})");

    // Comparing addresses, not contents, shows that both spellings reach one entry.
    EXPECT_EQ(&Library().Get("Armature/wolf.json"), &first);
    EXPECT_EQ(first.animationNames.front(), "run");
    world.GetRunner().StartNewScene();
    EXPECT_EQ(Library().Get("Armature/wolf").animationNames.front(), "walk");
}

TEST_F(ArmatureLibraryTest, ABadFileIsADataErrorNamingTheFileAndThePlace) {
    struct Case {
        const char* what;
        std::string text;
        std::string message;
    };
    const std::string file = "data/Armature/bad.json: ";
    // A figure with one bone and one slot, and the animations given.
    const auto withAnimations = [](const char* animations) {
        // The animations go in as bare list entries, without the brackets, so a row can pass one
        // or several parted by commas.
        return std::string(R"({"bones": [{"name": "root"}], "slots": [{"name": "body", )"
                           R"("bone": "root"}], "animations": [)") +
               animations + "]}";
    };
    // Places count from 0. A missing setting is reported at the object that lacks it, as in
    // /bones/1, while a wrong or unknown one is reported at its own key, as in /bones/0/x.
    const Case cases[] = {
        {"parent listed after its child",
         R"({"bones": [{"name": "arm", "parent": "root"}, {"name": "root"}]})",
         file + "at /bones/0/parent: no earlier bone named \"root\""},
        {"two bones of one name", R"({"bones": [{"name": "root"}, {"name": "root"}]})",
         file + "at /bones/1/name: a second bone of this name"},
        {"bone without a name", R"({"bones": [{"name": "root"}, {"x": 1}]})",
         file + "at /bones/1: missing \"name\""},
        {"number written as text", R"({"bones": [{"name": "root", "x": "1"}]})",
         file + "at /bones/0/x: expected a number"},
        {"slot on an unknown bone", R"({"bones": [{"name": "root"}], "slots": [
             {"name": "eyes", "bone": "head"}]})",
         file + "at /slots/0/bone: no bone named \"head\""},
        {"misspelt slot setting", R"({"bones": [{"name": "root"}], "slots": [
             {"name": "eyes", "bone": "root", "colour": "#FFFFFF"}]})",
         file + "at /slots/0/colour: unknown setting"},
        {"bad colour", R"({"bones": [{"name": "root"}], "slots": [
             {"name": "eyes", "bone": "root", "color": "white"}]})",
         file +
             "at /slots/0/color: expected \"#RRGGBB\", \"#RRGGBBAA\", [r, g, b] or [r, g, b, a]"},
        {"list that is not one", R"({"bones": {"name": "root"}})",
         file + "at /bones: expected a list"},
        {"entry that is no object", R"({"bones": ["root"]})",
         file + "at /bones/0: expected an object"},
        {"misspelt list", R"({"animation": []})", file + "at /animation: unknown setting"},
        {"not an object", R"([])", file + "expected an object"},
        {"no duration", withAnimations(R"({"name": "run"})"),
         file + "at /animations/0: missing \"duration\""},
        {"zero duration", withAnimations(R"({"name": "run", "duration": 0})"),
         file + "at /animations/0/duration: expected a number above 0"},
        {"negative play count",
         withAnimations(R"({"name": "run", "duration": 1, "playTimes": -1})"),
         file + "at /animations/0/playTimes: expected 0 (without end) or more"},
        {"two animations of one name",
         withAnimations(R"({"name": "run", "duration": 1}, {"name": "run", "duration": 2})"),
         file + "at /animations/1/name: a second animation of this name"},
        {"timeline without keys",
         withAnimations(
             R"({"name": "run", "duration": 1, "bones": [{"bone": "root", "keys": []}]})"),
         file + "at /animations/0/bones/0/keys: expected at least one key"},
        {"keys out of order",
         withAnimations(R"({"name": "run", "duration": 1, "bones": [{"bone": "root", "keys": [
            {"time": 0.5}, {"time": 0.2}]}]})"),
         file + "at /animations/0/bones/0/keys/1/time: expected a time no earlier than the key "
                "before"},
        {"key after the end",
         withAnimations(R"({"name": "run", "duration": 1, "bones": [{"bone": "root", "keys": [
            {"time": 1.5}]}]})"),
         file + "at /animations/0/bones/0/keys/0/time: expected a time from 0 to the "
                "animation's duration"},
        {"misspelt key value",
         withAnimations(R"({"name": "run", "duration": 1, "bones": [{"bone": "root", "keys": [
            {"time": 0, "rotate": 30}]}]})"),
         file + "at /animations/0/bones/0/keys/0/rotate: unknown setting"},
        {"timeline of an unknown slot",
         withAnimations(R"({"name": "run", "duration": 1, "slots": [{"slot": "glow", "keys": [
            {"time": 0}]}]})"),
         file + "at /animations/0/slots/0/slot: no slot named \"glow\""},
        {"two timelines of one bone", withAnimations(R"({"name": "run", "duration": 1, "bones": [
            {"bone": "root", "keys": [{"time": 0}]}, {"bone": "root", "keys": [{"time": 1}]}]})"),
         file + "at /animations/0/bones/1/bone: a second timeline of this bone in the animation"},
        {"event without a name",
         withAnimations(R"({"name": "run", "duration": 1, "events": [{"time": 0.5}]})"),
         file + "at /animations/0/events/0: missing \"name\""},
        {"syntax error", "{\n  \"bones\": [}\n",
         "data/Armature/bad.json:2:13: syntax error: unexpected '}'; expected '[', '{', or a "
         "literal"},
    };
    for (const Case& c : cases) {
        // Every row reuses one file name in one scene, so this also relies on a failed read not
        // being remembered: otherwise later rows would not get their own messages.
        world.Write("Armature/bad.json", c.text);
        try {
            Library().Get("Armature/bad");
            // Does not end the test, so the remaining rows still run.
            ADD_FAILURE() << c.what << ": was read";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what;
        }
    }
}

// The armature of a template reads its file as it is built, so a bad, missing or unnamed file
// stops whoever builds it with the file's name, rather than leaving a figure without bones.
TEST_F(ArmatureLibraryTest, AnArmatureWhoseFileCannotBeReadStopsItsBuilding) {
    struct Case {
        const char* settings;
        const char* message;
    };
    // The first row's message names the file with folder and extension added. The second has no
    // file to name, so it names the object instead.
    const Case cases[] = {
        {R"("file": "Armature/missing")", "data/Armature/missing.json: file not found"},
        {R"("sortingOrder": 3)", "Armature on \"slime\" names no \"file\""},
    };
    const engine::ObjectBuilder builder(world.GetScene(), "Modul/slime.json");
    for (const Case& c : cases) {
        // The settings are spliced in after the type, without braces of their own, giving for
        // instance {"type": "Armature", "sortingOrder": 3}.
        const json description = json::parse(std::string(R"({"name": "slime", "components": [)") +
                                             R"({"type": "Armature", )" + c.settings + "}]}");
        try {
            builder.Build(description);
            ADD_FAILURE() << c.settings << ": built";
        } catch (const engine::DataError& error) {
            // Both sides are C strings here, so STREQ is needed: EXPECT_EQ would compare pointers.
            // In the test above the expected message is a std::string, which compares by content.
            EXPECT_STREQ(error.what(), c.message);
        }
    }
}

} // namespace
