#include "battle/SFXManager.h"

#include "core/EventManager.h"
#include "engine/AudioSource.h"
#include "engine/DataError.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Time.h"
#include "persistence/SaveData.h"

#include <algorithm>
#include <optional>
#include <string>

namespace td {

namespace {

// Requests that came together sound louder, up to 1.6 times the table's volume from three on.
float LoudnessOf(int count) {
    return std::min(1 + 0.2f * static_cast<float>(count), 1.6f);
}

bool IsSwitchedOn() {
    return SaveData::Instance()->GetInt(Eu_FX::IsSFXEnable) == 1;
}

// The sound a clip belongs to is named by the clip's name up to its first "-".
std::string_view SoundNameOf(const engine::AudioClip& clip) {
    const std::string_view name = clip.Name();
    return name.substr(0, name.find('-'));
}

} // namespace

void SFXManager::Awake() {
    audioSource = GetGameObject().GetComponent<engine::AudioSource>();
    if (!audioSource) {
        throw engine::DataError("SFXManager: its object needs an AudioSource to play through");
    }
    sfxCFG = SFXCFG::Load(*engine::Resources::Instance());
    ClaimInstance();
}

void SFXManager::Init() {
    EventManager<>::Instance()->Registe(Eu_Event::OnIsSFXEnableChange,
                                        {this, &SFXManager::OnIsSFXEnableChange});
    IsSFXEnable = IsSwitchedOn();
    for (const engine::AudioClip& clip :
         engine::AudioClip::LoadFolder(*engine::Resources::Instance(), kClipFolder)) {
        AddClip(clip);
    }
}

void SFXManager::OnIsSFXEnableChange() {
    IsSFXEnable = IsSwitchedOn();
}

void SFXManager::AddClip(const engine::AudioClip& clip) {
    const std::string_view soundName = SoundNameOf(clip);
    const std::optional<Eu_SFX> sound = ParseSFX(soundName);
    if (!sound) {
        engine::Log::Error("不明音效，" + std::string(soundName));
        return;
    }
    clipDict[*sound].push_back(clip);
}

void SFXManager::PlaySound(Eu_SFX sound, bool overlay) {
    if (!IsSFXEnable) return;
    const auto requested = std::ranges::find(playSoundBuff, sound, &std::pair<Eu_SFX, int>::first);
    if (requested == playSoundBuff.end()) {
        playSoundBuff.emplace_back(sound, 1);
    } else if (overlay) {
        ++requested->second;
    }
}

void SFXManager::LateUpdate() {
    if (playSoundBuff.empty()) return;
    const engine::Clock::WallTime now = engine::Time::Now();
    for (const auto& [sound, count] : playSoundBuff) Play(sound, count, now);
    playSoundBuff.clear();
}

void SFXManager::Play(Eu_SFX sound, int count, engine::Clock::WallTime now) {
    const auto lastPlay = coolDownDict.find(sound);
    if (lastPlay != coolDownDict.end() && now - lastPlay->second < kRepeatLimit) return;
    const engine::AudioClip* clip = DrawClip(sound);
    if (!clip) return;
    coolDownDict[sound] = now;
    audioSource->PlayOneShot(*clip, sfxCFG.VolumeOf(clip->Name()) * LoudnessOf(count));
}

// A sound asked for without any clip is a gap in the assets, not in play: it stays silent and
// the log hears of it once, rather than every frame it is asked for.
const engine::AudioClip* SFXManager::DrawClip(Eu_SFX sound) {
    const auto clips = clipDict.find(sound);
    if (clips == clipDict.end()) {
        if (warnedWithoutClip.insert(sound).second) {
            engine::Log::Warning("SFXManager: no clip in \"SFX\" for the sound " +
                                 std::string(SFXName(sound)));
        }
        return nullptr;
    }
    const std::vector<engine::AudioClip>& list = clips->second;
    return &list[static_cast<std::size_t>(
        engine::Random::Instance()->Range(0, static_cast<int>(list.size())))];
}

} // namespace td
