/*
 * Runs one AES-256-CBC pass through OpenSSL's EVP interface. Encrypt and Decrypt differ only in
 * the direction they hand to Run, which checks the sizes, takes a new context through setup,
 * update and final, and returns as many bytes as it was given. A wrong size or a failing EVP call
 * surfaces as a CodecError, not as partial output.
 */
#include "persistence/Aes256Cbc.h"

#include "persistence/CodecError.h"

#include <openssl/evp.h>

#include <memory>

namespace td {

namespace {

// The values are those EVP_CipherInit_ex takes for its direction argument, because Run casts the
// enumerator straight to int.
enum class Direction { Decrypt = 0, Encrypt = 1 };

struct ContextDeleter {
    void operator()(EVP_CIPHER_CTX* context) const { EVP_CIPHER_CTX_free(context); }
};

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

std::string Run(Direction direction, std::string_view key, std::string_view iv,
                std::string_view data) {
    // EVP gets the key and IV as bare pointers without lengths, so a shorter view would be read
    // past its end.
    if (key.size() != Aes256Cbc::kKeySize || iv.size() != Aes256Cbc::kBlockSize) {
        throw CodecError("the cipher needs a 32-byte key and a 16-byte IV");
    }
    if (data.size() % Aes256Cbc::kBlockSize != 0) {
        throw CodecError("not whole cipher blocks: the length is not a multiple of 16");
    }
    const std::unique_ptr<EVP_CIPHER_CTX, ContextDeleter> context(EVP_CIPHER_CTX_new());
    std::string out(data.size(), '\0');
    auto* output = reinterpret_cast<unsigned char*>(out.data());
    int written = 0;
    int finished = 0;
    // The chain stops at the first failing step, a null context included. With padding off the
    // output is exactly as long as the input, so the buffer sized from data is large enough.
    const bool ok = context &&
                    EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, Bytes(key),
                                      Bytes(iv), static_cast<int>(direction)) == 1 &&
                    EVP_CIPHER_CTX_set_padding(context.get(), 0) == 1 &&
                    EVP_CipherUpdate(context.get(), output, &written, Bytes(data),
                                     static_cast<int>(data.size())) == 1 &&
                    EVP_CipherFinal_ex(context.get(), output + written, &finished) == 1;
    if (!ok) throw CodecError("the cipher failed");
    out.resize(static_cast<std::size_t>(written + finished));
    return out;
}

} // namespace

std::string Aes256Cbc::Encrypt(std::string_view key, std::string_view iv, std::string_view data) {
    return Run(Direction::Encrypt, key, iv, data);
}

std::string Aes256Cbc::Decrypt(std::string_view key, std::string_view iv, std::string_view data) {
    return Run(Direction::Decrypt, key, iv, data);
}

} // namespace td
