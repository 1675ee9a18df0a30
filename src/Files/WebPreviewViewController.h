#pragma once

#include "Files/Core/BrowserFile.h"
#include "Platform/ViewController.h"

#include <QString>

#include <optional>

class QTextBrowser;
class QToolButton;

// A property list or JSON file as escaped, preformatted text, with a share button on the
// right of the bar that saves a copy of the file where the user chooses.
class WebPreviewViewController : public ViewController {
    Q_OBJECT
public:
    explicit WebPreviewViewController(QWidget* parent = nullptr);
    ~WebPreviewViewController() override;

    // A text page only: no scripts, no links followed, nothing fetched.
    std::optional<BrowserFile> file;

    void loadView() override;
    void viewDidLoad() override;
    // Fills the page with the file's text, read once; without a readable text it stays empty.
    void loadFile();
    void shareFile();

    // The page last loaded ("" while empty).
    QString loadedHtml() const { return m_html; }

private:
    // Outlets, named as the widgets' object names (the tests find them by these).
    QTextBrowser* webView = nullptr;
    QToolButton* btnShare = nullptr;

    QString m_html;
};
