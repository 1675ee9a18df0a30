#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <optional>

// One option of the side menu, as the bundle's "SideMenuData" list gives it.
class SideMenuOptionsModel {
public:
    explicit SideMenuOptionsModel(const QVariantMap& dict);

    // One option per dictionary when the value is an array of dictionaries; nothing otherwise.
    static std::optional<QList<SideMenuOptionsModel>> listFromPlist(const QVariant& plist);

    QString title;       // key phrase
    QString menuImgView; // icon image name ("image")
    QString id;          // what the option does
    // Key phrases of the sub-options; empty unless "moreOptions" is an array of texts.
    QStringList moreOptions;
};
