/*
 * Turns text into its stored form and back, and holds small helpers for number texts and for
 * placing interface pieces. Encoding pads, encrypts and then applies Base64; Decrypt undoes this
 * in reverse order, and FromFX and FromFXStrict differ only in how they treat bytes that are not
 * UTF-8. Key and IV are fetched from the Deployment instance at each call, so it must exist before
 * the first one.
 */
#include "persistence/Tool_RunTime.h"

#include "engine/GameObject.h"
#include "engine/NumberText.h"
#include "engine/RectTransform.h"
#include "engine/Transform.h"
#include "engine/Unicode.h"
#include "persistence/Aes256Cbc.h"
#include "persistence/Base64.h"
#include "persistence/CodecError.h"
#include "persistence/Deployment.h"
#include "persistence/Gzip.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace td {

namespace {

const Deployment& Settings() {
    const Deployment* deployment = Deployment::Instance();
    if (!deployment) throw std::logic_error("the codec was used before the game's settings loaded");
    return *deployment;
}

std::string ZeroPadded(std::string_view bytes) {
    std::string padded(bytes);
    // With blocks of 16 bytes, a text of 20 gets 12 zeros; one of 16, or an empty one, gets none.
    const std::size_t partial = padded.size() % Aes256Cbc::kBlockSize;
    if (partial != 0) padded.append(Aes256Cbc::kBlockSize - partial, '\0');
    return padded;
}

int TruncatedToInt(float value) {
    // Outside int's range, or not a number, a plain cast is undefined; the nearest end is what
    // a share shown on screen can sensibly say.
    if (std::isnan(value)) return 0;
    constexpr float kLimit = 2147483520.0f; // the largest float below 2^31
    // clamp would hand a NaN on to the cast, so the check above has to come first.
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

} // namespace

std::string Tool_RunTime::ToFX(std::string_view rawString) {
    const Deployment& settings = Settings();
    return Base64::Encode(
        Aes256Cbc::Encrypt(settings.CodecKey(), settings.CodecIv(), ZeroPadded(rawString)));
}

std::string Tool_RunTime::Decrypt(std::string_view encString) {
    const Deployment& settings = Settings();
    std::string bytes =
        Aes256Cbc::Decrypt(settings.CodecKey(), settings.CodecIv(), Base64::Decode(encString));
    const std::size_t end = bytes.find_last_not_of('\0');
    // npos means no byte other than zero was found, which gives the empty text.
    bytes.resize(end == std::string::npos ? 0 : end + 1);
    return bytes;
}

std::string Tool_RunTime::FromFX(std::string_view encString) {
    const std::string bytes = Decrypt(encString);
    if (engine::Unicode::IsValidUtf8(bytes)) return bytes;
    // The round trip through UTF-16 puts replacement characters where the bad bytes were.
    return engine::Unicode::ToUtf8(engine::Unicode::ToUtf16(bytes));
}

std::string Tool_RunTime::FromFXStrict(std::string_view encString) {
    std::string bytes = Decrypt(encString);
    if (!engine::Unicode::IsValidUtf8(bytes)) {
        throw CodecError("not UTF-8 once decrypted: written under another key, or damaged");
    }
    return bytes;
}

std::string Tool_RunTime::Compress(std::string_view s) {
    return Base64::Encode(Gzip::Compress(engine::Unicode::ToUtf16LeBytes(s)));
}

std::string Tool_RunTime::Decompress(std::string_view s) {
    return engine::Unicode::FromUtf16LeBytes(Gzip::Decompress(Base64::Decode(s)));
}

std::string Tool_RunTime::FloatToString(float target, int keep) {
    const std::string text = engine::NumberText::FormatFloat(target);
    const std::size_t point = text.find('.');
    const std::size_t digits = static_cast<std::size_t>(std::max(keep, 0));
    // With `keep` 2, "2.5" yields "5", which the resize fills up to "50"; a text without a point
    // yields only zeros.
    std::string fraction = point == std::string::npos ? "" : text.substr(point + 1, digits);
    fraction.resize(digits, '0');
    return text.substr(0, point) + "." + fraction;
}

std::string Tool_RunTime::Percentage(float source) {
    // The cast does the cutting: 0.98765 becomes about 9876.5, then 9876, then 98.76.
    const float hundredths = static_cast<float>(TruncatedToInt(source * 10000)) / 100;
    return engine::NumberText::FormatFloat(hundredths) + "%";
}

void Tool_RunTime::UISetParent(engine::Transform& child, engine::Transform& parent) {
    child.GetGameObject().SetParent(&parent.GetGameObject(), false);
    // Local values count from the parent, so they are reset after the move.
    child.ResetLocal();
    if (auto* rect = child.GetGameObject().GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition3D({0, 0, 0});
    }
}

} // namespace td
