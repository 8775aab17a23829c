#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

struct _TTF_Font;

namespace engine {

// The one typeface of every text, opened once per pixel size it is drawn at. It has to cover
// Simplified and Traditional Chinese as well as English, which is why it is this family and
// not whatever the desktop offers.
class SdlFont final {
public:
    static constexpr const char* kFamily = "WenQuanYi Micro Hei";
    static constexpr const char* kPackage = "fonts-wqy-microhei";
    // What holds fontconfig's own configuration, without which it finds no font at all.
    static constexpr const char* kConfigurationPackage = "fontconfig-config";

    // `setting` when given, which must then be a file; otherwise the family as the fontconfig
    // library finds it. Throws SdlError naming the package to install when the font, or
    // fontconfig's configuration, is not there.
    static std::filesystem::path Locate(const std::optional<std::filesystem::path>& setting);

    // Throws SdlError when the file does not open as a font.
    explicit SdlFont(std::filesystem::path fontFile);

    // The face at `pixelSize` (at least 1), opened on first use.
    _TTF_Font* At(int pixelSize);

    // The characters of UTF-8 `text` the face has no glyph for, in order.
    std::vector<char32_t> MissingGlyphs(std::string_view text);

private:
    using FacePtr = std::unique_ptr<_TTF_Font, void (*)(_TTF_Font*)>;

    static FacePtr Open(const std::filesystem::path& file, int pixelSize);

    std::filesystem::path file;
    std::map<int, FacePtr> faces;
};

} // namespace engine
