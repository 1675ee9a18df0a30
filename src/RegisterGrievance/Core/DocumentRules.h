#pragma once

#include "RegisterGrievance/Core/DocumentModel.h"

#include <QImage>
#include <QList>
#include <QString>

// The rules a document follows between its pick and its upload.
namespace DocumentRules {

// A picked file passes while its size in whole kilobytes, as megabytes, is at most 4.0.
bool isWithinSizeLimit(qint64 bytes);
// "Document should be less than 4.0 MB."
QString sizeLimitMessage();
// "" for nothing, then "1.50 KB" below 1024 KB, else "3.50 MB".
QString sizeText(qint64 bytes);

// A file name's title (every piece but the last of a dotted name) and type (its extension).
void splitFileName(const QString& fileName, QString* title, QString* type);
// The row's name: title and type joined with ".", a blank part left out.
QString displayName(const DocumentModel& document);

// A picture whose PNG data reaches 3 whole megabytes is redrawn at 2 / n of its size.
QImage scaledForUpload(const QImage& image, qint64 pngBytes);
// The PNG data of an image, as the upload sends it.
QByteArray pngData(const QImage& image);

// The title of a picture added now: the whole Unix seconds, made unique among `documents`
// so two pictures of one second never share a file name.
QString imageTitle(const QList<DocumentModel>& documents);

// Every document not yet on the server gets "document[i]", i being its position.
void reindexKeys(QList<DocumentModel>& documents);

} // namespace DocumentRules
