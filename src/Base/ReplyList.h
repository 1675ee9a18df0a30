#pragma once

#include <QList>
#include <QVariant>
#include <QVariantMap>

namespace ReplyList {
// The entries of a reply's list: empty unless the value is an array of
// dictionaries only (anything else in it makes it no list of entries at all).
QList<QVariantMap> dictionaries(const QVariant& value);
} // namespace ReplyList
