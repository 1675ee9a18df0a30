#pragma once

#include <QByteArray>
#include <QString>
#include <QUrl>

// Where a document shown in the app may come from, and what it is.
namespace DocumentAddress {
// The text as an absolute address; when it does not parse, percent-encoded once
// (keeping the scheme, the separators and valid escapes) and parsed again. An
// empty URL when neither gives an absolute address.
QUrl parse(const QString& text);
QString percentEncoded(const QString& text);

// Only http(s) addresses on the host of the service's base address: stored
// documents are never fetched from elsewhere, nor from local files.
bool isAllowed(const QUrl& url, const QUrl& serviceBase);
bool isAllowed(const QUrl& url);

// The address for a log line: the folders of a stored file's address are what keep
// it private, so only the scheme, host and file name show ("http://host/.../scan.pdf").
QString forLog(const QUrl& url);
// The text with every occurrence of the address replaced by its log form.
QString withoutAddress(const QString& text, const QUrl& url);

enum class Kind { pdf, image, other };
// By the bytes first (a PDF header, an image the image reader knows), then by the
// reply's content type.
Kind kindOf(const QByteArray& bytes, const QString& contentType);
} // namespace DocumentAddress
