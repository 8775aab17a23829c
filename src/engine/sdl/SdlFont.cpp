#include "engine/sdl/SdlFont.h"

#include "engine/Unicode.h"
#include "engine/sdl/SdlError.h"

#include <SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

namespace {

constexpr int kProbeSize = 16;

std::string CommandOutput(const char* command) {
    std::string output;
    FILE* pipe = popen(command, "r");
    if (!pipe) return output;
    char buffer[512];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) {
        output.append(buffer, read);
    }
    pclose(pipe);
    return output;
}

// fontconfig answers with its nearest match whatever is installed, so the family it names has to
// be checked before its file is trusted to hold Chinese.
std::optional<std::filesystem::path> FoundByFontconfig() {
    const std::string answer = CommandOutput(
        fmt::format("fc-match -f '%{{family}}\\n%{{file}}' '{}' 2>/dev/null", SdlFont::kFamily)
            .c_str());
    const std::size_t lineEnd = answer.find('\n');
    if (lineEnd == std::string::npos) return std::nullopt;
    if (answer.substr(0, lineEnd).find(SdlFont::kFamily) == std::string::npos) return std::nullopt;
    return std::filesystem::path(answer.substr(lineEnd + 1));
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
