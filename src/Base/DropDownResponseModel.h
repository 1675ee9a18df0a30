#pragma once

#include "Base/DropDownModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

// A master-data list reply: the envelope and the entries under a list key. A
// missing or malformed list gives an empty list, never a failure.
class DropDownResponseModel {
public:
    using ItemInit = std::function<DropDownModel(const QVariantMap&)>;

    DropDownResponseModel(const QVariantMap& dict, const QString& listKey, const ItemInit& itemInit);

    // The entries under listKey, each a plain id and value.
    static DropDownResponseModel fromPlainList(const QVariantMap& dict, const QString& listKey);
    // "documentlist": each entry also with its number's pattern and placeholder.
    static DropDownResponseModel fromDocumentlist(const QVariantMap& dict);
    // The profile screen's built-in gender list.
    static DropDownResponseModel fromList(const QVariantMap& dict);

    bool resultFlag = false;
    QString message;
    QList<DropDownModel> list;
};
