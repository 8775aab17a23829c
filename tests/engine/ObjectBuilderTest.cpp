/*
 * Turns JSON descriptions into trees of objects in a scene, then reads the trees back, describes
 * them again and copies them to check that nothing is lost or shared. The builders here are given
 * one file label, which lets the error tests compare whole messages. Probe components act as the
 * witnesses: they hold the settings that reached them, count how often they woke and remember what
 * they found while waking. The second half breaks descriptions on purpose and checks the text of
 * the fault, the files that components name, and what stays in the scene after a build that
 * stopped half way.
 */
#include "engine/ObjectBuilder.h"

#include "engine/ComponentRegistry.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "support/Probe.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace {

using engine::GameObject;
using engine::ObjectBuilder;
using engine::Vector3;
using nlohmann::json;
using support::Probe;

// A window as a designer would write it: a turned, scaled root with settings on its component,
// a button with a label below it, and a hidden part whose component must not wake.
const json kWindow = json::parse(R"({
    "name": "UI_Window",
    "position": [1, 2],
    "rotation": 90,
    "scale": [2, 2],
    "components": [
        {"type": "Probe", "hp": 7, "speed": 2.5, "label": "窗口", "offset": [0, 1, 2], "lanes": [1, 3]}
    ],
    "children": [
        {"name": "btn_ok", "position": [0.5, 0, -1], "children": [{"name": "txt_label"}]},
        {"name": "obj_hidden", "active": false, "components": [{"type": "Probe", "hp": 1}]}
    ]
})");

// Googletest makes a new fixture object for each test, so a test starts with a world that holds
// none of the objects of the one before.
class ObjectBuilderTest : public ::testing::Test {
protected:
    // The path is a label for messages: no test writes a file of that name, and the JSON comes
    // from the argument. The builder is a temporary, while the returned object belongs to the
    // scene and so outlives it. Without a parent the new object becomes a root.
    GameObject& Build(const json& description, GameObject* parent = nullptr) {
        return ObjectBuilder(world.GetScene(), "Modul/UI_Window.json").Build(description, parent);
    }

    support::TestWorld world;
};

TEST_F(ObjectBuilderTest, BuildsTheTreeItsDescriptionLaysOut) {
    GameObject& window = Build(kWindow);

    // Four objects are built but one is a root, so the children must hang below the window and not
    // beside it. The assertion also guards Root(0) on the next line.
    ASSERT_EQ(world.GetScene().RootCount(), 1u);
    EXPECT_EQ(world.GetScene().Root(0), &window);
    EXPECT_EQ(window.Name(), "UI_Window");
    // The description gives two numbers, and the missing z of a position is read as 0.
    EXPECT_EQ(window.GetTransform().LocalPosition(), Vector3(1, 2, 0));
    EXPECT_FLOAT_EQ(window.GetTransform().LocalEulerZ(), 90);

    const Probe* probe = window.GetComponent<Probe>();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(probe->hp, 7);
    EXPECT_FLOAT_EQ(probe->speed, 2.5f);
    EXPECT_EQ(probe->label, "窗口");
    EXPECT_EQ(probe->offset, Vector3(0, 1, 2));
    EXPECT_EQ(probe->lanes, (std::vector<int>{1, 3}));
    EXPECT_EQ(probe->awakeCount, 1);

    ASSERT_EQ(window.ChildCount(), 2u);
    GameObject* button = window.Child(0);
    EXPECT_EQ(button->Name(), "btn_ok");
    EXPECT_EQ(window.Find("btn_ok/txt_label")->Parent(), button);
    // Turned a quarter and doubled: half a unit along x lands one unit up from the root.
    const Vector3 buttonAt = button->GetTransform().Position();
    // The button's local (0.5, 0, -1) is scaled by (2, 2, 1) to (1, 0, -1), turned by 90 degrees
    // about z to (0, 1, -1) and moved by the root's (1, 2, 0) to (1, 3, -1). The tolerance absorbs
    // the rounding of the rotation.
    EXPECT_NEAR(buttonAt.x, 1, 1e-5);
    EXPECT_NEAR(buttonAt.y, 3, 1e-5);
    EXPECT_NEAR(buttonAt.z, -1, 1e-5);

    GameObject* hidden = window.Child(1);
    EXPECT_EQ(hidden->Name(), "obj_hidden");
    EXPECT_FALSE(hidden->ActiveSelf());
    // An inactive object still gets its components and their settings; what it must not get is the
    // call to Awake.
    EXPECT_EQ(hidden->GetComponent<Probe>()->hp, 1);
    EXPECT_EQ(hidden->GetComponent<Probe>()->awakeCount, 0);
}

