/*
 * Checks what a draw list holds after it is taken from a scene's world or from an interface
 * canvas: which items, in which order, and with which corners, colours, fills and text runs. World
 * tests share a fixture that steps a frame and takes the scene into one kept list, so that
 * leftovers of an earlier frame would show up. Canvas tests build a tree of widgets from JSON,
 * take it with OfCanvas or TakeCanvas and read the items back. Expected corners and alphas are
 * worked out by hand from the sizes, turns, scales and group alphas given to the objects.
 */
#include "engine/DrawList.h"

#include "engine/Application.h"
#include "engine/Camera.h"
#include "engine/CanvasGroup.h"
#include "engine/GameObject.h"
#include "engine/SortingLayers.h"
#include "engine/SpriteLibrary.h"
#include "engine/SpriteRenderer.h"
#include "engine/Text.h"
#include "engine/TrailRenderer.h"
#include "support/ExpectNear.h"
#include "support/Printers.h"
#include "support/SceneRunner.h"
#include "support/TestProgram.h"
#include "support/UIWorld.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

using engine::DrawItem;
using engine::DrawList;
using engine::SpriteRenderer;
using engine::Vector3;
using nlohmann::json;
using support::Node;
using support::Rect;
using TextRun = engine::RichText::Run;

// The name of the sprite an item draws; empty for none.
std::string NameOf(const DrawItem& item) {
    // Trails and texts carry no sprite either, so in the lists of names below an empty string can
    // stand for a whole trail.
    return item.sprite ? item.sprite->Name() : "";
}

class DrawListTest : public testing::Test {
protected:
    // Gives the scene a main camera, whose orthographic size of 3.75 comes back as the view's half
    // height, and three sorting layers. The order of the names is the drawing order, so Default
    // lies at the back and Enemy4 at the front.
    DrawListTest() {
        engine::GameObject& eye = runner.Create("Main Camera");
        eye.GetTransform().SetLocalPosition({0, 0, -10});
        engine::Camera& camera = *eye.AddComponent<engine::Camera>();
        camera.main = true;
        camera.orthographicSize = 3.75f;
        engine::SortingLayers::Instance().SetNames({"Default", "Enemy0", "Enemy4"});
    }

    // The name serves both as the object's and as the sprite's, so a list of drawn sprite names
    // tells which objects were drawn. Objects made later, under the same parent or under none,
    // come later in scene order, which settles ties of layer and order.
    SpriteRenderer& Sprite(const char* name, const char* layer, int order,
                           engine::GameObject* parent = nullptr) {
        SpriteRenderer& sprite = *runner.Create(name, parent).AddComponent<SpriteRenderer>();
        sprite.SetSprite(name);
        sprite.sortingLayerName = layer;
        sprite.sortingOrder = order;
        sprite.size = {1, 1};
        return sprite;
    }

    // Taken into the same list every time, as the engine takes its frame.
    std::vector<std::string> DrawnSprites() {
        // The step comes before the list is taken, so changes a test made since the last call have
        // been through a frame.
        runner.StepFrame();
        kept.TakeWorld(runner.GetScene());
        std::vector<std::string> names;
        for (const DrawItem& item : kept.Items()) names.push_back(NameOf(item));
        return names;
    }

    // Members are destroyed in reverse order: the kept list goes first and the runner with its
    // scene last, so the list does not outlive the scene it was taken from.
    support::SceneRunner runner;
    engine::Application device{support::TestProgram()};
    DrawList kept;
};

TEST_F(DrawListTest, SpritesAreDrawnByLayerThenOrderThenSceneOrder) {
    engine::GameObject& enemy = runner.Create("enemy");
    Sprite("front", "Enemy4", 0);
    Sprite("body", "Enemy0", 1, &enemy);
    Sprite("shadow", "Enemy0", 0, &enemy);
    Sprite("hit", "Enemy0", 1);
    Sprite("typo", "Enemy9", 5);
    // "front" was made first but lies on the last layer, so it is drawn last. "body" and "hit" tie
    // on Enemy0 with order 1, and "body" wins because its parent came before "hit" in the scene.
    // "typo" names a layer that is not set up and is drawn before those of Enemy0, although its
    // order of 5 is the highest.
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"typo", "shadow", "body", "hit", "front"}));
}

