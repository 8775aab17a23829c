#pragma once

#include "engine/FieldVisitor.h"

#include <nlohmann/json.hpp>

#include <set>
#include <string>

namespace engine {

// Fills a component's settings from its JSON description. A setting the description leaves out
// keeps the component's own default, and so does the z of a vector written as [x, y]: a flat
// scale keeps its depth scale of 1. A setting of the wrong kind, a number beyond what the
// setting can hold, or a name the component does not know (a typo in a template), is a DataError
// naming the file and the place; so is a description that is not an object at all.
class JsonFieldReader final : public FieldVisitor {
public:
    JsonFieldReader(const nlohmann::json& description, std::string file,
                    nlohmann::json::json_pointer where);

    void Field(std::string_view name, bool& value) override;
    void Field(std::string_view name, int& value) override;
    void Field(std::string_view name, float& value) override;
    void Field(std::string_view name, std::string& value) override;
    void Field(std::string_view name, Vector3& value) override;
    // "#RRGGBB", "#RRGGBBAA", [r, g, b] or [r, g, b, a] with channels from 0 to 1.
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, std::vector<int>& value) override;
    void Field(std::string_view name, std::vector<float>& value) override;
    void Field(std::string_view name, std::vector<std::string>& value) override;
    void Reject(std::string_view name, std::string_view expected) override { Fail(name, expected); }

    // Fails on the first of `names` the description leaves out.
    void Require(std::initializer_list<std::string_view> names) const;

    // A setting that holds a list of descriptions, for the caller to walk; an empty list when it
    // is left out.
    const nlohmann::json& List(std::string_view name);

    // After the component listed its settings: fails on any name in the description it did not
    // ask for. `ignored` names belong to the description itself ("type").
    void RejectUnknown(std::initializer_list<std::string_view> ignored) const;

private:
    const nlohmann::json* Take(std::string_view name);
    [[noreturn]] void Fail(std::string_view name, std::string_view expected) const;
    template <class T>
    void ReadList(std::string_view name, std::vector<T>& value, std::string_view expected);

    const nlohmann::json& description;
    std::string file;
    nlohmann::json::json_pointer where;
    std::set<std::string, std::less<>> seen;
};

} // namespace engine