// Designers write 2D vectors; the missing z of a scale must stay 1, or nothing below the object
// could be placed in world space any more.
TEST_F(ObjectBuilderTest, AFlatScaleKeepsItsDepthScaleOfOne) {
    GameObject& root = Build(json::parse(R"({
        "name": "root", "position": [1, 1], "scale": [2, 2], "children": [{"name": "child"}]
    })"));
    GameObject& child = *root.Find("child");

    // Setting a world position has to undo the parent's transform: (5, 7, 0) less (1, 1, 0) is (4,
    // 6, 0), and divided by the scale (2, 2, 1) that is (2, 3, 0). A depth scale of 0 would make
    // the last division 0 by 0.
    child.GetTransform().SetPosition({5, 7, 0});

    EXPECT_EQ(root.GetTransform().LocalScale(), Vector3(2, 2, 1));
    EXPECT_EQ(root.GetTransform().LocalPosition(), Vector3(1, 1, 0));
    EXPECT_EQ(child.GetTransform().LocalPosition(), Vector3(2, 3, 0));
}

// The Probe sits on the root and is listed before the children, so waking it as soon as it is
// added would find nothing. Awake therefore has to wait until the whole tree stands, and a copy
// has to keep the same order.
TEST_F(ObjectBuilderTest, AwakeFindsChildrenListedAfterItsComponentInBuildsAndCopies) {
    const json description = json::parse(R"({
        "name": "enemy03",
        "components": [{"type": "Probe", "lookFor": "model/Armature"}],
        "children": [{"name": "shadow"}, {"name": "model", "children": [{"name": "Armature"}]}]
    })");

    GameObject& built = Build(description);
    GameObject& copy = ObjectBuilder::Copy(built, nullptr);

    ASSERT_NE(built.Find("model/Armature"), nullptr);
    EXPECT_EQ(built.GetComponent<Probe>()->foundInAwake, built.Find("model/Armature"));
    EXPECT_EQ(copy.GetComponent<Probe>()->foundInAwake, copy.Find("model/Armature"));
    // The two trees have equal names and paths, so this rules out a copy that shares the
    // original's nodes, which the two checks before it would accept.
    EXPECT_NE(copy.Find("model/Armature"), built.Find("model/Armature"));
}

TEST_F(ObjectBuilderTest, ADescriptionOfABuiltObjectBuildsTheSameObject) {
    GameObject& first = Build(kWindow);
    // The second build starts from what Describe wrote, so a setting that Describe leaves out or
    // writes in a form Build refuses shows up here.
    const json described = ObjectBuilder::Describe(first);

    GameObject& second = Build(described);

    // The comparison is with the first description and not with kWindow, because the same value
    // may be written in more than one way, such as a position with two numbers or with three.
    EXPECT_EQ(ObjectBuilder::Describe(second), described);
    // Two descriptions that both lost the same thing would still be equal, so a few values are
    // checked against the source as well.
    EXPECT_EQ(described["components"][0]["label"], "窗口");
    EXPECT_EQ(described["children"][1]["active"], false);
    EXPECT_EQ(described["children"][0]["children"][0]["name"], "txt_label");
}