TEST_F(DrawListTest, HiddenOrDisabledSpritesAreNotDrawn) {
    Sprite("shown", "Default", 0);
    Sprite("off", "Default", 0).enabled = false;
    engine::GameObject& hidden = runner.Create("hidden");
    Sprite("inside", "Default", 0, &hidden);
    // Switching off the parent must hide "inside" too, though that sprite and its own object stay
    // on.
    hidden.SetActive(false);
    Sprite("nameless", "Default", 0).SetSprite("");
    EXPECT_EQ(DrawnSprites(), std::vector<std::string>{"shown"});
}

// What a renderer is drawn as is kept from frame to frame, but never past a change: each step
// changes something, or nothing, and the next frame shows the scene as it is then.
TEST_F(DrawListTest, ARendererIsDrawnAsItIsNowWhateverItWasLastFrame) {
    SpriteRenderer& hero = Sprite("hero", "Default", 0);
    Sprite("wall", "Enemy0", 0);
    Sprite("flag", "Enemy4", 0);
    ASSERT_EQ(DrawnSprites(), (std::vector<std::string>{"hero", "wall", "flag"}));
    // The steps build on one another: each starts from the scene the one before it left, so their
    // order matters and a step cannot be moved or dropped without working out the later
    // expectations again.
    struct Step {
        const char* what;
        std::function<void()> change;
        std::vector<std::string> drawn;
    };
    const Step steps[] = {
        {"a new sprite", [&] { hero.SetSprite("heroHit"); }, {"heroHit", "wall", "flag"}},
        {"by animation",
         [&] { hero.SetAnimatedText("sprite", "heroDown"); },
         {"heroDown", "wall", "flag"}},
        {"another layer", [&] { hero.sortingLayerName = "Enemy4"; }, {"wall", "heroDown", "flag"}},
        {"a higher order", [&] { hero.sortingOrder = 1; }, {"wall", "flag", "heroDown"}},
        {"the layers reordered",
         [] {
             // Only the names' order changes here, not a single renderer, so a place kept from the
             // last frame must also depend on the layers. Enemy4 is now the back: "flag" with
             // order 0 comes before "heroDown" with order 1, and "wall" on Enemy0 goes last.
             engine::SortingLayers::Instance().SetNames({"Enemy4", "Default", "Enemy0"});
         },
         {"flag", "heroDown", "wall"}},
        {"nothing", [] {}, {"flag", "heroDown", "wall"}},
        {"one more", [&] { Sprite("late", "Enemy4", 0); }, {"flag", "late", "heroDown", "wall"}},
        {"one moved, as many drawn",
         [&] { hero.sortingOrder = -1; },
         {"heroDown", "flag", "late", "wall"}},
        {"no sprite", [&] { hero.SetSprite(""); }, {"flag", "late", "wall"}},
    };
    for (const Step& step : steps) {
        step.change();
        EXPECT_EQ(DrawnSprites(), step.drawn) << step.what;
    }
}

