#pragma once

#include <QHashFunctions>
#include <QMetaType>

// A row in a section of a table, or an item in a section of a collection.
struct IndexPath {
    int section = 0;
    int row = 0;

    int item() const { return row; }
    static IndexPath forItem(int item, int section = 0) { return IndexPath{section, item}; }

    friend bool operator==(const IndexPath&, const IndexPath&) = default;
};

Q_DECLARE_METATYPE(IndexPath)
