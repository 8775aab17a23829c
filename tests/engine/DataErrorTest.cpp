/*
 * Checks the messages of data file errors, both in their usual form starting with "data/" and
 * rewritten for another folder. Errors are made from a file, a field, a parser's exception or a
 * bare text, and InFolder then gives the form that names the real path.
 */
#include "engine/DataError.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>

namespace {

using namespace nlohmann::literals;

// Readers report a wrong value by the JSON pointer to it; a fault of the whole file names no
// field rather than an empty one.
TEST(DataError, AFieldErrorNamesTheFileAndThePointerToTheValue) {
    EXPECT_STREQ(engine::DataError::AtField("Modul/enemy01.json",
                                            "/components/0/speed"_json_pointer, "expected a number")
                     .what(),
                 "data/Modul/enemy01.json: at /components/0/speed: expected a number");

    // An empty JSON pointer means the whole document, so the "at" part is left out altogether.
    EXPECT_STREQ(engine::DataError::AtField("CFG/CFG_Art.json", nlohmann::json::json_pointer(),
                                            "expected an object")
                     .what(),
                 "data/CFG/CFG_Art.json: expected an object");
}

// A designer who gave another data folder is told the file in it, whatever kind of fault.
TEST(DataError, InAnotherFolderTheMessageNamesTheFileThere) {
    const std::filesystem::path folder = "/tmp/mod data";
    const std::string text = "{\n  \"a\": tru\n}";
    // FromParser needs a real parser exception, so the lambda provokes one and returns a copy.
    // Should the text ever parse, the throw ends the test instead of leaving no value to return.
    const nlohmann::json::parse_error syntax = [&text] {
        try {
            const nlohmann::json parsed = nlohmann::json::parse(text);
        } catch (const nlohmann::json::parse_error& error) {
            return error;
        }
        throw std::logic_error("the text parsed");
    }();
    struct Case {
        engine::DataError error;
        std::string inFolder;
    };
    const Case cases[] = {
        {engine::DataError::InFile("CFG/CFG_Enemy.json", "file not found"),
         "/tmp/mod data/CFG/CFG_Enemy.json: file not found"},
        {engine::DataError::AtField("Modul/enemy01.json", "/name", "expected a text"),
         "/tmp/mod data/Modul/enemy01.json: at /name: expected a text"},
        {engine::DataError::FromParser("Scenes/Game.json", text, syntax),
         "/tmp/mod data/Scenes/Game.json:2:11: syntax error: "},
        {engine::DataError("data folder not found: /tmp/nothing"),
         "data folder not found: /tmp/nothing"},
    };
    for (const Case& c : cases) {
        // Only the beginning is compared, because the syntax error's text goes on with the
        // parser's own wording.
        EXPECT_EQ(c.error.InFolder(folder).substr(0, c.inFolder.size()), c.inFolder)
            << c.error.what();
        // The last case names no file in the data folder: its text stays unchanged by InFolder,
        // and both sides here are false.
        EXPECT_EQ(std::string(c.error.what()).starts_with("data/"), c.inFolder.starts_with("/tmp"))
            << "the message itself keeps the folder's usual name";
    }
}

} // namespace
