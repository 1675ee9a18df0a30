/*
 * Prints an upload part for debug logs, giving a file's path or an image's size instead of the
 * content.
 */
#include "Network/UploadPart.h"

QDebug operator<<(QDebug debug, const UploadPart& part)
{
    // Restores the caller's spacing settings, which nospace changes on the shared stream.
    const QDebugStateSaver saver(debug);
    debug.nospace() << "UploadPart(key: " << part.key << ", fileName: " << part.fileName
                    << ", mimeType: " << part.mimeType;
    if (part.source == UploadPart::Source::file)
        debug << ", file: " << part.filePath;
    else
        debug << ", image: " << part.image.size() << (part.source == UploadPart::Source::pngImage ? " png" : " jpeg");
    debug << ')';
    return debug;
}
