#include "engine/DataError.h"

#include <gtest/gtest.h>

namespace {

using namespace nlohmann::literals;

// Readers report a wrong value by the JSON pointer to it; a fault of the whole file names no
// field rather than an empty one.
TEST(DataError, AFieldErrorNamesTheFileAndThePointerToTheValue) {
    EXPECT_STREQ(engine::DataError::AtField("Modul/enemy01.json",
                                            "/components/0/speed"_json_pointer, "expected a number")
                     .what(),
                 "data/Modul/enemy01.json: at /components/0/speed: expected a number");

    EXPECT_STREQ(engine::DataError::AtField("CFG/CFG_Art.json", nlohmann::json::json_pointer(),
                                            "expected an object")
                     .what(),
                 "data/CFG/CFG_Art.json: expected an object");
}

} // namespace
