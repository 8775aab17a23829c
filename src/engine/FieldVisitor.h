#pragma once

#include "engine/Color.h"
#include "engine/Vector3.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Walks the settings of a component by name. A component lists its settings once, in
// `Component::Fields`, and the same list serves reading a template, writing one out and
// copying an object: one place to add a setting, none to forget.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    virtual void Field(std::string_view name, bool& value) = 0;
    virtual void Field(std::string_view name, int& value) = 0;
    virtual void Field(std::string_view name, float& value) = 0;
    virtual void Field(std::string_view name, std::string& value) = 0;
    virtual void Field(std::string_view name, Vector3& value) = 0;
    virtual void Field(std::string_view name, Color& value) = 0;
    virtual void Field(std::string_view name, std::vector<int>& value) = 0;
    virtual void Field(std::string_view name, std::vector<float>& value) = 0;
    virtual void Field(std::string_view name, std::vector<std::string>& value) = 0;

    template <class T> FieldVisitor& operator()(std::string_view name, T& value) {
        Field(name, value);
        return *this;
    }
};

} // namespace engine
