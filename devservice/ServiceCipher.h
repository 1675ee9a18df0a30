#pragma once

// The service side of the field encryption, written apart from the app's own
// code: AES-256-CBC with PKCS7 padding, key and vector taken from SHA-256 hex
// digests, cipher text as Base64.

#include <optional>
#include <string>

namespace devservice::cipher {

std::string sha256Hex(const std::string& data);
std::string base64Encode(const std::string& bytes);
// Standard alphabet with "=" padding, length a multiple of 4, nothing else.
std::optional<std::string> base64DecodeStrict(const std::string& text);
// Undoes %XX escapes only; "+" stays "+" (it is a Base64 character).
std::string percentDecode(const std::string& text);
bool isUtf8(const std::string& bytes);

// Blank (white space only) text gives "".
std::string encrypt(const std::string& plain, const std::string& accessToken, const std::string& passphrase);
// nullopt when the text is not cipher text under that key (not Base64, wrong
// length, bad padding, not UTF-8). Percent-escapes are undone first.
std::optional<std::string> decrypt(const std::string& cipherText, const std::string& accessToken,
                                   const std::string& passphrase);
// Whether a value has the shape of cipher text (strict Base64 of a positive
// multiple of 16 bytes), whether or not it deciphers.
bool looksLikeCipherText(const std::string& text);

std::string randomHex(size_t bytes);
// A uniformly drawn number of `digits` decimal digits (leading zeros kept).
std::string randomDigits(int digits);

} // namespace devservice::cipher
