#pragma once

#include <QDebug>
#include <QImage>
#include <QString>

#include <cstdint>

// One file part of a multipart upload: a file streamed from disk, or a picture held in memory
// and encoded as it is sent.
struct UploadPart {
    enum class Source : std::uint8_t { file, jpegImage, pngImage };

    QString key;      // the part's name in the form, e.g. "document[0]"
    QString fileName; // the file name sent in the part header
    QString mimeType = QStringLiteral("*/*");
    Source source = Source::file;
    QString filePath; // for a file; empty when the file has no local path
    QImage image;     // for a picture
};

QDebug operator<<(QDebug debug, const UploadPart& part);
