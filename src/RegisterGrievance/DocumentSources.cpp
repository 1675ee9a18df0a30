/*
 * Gets a photo or document from the camera or a file dialog and hands it to a completion as an
 * image, a path or an error text. Callers reach it through shared(), which a test can point at its
 * own object. Both pick methods open the same non-blocking dialog and differ in folder and filter.
 */
#include "RegisterGrievance/DocumentSources.h"

#include "Base/Localization.h"
#include "Platform/CameraCaptureLoader.h"

#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>

#include <memory>

namespace {

// Returned by reference so that setForTesting can assign through it; null means the desktop
// sources are used.
DocumentSources*& replacement()
{
    static DocumentSources* sources = nullptr;
    return sources;
}

CameraCapture* camera()
{
    // Made on the first call and kept; if no capture could be made, the null is kept too, so
    // callers check for it.
    static std::unique_ptr<CameraCapture> made = CameraCaptureLoader::create();
    return made.get();
}

QString imageFilter()
{
    QStringList patterns;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    // Gives text such as "Photo Library (*.png *.jpg)"; the dialog takes its patterns from the
    // brackets.
    return localizedString(QStringLiteral("Photo Library")) + QStringLiteral(" (") + patterns.join(u' ') +
           QLatin1Char(')');
}

void openFileDialog(QWidget* parent, const QString& folder, const QString& filter,
                    const DocumentSources::Completion& completion)
{
    auto* dialog = new QFileDialog(parent, QString(), folder, filter);
    dialog->setObjectName(QStringLiteral("documentFileDialog"));
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // Choosing a file also finishes the dialog, so this flag keeps an empty answer from following
    // the path; it is shared because both handlers outlive this function.
    auto answered = std::make_shared<bool>(false);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [completion, answered](const QString& path) {
        *answered = true;
        completion({QImage(), path, QString()});
    });
    QObject::connect(dialog, &QDialog::finished, dialog, [completion, answered](int) {
        if (!*answered)
            completion({});
        *answered = true;
    });
    dialog->open();
}

} // namespace

DocumentSources& DocumentSources::shared()
{
    static DocumentSources desktop;
    return replacement() ? *replacement() : desktop;
}

void DocumentSources::setForTesting(DocumentSources* sources)
{
    // The object is not owned and must live until it is replaced or null is set.
    replacement() = sources;
}

bool DocumentSources::hasCamera()
{
    CameraCapture* capture = camera();
    return capture && capture->hasCamera();
}

void DocumentSources::takePhoto(QWidget* parent, Completion completion)
{
    CameraCapture* capture = camera();
    if (!capture) {
        completion({QImage(), QString(), localizedString(QStringLiteral("This device has no camera"))});
        return;
    }
    capture->capture(parent, [completion](const QImage& image, const QString& error) {
        completion({image, QString(), error});
    });
}

void DocumentSources::pickPhoto(QWidget* parent, Completion completion)
{
    openFileDialog(parent, QStandardPaths::writableLocation(QStandardPaths::PicturesLocation), imageFilter(),
                   completion);
}

void DocumentSources::pickDocument(QWidget* parent, Completion completion)
{
    openFileDialog(parent, QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), QString(), completion);
}