// The drawing order is repaired from the last frame's rather than sorted anew; whatever moved,
// it must be the order a full sort by layer, order and scene order gives.
TEST_F(DrawListTest, TheOrderKeptFromLastFrameIsTheOrderAFullSortGives) {
    const char* const layers[] = {"Default", "Enemy0", "Enemy4"};
    std::vector<SpriteRenderer*> sprites;
    unsigned seed = 7;
    // A linear congruential generator with a fixed seed, so a failure can be repeated. Unsigned
    // arithmetic wraps without harm, and the result, 0 to 999, comes from the upper bits because
    // the low bits of such a generator repeat after few steps. The seed is captured by reference,
    // so the reshuffle further down goes on where the setup stopped.
    const auto next = [&seed] { return seed = seed * 1103515245u + 12345u, (seed >> 16) % 1000; };
    for (int i = 0; i < 60; ++i) {
        const std::string name = fmt::format("s{}", i);
        // Three layers times five orders make 15 combinations for 60 sprites, so there must be
        // ties for scene order to settle. The two next() calls may run in either order, depending
        // on the compiler; the test does not mind, since the expectation is computed from the
        // renderers themselves.
        sprites.push_back(&Sprite(name.c_str(), layers[next() % 3], static_cast<int>(next() % 5)));
    }
    // The reference the drawn order is compared with, computed anew from the renderers as they are
    // at the call. The vector holds the sprites in the order they were made, which is scene order
    // because none has a parent.
    const auto fullySorted = [&] {
        std::vector<SpriteRenderer*> drawn;
        for (SpriteRenderer* sprite : sprites) {
            if (sprite->enabled) drawn.push_back(sprite);
        }
        // The sort must be stable: sprites equal in layer and order then stay in scene order. The
        // pair compares the layer first and looks at the order only when the layers are equal.
        std::ranges::stable_sort(drawn, {}, [](const SpriteRenderer* sprite) {
            const int layer = engine::SortingLayers::Instance().IndexOf(sprite->sortingLayerName);
            return std::pair(layer, sprite->sortingOrder);
        });
        std::vector<std::string> names;
        for (const SpriteRenderer* sprite : drawn) names.push_back(sprite->SpriteName());
        return names;
    };
    // The first frame has no earlier order to start from; its result is what the changes below are
    // then applied to.
    ASSERT_EQ(DrawnSprites(), fullySorted());
    struct Change {
        const char* what;
        std::function<void()> change;
    };
    // Each change is applied on top of those before it. The lambdas capture by reference and reach
    // the sprites when they run, so they also see sprites added by an earlier change.
    const Change changes[] = {
        {"nothing", [] {}},
        {"one to the front", [&] { sprites[3]->sortingOrder = 1000; }},
        {"one to the back", [&] { sprites[50]->sortingOrder = -1000; }},
        {"one back where it was", [&] { sprites[3]->sortingOrder = 2; }},
        {"every seventh",
         [&] {
             for (std::size_t i = 0; i < sprites.size(); i += 7) sprites[i]->sortingOrder += 3;
         }},
        {"layers swapped",
         [&] {
             sprites[1]->sortingLayerName = "Enemy4";
             sprites[59]->sortingLayerName = "Default";
         }},
        {"the extreme orders",
         [&] {
             // The two ends of int catch a comparison made by subtracting orders: the largest
             // minus the smallest would overflow and could put them the wrong way round.
             sprites[5]->sortingOrder = std::numeric_limits<int>::max();
             sprites[6]->sortingOrder = std::numeric_limits<int>::min();
         }},
        {"some gone",
         [&] {
             // Sprites from the start, the middle and near the end leave at once, so gaps open all
             // over the kept order.
             for (std::size_t i : {0, 10, 20, 58}) sprites[i]->enabled = false;
         }},
        {"some back, others gone",
         [&] {
             // One comes back while another goes, so the number drawn stays the same although the
             // set differs; an equal count must not be taken for an unchanged list.
             sprites[10]->enabled = true;
             sprites[40]->enabled = false;
             sprites[41]->sortingOrder = -3;
         }},
        {"all reshuffled",
         [&] {
             for (SpriteRenderer* sprite : sprites) {
                 // Gives orders from -4 to 4. With nearly all of them moved, hardly anything of
                 // the last order is left to build on.
                 sprite->sortingOrder = static_cast<int>(next() % 9) - 4;
             }
         }},
        {"another list taken between",
         [&] {
             sprites[30]->sortingOrder = 7;
             // Takes a second, temporary list of the same scene after the change and throws it
             // away. The kept list must still notice the change, even though another list has seen
             // it first.
             DrawList::OfWorld(runner.GetScene());
         }},
        {"new ones",
         [&] {
             // These two were not in any earlier frame and must be fitted in among the others.
             // Adding them to the vector as well keeps the reference sort complete.
             sprites.push_back(&Sprite("late0", "Enemy0", -2));
             sprites.push_back(&Sprite("late1", "Default", 9));
         }},
        {"all back",
         [&] {
             // Brings back the sprites still off, 0, 20, 40 and 58, with the orders they have by
             // now rather than those they left with.
             for (SpriteRenderer* sprite : sprites) sprite->enabled = true;
         }},
    };
    for (const Change& change : changes) {
        change.change();
        EXPECT_EQ(DrawnSprites(), fullySorted()) << change.what;
    }
}

