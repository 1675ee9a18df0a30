/*
 * Maps a storyboard case and class name to the factory that makes the screen. REGISTER_SCREEN
 * statics fill the table through registerScreen during static initialisation; the instantiate
 * functions look screens up later. Unknown pairs, duplicates and wrong types end the app through
 * qFatal.
 */
#include "UI/AppStoryboard.h"

#include "Platform/ViewController.h"

#include <QHash>
#include <QPair>
#include <QtGlobal>

#include <array>

namespace AppStoryboardCatalogue {
namespace {

using Key = QPair<int, QString>;

// Function-local so that registrations from other translation units never run
// before the table exists.
QHash<Key, Factory>& registry()
{
    static QHash<Key, Factory> table;
    return table;
}

// Indexed by the enum's value, so the order must match AppStoryboard: trackGrievanceList is 16 and
// names[16] is "TrackGrievanceList". A new case needs its name at the same position and a larger
// caseCount.
const std::array<const char*, caseCount> names = {
    "Main",
    "Login",
    "DashboardTab",
    "Dashboard",
    "Notification",
    "Profile",
    "SideMenu",
    "ContactUs",
    "RegisterGrievanceContainer",
    "RegisterGrievance",
    "InformerDetails",
    "VictimDetails",
    "VictimIdentification",
    "VictimResidentialAddress",
    "GrievanceDetails",
    "GrievancePreview",
    "TrackGrievanceList",
    "TablePicker",
    "WebView",
    "ShowDocument",
};

QByteArray describe(AppStoryboard storyboard, const QString& className)
{
    return QStringLiteral("\"%1\" in storyboard \"%2\"").arg(className, storyboardName(storyboard)).toUtf8();
}

} // namespace

QString storyboardName(AppStoryboard storyboard)
{
    const auto index = static_cast<std::size_t>(storyboard);
    // A value outside the enum gives an empty name instead of reading past the array.
    return index < names.size() ? QString::fromLatin1(names[index]) : QString();
}

bool registerScreen(AppStoryboard storyboard, const QString& className, Factory factory)
{
    const Key key(static_cast<int>(storyboard), className);
    if (registry().contains(key))
        qFatal("Screen %s is registered twice", describe(storyboard, className).constData());
    registry().insert(key, std::move(factory));
    return true;
}

bool contains(AppStoryboard storyboard, const QString& className)
{
    return registry().contains(Key(static_cast<int>(storyboard), className));
}

QWidget* instantiate(AppStoryboard storyboard, const QString& className)
{
    const auto found = registry().constFind(Key(static_cast<int>(storyboard), className));
    if (found == registry().cend())
        qFatal("Could not instantiate screen %s: no such identifier", describe(storyboard, className).constData());
    // Each call makes a new screen; REGISTER_SCREEN factories give it no parent, so the caller
    // takes charge of it.
    return (*found)();
}

void wrongType(AppStoryboard storyboard, const QString& className)
{
    qFatal("Screen %s is not of the requested class", describe(storyboard, className).constData());
}

} // namespace AppStoryboardCatalogue

ViewController* instantiateViewController(AppStoryboard storyboard, const QString& className)
{
    QWidget* made = AppStoryboardCatalogue::instantiate(storyboard, className);
    auto* screen = qobject_cast<ViewController*>(made);
    // The cast also gives null for a widget that isn't a ViewController; wrongType doesn't return,
    // so callers never receive null.
    if (!screen) {
        delete made;
        AppStoryboardCatalogue::wrongType(storyboard, className);
    }
    return screen;
}
