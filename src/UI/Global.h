#pragma once

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariant>

#include <optional>

struct BannerMessage;
class UICustomNavigationController;
class ViewController;

// The app-wide helpers: the drop-down banner, bundle property lists, the root
// navigation controller and the side menu.
class Global : public QObject {
    Q_OBJECT
public:
    static Global& shared();

    // The drop-down banner for 1.5 s; every caller passes no title and no image.
    static void showBanner(const QString& title, const QString& subtitle, const QString& image,
                           const QColor& background);
    // The colour a banner drops down in: the one the message names, else the one of its kind.
    static QColor bannerBackground(const BannerMessage& message);
    // The bundle's "<name>.plist". Absent when there is none (silently) or when it
    // cannot be read (with a log line).
    static std::optional<QVariant> readPlist(const QString& name);
    // The root screen of the window (the first scene's, else the app delegate's) when
    // it is the app's navigation controller; null otherwise.
    static UICustomNavigationController* rootNavigationController();
    // Presents the side menu from presenter (the root navigation controller when
    // null); a menu already shown is dismissed first and presented again.
    static void presentSideMenu(ViewController* presenter = nullptr);

private:
    Global() = default;
};
