#include "engine/Sprite.h"

#include "engine/Resources.h"

#include <charconv>
#include <fstream>
#include <regex>

namespace engine {

namespace {

std::string Head(const std::filesystem::path& path, std::size_t bytes) {
    std::ifstream file(path, std::ios::binary);
    std::string head(bytes, '\0');
    file.read(head.data(), static_cast<std::streamsize>(bytes));
    head.resize(static_cast<std::size_t>(file.gcount()));
    return head;
}

unsigned BigEndian32(std::string_view bytes) {
    unsigned value = 0;
    for (const char byte : bytes) value = (value << 8) | static_cast<unsigned char>(byte);
    return value;
}

Vector3 PngSize(const std::filesystem::path& path) {
    // The signature, the IHDR chunk's length and type, then width and height.
    const std::string head = Head(path, 24);
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0 || head.compare(12, 4, "IHDR") != 0) {
        return {};
    }
    return {static_cast<float>(BigEndian32(std::string_view(head).substr(16, 4))),
            static_cast<float>(BigEndian32(std::string_view(head).substr(20, 4)))};
}

std::optional<float> Number(const std::string& text) {
    float value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc()) return std::nullopt;
    return value;
}

std::optional<float> Attribute(const std::string& tag, const char* name) {
    const std::regex pattern(std::string("\\s") + name + "\\s*=\\s*[\"']\\s*([0-9.]+)");
    std::smatch match;
    if (!std::regex_search(tag, match, pattern)) return std::nullopt;
    return Number(match[1].str());
}

Vector3 SvgSize(const std::filesystem::path& path) {
    const std::string head = Head(path, 4096);
    const std::size_t start = head.find("<svg");
    if (start == std::string::npos) return {};
    const std::string tag = head.substr(start, head.find('>', start) - start);
    const std::optional<float> width = Attribute(tag, "width");
    const std::optional<float> height = Attribute(tag, "height");
    if (width && height) return {*width, *height};
    std::smatch box;
    const std::regex viewBox(
        "viewBox\\s*=\\s*[\"']\\s*[-0-9.]+[ ,]+[-0-9.]+[ ,]+([0-9.]+)[ ,]+([0-9.]+)");
    if (!std::regex_search(tag, box, viewBox)) return {};
    return {Number(box[1].str()).value_or(0), Number(box[2].str()).value_or(0)};
}

} // namespace

Sprite::Sprite(std::string spriteName, std::filesystem::path imagePath)
    : name(std::move(spriteName))
    , path(std::move(imagePath))
    , pixelSize(path.extension() == ".png" ? PngSize(path) : SvgSize(path)) {}

std::vector<Sprite> Sprite::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<Sprite> sprites;
    for (Resources::Asset& asset : resources.ListFolder(folder, {".svg", ".png"})) {
        sprites.emplace_back(std::move(asset.name), std::move(asset.path));
    }
    return sprites;
}

} // namespace engine
