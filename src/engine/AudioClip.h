#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources;

// A sound the game plays, known by its file name without extension ("ArrowHit-2"). Only where
// it lies is kept here; the audio device reads and decodes the file itself, so a game that
// never plays a sound never reads one.
class AudioClip final {
public:
    AudioClip(std::string name, std::filesystem::path path);

    const std::string& Name() const { return name; }
    const std::filesystem::path& Path() const { return path; }

    // Every ".ogg" and ".wav" sound of `folder`, sorted by name; a sound kept in both forms is
    // listed twice, the Ogg first.
    static std::vector<AudioClip> LoadFolder(const Resources& resources, std::string_view folder);

private:
    std::string name;
    std::filesystem::path path;
};

} // namespace engine
