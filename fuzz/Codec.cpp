// The stored-text codec over any bytes: every decoder gives a result or throws CodecError, and
// what each encoder writes decodes back to what it was given.

#include "FuzzCheck.h"
#include "engine/Resources.h"
#include "engine/Unicode.h"
#include "persistence/Aes256Cbc.h"
#include "persistence/Base64.h"
#include "persistence/CodecError.h"
#include "persistence/Deployment.h"
#include "persistence/Gzip.h"
#include "persistence/Tool_RunTime.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

using td::Tool_RunTime;

// The build's own key and IV, as the game reads them at its start.
struct Settings {
    engine::Resources resources{engine::Resources::LocateDataFolder(std::nullopt)};
    // Built from `resources`, so it must stay declared after it: members are initialised in
    // declaration order.
    td::Deployment deployment{resources};
};

// The decoded result is dropped, since only the way the call ends matters here. Any exception
// other than CodecError passes through and ends the run.
template <class Decode> void DecodesOrRefuses(Decode decode, std::string_view input) {
    try {
        decode(input);
    } catch (const td::CodecError&) {
    }
}

void EveryDecoderDecodesOrRefuses(const td::Deployment& settings, std::string_view input) {
    DecodesOrRefuses(td::Base64::Decode, input);
    DecodesOrRefuses(td::Gzip::Decompress, input);
    DecodesOrRefuses(
        [&](std::string_view bytes) {
            return td::Aes256Cbc::Decrypt(settings.CodecKey(), settings.CodecIv(), bytes);
        },
        input);
    DecodesOrRefuses(Tool_RunTime::FromFX, input);
    DecodesOrRefuses(Tool_RunTime::FromFXStrict, input);
    DecodesOrRefuses(Tool_RunTime::Decompress, input);
}

// Nothing is caught here, unlike in DecodesOrRefuses: a decoder that throws on its own encoder's
// output stops the run just as a failed Check does.
void EveryEncodingComesBack(const td::Deployment& settings, std::string_view input) {
    fuzz::Check(td::Base64::Decode(td::Base64::Encode(input)) == input, "Base64 round trip");
    fuzz::Check(td::Gzip::Decompress(td::Gzip::Compress(input)) == input, "gzip round trip");
    // Zeros fill the input up to whole cipher blocks. With 16-byte blocks, 20 bytes get (16 - 4) %
    // 16 = 12 zeros; 32 bytes get none, because the outer remainder turns 16 into 0.
    const std::string blocks = std::string(input).append(
        (td::Aes256Cbc::kBlockSize - input.size() % td::Aes256Cbc::kBlockSize) %
            td::Aes256Cbc::kBlockSize,
        '\0');
    const std::string& key = settings.CodecKey();
    const std::string& iv = settings.CodecIv();
    fuzz::Check(td::Aes256Cbc::Decrypt(key, iv, td::Aes256Cbc::Encrypt(key, iv, blocks)) == blocks,
                "AES round trip");
    // The checks below are held to valid UTF-8 only; other bytes are done at this point.
    if (!engine::Unicode::IsValidUtf8(input)) return;
    // For "a\0b\0" this is 2, so three characters are kept and the inner zero survives. Empty or
    // all-zero input gives npos and an empty expected text.
    const std::size_t end = input.find_last_not_of('\0');
    const std::string_view unpadded = input.substr(0, end == std::string_view::npos ? 0 : end + 1);
    fuzz::Check(Tool_RunTime::FromFXStrict(Tool_RunTime::ToFX(input)) == unpadded,
                "ToFX then FromFX gives the text less its trailing zeros");
    fuzz::Check(Tool_RunTime::Decompress(Tool_RunTime::Compress(input)) == input,
                "Compress then Decompress gives the text");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Loaded on the first input and shared by all later ones, so the data folder is not read again
    // each time.
    static const Settings settings;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    EveryDecoderDecodesOrRefuses(settings.deployment, input);
    EveryEncodingComesBack(settings.deployment, input);
    return 0;
}
