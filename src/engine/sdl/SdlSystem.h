#pragma once

namespace engine {

// SDL and its image and font libraries, started before the window opens and stopped after the
// last texture and font are gone, so whoever runs the desktop front end makes this first and
// lets it go last. Sound is started by the audio device itself, so that a machine without a
// sound card still plays.
class SdlSystem final {
public:
    enum class Video {
        // A real screen; SDL falling back to a screen of its own making counts as none.
        Display,
        // SDL's own screen in memory and no sound: for screenshots on machines without a display.
        Offscreen,
    };

    // Throws SdlError saying why when no video device opens.
    explicit SdlSystem(Video video);
    ~SdlSystem();

    SdlSystem(const SdlSystem&) = delete;
    SdlSystem& operator=(const SdlSystem&) = delete;

private:
    // SDL's video and events, with its display probes kept off the terminal; false on failure.
    static bool StartVideo();
    static void Shutdown();
};

} // namespace engine
