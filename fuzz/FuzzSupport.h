#pragma once

// What every harness needs before its first input: a Qt application object,
// a settings folder of its own, a fixed cipher passphrase and a quiet log.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace fuzzsupport {

constexpr const char* kPassphrase = "fuzzingivpassphrasexyz";
constexpr const char* kRequestKey = "5C0FFEE5-1D2B-4C8A-9E77-0123456789AB";

void initialize(int* argc, char*** argv);

inline QByteArray bytes(const uint8_t* data, size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

} // namespace fuzzsupport
