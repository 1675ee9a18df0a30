#pragma once

#include "Platform/IndexPath.h"

#include <QList>
#include <QPointer>
#include <QScrollArea>

class QVBoxLayout;
class TableView;

// What a table asks of the object that fills it, and the taps it reports.
class TableViewDataSource {
public:
    virtual ~TableViewDataSource() = default;

    virtual int numberOfSections(TableView*) { return 1; }
    virtual int numberOfRows(TableView* table, int section) = 0;
    // A new cell for the row; the table takes it. Its height is its size hint's.
    virtual QWidget* cellForRow(TableView* table, const IndexPath& indexPath) = 0;
    virtual void didSelectRow(TableView*, const IndexPath&) {}
};

// A vertical list of cell widgets in sections, for short lists that are rebuilt
// on every reload. A click on a row selects it.
class TableView : public QScrollArea {
    Q_OBJECT
public:
    explicit TableView(QWidget* parent = nullptr);

    void setDataSource(TableViewDataSource* source);
    TableViewDataSource* dataSource() const { return m_source; }

    void reloadData();
    int numberOfSections() const { return int(m_rows.size()); }
    int numberOfRows(int section) const;
    QWidget* cellForRow(const IndexPath& indexPath) const;
    // Clicks the row, as a user would (tests and keyboard use).
    void selectRow(const IndexPath& indexPath);

    // Space above the first row and below the last one.
    void setContentInsets(int top, int bottom);
    int topContentInset() const { return m_top; }
    int bottomContentInset() const { return m_bottom; }

private:
    TableViewDataSource* m_source = nullptr;
    QWidget* m_content;
    QVBoxLayout* m_layout;
    QList<QList<QPointer<QWidget>>> m_rows;
    int m_top = 0;
    int m_bottom = 0;
};
