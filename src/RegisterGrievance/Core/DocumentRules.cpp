/*
 * Checks a picked file's size, splits and joins its name, shrinks large pictures and gives new
 * documents their titles and keys. The functions keep no state; reindexKeys() changes the list it
 * is given, the others return or write out new values.
 */
#include "RegisterGrievance/Core/DocumentRules.h"

#include "Base/Clock.h"
#include "Base/Localization.h"
#include "Base/StringHelpers.h"

#include <QBuffer>

#include <algorithm>

namespace DocumentRules {

bool isWithinSizeLimit(qint64 bytes)
{
    // Integer division drops the bytes beyond a whole kilobyte: 4195327 bytes count as 4096 KB and
    // pass, 4195328 count as 4097 KB and fail.
    const qint64 kb = bytes / 1024;
    return double(kb) / 1024.0 <= 4.0;
}

QString sizeLimitMessage()
{
    return localizedString(QStringLiteral("Document should be less than")) + QStringLiteral(" 4.0 MB.");
}

QString sizeText(qint64 bytes)
{
    const double k = double(bytes) / 1024.0;
    if (k <= 0)
        return QString();
    if (k < 1024)
        return QString::asprintf("%.2f", k) + QStringLiteral(" KB");
    return QString::asprintf("%.2f", k / 1024.0) + QStringLiteral(" MB");
}

void splitFileName(const QString& fileName, QString* title, QString* type)
{
    // "a.b.pdf" gives the title "a.b" and the type "pdf". A name without a dot stays whole as the
    // title and has an empty type.
    QStringList pieces = fileName.split(QLatin1Char('.'));
    const int dot = int(fileName.lastIndexOf(QLatin1Char('.')));
    *type = dot < 0 ? QString() : fileName.mid(dot + 1);
    if (pieces.size() >= 2)
        pieces.removeLast();
    *title = pieces.join(QLatin1Char('.'));
}

QString displayName(const DocumentModel& document)
{
    QStringList parts;
    for (const QString& part : {document.title, document.type}) {
        if (!StringHelpers::isBlank(part))
            parts << part;
    }
    return parts.join(QLatin1Char('.'));
}

QByteArray pngData(const QImage& image)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return data;
}

QImage scaledForUpload(const QImage& image, qint64 pngBytes)
{
    // Whole megabytes only: 3145727 bytes give 2 and leave the picture as it is. At 4 the factor
    // is 0.5, so 4000 x 3000 becomes 2000 x 1500.
    const qint64 n = pngBytes / 1048576;
    if (n < 3)
        return image;
    const double factor = 2.0 / double(n);
    // The lower bound of 1 keeps a very narrow picture from being cut to a zero side.
    return image.scaled(std::max(1, int(image.width() * factor)), std::max(1, int(image.height() * factor)),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

QString imageTitle(const QList<DocumentModel>& documents)
{
    const QString seconds = QString::number(Clock::now().toSecsSinceEpoch());
    const auto taken = [&documents](const QString& title) {
        return std::any_of(documents.cbegin(), documents.cend(),
                           [&title](const DocumentModel& d) { return d.title == title; });
    };
    // The first picture of a second gets the bare number, the next ones "-2", "-3" and so on.
    QString title = seconds;
    for (int n = 2; taken(title); ++n)
        title = seconds + QLatin1Char('-') + QString::number(n);
    return title;
}

void reindexKeys(QList<DocumentModel>& documents)
{
    // Server files keep their keys but still count: after one server file, the first new document
    // is "document[1]".
    for (qsizetype i = 0; i < documents.size(); ++i) {
        if (!documents[i].isEditModeOpen)
            documents[i].key = QStringLiteral("document[%1]").arg(i);
    }
}

} // namespace DocumentRules