// A name the sprite folder has no image of still takes its place in the world, as a stand-in
// that the front end draws nothing of but reports; the same stand-in frame after frame.
TEST_F(DrawListTest, ASpriteNameWithoutAnImageIsDrawnAsItsStandIn) {
    Sprite("ghost", "Default", 0);
    runner.StepFrame();
    // Each of the two lists is taken from nothing, so the sprite pointer they are found to share
    // below cannot have been carried over inside a list.
    const DrawList first = DrawList::OfWorld(runner.GetScene());
    runner.StepFrame();
    const DrawList second = DrawList::OfWorld(runner.GetScene());

    ASSERT_EQ(first.Items().size(), 1u);
    const engine::Sprite* standIn = first.Items()[0].sprite;
    ASSERT_NE(standIn, nullptr);
    EXPECT_EQ(standIn->Name(), "ghost");
    EXPECT_FALSE(standIn->IsKnown());
    EXPECT_EQ(standIn, &engine::SpriteLibrary::Instance().Named("ghost"));
    // The size is 1 by 1 around the origin, so the top right corner is half of it away on both
    // axes.
    support::ExpectNear(first.Items()[0].corners[2], Vector3(0.5f, 0.5f), "at the size asked");
    ASSERT_EQ(second.Items().size(), 1u);
    EXPECT_EQ(second.Items()[0].sprite, standIn);
}

// A list taken again reuses its items for whatever comes in their place; nothing of what an
// item was last frame shows in what it is now.
TEST_F(DrawListTest, AListTakenAgainHoldsOnlyWhatIsDrawnNow) {
    engine::GameObject& arrow = runner.Create("bulletArrow");
    engine::TrailRenderer& trail = *arrow.AddComponent<engine::TrailRenderer>();
    // Two points recorded by hand make the trail long enough to be drawn. The frames stepped by
    // DrawnSprites add none, as the count of 2 at the end shows.
    trail.Record();
    arrow.GetTransform().SetLocalPosition({1, 0});
    trail.Record();
    Sprite("front", "Enemy4", 0);
    ASSERT_EQ(DrawnSprites(), (std::vector<std::string>{"", "front"}));

    trail.enabled = false;
    ASSERT_EQ(DrawnSprites(), std::vector<std::string>{"front"});
    // With the trail off, "front" moves into the place the trail had, so points or width left
    // behind would show here. The reference is to be read before the list is taken again: after
    // that, the first place holds the trail once more.
    const DrawItem& front = kept.Items()[0];
    EXPECT_EQ(front.kind, DrawItem::Kind::Sprite);
    EXPECT_TRUE(front.points.empty());
    EXPECT_EQ(front.width, 0);
    trail.enabled = true;
    EXPECT_EQ(DrawnSprites(), (std::vector<std::string>{"", "front"}));
    EXPECT_EQ(kept.Items()[0].points.size(), 2u);
}

TEST_F(DrawListTest, AQuadTakesItsObjectsPlaceTurnAndScale) {
    engine::GameObject& parent = runner.Create("parent");
    parent.GetTransform().SetLocalPosition({2, 1});
    parent.GetTransform().SetLocalScale({2, 2, 1});
    SpriteRenderer& beam = Sprite("beam", "Default", 0, &parent);
    beam.size = {3, 1};
    // The parent doubles the scale and sits at (2, 1), so the turned quad is scaled and then
    // moved.
    beam.GetTransform().SetLocalEulerZ(90);
    runner.StepFrame();

    const DrawList list = DrawList::OfWorld(runner.GetScene());
    ASSERT_TRUE(list.HasView());
    EXPECT_EQ(list.GetView().halfHeight, 3.75f);
    ASSERT_EQ(list.Items().size(), 1u);
    const DrawItem& quad = list.Items()[0];
    // The local corner is (-1.5, -0.5). A quarter turn makes it (0.5, -1.5), the parent's scale
    // (1, -3) and its place (3, -2). Corners keep their names through the turn, so the "bottom
    // left" one ends up on the right.
    support::ExpectNear(quad.corners[0], Vector3(2 + 1, 1 - 3), "bottom left");
    support::ExpectNear(quad.corners[2], Vector3(2 - 1, 1 + 3), "top right");
}

TEST_F(DrawListTest, ATrailIsDrawnAsItsPointsOnceItHasTwo) {
    engine::GameObject& arrow = runner.Create("bulletArrow");
    engine::TrailRenderer& trail = *arrow.AddComponent<engine::TrailRenderer>();
    trail.Record();
    // One point makes no line, so there must be no item at all rather than an empty one.
    EXPECT_TRUE(DrawList::OfWorld(runner.GetScene()).Items().empty());
    arrow.GetTransform().SetLocalPosition({1, 0});
    trail.Record();
    const DrawList list = DrawList::OfWorld(runner.GetScene());
    ASSERT_EQ(list.Items().size(), 1u);
    EXPECT_EQ(list.Items()[0].kind, DrawItem::Kind::Trail);
    EXPECT_EQ(list.Items()[0].points.size(), 2u);
}

