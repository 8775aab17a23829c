#pragma once

#include <optional>
#include <set>
#include <string>
#include <string_view>

namespace engine {

// What the designer's materials mean to this renderer, which has no shaders: a material whose
// settings say "grayscale" draws its sprite and colour in shades of grey (a locked skill, an
// offer spent); any other material, or none, draws as it is.
class MaterialLooks final {
public:
    // The materials are read from the program's material folder the first time one is asked
    // for.
    bool IsGray(std::string_view material);

private:
    std::optional<std::set<std::string, std::less<>>> grays;
};

} // namespace engine
