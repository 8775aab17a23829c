#include "engine/sdl/SdlFont.h"

#include "engine/Unicode.h"
#include "engine/sdl/SdlError.h"

#include <SDL_ttf.h>
#include <fmt/format.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>

namespace engine {

namespace {

constexpr int kProbeSize = 16;

template <typename T, void (*Free)(T*)>
using FontconfigPtr = std::unique_ptr<T, std::integral_constant<decltype(Free), Free>>;
using ConfigPtr = FontconfigPtr<FcConfig, FcConfigDestroy>;
using PatternPtr = FontconfigPtr<FcPattern, FcPatternDestroy>;
using TextPtr = FontconfigPtr<FcChar8, FcStrFree>;

// Without its configuration fontconfig knows no font folder and would complain on the terminal
// before falling back to guesses, so the player is told instead which package brings it. The
// configuration is our own, not the library's shared default, which would already have loaded
// and complained by the time it could be asked where its file is.
ConfigPtr FontconfigConfiguration() {
    ConfigPtr config(FcConfigCreate());
    if (!config || !TextPtr(FcConfigGetFilename(config.get(), nullptr))) {
        throw SdlError(fmt::format("fontconfig has no configuration (fonts.conf) to find the {} "
                                   "font with; install the package {} (or give --font FILE)",
                                   SdlFont::kFamily, SdlFont::kConfigurationPackage));
    }
    if (!FcConfigParseAndLoad(config.get(), nullptr, FcTrue) || !FcConfigBuildFonts(config.get())) {
        throw SdlError("fontconfig cannot load its configuration (fonts.conf)");
    }
    return config;
}

bool HasFamily(const FcPattern& font, std::string_view family) {
    FcChar8* name = nullptr;
    for (int i = 0; FcPatternGetString(&font, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
        if (reinterpret_cast<const char*>(name) == family) return true;
    }
    return false;
}

// fontconfig answers with its nearest match whatever is installed, so the family it names has to
// be checked before its file is trusted to hold Chinese.
std::optional<std::filesystem::path> FoundByFontconfig() {
    const ConfigPtr config = FontconfigConfiguration();
    const PatternPtr wanted(FcPatternCreate());
    FcPatternAddString(wanted.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(SdlFont::kFamily));
    FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
    FcDefaultSubstitute(wanted.get());
    FcResult result = FcResultNoMatch;
    const PatternPtr found(FcFontMatch(config.get(), wanted.get(), &result));
    FcChar8* file = nullptr;
    if (!found || !HasFamily(*found, SdlFont::kFamily) ||
        FcPatternGetString(found.get(), FC_FILE, 0, &file) != FcResultMatch) {
        return std::nullopt;
    }
    return std::filesystem::path(reinterpret_cast<const char*>(file));
}

std::vector<char32_t> CodePoints(std::string_view text) {
    const std::u16string units = Unicode::ToUtf16(text);
    std::vector<char32_t> points;
    for (std::size_t i = 0; i < units.size(); ++i) {
        const char32_t unit = units[i];
        const bool pair = unit >= 0xD800 && unit < 0xDC00 && i + 1 < units.size();
        if (pair) {
            points.push_back(0x10000 + ((unit - 0xD800) << 10) + (units[++i] - 0xDC00));
        } else {
            points.push_back(unit);
        }
    }
    return points;
}

} // namespace

std::filesystem::path SdlFont::Locate(const std::optional<std::filesystem::path>& setting) {
    if (setting) {
        if (!std::filesystem::is_regular_file(*setting)) {
            throw SdlError("font file not found: " + setting->string());
        }
        return *setting;
    }
    if (std::optional<std::filesystem::path> found = FoundByFontconfig()) return *found;
    throw SdlError(fmt::format("the {} font is not installed; install the package {} (or give "
                               "--font FILE)",
                               kFamily, kPackage));
}

SdlFont::SdlFont(std::filesystem::path fontFile)
    : file(std::move(fontFile)) {
    faces.emplace(kProbeSize, Open(file, kProbeSize));
}

SdlFont::FacePtr SdlFont::Open(const std::filesystem::path& fontFile, int pixelSize) {
    // At SDL_ttf's 72 dots per inch a point is a pixel.
    FacePtr face(TTF_OpenFont(fontFile.c_str(), pixelSize), TTF_CloseFont);
    if (!face) {
        throw SdlError(
            fmt::format("cannot open the font {}: {}", fontFile.string(), TTF_GetError()));
    }
    return face;
}

TTF_Font* SdlFont::At(int pixelSize) {
    const int size = std::max(pixelSize, 1);
    auto found = faces.find(size);
    if (found == faces.end()) found = faces.emplace(size, Open(file, size)).first;
    return found->second.get();
}

std::vector<char32_t> SdlFont::MissingGlyphs(std::string_view text) {
    TTF_Font* face = At(kProbeSize);
    std::vector<char32_t> missing;
    for (const char32_t point : CodePoints(text)) {
        if (!TTF_GlyphIsProvided32(face, point)) missing.push_back(point);
    }
    return missing;
}

} // namespace engine
