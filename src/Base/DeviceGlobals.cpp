/*
 * Works out which device the app poses as and answers questions of size and idiom from it. A
 * profile name from the environment or the settings becomes a DeviceInfo through a fixed table,
 * and the outcome is cached at first use. current() looks at the test override before that cache
 * on each call, so the free functions follow an override immediately.
 */
#include "Base/DeviceGlobals.h"

#include <QSettings>
#include <QtGlobal>

#include <algorithm>

namespace DeviceGlobals {
namespace {

std::optional<DeviceInfo>& overrideSlot()
{
    static std::optional<DeviceInfo> slot;
    return slot;
}

} // namespace

std::optional<DeviceProfile> profileFromName(const QString& name)
{
    // Compares through profileName(), so the spellings live in one place. The match is
    // case-sensitive, and a new profile must join this list to be found.
    for (DeviceProfile p :
         {DeviceProfile::phone, DeviceProfile::phone667, DeviceProfile::phone736, DeviceProfile::tablet}) {
        if (profileName(p) == name)
            return p;
    }
    return std::nullopt;
}

QString profileName(DeviceProfile profile)
{
    switch (profile) {
    case DeviceProfile::phone:
        return QStringLiteral("phone");
    case DeviceProfile::phone667:
        return QStringLiteral("phone667");
    case DeviceProfile::phone736:
        return QStringLiteral("phone736");
    case DeviceProfile::tablet:
        return QStringLiteral("tablet");
    }
    return {};
}

DeviceInfo infoForProfile(DeviceProfile profile)
{
    switch (profile) {
    case DeviceProfile::phone:
        return {false, 375, 812};
    case DeviceProfile::phone667:
        return {false, 375, 667};
    case DeviceProfile::phone736:
        return {false, 414, 736};
    case DeviceProfile::tablet:
        return {true, 768, 1024};
    }
    return {};
}

DeviceProfile readConfiguredProfile()
{
    QString name = qEnvironmentVariable("GRIEVANCE_DEVICE");
    if (name.isEmpty())
        name = QSettings().value(QStringLiteral("device/profile")).toString();
    if (name.isEmpty())
        return DeviceProfile::phone;
    // Blanks around a name are ignored, but a name of blanks alone is not empty above and ends in
    // the warning.
    if (const auto profile = profileFromName(name.trimmed()))
        return *profile;
    qWarning("Unknown device profile \"%s\"; using \"phone\"", qPrintable(name));
    return DeviceProfile::phone;
}

DeviceProfile configuredProfile()
{
    static const DeviceProfile profile = readConfiguredProfile();
    return profile;
}

DeviceInfo current()
{
    if (overrideSlot())
        return *overrideSlot();
    static const DeviceInfo info = infoForProfile(configuredProfile());
    return info;
}

void setOverride(std::optional<DeviceInfo> device)
{
    overrideSlot() = device;
}
void setOverride(DeviceProfile profile)
{
    overrideSlot() = infoForProfile(profile);
}

} // namespace DeviceGlobals

bool isIPad()
{
    return DeviceGlobals::current().pad;
}
bool isIPhone()
{
    return !DeviceGlobals::current().pad;
}
double screenWidth()
{
    return DeviceGlobals::current().width;
}
double screenHeight()
{
    return DeviceGlobals::current().height;
}
double screenMaxLength()
{
    return std::max(screenWidth(), screenHeight());
}
bool isIPhone6()
{
    // The profile sizes are whole numbers, which a double holds exactly, so == works for them.
    return isIPhone() && screenMaxLength() == 667;
}
bool isIPhone6Plus()
{
    return isIPhone() && screenMaxLength() == 736;
}
bool isIPhoneX()
{
    // Tests the height, not the longer side: an override of 812 x 375 gives false. isIPhone()
    // rules out the 1024-high tablet.
    return isIPhone() && screenHeight() >= 812;
}
