/*
 * Takes one encoded analytics batch apart with OpenSSL, zlib and iconv and compares the result
 * with the text that went in. Data runs backwards through the encoding: the two-character prefix
 * comes off, Base64 gives cipher bytes, AES gives a second Base64 text, and that one holds a gzip
 * stream of UTF-16LE. Key and IV come from deployment.json, so the helpers take nothing from the
 * codec under test.
 */
#include "engine/Resources.h"
#include "gamesupport/CodecSettings.h"
#include "persistence/Tool_RunTime.h"

#include <gtest/gtest.h>
#include <iconv.h>
#include <nlohmann/json.hpp>
#include <openssl/bio.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <string>

// Whoever reads the game's analytics has the build's deployment settings and the standard
// libraries, not the game: a payload must open with those alone. Each step below is one of the
// libraries used directly, so a codec that drifted from the standard formats, while still
// reading back its own output, fails here.

namespace {

using td::Tool_RunTime;

struct CodecSettingsOnFile {
    std::string key;
    // Raw bytes, already out of Base64.
    std::string iv;
};

std::string FromBase64(const std::string& text) {
    const std::unique_ptr<BIO, decltype(&BIO_free_all)> chain(BIO_new(BIO_f_base64()),
                                                              &BIO_free_all);
    // Without this flag OpenSSL's decoder expects lines ended by newlines, and a long payload on a
    // single line would not decode.
    BIO_set_flags(chain.get(), BIO_FLAGS_BASE64_NO_NL);
    // The memory BIO reads the text in place, so the text must outlive the chain; once pushed, it
    // is freed with the chain.
    BIO_push(chain.get(), BIO_new_mem_buf(text.data(), static_cast<int>(text.size())));
    std::string bytes;
    std::array<char, 4096> buffer{};
    int read = 0;
    while ((read = BIO_read(chain.get(), buffer.data(), static_cast<int>(buffer.size()))) > 0) {
        bytes.append(buffer.data(), static_cast<std::size_t>(read));
    }
    return bytes;
}

// The settings as deployment.json spells them: the key's own 32 characters, the IV in Base64.
CodecSettingsOnFile ReadDeployment() {
    std::ifstream file(engine::Resources::LocateDataFolder(std::nullopt) / "deployment.json");
    const nlohmann::json settings = nlohmann::json::parse(file);
    return {settings.at("sKEY").get<std::string>(),
            FromBase64(settings.at("sIV").get<std::string>())};
}

// AES-256-CBC without the library's own padding; the zeros padded up to the block are cut.
std::string Decrypted(const std::string& cipher, const CodecSettingsOnFile& settings) {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(
        EVP_CIPHER_CTX_new(), &EVP_CIPHER_CTX_free);
    const auto* key = reinterpret_cast<const unsigned char*>(settings.key.data());
    const auto* iv = reinterpret_cast<const unsigned char*>(settings.iv.data());
    EXPECT_EQ(EVP_DecryptInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, key, iv), 1);
    // Padding has to be off before the final step, which would otherwise look for PKCS padding and
    // refuse a block filled up with zeros.
    EVP_CIPHER_CTX_set_padding(context.get(), 0);
    std::string plain(cipher.size() + EVP_MAX_BLOCK_LENGTH, '\0');
    auto* out = reinterpret_cast<unsigned char*>(plain.data());
    int written = 0;
    int last = 0;
    EXPECT_EQ(EVP_DecryptUpdate(context.get(), out, &written,
                                reinterpret_cast<const unsigned char*>(cipher.data()),
                                static_cast<int>(cipher.size())),
              1);
    // With padding off this adds no bytes, and it fails unless the input was whole 16-byte blocks.
    EXPECT_EQ(EVP_DecryptFinal_ex(context.get(), out + written, &last), 1);
    plain.resize(static_cast<std::size_t>(written + last));
    // If every byte is zero, find_last_not_of gives npos, npos + 1 wraps to 0 and the whole string
    // is erased. The cut loses no data here, as the plain text is Base64.
    plain.erase(plain.find_last_not_of('\0') + 1);
    return plain;
}

std::string Gunzipped(const std::string& gzip) {
    z_stream stream{};
    // 15 asks for the largest window, 32 KB, and the added 16 for a gzip header and trailer.
    EXPECT_EQ(inflateInit2(&stream, 15 + 16), Z_OK) << "a gzip wrapper, not a zlib one";
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(gzip.data()));
    stream.avail_in = static_cast<uInt>(gzip.size());
    std::string bytes;
    std::array<char, 4096> buffer{};
    int code = Z_OK;
    // Z_OK means progress with more to come; the end of the stream, or an error such as input
    // running out early, leaves the loop and is told apart below.
    while (code == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer.data());
        stream.avail_out = static_cast<uInt>(buffer.size());
        code = inflate(&stream, Z_NO_FLUSH);
        bytes.append(buffer.data(), buffer.size() - stream.avail_out);
    }
    EXPECT_EQ(code, Z_STREAM_END);
    EXPECT_EQ(stream.avail_in, 0u) << "one gzip stream, nothing after it";
    inflateEnd(&stream);
    return bytes;
}

std::string Utf8FromUtf16Le(std::string utf16) {
    const iconv_t converter = iconv_open("UTF-8", "UTF-16LE");
    // Twice the input is enough: a 2-byte unit becomes at most 3 bytes of UTF-8, and a 4-byte pair
    // becomes 4.
    std::string utf8(utf16.size() * 2, '\0');
    char* in = utf16.data();
    std::size_t inLeft = utf16.size();
    char* out = utf8.data();
    std::size_t outLeft = utf8.size();
    EXPECT_NE(iconv(converter, &in, &inLeft, &out, &outLeft), static_cast<std::size_t>(-1));
    iconv_close(converter);
    utf8.resize(utf8.size() - outLeft);
    return utf8;
}

TEST(Tool_RunTime, AnAnalyticsPayloadOpensWithTheStandardLibrariesAlone) {
    const support::CodecSettings settings;
    const std::string batch = "SendMsg|3|2024/3/7 9:5:2|玩家可能作弊，9，8，5，4，250;"
                              "OnOpenGame|4|2024/12/31 23:59:59|UI_Menu.ShowSucess;"
                              "OnUserRate|5|2025/1/1 0:0:0|5 😀";
    const std::string payload = "GD" + Tool_RunTime::ToFX(Tool_RunTime::Compress(batch));

    const std::string inner = Decrypted(FromBase64(payload.substr(2)), ReadDeployment());
    EXPECT_EQ(Utf8FromUtf16Le(Gunzipped(FromBase64(inner))), batch);
}

} // namespace
