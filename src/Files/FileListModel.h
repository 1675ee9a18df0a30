#pragma once

#include "Files/Core/BrowserFile.h"
#include "Platform/IndexPath.h"

#include <QAbstractListModel>
#include <QList>
#include <QStringList>

#include <optional>

// The list's sections flattened for an item view: a header row before each section that has
// items, then its items. Sections without items have no row at all.
class FileListModel : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IsHeaderRole = Qt::UserRole + 1 };

    explicit FileListModel(QObject* parent = nullptr);

    void setSections(const QStringList& titles, const QList<QList<BrowserFile>>& sections);

    // The section and row of a view row; nothing for a header row.
    std::optional<IndexPath> indexPath(int viewRow) const;
    // The view row of a file, or of a section's header (row -1); -1 when it has none.
    int viewRow(const IndexPath& indexPath) const;
    // The first view row at or after the section (its header, or the next section's), or -1.
    int viewRowForSection(int section) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    struct Row {
        int section = 0;
        int row = -1; // -1: the section's header
    };
    QStringList m_titles;
    QList<QList<BrowserFile>> m_sections;
    QList<Row> m_rows;
};
