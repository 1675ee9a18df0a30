#pragma once

#include <QString>
#include <QVariantMap>

// One entry of a master-data list.
class DropDownModel {
public:
    // "value" -> title, "id" -> id, both as text ("" when missing or null).
    explicit DropDownModel(const QVariantMap& dict);
    // A document type: also "regularExpression" and "placeHolderString".
    static DropDownModel fromDocumentDict(const QVariantMap& dict);

    QString title;
    QString id;
    bool isSelected = false;
    QString regexString;
    QString placeHolderString;
};