json ImageOf(const std::string& sprite) {
    // A braced list whose entries are all pairs starting with a string becomes a JSON object, not
    // an array. The components written out in braces below rely on the same rule.
    return {{"type", "Image"}, {"sprite", sprite}};
}

json TextOf(const std::string& text) {
    return {{"type", "Text"}, {"text", text}};
}

// What an interface item shows, to tell the items apart: an image's sprite, a text's characters.
std::string Shown(const DrawItem& item) {
    if (item.kind != DrawItem::Kind::Text) return NameOf(item);
    std::string shown;
    // Tags are gone by now: the runs hold just the characters, so "<color=#229944>+5</color>" is
    // shown as "+5".
    for (const TextRun& run : item.runs) shown += run.text;
    return shown;
}

std::vector<std::string> ShownBy(const DrawList& list) {
    std::vector<std::string> shown;
    for (const DrawItem& item : list.Items()) shown.push_back(Shown(item));
    return shown;
}

TEST(CanvasDrawList, GraphicsAreDrawnParentsFirstThenChildrenAndSiblingsInOrder) {
    support::UIWorld ui;
    ui.Build(Node("back", {Rect({0, 0}, {400, 400}), ImageOf("back")},
                  {Node("a", {Rect({-30, 0}, {100, 100}), ImageOf("a")},
                        {Node("aLabel", {Rect({0, 0}, {100, 20}), TextOf("aLabel")})}),
                   Node("b", {Rect({30, 0}, {100, 100}), ImageOf("b")})}));
    // A second widget built straight on the canvas comes after the whole tree of "back", not
    // merely after "back" itself.
    ui.Build(Node("front", {Rect({0, 0}, {50, 50}), ImageOf("front")}));

    const DrawList list = DrawList::OfCanvas(ui.GetCanvas());
    ASSERT_TRUE(list.HasView());
    EXPECT_EQ(list.GetView().centre, Vector3(0, 0, -100)) << "the canvas camera's centre";
    EXPECT_EQ(list.GetView().halfHeight, 375);
    EXPECT_EQ(ShownBy(list), (std::vector<std::string>{"back", "a", "aLabel", "b", "front"}));
    ASSERT_EQ(list.Items().size(), 5u);
    EXPECT_EQ(list.Items()[1].kind, DrawItem::Kind::Image);
    EXPECT_EQ(list.Items()[2].kind, DrawItem::Kind::Text);
    // Counter-clockwise from the bottom left, as the world's quads are.
    const std::array<Vector3, 4> corners = list.Items()[1].corners;
    // The rectangle's centre is (-30, 0) and its size 100 by 100, so x runs from -30 - 50 = -80 to
    // -30 + 50 = 20 and y from -50 to 50.
    support::ExpectNear(corners[0], {-80, -50}, "bottom left");
    support::ExpectNear(corners[1], {20, -50}, "bottom right");
    support::ExpectNear(corners[2], {20, 50}, "top right");
    support::ExpectNear(corners[3], {-80, 50}, "top left");
}

