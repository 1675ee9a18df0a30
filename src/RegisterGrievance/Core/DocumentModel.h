#pragma once

#include "Base/Clock.h"
#include "Network/UploadPart.h"

#include <QDateTime>
#include <QDebug>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QUrl>
#include <QVariant>

#include <optional>

// One attachment of a grievance: a file on disk (url) or an image held in
// memory (document), or a file already on the server (isEditModeOpen).
struct DocumentModel {
    QUrl url;          // file address; empty when the attachment is an image
    QString title;     // file name without extension
    QVariant document; // a QImage for camera and photo-library pictures, else null
    QString type;      // the file extension
    QString key;       // the file part's name in the upload, e.g. "document[0]"
    QString mimeType = QStringLiteral("*/*");
    QDateTime date = Clock::now();
    bool isEditModeOpen = false; // already on the server
    QString fileLastPathName;    // the file name on the server

    // "title.type", the file name sent with the upload.
    QString fileName() const;
    // What the upload sends for it; nothing when nothing is attached (no file, no picture).
    std::optional<UploadPart> uploadPart() const;
};

// The parts of an upload, in order, leaving out attachments with nothing attached.
QList<UploadPart> uploadParts(const QList<DocumentModel>& documents);

Q_DECLARE_METATYPE(DocumentModel)

QDebug operator<<(QDebug debug, const DocumentModel& model);
