// Opens the file browser over a folder, for a person to look at:
//   file_browser_demo [folder] [--pick]
// Without a folder it shows the app's Documents folder. --pick hands a tapped file to a
// callback (printed) instead of previewing it. GRIEVANCE_DEVICE=tablet shows the tablet.
#include "App/Window.h"
#include "Files/DocumentBrowser.h"
#include "UI/UICustomNavigationController.h"

#include <QApplication>
#include <QFileInfo>
#include <QTextStream>
#include <QTimer>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Grievance");
    QStringList args = QApplication::arguments().mid(1);
    const bool pick = args.removeAll("--pick") > 0;
    std::optional<QUrl> folder;
    if (!args.isEmpty()) {
        const QFileInfo info(args.first());
        if (!info.isDir()) {
            QTextStream(stderr) << "Not a folder: " << args.first() << "\n";
            return 2;
        }
        folder = QUrl::fromLocalFile(info.absoluteFilePath());
    }

    Window window;
    auto* host = new ViewController;
    window.setRootViewController(new UICustomNavigationController(host));
    window.makeKeyAndVisible();

    QTimer::singleShot(0, host, [host, folder, pick]() {
        auto* browser = new DocumentBrowser(folder, true, true, {}, {}, "No files found");
        if (pick) {
            browser->setDidSelectFile(
                [](const BrowserFile& file) { QTextStream(stdout) << "Picked " << file.localPath() << "\n"; });
        }
        host->present(browser, true);
    });
    return app.exec();
}
