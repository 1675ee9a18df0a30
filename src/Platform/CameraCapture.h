#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// What the app asks of a camera. The camera lives in a module of its own that is loaded
// when the camera is first chosen (CameraCaptureLoader), so the multimedia libraries never
// start with the app. This header is all the module and the app share.
class CameraCapture {
public:
    // A taken picture; a null image with no error: the user cancelled.
    using Done = std::function<void(const QImage& image, const QString& error)>;

    virtual ~CameraCapture() = default;

    // Whether the machine has a camera at all.
    virtual bool hasCamera() = 0;
    // Shows the preview with Capture and Cancel over `parent`; `done` runs once.
    virtual void capture(QWidget* parent, Done done) = 0;
};

// The module's one entry point: the camera, owned by the caller.
using CameraCaptureFactory = CameraCapture* (*)();
inline constexpr const char* cameraCaptureFactoryName = "grievanceCreateCameraCapture";
