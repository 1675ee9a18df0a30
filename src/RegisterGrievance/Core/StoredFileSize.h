#pragma once

#include <QObject>
#include <QUrl>

#include <functional>

// The size of a file already on the server, found without holding up the screen: the
// reply's length header when it has one, else the bytes counted as they stream in, up to
// a cap. Only addresses of the service's own host over http(s) are asked.
namespace StoredFileSize {
using Completion = std::function<void(qint64 bytes)>; // -1: not known

constexpr qint64 kCapBytes = 64LL * 1024 * 1024;
constexpr int kTimeoutMs = 30 * 1000;

bool isFetchable(const QUrl& url);
// The completion runs once, later, on the main thread, never after `context` is gone.
void fetch(const QUrl& url, QObject* context, Completion completion);
} // namespace StoredFileSize
