/*
 * Turns text fields into Base64 cipher text and back, and supplies the digests and random strings
 * used around that. encrypt() runs aes() and then Base64; decrypt() undoes percent-escapes,
 * decodes Base64 strictly, checks the length, runs aes() and checks for UTF-8. Both directions
 * derive key and vector inside aes(), so they match only when access token and passphrase are the
 * same. No state is kept between calls.
 */
#include "ServiceCipher.h"

#include <openssl/evp.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <stdexcept>

namespace devservice::cipher {

namespace {
// An empty string counts as blank too, since all_of is true for no characters.
bool isBlank(const std::string& text)
{
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

std::optional<std::string> aes(bool encrypting, const std::string& input, const std::string& accessToken,
                               const std::string& passphrase)
{
    // The hex characters themselves are the key bytes, not the digest they spell: 32 characters
    // make the 256-bit key and 16 make the one-block vector. The other side has to derive them the
    // same way.
    const std::string key = sha256Hex(accessToken).substr(0, 32);
    const std::string iv = sha256Hex(passphrase).substr(0, 16);
    std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx)
        return std::nullopt;
    const auto* k = reinterpret_cast<const unsigned char*>(key.data());
    const auto* v = reinterpret_cast<const unsigned char*>(iv.data());
    if (EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, k, v, encrypting ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds at most one block of 16 bytes, so 32 spare bytes are enough. A 16-byte plain
    // text gives 32 bytes: 16 from the update and 16 from the final call.
    std::string out(input.size() + 32, '\0');
    int written = 0;
    int tail = 0;
    auto* o = reinterpret_cast<unsigned char*>(out.data());
    if (EVP_CipherUpdate(ctx.get(), o, &written, reinterpret_cast<const unsigned char*>(input.data()),
                         static_cast<int>(input.size())) != 1)
        return std::nullopt;
    // When decrypting, this call checks the padding, so a wrong key or damaged text usually fails
    // here. It writes after the bytes already produced.
    if (EVP_CipherFinal_ex(ctx.get(), o + written, &tail) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + tail));
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}
} // namespace

std::string sha256Hex(const std::string& data)
{
    unsigned char digest[SHA256_DIGEST_LENGTH];
    unsigned int length = 0;
    EVP_Digest(data.data(), data.size(), digest, &length, EVP_sha256(), nullptr);
    static const char* digits = "0123456789abcdef";
    std::string hex;
    hex.reserve(length * 2);
    for (unsigned int i = 0; i < length; ++i) {
        // High half first: byte 0x3f gives "3" and then "f", so a 32-byte digest becomes 64
        // characters.
        hex += digits[digest[i] >> 4];
        hex += digits[digest[i] & 0xf];
    }
    return hex;
}

std::string base64Encode(const std::string& bytes)
{
    // The extra byte is for the NUL that EVP_EncodeBlock writes after the text. Five bytes need 4
    // * ((5 + 2) / 3) = 8 characters, so the buffer is 9 and is cut back to 8.
    std::string out(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    const int n = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
    out.resize(static_cast<size_t>(n));
    return out;
}

std::optional<std::string> base64DecodeStrict(const std::string& text)
{
    if (text.empty() || text.size() % 4 != 0)
        return std::nullopt;
    // For "QUI=" the last other character is at 2, so pad is 4 - 2 - 1 = 1, and the 3 decoded
    // bytes are cut to 2. For "====" npos wraps the sum round to 4, which the next check refuses.
    const size_t pad = text.size() - text.find_last_not_of('=') - 1;
    if (pad > 2)
        return std::nullopt;
    // Checked here because EVP_DecodeBlock itself skips white space at the ends. An "=" before the
    // final padding is refused as well.
    for (size_t i = 0; i < text.size() - pad; ++i) {
        const unsigned char c = text[i];
        if (!std::isalnum(c) && c != '+' && c != '/')
            return std::nullopt;
    }
    std::string out(text.size() / 4 * 3, '\0');
    const int n = EVP_DecodeBlock(reinterpret_cast<unsigned char*>(out.data()),
                                  reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
    if (n < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    out.resize(static_cast<size_t>(n) - pad);
    return out;
}

std::string percentDecode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // An escape that is cut short or has non-hex digits is copied as it stands. "%2B" gives 2
        // * 16 + 11 = 43, a "+". Decoded characters are not scanned again, so "%2541" becomes
        // "%41".
        if (text[i] == '%' && i + 2 < text.size()) {
            const int hi = hexValue(text[i + 1]);
            const int lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<char>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

// The lead byte tells how many continuation bytes follow, and each of those adds six bits to cp.
// For C3 A9, cp starts at 3 and ends as 0xE9.
bool isUtf8(const std::string& bytes)
{
    size_t i = 0;
    while (i < bytes.size()) {
        const auto c = static_cast<unsigned char>(bytes[i]);
        size_t extra = 0;
        unsigned int cp = 0;
        if (c < 0x80) {
            ++i;
            continue;
        } else if ((c & 0xe0) == 0xc0) {
            extra = 1;
            cp = c & 0x1f;
        } else if ((c & 0xf0) == 0xe0) {
            extra = 2;
            cp = c & 0x0f;
        } else if ((c & 0xf8) == 0xf0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            return false;
        }
        if (i + extra >= bytes.size())
            return false;
        for (size_t k = 1; k <= extra; ++k) {
            const auto cc = static_cast<unsigned char>(bytes[i + k]);
            if ((cc & 0xc0) != 0x80)
                return false;
            cp = (cp << 6) | (cc & 0x3f);
        }
        // Indexed by extra: the smallest code point that needs that many continuation bytes. It
        // refuses overlong forms such as C0 80, whose cp is 0; the surrogate range and values
        // above 0x10ffff are refused too.
        static const unsigned int minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff))
            return false;
        i += extra + 1;
    }
    return true;
}

std::string encrypt(const std::string& plain, const std::string& accessToken, const std::string& passphrase)
{
    if (isBlank(plain))
        return {};
    // A cipher failure also gives "", the same result as blank input.
    const auto cipherBytes = aes(true, plain, accessToken, passphrase);
    return cipherBytes ? base64Encode(*cipherBytes) : std::string();
}

std::optional<std::string> decrypt(const std::string& cipherText, const std::string& accessToken,
                                   const std::string& passphrase)
{
    const auto bytes = base64DecodeStrict(percentDecode(cipherText));
    if (!bytes || bytes->empty() || bytes->size() % 16 != 0)
        return std::nullopt;
    auto plain = aes(false, *bytes, accessToken, passphrase);
    // A wrong key can leave valid padding by chance; the UTF-8 check is a further test of the
    // result.
    if (!plain || !isUtf8(*plain))
        return std::nullopt;
    return plain;
}

bool looksLikeCipherText(const std::string& text)
{
    const auto bytes = base64DecodeStrict(percentDecode(text));
    return bytes && !bytes->empty() && bytes->size() % 16 == 0;
}

// The text is twice as long as the count given: 32 bytes make 64 characters. It throws rather than
// return predictable output when the generator fails.
std::string randomHex(size_t bytes)
{
    std::string raw(bytes, '\0');
    if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(bytes)) != 1)
        throw std::runtime_error("no random bytes");
    static const char* digits = "0123456789abcdef";
    std::string hex;
    for (unsigned char c : raw) {
        hex += digits[c >> 4];
        hex += digits[c & 0xf];
    }
    return hex;
}

std::string randomDigits(int digits)
{
    std::string out;
    while (static_cast<int>(out.size()) < digits) {
        unsigned char c = 0;
        if (RAND_bytes(&c, 1) != 1)
            throw std::runtime_error("no random bytes");
        // Values 0 to 249 hold each digit 25 times; 250 to 255 would favour 0 to 5. Byte 137 gives
        // "7", and 253 is dropped and drawn again.
        if (c < 250) // rejection keeps the digits uniform
            out += static_cast<char>('0' + c % 10);
    }
    return out;
}

} // namespace devservice::cipher