// A copy is of the object as it is now, not of the template it came from.
TEST_F(ObjectBuilderTest, ACopyTakesTheLiveSettingsAndGoesUnderTheGivenParent) {
    GameObject& holder = world.GetScene().CreateObject("holder");
    GameObject& original = Build(kWindow);
    // These changes come after the build, and each differs from kWindow, so a copy made from the
    // template's text would fail the checks below.
    original.GetComponent<Probe>()->hp = 42;
    original.GetComponent<Probe>()->lanes = {5};
    original.Find("btn_ok")->GetTransform().SetLocalPosition({3, 4, 0});
    original.Find("btn_ok")->SetActive(false);
    original.Find("obj_hidden")->SetActive(true);

    GameObject& copy = ObjectBuilder::Copy(original, &holder);
    // Changed once the copy exists: the copy must go on reading 42, which shows that it has a
    // Probe of its own.
    original.GetComponent<Probe>()->hp = 0;

    EXPECT_EQ(copy.Parent(), &holder);
    EXPECT_EQ(copy.Name(), "UI_Window");
    EXPECT_EQ(copy.GetComponent<Probe>()->hp, 42);
    EXPECT_EQ(copy.GetComponent<Probe>()->lanes, (std::vector<int>{5}));
    // The original had already woken once, so a counter carried over with the settings would read
    // 2 after the copy's own Awake.
    EXPECT_EQ(copy.GetComponent<Probe>()->awakeCount, 1);
    EXPECT_EQ(copy.Find("btn_ok")->GetTransform().LocalPosition(), Vector3(3, 4, 0));
    EXPECT_FALSE(copy.Find("btn_ok")->ActiveSelf());
    EXPECT_TRUE(copy.Find("obj_hidden")->ActiveSelf());
    EXPECT_EQ(copy.Find("obj_hidden")->GetComponent<Probe>()->awakeCount, 1);
}

// What a component made at run time its copy makes again; copied as well, it would be there
// twice. The original keeps it.
TEST_F(ObjectBuilderTest, DescriptionsAndCopiesLeaveOutTransientChildren) {
    GameObject& original = Build(kWindow);
    GameObject& button = *original.Find("btn_ok");
    GameObject& made = world.GetScene().CreateObject("generated", &button);
    // This child is not marked transient itself. It has to be left out because the object above it
    // is.
    world.GetScene().CreateObject("inside", &made);
    made.SetTransient(true);
    // Moved ahead of txt_label, the transient child takes index 0, so leaving it out must also
    // close the gap: txt_label has to come first in the description.
    made.SetAsFirstSibling();

    const json described = ObjectBuilder::Describe(original);
    GameObject& copy = ObjectBuilder::Copy(original, nullptr);

    const json& buttonDescribed = described["children"][0];
    ASSERT_EQ(buttonDescribed["children"].size(), 1u);
    EXPECT_EQ(buttonDescribed["children"][0]["name"], "txt_label");
    EXPECT_EQ(copy.Find("btn_ok")->ChildCount(), 1u);
    EXPECT_NE(copy.Find("btn_ok/txt_label"), nullptr);
    // Describing and copying must not change their source, so the generated part is still found
    // there.
    EXPECT_NE(original.Find("btn_ok/generated/inside"), nullptr);
}

// A behaviour the designer switched off stays off, in a build and in a copy, until code turns
// it on; it still wakes, as a switched-off part of an active object does.
TEST_F(ObjectBuilderTest, ASwitchedOffBehaviourStaysOffInBuildsAndCopies) {
    GameObject& built = Build(json::parse(R"({
        "name": "bar", "components": [{"type": "Probe", "enabled": false}]
    })"));
    GameObject& copy = ObjectBuilder::Copy(built, nullptr);

    // The same checks run on both, since the copy has to carry over the switch although the object
    // itself is active.
    for (GameObject* object : {&built, &copy}) {
        const Probe& probe = *object->GetComponent<Probe>();
        EXPECT_FALSE(probe.IsEnabled());
        EXPECT_FALSE(probe.IsActiveAndEnabled());
        EXPECT_EQ(probe.awakeCount, 1);
    }
    // Switching the copy on is enough to make it active and enabled, as no inactive object stands
    // above it.
    copy.GetComponent<Probe>()->SetEnabled(true);
    EXPECT_TRUE(copy.GetComponent<Probe>()->IsActiveAndEnabled());
}

