#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <utility>

// A flat list model over value rows, for the screens' item views. Rows that only
// grow at the end (the next page of a list) are inserted, so the view keeps its
// place; the same rows again change nothing; any other change resets the model.
template <class Row> class RowListModel : public QAbstractListModel {
public:
    // The text a row offers as its display and accessible text.
    using Describe = std::function<QString(const Row&)>;

    explicit RowListModel(Describe describe, QObject* parent = nullptr)
        : QAbstractListModel(parent), m_describe(std::move(describe))
    {
    }

    const QList<Row>& rows() const { return m_rows; }
    const Row& row(int index) const { return m_rows.at(index); }

    void setRows(const QList<Row>& rows)
    {
        // The same rows again change nothing, so the rows in view are not shown anew.
        if (rows == m_rows)
            return;
        const qsizetype old = m_rows.size();
        if (old > 0 && rows.size() > old && std::equal(m_rows.cbegin(), m_rows.cend(), rows.cbegin())) {
            beginInsertRows({}, int(old), int(rows.size() - 1));
            m_rows = rows;
            endInsertRows();
            return;
        }
        beginResetModel();
        m_rows = rows;
        endResetModel();
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
            return {};
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_describe ? m_describe(m_rows.at(index.row())) : QString();
        return {};
    }

    Qt::ItemFlags flags(const QModelIndex& index) const override
    {
        return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren : Qt::NoItemFlags;
    }

private:
    Describe m_describe;
    QList<Row> m_rows;
};