TEST(CanvasDrawList, OnlyGraphicsThatLeaveAMarkAreDrawn) {
    // One widget per case, whose components decide whether it gives one item or none. The rows
    // come in near pairs that mark the border: alpha 01 is drawn and 00 is not, and a fill of 0
    // hides an image of type Filled but not a simple one.
    struct Case {
        const char* what;
        std::vector<json> components;
        bool drawn;
        bool active = true;
    };
    const Case cases[] = {
        {"an image without a sprite is a plain quad of its colour", {{{"type", "Image"}}}, true},
        {"a faint image", {{{"type", "Image"}, {"color", "#FFFFFF01"}}}, true},
        {"a simple image shows whole whatever its fill",
         {{{"type", "Image"}, {"fillAmount", 0}}},
         true},
        {"a text", {TextOf("Lv")}, true},
        {"a switched-off image", {{{"type", "Image"}, {"enabled", false}}}, false},
        {"an image on an inactive object", {ImageOf("hidden")}, false, false},
        {"a fully transparent image", {{{"type", "Image"}, {"color", "#FFFFFF00"}}}, false},
        {"an image under a group faded out",
         {ImageOf("faded"), {{"type", "CanvasGroup"}, {"alpha", 0}}},
         false},
        {"an image filled to nothing",
         {{{"type", "Image"}, {"imageType", "Filled"}, {"fillAmount", 0}}},
         false},
        {"a text without characters", {{{"type", "Text"}}}, false},
        {"a text whose tags wrap nothing", {TextOf("<size=30></size>")}, false},
    };
    for (const Case& c : cases) {
        // A new canvas for each case, so the count can come from this widget alone.
        support::UIWorld ui;
        json widget = Node("widget", c.components);
        // Set after the node is built, because Node takes a name, components and children but no
        // such flag in these calls.
        widget["active"] = c.active;
        ui.Build(widget);
        EXPECT_EQ(DrawList::OfCanvas(ui.GetCanvas()).Items().size(), c.drawn ? 1u : 0u) << c.what;
    }
}

// Whatever an item of the list was last frame, it is only what now stands in its place.
TEST(CanvasDrawList, AListTakenAgainHoldsOnlyWhatIsDrawnNow) {
    support::UIWorld ui;
    // Has a sprite, a material and a partial fill, so its place in the list is full of values that
    // the next item to stand there must not inherit.
    engine::GameObject& gray = ui.Build(Node("gray", {Rect({0, 0}, {40, 40}),
                                                      {{"type", "Image"},
                                                       {"sprite", "icon"},
                                                       {"material", "UI-Default-Gray"},
                                                       {"imageType", "Filled"},
                                                       {"fillAmount", 0.5}}}));
    engine::GameObject& label =
        ui.Build(Node("label", {Rect({0, 0}, {40, 40}), TextOf("<color=#229944>+5</color>")}));
    ui.Build(Node("plain", {Rect({0, 0}, {40, 40}), {{"type", "Image"}}}));
    DrawList list;
    list.TakeCanvas(ui.GetCanvas());
    ASSERT_EQ(ShownBy(list), (std::vector<std::string>{"icon", "+5", ""}));

    // Every item now moves up by one: the text takes the place of the gray image, and the plain
    // image takes the place of the text.
    gray.SetActive(false);
    list.TakeCanvas(ui.GetCanvas());
    ASSERT_EQ(ShownBy(list), (std::vector<std::string>{"+5", ""}));
    const DrawItem& text = list.Items()[0];
    EXPECT_EQ(text.sprite, nullptr);
    EXPECT_EQ(text.material, "");
    const DrawItem& plain = list.Items()[1];
    EXPECT_EQ(plain.kind, DrawItem::Kind::Image);
    EXPECT_EQ(plain.sprite, nullptr);
    // An image that sets no fill shows whole; 0.5 would be the gray image's fill showing through.
    EXPECT_FLOAT_EQ(plain.fill.amount, 1);

    label.GetComponent<engine::Text>()->text = "Lv";
    list.TakeCanvas(ui.GetCanvas());
    ASSERT_EQ(ShownBy(list), (std::vector<std::string>{"Lv", ""})) << "a new text is parsed";
}

TEST(CanvasDrawList, ImagesAndTextsAreFadedByEveryGroupAboveThem) {
    support::UIWorld ui;
    ui.Build(
        Node("tips", {Rect({0, 0}, {400, 100}), {{"type", "CanvasGroup"}, {"alpha", 0.5}}},
             {Node("body", {Rect({0, 0}, {400, 100}), {{"type", "CanvasGroup"}, {"alpha", 0.4}}},
                   {Node("img_back",
                         {Rect({0, 0}, {400, 100}), {{"type", "Image"}, {"color", "#FF000080"}}}),
                    Node("txt_tips", {Rect({0, 0}, {400, 100}),
                                      {{"type", "Text"},
                                       {"text", "<color=#229944>+5</color>"},
                                       {"color", json::array({1, 1, 1, 0.5})}}})})}));

    const DrawList list = DrawList::OfCanvas(ui.GetCanvas());
    ASSERT_EQ(list.Items().size(), 2u);
    // The groups multiply to 0.5 * 0.4 = 0.2, and the colour's own alpha 80 in hexadecimal is 128
    // of 255, which leaves about 0.1.
    support::ExpectNear(list.Items()[0].color, {1, 0, 0, 0.2f * 128 / 255}, "the image");
    const DrawItem& text = list.Items()[1];
    support::ExpectNear(text.color, {1, 1, 1, 0.1f}, "the text's own colour");
    ASSERT_EQ(text.runs.size(), 1u);
    // The tag gives a colour without an alpha, so the run takes the text's: 0.5 of its own times
    // 0.2 from the groups is 0.1. Without that, the coloured part would stay bright while the rest
    // fades.
    support::ExpectNear(text.runs[0].color, engine::Color::ParseHex("#229944")->WithAlpha(0.1f),
                        "the coloured part");
}

