/*
 * Draws the pretend video as a card over the whole screen and counts it down on game time. When no
 * instance exists, Show makes the scene object, whose Awake claims the singleton and builds the
 * tree of nodes; later videos reuse it, since Hide only switches the object off. Begin resets the
 * clock, texts and callback, then Update advances `played`, from which both the countdown and the
 * runners are worked out. Reaching zero does not end the video here: the button keeps its skip
 * label until MarkEnded is called.
 */
#include "platform/AdVideoOverlay.h"

#include "engine/Button.h"
#include "engine/Camera.h"
#include "engine/Canvas.h"
#include "engine/GameObject.h"
#include "engine/Image.h"
#include "engine/RectTransform.h"
#include "engine/Scene.h"
#include "engine/Text.h"
#include "engine/Time.h"

#include <cmath>
#include <numbers>

namespace td {

namespace {

// Half the design height: one canvas unit per design pixel.
constexpr float kHalfHeight = 375;
// In front of the card, as the game's own interface camera stands.
constexpr float kCameraDistance = -100;
// Chinese for "skip"; kClose, "close", replaces it in MarkEnded, so ButtonLabel also tells which
// of the two states the video is in.
constexpr const char* kSkip = "跳过";
constexpr const char* kClose = "关闭";
// The game's own enemies walk across the "video", each at its own pace and height.
constexpr std::array<const char*, 4> kRunnerSprites = {"enemy01", "enemy02", "enemy03", "enemy04"};
// Four runners 210 apart fill 840, exactly the track MoveRunners wraps them on, so the gap stays
// even across the wrap.
constexpr float kRunnerStride = 210;
constexpr float kRunnerSpeed = 160;
constexpr float kVideoWidth = 960;
constexpr float kRunnerSize = 120;

engine::GameObject& Node(engine::GameObject& parent, const char* name) {
    engine::GameObject& node = engine::Scene::Instance()->CreateObject(name, &parent);
    node.AddComponent<engine::RectTransform>();
    return node;
}

// The node must already have a RectTransform, since the result of Of is dereferenced unchecked;
// Node adds one to what it makes.
engine::RectTransform& Box(engine::GameObject& node) {
    return *engine::RectTransform::Of(node);
}

// With the anchors on opposite corners of the parent, a zero size delta means exactly the parent's
// size, whatever that is.
void Stretch(engine::GameObject& node) {
    Box(node).SetAnchorMin({0, 0, 0});
    Box(node).SetAnchorMax({1, 1, 0});
    Box(node).SetSizeDelta({0, 0, 0});
}

// Both anchors share one point, so the size delta is the node's full size and `at` is its offset
// from that point of the parent.
void Place(engine::GameObject& node, engine::Vector3 anchor, engine::Vector3 at,
           engine::Vector3 size) {
    Box(node).SetAnchorMin(anchor);
    Box(node).SetAnchorMax(anchor);
    Box(node).SetAnchoredPosition(at.x, at.y);
    Box(node).SetSizeDelta(size);
}

engine::Image& Panel(engine::GameObject& node, engine::Color color) {
    engine::Image& image = *node.AddComponent<engine::Image>();
    image.color = color;
    return image;
}

engine::Text& Label(engine::GameObject& node, int size, engine::Alignment alignment) {
    engine::Text& text = *node.AddComponent<engine::Text>();
    text.fontSize = size;
    text.alignment = alignment;
    // A network name holding angle brackets is shown as it stands instead of being read as markup.
    text.richText = false;
    return text;
}

} // namespace

void AdVideoOverlay::Show(const std::string& network, double seconds,
                          std::function<void()> onButton) {
    Made().Begin(network, seconds, std::move(onButton));
}

void AdVideoOverlay::MarkEnded() {
    AdVideoOverlay* overlay = Showing();
    if (!overlay) return;
    // The network's clock has the last word on the end; the picture follows it.
    overlay->played = overlay->length;
    overlay->buttonLabel->text = kClose;
    // With `played` equal to `length` this writes "0 s", even when the game's clock was still
    // short of the end.
    overlay->ShowSecondsLeft();
}

void AdVideoOverlay::Hide() {
    if (AdVideoOverlay* overlay = Showing()) {
        overlay->whenClicked = nullptr;
        overlay->GetGameObject().SetActive(false);
    }
}

// A hidden overlay still exists as the instance, so being active is what counts as showing.
AdVideoOverlay* AdVideoOverlay::Showing() {
    AdVideoOverlay* overlay = Instance();
    return overlay && overlay->GetGameObject().ActiveSelf() ? overlay : nullptr;
}

double AdVideoOverlay::SecondsLeft() const {
    return std::max(0.0, length - played);
}

const std::string& AdVideoOverlay::ButtonLabel() const {
    return buttonLabel->text;
}

AdVideoOverlay& AdVideoOverlay::Made() {
    if (!Instance()) {
        engine::GameObject& root = engine::Scene::Instance()->CreateObject(kObjectName);
        // Awake has to run inside this call: the constructor claims nothing, and the return below
        // dereferences the instance that Awake claims.
        root.AddComponent<AdVideoOverlay>();
    }
    return *Instance();
}

void AdVideoOverlay::Awake() {
    ClaimInstance();
    Build();
}

void AdVideoOverlay::Build() {
    engine::GameObject& root = GetGameObject();
    root.AddComponent<engine::RectTransform>();
    engine::GameObject& camera = engine::Scene::Instance()->CreateObject("UICamera", &root);
    camera.GetTransform().SetLocalPosition({0, 0, kCameraDistance});
    // The orthographic size is half the visible height, so the camera sees 750 units from top to
    // bottom.
    camera.AddComponent<engine::Camera>()->orthographicSize = kHalfHeight;
    root.AddComponent<engine::Canvas>()->sortingOrder = kSortingOrder;

    // Catches every touch, so nothing of the game under the video can be played through it.
    engine::GameObject& card = Node(root, "Card");
    Stretch(card);
    Panel(card, {0.04f, 0.05f, 0.09f, 1}).raycastTarget = true;

    engine::GameObject& screen = Node(card, "Video");
    Place(screen, {0.5f, 0.5f, 0}, {0, 10, 0}, {kVideoWidth, 500, 0});
    Panel(screen, {0.16f, 0.27f, 0.2f, 1});
    engine::GameObject& ground = Node(screen, "Ground");
    // Anchored to the bottom edge with its centre at 60 and a height of 120, the strip covers the
    // lowest 120 units of the picture.
    Place(ground, {0.5f, 0, 0}, {0, 60, 0}, {kVideoWidth, 120, 0});
    Panel(ground, {0.36f, 0.28f, 0.18f, 1});
    for (std::size_t i = 0; i < runners.size(); ++i) {
        engine::GameObject& runner = Node(screen, kRunnerSprites[i]);
        // Odd runners stand 70 higher, giving two rows at 150 and 220. MoveRunners repeats these
        // numbers, so change them in both places.
        Place(runner, {0, 0, 0}, {0, 150 + 70.0f * static_cast<float>(i % 2), 0},
              {kRunnerSize, kRunnerSize, 0});
        engine::Image& look = *runner.AddComponent<engine::Image>();
        look.SetSprite(kRunnerSprites[i]);
        runners[i] = &runner;
    }

    engine::GameObject& name = Node(card, "Network");
    // The top row is laid out by centres: the name spans 20 to 360 from the left edge, while the
    // countdown spans 430 to 230 and the button 210 to 50 from the right edge.
    Place(name, {0, 1, 0}, {190, -50, 0}, {340, 50, 0});
    networkName = &Label(name, 26, engine::Alignment::MiddleLeft);
    networkName->color = {0.7f, 0.75f, 0.85f, 1};

    engine::GameObject& seconds = Node(card, "SecondsLeft");
    Place(seconds, {1, 1, 0}, {-330, -50, 0}, {200, 50, 0});
    countdown = &Label(seconds, 30, engine::Alignment::MiddleRight);

    engine::GameObject& close = Node(card, "Close");
    Place(close, {1, 1, 0}, {-130, -50, 0}, {160, 56, 0});
    Panel(close, {0.9f, 0.9f, 0.95f, 0.25f}).raycastTarget = true;
    // Added once for the overlay's lifetime; Clicked looks up `whenClicked` at the moment of the
    // click, so Begin can change the callback without touching the button.
    close.AddComponent<engine::Button>()->onClick.Add([this] { Clicked(); });
    engine::GameObject& label = Node(close, "Label");
    Stretch(label);
    buttonLabel = &Label(label, 28, engine::Alignment::MiddleCenter);
}

void AdVideoOverlay::Begin(const std::string& network, double seconds,
                           std::function<void()> onButton) {
    length = seconds;
    played = 0;
    // No countdown value is negative, so -1 makes the ShowSecondsLeft below write its text.
    shownSeconds = -1;
    whenClicked = std::move(onButton);
    networkName->text = network;
    buttonLabel->text = kSkip;
    ShowSecondsLeft();
    MoveRunners();
    // Switched on last, so the overlay appears with this video's texts and positions already in
    // place.
    GetGameObject().SetActive(true);
}

void AdVideoOverlay::Update() {
    played += engine::Time::DeltaTime();
    ShowSecondsLeft();
    MoveRunners();
}

// Rewritten only when the whole second changes, so a playing video makes no new text a frame.
void AdVideoOverlay::ShowSecondsLeft() {
    // Rounded up, so 14.6 seconds left reads "15 s" and "0 s" appears only once the full length
    // has played.
    const int left = static_cast<int>(std::ceil(SecondsLeft()));
    if (left == shownSeconds) return;
    shownSeconds = left;
    countdown->text = std::to_string(left) + " s";
}

// They walk left to right across the picture and start again at its left edge, bobbing as they
// go; nothing clips the picture, so they stay inside it.
void AdVideoOverlay::MoveRunners() {
    const float travelled = static_cast<float>(played) * kRunnerSpeed;
    const float track = kVideoWidth - kRunnerSize;
    for (std::size_t i = 0; i < runners.size(); ++i) {
        const float offset = kRunnerStride * static_cast<float>(i);
        // The track is 960 - 120 = 840 long, so the centre runs from 60 to just under 900 and the
        // 120-wide sprite keeps within 0 to 960. At 160 units a second a lap takes 5.25 seconds.
        const float x = kRunnerSize / 2 + std::fmod(travelled + offset, track);
        // Adding the index shifts each runner's phase, so they do not bob in step; the swing is 8
        // units either way.
        const float bob = 8 * std::sin(static_cast<float>(played) * 6 + static_cast<float>(i));
        const float y = 150 + 70.0f * static_cast<float>(i % 2) + bob;
        Box(*runners[i]).SetAnchoredPosition(x, y);
    }
}

void AdVideoOverlay::Clicked() {
    if (whenClicked) whenClicked();
}

} // namespace td
