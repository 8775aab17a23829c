#include "engine/Sprite.h"

#include "engine/Resources.h"

#include <cctype>
#include <charconv>
#include <fstream>
#include <vector>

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

// The value of the attribute `name` in an SVG's opening tag, without its quotes; a plain scan,
// because every sprite's size is read at start-up and a regular expression costs more than the
// file.
std::optional<std::string_view> AttributeText(std::string_view tag, std::string_view name) {
    for (std::size_t at = tag.find(name); at != std::string_view::npos;
         at = tag.find(name, at + 1)) {
        const bool starts = at > 0 && std::isspace(static_cast<unsigned char>(tag[at - 1]));
        std::size_t next = tag.find_first_not_of(" \t\r\n", at + name.size());
        if (!starts || next == std::string_view::npos || tag[next] != '=') continue;
        next = tag.find_first_not_of(" \t\r\n", next + 1);
        if (next == std::string_view::npos || (tag[next] != '"' && tag[next] != '\'')) continue;
        const std::size_t end = tag.find(tag[next], next + 1);
        if (end == std::string_view::npos) return std::nullopt;
        return tag.substr(next + 1, end - next - 1);
    }
    return std::nullopt;
}

// The numbers of a text in order, separated by spaces or commas, up to the first that is not one.
std::vector<float> Numbers(std::string_view text) {
    std::vector<float> numbers;
    const char* cursor = text.data();
    const char* const end = text.data() + text.size();
    while (true) {
        while (cursor < end && (*cursor == ' ' || *cursor == ',')) ++cursor;
        float value = 0;
        const auto [stop, error] = std::from_chars(cursor, end, value);
        if (error != std::errc()) return numbers;
        numbers.push_back(value);
        cursor = stop;
    }
}

// A length such as "120" or "120px"; nothing for one in other units, which a sprite has no
// pixel size for.
std::optional<float> Length(std::string_view tag, std::string_view name) {
    const std::optional<std::string_view> text = AttributeText(tag, name);
    if (!text) return std::nullopt;
    float value = 0;
    const auto [stop, error] = std::from_chars(text->data(), text->data() + text->size(), value);
    const std::string_view unit(stop, static_cast<std::size_t>(text->data() + text->size() - stop));
    if (error != std::errc() || (!unit.empty() && unit != "px")) return std::nullopt;
    return value;
}

Vector3 SvgSize(const std::filesystem::path& path) {
    const std::string head = Head(path, 4096);
    const std::size_t start = head.find("<svg");
    if (start == std::string::npos) return {};
    const std::string_view tag =
        std::string_view(head).substr(start, head.find('>', start) - start);
    const std::optional<float> width = Length(tag, "width");
    const std::optional<float> height = Length(tag, "height");
    if (width && height) return {*width, *height};
    const std::vector<float> box = Numbers(AttributeText(tag, "viewBox").value_or(""));
    if (box.size() < 4) return {};
    return {box[2], box[3]};
}

} // namespace

Sprite::Sprite(std::string spriteName, std::filesystem::path imagePath, std::size_t place)
    : name(std::move(spriteName))
    , path(std::move(imagePath))
    , pixelSize(path.extension() == ".png" ? PngSize(path) : SvgSize(path))
    , index(place) {}

Sprite::Sprite(std::string spriteName, std::size_t place)
    : name(std::move(spriteName))
    , index(place) {}

Sprite Sprite::Unknown(std::string name, std::size_t index) {
    return Sprite(std::move(name), index);
}

std::vector<Sprite> Sprite::LoadFolder(const Resources& resources, std::string_view folder) {
    std::vector<Sprite> sprites;
    for (Resources::Asset& asset : resources.ListFolder(folder, {".svg", ".png"})) {
        sprites.emplace_back(std::move(asset.name), std::move(asset.path), sprites.size());
    }
    return sprites;
}

} // namespace engine
