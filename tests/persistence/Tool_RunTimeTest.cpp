/*
 * Pins down the text codec, the compressor and a few formatting and scene helpers of Tool_RunTime.
 * ToFX and Compress are checked in three ways: by reading their output back, by fixed sizes and
 * bytes, and by opening it with the openssl and gzip command-line tools. Malformed input has to
 * end in a CodecError. Tests that encrypt or decrypt create a CodecSettings first and keep it
 * until they end, while those that only compress and decompress do without.
 */
#include "persistence/Tool_RunTime.h"

#include "engine/GameObject.h"
#include "engine/Unicode.h"
#include "persistence/Base64.h"
#include "persistence/CodecError.h"
#include "persistence/Deployment.h"
#include "persistence/UIFX.h"
#include "gamesupport/CodecSettings.h"
#include "support/Printers.h"
#include "support/SceneRunner.h"
#include "support/TempFolder.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

using td::CodecError;
using td::Tool_RunTime;

// Two digits for each byte, so zeros and unprintable bytes show up in a failed comparison, and the
// result can serve as openssl's key and IV arguments. The cast matters where char is signed: 0xff
// would otherwise be formatted as a negative number.
std::string Hex(const std::string& bytes) {
    std::string hex;
    for (const char byte : bytes) hex += fmt::format("{:02x}", static_cast<unsigned char>(byte));
    return hex;
}

