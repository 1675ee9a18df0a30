#pragma once

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One tile of the dashboard grid, as the bundle's "DashboardOpitons" list gives it.
class DashboardOptionsModel {
public:
    DashboardOptionsModel() = default;
    // Missing keys give "".
    explicit DashboardOptionsModel(const QVariantMap& dict);

    // The tiles of a property list read: one per dictionary when the value is an
    // array of dictionaries; nothing otherwise.
    static std::optional<QList<DashboardOptionsModel>> listFromPlist(const QVariant& plist);

    QString title;         // key phrase of the caption
    QString thumbnail;     // icon image name
    QString lightgradient; // hex colour of the gradient's light end
    QString darkgradient;  // hex colour of the gradient's dark end
};
