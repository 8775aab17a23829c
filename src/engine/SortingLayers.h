#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The world's drawing layers, back to front, as the scene names them ("Default", "Ground",
// "Enemy0", ...). A renderer on a layer the scene does not name is drawn on the default
// layer's place, so a typo in a template shows the sprite rather than hiding it.
class SortingLayers final {
public:
    // The current scene's layers; only "Default" until the scene names its own.
    static SortingLayers& Instance();

    SortingLayers();

    // Back to front; "Default" is added at the back when the list leaves it out.
    void SetNames(std::vector<std::string> backToFront);
    const std::vector<std::string>& Names() const { return names; }

    // The layer's place from the back; the default layer's place for an unknown name.
    int IndexOf(std::string_view name) const;

    // Goes up whenever the names change, so that whoever keeps a layer's place knows when to
    // find it again.
    std::uint64_t Version() const { return version; }

private:
    std::vector<std::string> names;
    std::uint64_t version = 0;
};

} // namespace engine
