// The camera on Qt Multimedia: a preview dialog with Capture and Cancel per capture.

#include "Platform/CameraCapture.h"

#include <QCamera>
#include <QDialog>
#include <QHBoxLayout>
#include <QImageCapture>
#include <QMediaCaptureSession>
#include <QMediaDevices>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>
#include <QVideoWidget>

#include <memory>

namespace {

// Shows a live camera preview in a dialog and reports one outcome per capture: a picture, an error
// text, or neither when the user gives up. The buttons, the camera's signals and the destructor
// lead to finish, which lets just the first of them reach the callback. The exported factory makes
// the object that opens such a dialog for each request, and the dialog deletes itself after
// closing.
class CaptureDialog : public QDialog {
public:
    CaptureDialog(QWidget* parent, CameraCapture::Done done) : QDialog(parent), m_done(std::move(done))
    {
        setObjectName(QStringLiteral("cameraCaptureDialog"));
        setAttribute(Qt::WA_DeleteOnClose);
        auto* layout = new QVBoxLayout(this);
        auto* preview = new QVideoWidget(this);
        preview->setObjectName(QStringLiteral("cameraPreview"));
        preview->setMinimumSize(240, 320);
        layout->addWidget(preview, 1);
        auto* buttons = new QHBoxLayout;
        auto* cancel = new QPushButton(tr("Cancel"), this);
        cancel->setObjectName(QStringLiteral("btnCameraCancel"));
        auto* take = new QPushButton(tr("Capture"), this);
        take->setObjectName(QStringLiteral("btnCameraCapture"));
        buttons->addWidget(cancel);
        buttons->addWidget(take);
        layout->addLayout(buttons);

        m_camera = new QCamera(QMediaDevices::defaultVideoInput(), this);
        m_capture = new QImageCapture(this);
        m_session.setCamera(m_camera);
        m_session.setImageCapture(m_capture);
        m_session.setVideoOutput(preview);
        connect(m_capture, &QImageCapture::imageCaptured, this,
                [this](int, const QImage& image) { finish(image, QString()); });
        connect(m_capture, &QImageCapture::errorOccurred, this,
                [this](int, QImageCapture::Error, const QString& text) { finish(QImage(), text); });
        connect(m_camera, &QCamera::errorOccurred, this,
                [this](QCamera::Error, const QString& text) { finish(QImage(), text); });
        // A press before the camera is ready does nothing; the dialog stays open and the user can
        // press again.
        connect(take, &QPushButton::clicked, this, [this]() {
            if (m_capture->isReadyForCapture())
                m_capture->capture();
        });
        // A null image with an empty error text means cancelled; a failure carries the text Qt
        // gave.
        connect(cancel, &QPushButton::clicked, this, [this]() { finish(QImage(), QString()); });
        m_camera->start();
    }

    // Covers a dialog destroyed without a button press, for example along with its parent, so the
    // caller still gets an answer.
    ~CaptureDialog() override { finish(QImage(), QString()); }

private:
    void finish(const QImage& image, const QString& error)
    {
        if (!m_done)
            return;
        // The callback is taken out and cleared before anything else runs, so a call that leads
        // back here returns at the check above. Moving from a std::function leaves its state
        // unspecified, hence the explicit nullptr.
        const CameraCapture::Done done = std::move(m_done);
        m_done = nullptr;
        if (m_camera)
            m_camera->stop();
        done(image, error);
        close();
    }

    CameraCapture::Done m_done;
    QMediaCaptureSession m_session;
    QPointer<QCamera> m_camera;
    QImageCapture* m_capture = nullptr;
};

class Camera : public CameraCapture {
public:
    bool hasCamera() override { return !QMediaDevices::videoInputs().isEmpty(); }

    void capture(QWidget* parent, Done done) override
    {
        // No pointer is kept, since WA_DeleteOnClose frees the dialog.
        auto* dialog = new CaptureDialog(parent, std::move(done));
        dialog->setWindowModality(Qt::WindowModal);
        // open() returns at once; the result comes later through done.
        dialog->open();
    }
};

} // namespace

// C linkage keeps the name unmangled, so it can be looked up in the loaded plugin. The caller
// receives the only pointer to the object.
extern "C" Q_DECL_EXPORT CameraCapture* grievanceCreateCameraCapture()
{
    return new Camera;
}
