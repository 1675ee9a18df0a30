/*
 * Turns attachments into upload parts. A non-empty url wins over a picture held in memory, and an
 * attachment with neither yields an empty optional, which uploadParts() uses to drop it while
 * keeping the order of the rest.
 */
#include "RegisterGrievance/Core/DocumentModel.h"

#include <QImage>

QString DocumentModel::fileName() const
{
    return title + '.' + type;
}

std::optional<UploadPart> DocumentModel::uploadPart() const
{
    UploadPart part;
    part.key = key;
    part.fileName = fileName();
    part.mimeType = mimeType;
    if (!url.isEmpty()) {
        part.filePath = url.isLocalFile() ? url.toLocalFile() : QString();
        return part;
    }
    // The stored type must be exactly QImage; a variant that could merely be converted to one is
    // not taken.
    if (document.typeId() != QMetaType::QImage)
        return std::nullopt;
    part.image = document.value<QImage>();
    // Only "png", in either case, is sent as PNG; any other type, an empty one included, goes as
    // JPEG.
    part.source = type.compare(QLatin1String("png"), Qt::CaseInsensitive) == 0 ? UploadPart::Source::pngImage
                                                                               : UploadPart::Source::jpegImage;
    return part;
}

QList<UploadPart> uploadParts(const QList<DocumentModel>& documents)
{
    QList<UploadPart> parts;
    for (const DocumentModel& document : documents) {
        if (auto part = document.uploadPart())
            parts.append(std::move(*part));
    }
    return parts;
}

QDebug operator<<(QDebug debug, const DocumentModel& model)
{
    // Restores the caller's spacing setting, which nospace() changes.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "DocumentModel(key: " << model.key << ", title: " << model.title << ", type: " << model.type
                    << ", mimeType: " << model.mimeType << ", url: " << model.url.toString()
                    << ", image: " << model.document.canConvert<QImage>()
                    << ", isEditModeOpen: " << model.isEditModeOpen << ')';
    return debug;
}
