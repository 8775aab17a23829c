/*
 * Stores each setting a component lists under its name in one JSON value, with vectors and colours
 * written as arrays and the other kinds handed to the JSON library as they are.
 */
#pragma once

#include "engine/FieldVisitor.h"

#include <nlohmann/json.hpp>

namespace engine {

// Writes a component's settings out as JSON, in the form JsonFieldReader takes back.
class JsonFieldWriter final : public FieldVisitor {
public:
    // Keeps a reference and writes into it at each call, so the target must outlive the writer.
    explicit JsonFieldWriter(nlohmann::json& target)
        : out(target) {}

    void Field(std::string_view name, bool& value) override { Put(name, value); }
    void Field(std::string_view name, int& value) override { Put(name, value); }
    void Field(std::string_view name, float& value) override { Put(name, value); }
    void Field(std::string_view name, std::string& value) override { Put(name, value); }
    void Field(std::string_view name, Vector3& value) override;
    void Field(std::string_view name, Color& value) override;
    void Field(std::string_view name, std::vector<int>& value) override { Put(name, value); }
    void Field(std::string_view name, std::vector<float>& value) override { Put(name, value); }
    void Field(std::string_view name, std::vector<std::string>& value) override {
        Put(name, value);
    }

private:
    // A name already there is overwritten. The target must be an object or null, which the first
    // write turns into an object.
    template <class T> void Put(std::string_view name, const T& value) {
        out[std::string(name)] = value;
    }

    nlohmann::json& out;
};

} // namespace engine
