#include "RegisterGrievance/Core/MakeDocumentModel.h"

#include <QUrl>

DocumentModel makeDocumentModel(const QString& fileName, const QString& baseAddress)
{
    DocumentModel document;
    const QUrl url(baseAddress + fileName, QUrl::StrictMode);
    // Strict parsing, as the platform's URL parser: a blank or a stray "%" makes it no address.
    if (url.isValid())
        document.url = url;
    document.title = document.url.fileName(QUrl::FullyDecoded);
    document.isEditModeOpen = true;
    document.fileLastPathName = fileName;
    return document;
}
