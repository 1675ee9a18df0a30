#pragma once

#include <QList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

// Rows of a bundle property list that must be an array of dictionaries.
namespace PlistRows {
// The dictionaries, in order; nothing when the value is not an array or holds anything else.
std::optional<QList<QVariantMap>> dictionaries(const QVariant& plist);

template <class Model> std::optional<QList<Model>> modelsFrom(const QVariant& plist)
{
    const auto rows = dictionaries(plist);
    if (!rows)
        return std::nullopt;
    QList<Model> models;
    models.reserve(rows->size());
    for (const QVariantMap& row : *rows)
        models.append(Model(row));
    return models;
}
} // namespace PlistRows