// Every fault names the file and the place in it, whether the description is only checked (as
// templates are at start-up) or built.
TEST_F(ObjectBuilderTest, ABadDescriptionNamesTheFileAndThePlace) {
    struct Case {
        const char* what;
        const char* description;
        std::string message;
    };
    // The builder is given the path below the data folder, and its messages put "data/" in front.
    const std::string file = "data/Modul/UI_Window.json: ";
    // Places are written as JSON pointers with indexes from 0, so the second component of the
    // first child is /children/0/components/1. A fault in the outermost value has no "at" part.
    // The large numbers are valid JSON that does not fit the setting: 3000000000 cut down to 32
    // bits would quietly become -1294967296, and 1e39 lies beyond the largest float.
    const Case cases[] = {
        {"unknown component type", R"({"name": "a", "components": [{"type": "Nope"}]})",
         file + "at /components/0/type: unknown component type \"Nope\""},
        {"setting of the wrong kind",
         R"({"name": "a", "children": [{"name": "b", "components": [{"type": "Probe"},
             {"type": "Probe", "hp": "ten"}]}]})",
         file + "at /children/0/components/1/hp: expected a whole number"},
        {"whole number beyond an int",
         R"({"name": "a", "components": [{"type": "Probe", "hp": 3000000000}]})",
         file + "at /components/0/hp: expected a whole number from -2147483648 to 2147483647"},
        {"negative whole number beyond an int",
         R"({"name": "a", "components": [{"type": "Probe", "hp": -99999999999}]})",
         file + "at /components/0/hp: expected a whole number from -2147483648 to 2147483647"},
        {"number beyond a float",
         R"({"name": "a", "components": [{"type": "Probe", "speed": 1e39}]})",
         file + "at /components/0/speed: expected a number from -3.4e38 to 3.4e38"},
        {"list of whole numbers beyond an int",
         R"({"name": "a", "components": [{"type": "Probe", "lanes": [1, 18446744073709551615]}]})",
         file + "at /components/0/lanes: expected a list of whole numbers"},
        {"unknown setting name", R"({"name": "a", "components": [{"type": "Probe", "hpp": 3}]})",
         file + "at /components/0/hpp: unknown setting"},
        {"missing name", R"({"name": "a", "children": [{"name": "b"}, {"position": [1, 2]}]})",
         file + "at /children/1: missing \"name\""},
        {"children not a list", R"({"name": "a", "children": {"name": "b"}})",
         file + "at /children: expected a list"},
        {"components not a list", R"({"name": "a", "components": {"type": "Probe"}})",
         file + "at /components: expected a list"},
        {"component without a type", R"({"name": "a", "components": [{"hp": 3}]})",
         file + "at /components/0: expected an object with a \"type\""},
        {"object setting of the wrong kind", R"({"name": "a", "rotation": "90"})",
         file + "at /rotation: expected a number"},
        {"misspelt object setting", R"({"name": "a", "postion": [1, 2]})",
         file + "at /postion: unknown setting"},
        {"not an object", R"([{"name": "a"}])", file + "expected an object"},
    };
    for (const Case& c : cases) {
        const json description = json::parse(c.description);
        // One builder does both, so a failed Check must leave nothing behind that changes what
        // Build reports.
        const ObjectBuilder builder(world.GetScene(), "Modul/UI_Window.json");
        try {
            builder.Check(description);
            // ADD_FAILURE records the fault and goes on, so the build half and the remaining cases
            // still run.
            ADD_FAILURE() << c.what << ": passed the check";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what << " (checked)";
        }
        try {
            builder.Build(description);
            ADD_FAILURE() << c.what << ": was built";
        } catch (const engine::DataError& error) {
            EXPECT_EQ(error.what(), c.message) << c.what << " (built)";
        }
    }
}

