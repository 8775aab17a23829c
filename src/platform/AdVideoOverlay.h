#pragma once

#include "engine/Behaviour.h"
#include "engine/Singleton.h"

#include <array>
#include <functional>
#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine

namespace td {

// A simulated ad network's video, drawn above everything the game shows: a dark card over the
// whole screen, a short animation in the game's own look, the seconds left, and one button that
// skips before the end and closes after it. It runs on game time, so a headless run plays it
// out just as fast as the rest of the game. Only the game's thread touches it; the networks
// hand it their requests through the interop's queue.
class AdVideoOverlay final : public engine::Behaviour, public engine::Singleton<AdVideoOverlay> {
public:
    static constexpr const char* kObjectName = "AdVideoOverlay";
    // The button's path below the overlay, for a bot or a test that closes the video.
    static constexpr const char* kButtonPath = "Card/Close";
    static constexpr int kSortingOrder = 30000;

    AdVideoOverlay()
        : Singleton(Claim::Later) {}

    // Starts a video of `seconds`; a click on the button calls `onButton`.
    static void Show(const std::string& network, double seconds, std::function<void()> onButton);
    // The video played to its end: the button now closes instead of skipping.
    static void MarkEnded();
    static void Hide();
    // The live overlay while a video is on screen; none otherwise.
    static AdVideoOverlay* Showing();

    const std::string& ButtonLabel() const;

private:
    static AdVideoOverlay& Made();
    void Awake() override;
    void Update() override;
    void Build();
    void Begin(const std::string& network, double seconds, std::function<void()> onButton);
    double SecondsLeft() const;
    void ShowSecondsLeft();
    void MoveRunners();
    void Clicked();

    double length = 0;
    double played = 0;
    int shownSeconds = -1;
    std::function<void()> whenClicked;
    engine::Text* countdown = nullptr;
    engine::Text* buttonLabel = nullptr;
    engine::Text* networkName = nullptr;
    std::array<engine::GameObject*, 4> runners{};
};

} // namespace td
