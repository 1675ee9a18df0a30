#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// Where the documents of a grievance come from on this desktop: the camera (through the
// camera module), the photo library (a file dialog over the user's Pictures, images only)
// and any file (a file dialog). Tests put their own sources in place.
class DocumentSources {
public:
    // One pick: an image (camera), a path (library, document), or neither: cancelled when
    // `error` is empty, failed otherwise.
    struct Pick {
        QImage image;
        QString path;
        QString error;
    };
    using Completion = std::function<void(const Pick& pick)>;

    virtual ~DocumentSources() = default;

    // Loads the camera module the first time it is asked.
    virtual bool hasCamera();
    virtual void takePhoto(QWidget* parent, Completion completion);
    virtual void pickPhoto(QWidget* parent, Completion completion);
    virtual void pickDocument(QWidget* parent, Completion completion);

    static DocumentSources& shared();
    // Test seam: the sources to use instead (null restores the desktop's); not owned.
    static void setForTesting(DocumentSources* sources);
};
