/*
 * Turns sections of files into one flat run of rows and maps between the two. Each row holds its
 * section and its place in it, with -1 for a header, and every lookup goes through that table.
 * setSections rebuilds the table inside a model reset, so view rows found earlier no longer hold.
 */
#include "Files/FileListModel.h"

#include "Files/BrowserFileImage.h"

#include <QIcon>

FileListModel::FileListModel(QObject* parent) : QAbstractListModel(parent) {}

void FileListModel::setSections(const QStringList& titles, const QList<QList<BrowserFile>>& sections)
{
    beginResetModel();
    m_titles = titles;
    m_sections = sections;
    m_rows.clear();
    for (int s = 0; s < int(sections.size()); ++s) {
        if (sections.at(s).isEmpty())
            continue;
        // Sections of 2, 0 and 1 files give five rows: (0,-1), (0,0), (0,1), (2,-1), (2,0).
        // Section numbers are kept as they came, so 2 still finds its title.
        m_rows.append(Row{s, -1});
        for (int r = 0; r < int(sections.at(s).size()); ++r)
            m_rows.append(Row{s, r});
    }
    endResetModel();
}

std::optional<IndexPath> FileListModel::indexPath(int viewRow) const
{
    if (viewRow < 0 || viewRow >= int(m_rows.size()) || m_rows.at(viewRow).row < 0)
        return std::nullopt;
    return IndexPath{m_rows.at(viewRow).section, m_rows.at(viewRow).row};
}

int FileListModel::viewRow(const IndexPath& indexPath) const
{
    for (int i = 0; i < int(m_rows.size()); ++i) {
        if (m_rows.at(i).section == indexPath.section && m_rows.at(i).row == indexPath.row)
            return i;
    }
    return -1;
}

int FileListModel::viewRowForSection(int section) const
{
    for (int i = 0; i < int(m_rows.size()); ++i) {
        // With the rows above, section 1 has no row and gives view row 3, the header of section 2;
        // section 3 gives -1.
        if (m_rows.at(i).section >= section)
            return i;
    }
    return -1;
}

int FileListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant FileListModel::data(const QModelIndex& index, int role) const
{
    // An index out of range or from another model gets an empty value, so the lookups below stay
    // in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row& row = m_rows.at(index.row());
    if (role == IsHeaderRole)
        return row.row < 0;
    if (row.row < 0) {
        if (role == Qt::DisplayRole || role == Qt::AccessibleTextRole)
            return m_titles.value(row.section);
        return {};
    }
    const BrowserFile& file = m_sections.at(row.section).at(row.row);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return file.displayName();
    case Qt::DecorationRole:
        return QIcon(browserFileImage(file.type()));
    default:
        break;
    }
    return {};
}

Qt::ItemFlags FileListModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // Headers cannot be selected.
    if (m_rows.at(index.row()).row < 0)
        return Qt::ItemIsEnabled | Qt::ItemNeverHasChildren;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemNeverHasChildren;
}
