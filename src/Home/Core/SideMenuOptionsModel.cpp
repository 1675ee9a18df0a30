/*
 * Builds side menu options from dictionaries; the outer list goes through PlistRows, while the
 * nested sub-options have their own check for texts.
 */
#include "Home/Core/SideMenuOptionsModel.h"

#include "Base/Converters.h"
#include "Home/Core/PlistRows.h"

namespace {
QStringList textsOf(const QVariant& value)
{
    if (value.typeId() != QMetaType::QVariantList)
        return {};
    QStringList texts;
    for (const QVariant& item : value.toList()) {
        // One item of another type empties the whole result: "a" followed by the number 5 gives no
        // sub-options, not just "a".
        if (item.typeId() != QMetaType::QString)
            return {};
        texts.append(item.toString());
    }
    return texts;
}
} // namespace

SideMenuOptionsModel::SideMenuOptionsModel(const QVariantMap& dict)
    : title(anyToString(dict.value(QStringLiteral("title")))),
      menuImgView(anyToString(dict.value(QStringLiteral("image")))), id(anyToString(dict.value(QStringLiteral("id")))),
      moreOptions(textsOf(dict.value(QStringLiteral("moreOptions"))))
{
}

std::optional<QList<SideMenuOptionsModel>> SideMenuOptionsModel::listFromPlist(const QVariant& plist)
{
    return PlistRows::modelsFrom<SideMenuOptionsModel>(plist);
}
