#pragma once

#include "battle/Eu_SFX.h"
#include "battle/SFXCFG.h"
#include "engine/AudioClip.h"
#include "engine/Behaviour.h"
#include "engine/Clock.h"
#include "engine/Singleton.h"

#include <chrono>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace engine {
class AudioSource;
}

namespace td {

// The game's sound player. Requests of one frame are gathered and played together once every
// other after-update step has run: each requested sound plays once, a random one of its clips,
// louder when several requests asked for it with `overlay`, and not at all when it already
// played less than a tenth of a second ago by the wall clock. Ten arrows landing at once thus
// make one hit sound, not ten stacked ones.
//
// It claims its instance in Awake: checking a template makes throwaway copies. The volume
// table and the audio source are taken then too; the clips and the sound switch only when the
// boot calls Init.
class SFXManager final : public engine::Behaviour, public engine::Singleton<SFXManager> {
public:
    static constexpr const char* kClipFolder = "SFX";
    // Plays after the game's own after-update steps, so that a sound asked for in one of them
    // (the tower's automatic shot) still sounds in its frame.
    static constexpr int kExecutionOrder = 100;
    // The shortest wall-clock time between two plays of one sound.
    static constexpr std::chrono::milliseconds kRepeatLimit{100};

    SFXManager()
        : Singleton(Claim::Later) {}

    // Follows the player's sound switch from now on and loads the clips of "SFX". Called once,
    // by the boot.
    void Init();

    // Asks for `sound` in this frame's play step. With the sound switched off it is dropped.
    // The first request of a frame counts once; each later one counts again only with `overlay`.
    void PlaySound(Eu_SFX sound, bool overlay);

    int ExecutionOrder() const override { return kExecutionOrder; }

    // The player's sound switch, as last read from the save.
    bool IsSFXEnable = false;

private:
    void Awake() override;
    void LateUpdate() override;

    void OnIsSFXEnableChange();
    void AddClip(const engine::AudioClip& clip);
    void Play(Eu_SFX sound, int count, engine::Clock::WallTime now);
    // Null, and a warning the first time, for a sound without clips.
    const engine::AudioClip* DrawClip(Eu_SFX sound);

    std::map<Eu_SFX, std::vector<engine::AudioClip>> clipDict;
    std::map<Eu_SFX, engine::Clock::WallTime> coolDownDict;
    // A component of its own object, found in Awake: it lives exactly as long as this one.
    engine::AudioSource* audioSource = nullptr;
    SFXCFG sfxCFG;
    // Kept in the order the sounds were first asked for in the frame, which is the order they
    // play in; a frame asks for a handful at most.
    std::vector<std::pair<Eu_SFX, int>> playSoundBuff;
    std::set<Eu_SFX> warnedWithoutClip;
};

} // namespace td
