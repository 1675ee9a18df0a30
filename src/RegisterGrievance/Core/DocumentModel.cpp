#include "RegisterGrievance/Core/DocumentModel.h"

#include <QImage>

QString DocumentModel::fileName() const
{
    return title + '.' + type;
}

QDebug operator<<(QDebug debug, const DocumentModel& model)
{
    const QDebugStateSaver saver(debug);
    debug.nospace() << "DocumentModel(key: " << model.key << ", title: " << model.title << ", type: " << model.type
                    << ", mimeType: " << model.mimeType << ", url: " << model.url.toString()
                    << ", image: " << model.document.canConvert<QImage>()
                    << ", isEditModeOpen: " << model.isEditModeOpen << ')';
    return debug;
}
