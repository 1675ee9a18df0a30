#pragma once

#include <QString>

#include <optional>

// The device the app runs as. There is no real phone or tablet here, so the
// window and every device flag follow a profile: env GRIEVANCE_DEVICE or the
// setting "device/profile" ("phone", "phone667", "phone736", "tablet").
enum class DeviceProfile {
    phone,    // tall phone, 375 x 812 points (the default)
    phone667, // 375 x 667
    phone736, // 414 x 736
    tablet,   // 768 x 1024
};

namespace DeviceGlobals {
struct DeviceInfo {
    bool pad = false;
    double width = 375;
    double height = 812;
};

std::optional<DeviceProfile> profileFromName(const QString& name);
QString profileName(DeviceProfile profile);
DeviceInfo infoForProfile(DeviceProfile profile);

// The environment, else the setting, read afresh; unknown names give "phone" with a warning.
DeviceProfile readConfiguredProfile();
// readConfiguredProfile() as it was at first use: the device never changes during a run.
DeviceProfile configuredProfile();
// What the flags below are computed from: the test override, else the configured profile.
DeviceInfo current();

// Test seam: a device of any idiom and size, until cleared with nullopt.
void setOverride(std::optional<DeviceInfo> device);
void setOverride(DeviceProfile profile);
} // namespace DeviceGlobals

bool isIPad();
bool isIPhone();
// Points (one logical pixel each).
double screenWidth();
double screenHeight();
double screenMaxLength();
// Phone size classes; all false on a tablet.
bool isIPhone6();     // longer side exactly 667
bool isIPhone6Plus(); // longer side exactly 736
bool isIPhoneX();     // height at least 812

// Added on tablets to constraints identified "changeConstraint".
inline constexpr double padConstraintOffset = 70.0;