TEST(CanvasDrawList, AnImageCarriesWhatTheFrontEndNeedsToCutAndTintIt) {
    support::UIWorld ui;
    ui.Build(Node("img_energyBar", {Rect({0, 0}, {300, 40}),
                                    {{"type", "Image"},
                                     {"sprite", "energyBar"},
                                     {"material", "UI-Default-Gray"},
                                     {"imageType", "Filled"},
                                     {"fillMethod", "Radial360"},
                                     {"fillOrigin", 2},
                                     {"fillAmount", 0.25},
                                     {"fillClockwise", false}}}));
    // Sets a method, an origin and an amount but no image type, so it is a simple image and these
    // settings must not reach its item.
    ui.Build(Node("img_icon", {Rect({0, 0}, {40, 40}),
                               {{"type", "Image"},
                                {"sprite", "icon"},
                                {"fillMethod", "Vertical"},
                                {"fillOrigin", 1},
                                {"fillAmount", 0.5}}}));

    const DrawList list = DrawList::OfCanvas(ui.GetCanvas());
    ASSERT_EQ(list.Items().size(), 2u);
    const DrawItem& bar = list.Items()[0];
    EXPECT_EQ(NameOf(bar), "energyBar");
    EXPECT_EQ(bar.material, "UI-Default-Gray");
    EXPECT_EQ(bar.fill.method, engine::Image::FillMethod::Radial360);
    EXPECT_EQ(bar.fill.origin, 2);
    EXPECT_FLOAT_EQ(bar.fill.amount, 0.25f);
    EXPECT_FALSE(bar.fill.clockwise);
    const DrawItem::Fill simple = list.Items()[1].fill;
    EXPECT_FLOAT_EQ(simple.amount, 1) << "a simple image shows whole";
    // The item carries Horizontal and origin 0 instead of the Vertical and 1 set above, so a front
    // end can read the fill without asking for the image's type.
    EXPECT_EQ(simple.method, engine::Image::FillMethod::Horizontal);
    EXPECT_EQ(simple.origin, 0);
}

TEST(CanvasDrawList, ATextCarriesItsRunsSizeAlignmentAndRectangle) {
    support::UIWorld ui;
    ui.Build(Node("txt_level", {Rect({100, 50}, {200, 40}),
                                {{"type", "Text"},
                                 {"text", "<size=25>Lv</size>3"},
                                 {"fontSize", 22},
                                 {"alignment", "MiddleRight"},
                                 {"material", "UI-Default-Gray"},
                                 {"color", "#00A93E"}}}));

    const DrawList list = DrawList::OfCanvas(ui.GetCanvas());
    ASSERT_EQ(list.Items().size(), 1u);
    const DrawItem& text = list.Items()[0];
    const engine::Color green = *engine::Color::ParseHex("#00A93E");
    // The size tag covers "Lv" alone, so "3" falls back to the font size of 22. Neither part names
    // a colour, so both take the text's green.
    EXPECT_EQ(text.runs, (std::vector<TextRun>{{"Lv", green, 25}, {"3", green, 22}}));
    EXPECT_EQ(text.fontSize, 22);
    EXPECT_EQ(text.alignment, engine::Alignment::MiddleRight);
    EXPECT_EQ(text.material, "UI-Default-Gray");
    // The centre is (100, 50) and the size 200 by 40, so x runs from 0 to 200 and y from 30 to 70.
    support::ExpectNear(text.corners[0], {0, 30}, "bottom left");
    support::ExpectNear(text.corners[2], {200, 70}, "top right");
}

} // namespace