// The standard output of a shell command, which must succeed.
std::string Output(const std::string& command) {
    std::string out;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    char buffer[4096];
    std::size_t read = 0;
    while ((read = fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, read);
    // pclose gives the command's exit status, so a tool that is not installed or that rejects its
    // input fails here, with the command in the message.
    EXPECT_EQ(pclose(pipe), 0) << command;
    return out;
}

std::string WriteFile(const support::TempFolder& folder, const char* name,
                      const std::string& text) {
    const std::filesystem::path path = folder.Path() / name;
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before a command is given the path. Binary mode keeps cipher and gzip bytes unchanged.
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

// Texts around the cipher's 16-byte blocks and beyond one byte per character.
const std::string kTexts[] = {
    "",
    "a",
    "fifteen bytes..",
    "sixteen bytes...",
    "seventeen bytes..",
    "thirty-two bytes, two blocks....",
    "金币",                             // 6 bytes of Chinese
    "一二三四五六七八九十一二三四五六", // 48 bytes
    "한국어 텍스트",                    // Korean
    "😀 outside the basic plane",
    "Level,1,2,3|;=+/",
};

// Both decoders have to agree on valid text; they differ only where the decrypted bytes are no
// UTF-8.
TEST(Tool_RunTime, FromFXGivesBackWhatToFXWasGiven) {
    const support::CodecSettings settings;
    for (const std::string& text : kTexts) {
        EXPECT_EQ(Tool_RunTime::FromFX(Tool_RunTime::ToFX(text)), text) << text;
        EXPECT_EQ(Tool_RunTime::FromFXStrict(Tool_RunTime::ToFX(text)), text) << text;
    }
}

// The same name must give the same preference key in every run, or no save is found again.
TEST(Tool_RunTime, ToFXIsTheSameEveryTimeAndAsLongAsItsBlocks) {
    const support::CodecSettings settings;
    struct Case {
        std::size_t bytes;
        std::size_t characters;
    };
    // Sizes round up to 16-byte blocks, then to 4 characters for every 3 bytes: 17 bytes fill 32,
    // which take 11 groups, or 44 characters. A text of exactly 16 bytes gets no extra padding
    // block, and an empty one stays empty.
    const Case cases[] = {{0, 0}, {1, 24}, {15, 24}, {16, 24}, {17, 44}, {32, 44}, {33, 64}};
    for (const Case& c : cases) {
        const std::string text(c.bytes, 'x');
        EXPECT_EQ(Tool_RunTime::ToFX(text).size(), c.characters) << c.bytes << " bytes";
        EXPECT_EQ(Tool_RunTime::ToFX(text), Tool_RunTime::ToFX(text));
    }
    EXPECT_NE(Tool_RunTime::ToFX("Money"), Tool_RunTime::ToFX("Level"));
}

TEST(Tool_RunTime, TrailingZeroCharactersAreTakenForPadding) {
    const support::CodecSettings settings;
    // The explicit length keeps the zeros in the string; built from the literal alone it would
    // stop at "ab".
    EXPECT_EQ(Tool_RunTime::FromFX(Tool_RunTime::ToFX(std::string("ab\0\0", 4))), "ab");
    EXPECT_EQ(Tool_RunTime::FromFX(Tool_RunTime::ToFX(std::string("a\0b", 3))),
              std::string("a\0b", 3))
        << "only trailing ones go";
    // A whole block of zeros cannot be told from padding, so nothing is left of it.
    EXPECT_EQ(Tool_RunTime::FromFX(Tool_RunTime::ToFX(std::string(16, '\0'))), "");
}

TEST(Tool_RunTime, ADecodeOfWhatNoEncoderWroteFails) {
    const support::CodecSettings settings;
    const std::string oneBlock = Tool_RunTime::ToFX("x");
    // In turn: a length that is no multiple of 4, a character outside the alphabet, padding with
    // no data, a line break, and padding in the middle of a group.
    const char* notBase64[] = {"abc", "ab!d", "====", "YWJj\n", "YW=j"};
    for (const char* text : notBase64) {
        EXPECT_THROW(Tool_RunTime::FromFX(text), CodecError) << text;
        EXPECT_THROW(Tool_RunTime::Decompress(text), CodecError) << text;
    }
    EXPECT_THROW(Tool_RunTime::FromFX("YWJj"), CodecError) << "3 bytes are no cipher block";
    EXPECT_THROW(Tool_RunTime::FromFX(oneBlock + "YWJj"), CodecError) << "19 bytes neither";
    EXPECT_THROW(Tool_RunTime::Decompress("YWJj"), CodecError) << "not gzip";
    const std::string gzip = Tool_RunTime::Compress("text");
    // One byte is added to the gzip data itself and the whole encoded again, so the Base64 is
    // valid and only the check for the stream's end can object.
    EXPECT_THROW(Tool_RunTime::Decompress(td::Base64::Encode(td::Base64::Decode(gzip) + "x")),
                 CodecError)
        << "bytes after the stream";
    // A gzip header alone takes at least 10 bytes, so 12 bytes cannot hold the data and the 8-byte
    // trailer.
    EXPECT_THROW(
        Tool_RunTime::Decompress(td::Base64::Encode(td::Base64::Decode(gzip).substr(0, 12))),
        CodecError)
        << "a stream cut short";
}

// What a save written under another key decrypts to is noise; the lenient decode shows it, the
// strict one refuses it.
TEST(Tool_RunTime, BytesThatAreNoUtf8AreShownLenientlyAndRefusedStrictly) {
    const support::CodecSettings settings;
    const std::string noise = Tool_RunTime::ToFX("\xff\xfe gold \xc3");
    // 0xff and 0xfe never occur in UTF-8, and 0xc3 starts a sequence that the text ends before
    // completing. Each becomes one U+FFFD, the bytes EF BF BD, and the readable part between them
    // survives.
    EXPECT_EQ(Tool_RunTime::FromFX(noise), "\xEF\xBF\xBD\xEF\xBF\xBD gold \xEF\xBF\xBD");
    EXPECT_THROW(Tool_RunTime::FromFXStrict(noise), CodecError);
}

TEST(Tool_RunTime, DecompressGivesBackWhatCompressWasGivenUnitForUnit) {
    const std::string texts[] = {"", "a", "😀", "a😀b🎉", std::string(100000, 'z'), "混合 text 😀"};
    for (const std::string& text : texts) {
        EXPECT_EQ(Tool_RunTime::Decompress(Tool_RunTime::Compress(text)), text)
            << text.substr(0, 20);
    }
    // Each character outside the basic plane is a pair of 16-bit units, four bytes.
    const std::string gzip = td::Base64::Decode(Tool_RunTime::Compress("😀"));
    // 1f 8b opens every gzip stream, and its last four bytes hold the uncompressed size, lowest
    // byte first.
    EXPECT_EQ(static_cast<unsigned char>(gzip[0]), 0x1f);
    EXPECT_EQ(static_cast<unsigned char>(gzip[1]), 0x8b);
    EXPECT_EQ(gzip.substr(gzip.size() - 4), std::string("\x04\0\0\0", 4)) << "the stream's size";
}

TEST(Tool_RunTime, ToFXOutputOpensWithTheStandardOpenSslTool) {
    const support::CodecSettings settings;
    const td::Deployment& deployment = *td::Deployment::Instance();
    support::TempFolder folder;
    for (const std::string& text : kTexts) {
        // The empty text encodes to nothing, which leaves the tool no block to decrypt.
        if (text.empty()) continue;
        const std::string input = WriteFile(folder, "cipher.txt", Tool_RunTime::ToFX(text));
        // -nopad leaves the zero padding in the output, where the comparison expects it; -a reads
        // Base64, and -A takes it as one line however long.
        const std::string plain =
            Output(fmt::format("openssl enc -d -aes-256-cbc -nopad -K {} -iv {} -a -A -in {}",
                               Hex(deployment.CodecKey()), Hex(deployment.CodecIv()), input));
        std::string padded = text;
        // Rounds up to whole blocks: 17 bytes give 32 / 16 * 16 = 32, while 16 give 31 / 16 * 16 =
        // 16 and stay as they are.
        padded.resize((text.size() + 15) / 16 * 16, '\0');
        EXPECT_EQ(Hex(plain), Hex(padded)) << text;
    }
}

TEST(Tool_RunTime, CompressOutputOpensWithTheStandardGzipTool) {
    support::TempFolder folder;
    const std::string text = "金币 coins 😀";
    const std::string gzip = td::Base64::Decode(Tool_RunTime::Compress(text));
    const std::string input = WriteFile(folder, "payload.gz", gzip);
    EXPECT_EQ(Output("gzip -dc " + input), engine::Unicode::ToUtf16LeBytes(text));
}

TEST(Tool_RunTime, FloatToStringCutsToTheDecimalsAsked) {
    struct Case {
        float target;
        int keep;
        const char* text;
    };
    // Digits are dropped, not rounded: 2.36 gives 2.3 and -2.36 gives -2.3, towards zero. Keeping
    // 0 decimals still leaves the point, and -1 gives the same as 0.
    const Case cases[] = {
        {3, 1, "3.0"},       {0.25f, 1, "0.2"}, {2.36f, 1, "2.3"},
        {2, 1, "2.0"},       {1.5f, 0, "1."},   {1.5f, 3, "1.500"},
        {-2.36f, 1, "-2.3"}, {0.1f, 2, "0.10"}, {1234567, 1, "1234567.0"},
        {2.5f, -1, "2."},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tool_RunTime::FloatToString(c.target, c.keep), c.text)
            << c.target << " keeping " << c.keep;
    }
}

TEST(Tool_RunTime, PercentageCutsToHundredthsOfAPercent) {
    struct Case {
        float source;
        const char* text;
    };
    // 0.12345 is 12.345 percent and is cut to 12.34; zeros at the end are not written, hence 50%.
    // The huge value stops at the largest 32-bit integer: 2147483647 hundredths are 21474836.47,
    // shown with seven digits.
    const Case cases[] = {
        {0, "0%"},     {0.12345f, "12.34%"}, {0.5f, "50%"},    {1, "100%"},
        {0.4f, "40%"}, {-0.25f, "-25%"},     {0.00001f, "0%"}, {1e30f, "2.147484E+07%"},
    };
    for (const Case& c : cases) EXPECT_EQ(Tool_RunTime::Percentage(c.source), c.text) << c.source;
}

TEST(Tool_RunTime, UISetParentPlacesTheChildAtTheParentsOriginUnturnedAtScaleOne) {
    support::SceneRunner runner;
    engine::GameObject& parent = runner.Create("parent");
    parent.GetTransform().SetLocalPosition({5, 1, 0});
    engine::GameObject& child = runner.Create("finger");
    child.GetTransform().SetLocalPosition({-3, 2, 1});
    child.GetTransform().SetLocalEulerZ(30);
    child.GetTransform().SetLocalScale({2, 2, 2});

    // Had the child kept its own offset it would end up at (2, 3, 1), so the position checked
    // below shows that the offset was reset.
    Tool_RunTime::UISetParent(child.GetTransform(), parent.GetTransform());
    EXPECT_EQ(child.Parent(), &parent);
    EXPECT_EQ(child.GetTransform().Position(), engine::Vector3(5, 1, 0));
    EXPECT_EQ(child.GetTransform().LocalEulerZ(), 0);
    EXPECT_EQ(child.GetTransform().LocalScale(), engine::Vector3::One());
}

// Encoding is compared text for text and decoding is fed the other codec's output, so data written
// through either class can be read through the other.
TEST(UIFX, GivesTheSameResultsAsTheCodec) {
    const support::CodecSettings settings;
    for (const std::string& text : kTexts) {
        EXPECT_EQ(td::UIFX::ToFX(text), Tool_RunTime::ToFX(text));
        EXPECT_EQ(td::UIFX::FromFX(Tool_RunTime::ToFX(text)), text);
    }
}

} // namespace