// A template is checked at start-up with the files its components name, so that a broken
// figure or animation stops the game there rather than in the stage that first shows it.
TEST_F(ObjectBuilderTest, CheckingADescriptionReadsTheFilesItsComponentsName) {
    // The text ends inside the list after 11 characters, so the parser reports column 12. The
    // second file is valid JSON whose "states" has the wrong kind, which shows that the content is
    // checked and not just the syntax.
    world.Write("Armature/broken.json", R"({"bones": [)");
    world.Write("Animation/Broken.json", R"({"states": 3})");
    struct Case {
        const char* component;
        std::string message;
    };
    // A component that names no file is a fault of the template, so that message gives the place
    // in the template. The other cases blame the file that was named.
    const std::string inTemplate = "data/Modul/UI_Window.json: at /children/0/components/0: ";
    const Case cases[] = {
        {R"({"type": "Armature", "file": "Armature/broken"})", "data/Armature/broken.json:1:12: "},
        {R"({"type": "Armature", "file": "Armature/absent"})",
         "data/Armature/absent.json: file not found"},
        {R"({"type": "Armature"})", inTemplate + "an Armature names no \"file\""},
        {R"({"type": "Animator", "controller": "Animation/Broken"})",
         "data/Animation/Broken.json: at /states: "},
        {R"({"type": "Animator", "controller": "Animation/Absent"})",
         "data/Animation/Absent.json: file not found"},
    };
    for (const Case& c : cases) {
        // In these nested braces a list of pairs that begin with a string becomes an object, and
        // other lists become arrays. The component ends up at /children/0/components/0, so the
        // check has to go down into the children to meet it.
        const json description = {
            {"name", "a"},
            {"children", {{{"name", "b"}, {"components", {json::parse(c.component)}}}}}};
        try {
            ObjectBuilder(world.GetScene(), "Modul/UI_Window.json").Check(description);
            ADD_FAILURE() << c.component << ": passed the check";
        } catch (const engine::DataError& error) {
            // Only the start is compared, which leaves the wording after the file and place free
            // to change.
            EXPECT_TRUE(std::string(error.what()).starts_with(c.message))
                << c.component << ": " << error.what();
        }
    }
}

// What the check read is what the copies use: the file is not read again when one is built.
TEST_F(ObjectBuilderTest, TheFilesACheckReadServeTheCopiesMadeLater) {
    world.Write("Armature/figure.json", R"({"bones": [{"name": "root"}]})");
    const json description = json::parse(
        R"({"name": "a", "components": [{"type": "Armature", "file": "Armature/figure"}]})");
    ObjectBuilder(world.GetScene(), "Modul/UI_Window.json").Check(description);
    std::filesystem::remove(world.GetResources().Root() / "Armature/figure.json");

    // Build makes a new builder, so what the check read must be kept somewhere that outlives the
    // first one. Going back to the disk would fail, because the file is gone.
    EXPECT_NO_THROW(Build(description));
}

// The fault lies in the last child, whose scale is a number and not a list. By then "a" and "b"
// exist with their Probes, so there is something to clean up.
TEST_F(ObjectBuilderTest, ADescriptionThatFailsPartWayWakesNothingItMadeAndLeavesNothing) {
    const json description = json::parse(R"({
        "name": "a", "components": [{"type": "Probe"}],
        "children": [{"name": "b", "components": [{"type": "Probe"}]}, {"name": "c", "scale": 2}]
    })");

    EXPECT_THROW(Build(description), engine::DataError);

    // The failed root stays in the scene until the frame ends, marked as destroyed, which lets the
    // test look at its counters first.
    ASSERT_EQ(world.GetScene().RootCount(), 1u);
    const GameObject& made = *world.GetScene().Root(0);
    EXPECT_EQ(made.GetComponent<Probe>()->awakeCount, 0);
    EXPECT_EQ(made.Find("b")->GetComponent<Probe>()->awakeCount, 0);
    EXPECT_TRUE(made.IsDestroyed());
    world.GetRunner().StepFrame();
    EXPECT_EQ(world.GetScene().RootCount(), 0u) << "the half-built copy is gone after the frame";
}

// A manager that cannot load its data refuses in Awake; building it from scene data must hand
// that fault to start-up rather than end the program.
class Refuser final : public engine::Behaviour {
    // No file is opened here; the text is fixed so that the test can recognise its own fault
    // again.
    void Awake() override { throw engine::DataError("data/CFG/CFG_Enemy.json: file not found"); }
};

TEST_F(ObjectBuilderTest, AFaultRaisedInAwakeReachesWhoeverBuilt) {
    // The type name has to be registered before the build, or the description would fail as an
    // unknown component and never reach Awake.
    engine::ComponentRegistry::Instance().Register<Refuser>("Refuser");
    const json description = json::parse(R"({
        "name": "Managers", "children": [{"name": "EnemyManager", "components": [{"type": "Refuser"}]}]
    })");

    try {
        Build(description);
        ADD_FAILURE() << "built";
    } catch (const engine::DataError& error) {
        // The message must arrive as it was thrown, without the builder's file and place in front.
        // Both sides are C strings, so EXPECT_STREQ is needed to compare the characters and not
        // the pointers.
        EXPECT_STREQ(error.what(), "data/CFG/CFG_Enemy.json: file not found");
    }
}

} // namespace
