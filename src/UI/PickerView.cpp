/*
 * Draws and turns wheel columns whose row counts, titles and widths come from a data source. Each
 * column keeps a selected row, which changes at once, and a fractional offset, which decides what
 * is drawn on the band and catches up by animation. A drag moves only the offset; its release, a
 * click, the mouse wheel and the up and down keys end in userSelect, which clamps the row, starts
 * the turn and reports a changed row. selectRow also turns the column but reports nothing. Row
 * counts are cached, so reloadAllComponents must run when the source's rows change.
 */
#include "UI/PickerView.h"

#include "Base/ColorPalette.h"
#include "Base/FontPalette.h"
#include "Platform/AnimationSettings.h"
#include "UI/PickerViewDataSource.h"

#include <QKeyEvent>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <cmath>

namespace {
constexpr int horizontalInset = 12;
// Pixels the pointer must move up or down before a press becomes a drag; below that the release
// counts as a click.
constexpr int dragThreshold = 4;
constexpr int settleMilliseconds = 200;
// How far past the first or last row a drag may pull, in rows.
constexpr qreal overscroll = 0.4;
} // namespace

PickerView::PickerView(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // Set before the minimum height, because rowHeight measures this font.
    setFont(UIFont::regularMediumFont());
    setMinimumHeight(5 * rowHeight());
}

PickerView::~PickerView() = default;

void PickerView::setDataSource(PickerViewDataSource* dataSource)
{
    m_dataSource.set(dataSource);
    // A null source is allowed: the reload then drops every column.
    reloadAllComponents();
}

PickerViewDataSource* PickerView::dataSource() const
{
    return m_dataSource.get();
}

void PickerView::reloadAllComponents()
{
    PickerViewDataSource* source = dataSource();
    const int count = source ? std::max(0, source->numberOfComponents(this)) : 0;
    // A Column does not delete the animation it points to, so a dropped column's animation is
    // deleted by hand.
    while (m_columns.size() > count)
        delete m_columns.takeLast().animation;
    m_columns.resize(count);
    for (int c = 0; c < count; ++c) {
        Column& column = m_columns[c];
        column.rows = std::max(0, source->numberOfRows(this, c));
        if (column.rows == 0) {
            column.selected = -1;
        } else {
            // The selection is kept where it still fits: row 5 of a column now 3 rows long becomes
            // row 2, and the -1 of a new or formerly empty column becomes row 0. The data source
            // is not told.
            column.selected = std::clamp(column.selected, 0, column.rows - 1);
        }
        // An empty column has selected -1 but rests at offset 0.
        column.offset = std::max(0, column.selected);
    }
    // Without columns this gives 0, which is then no valid index; keyPressEvent checks for that
    // case first.
    m_focusComponent = std::clamp(m_focusComponent, 0, std::max(0, count - 1));
    update();
}

int PickerView::numberOfRows(int component) const
{
    return component >= 0 && component < m_columns.size() ? m_columns[component].rows : 0;
}

int PickerView::selectedRow(int component) const
{
    return component >= 0 && component < m_columns.size() ? m_columns[component].selected : -1;
}

void PickerView::selectRow(int row, int component, bool animated)
{
    if (component < 0 || component >= m_columns.size())
        return;
    Column& column = m_columns[component];
    if (column.rows == 0)
        return;
    // A row out of range lands on the nearest end. It counts as selected at once, even while the
    // column is still turning towards it.
    column.selected = std::clamp(row, 0, column.rows - 1);
    animateColumn(component, column.selected, animated);
}

int PickerView::rowHeight() const
{
    return QFontMetrics(font()).height() + 16;
}

QRect PickerView::rectForComponent(int component) const
{
    const int count = int(m_columns.size());
    if (component < 0 || component >= count)
        return {};
    PickerViewDataSource* source = dataSource();
    QList<qreal> weights;
    qreal total = 0;
    for (int c = 0; c < count; ++c) {
        // The floor of 0.1 keeps the total above zero for the divisions below, whatever weight the
        // source returns.
        const qreal w = source ? std::max<qreal>(0.1, source->widthWeightForComponent(this, c)) : 1;
        weights.append(w);
        total += w;
    }
    // At width 124 there are 100 pixels to share, so weights 1 and 2 give columns from 12 to 45
    // and from 45 to 112.
    const qreal available = width() - 2 * horizontalInset;
    qreal x = horizontalInset;
    for (int c = 0; c < component; ++c)
        x += available * weights[c] / total;
    // The last column takes what rounding left over.
    const int left = int(std::floor(x));
    const int right = component == count - 1 ? width() - horizontalInset
                                             : int(std::floor(x + available * weights[component] / total));
    return QRect(left, 0, right - left, height());
}

QRect PickerView::rectForRow(int row, int component) const
{
    const QRect columnRect = rectForComponent(component);
    if (columnRect.isNull())
        return {};
    const qreal offset = m_columns[component].offset;
    // With 30-pixel rows, a 150-pixel view and offset 2, row 3 is centred at 75 + 30 = 105 and
    // starts at 90.
    const qreal centre = bandCentre() + (row - offset) * rowHeight();
    return QRect(columnRect.x(), int(std::lround(centre - rowHeight() / 2.0)), columnRect.width(), rowHeight());
}

QStringList PickerView::selectedTitles() const
{
    QStringList titles;
    PickerViewDataSource* source = dataSource();
    for (int c = 0; c < m_columns.size(); ++c) {
        const int row = m_columns[c].selected;
        // An empty title stands in for a missing source or row, so list positions keep matching
        // column numbers.
        titles.append(source && row >= 0 ? source->titleForRow(this, row, c) : QString());
    }
    return titles;
}

int PickerView::componentAt(const QPoint& point) const
{
    for (int c = 0; c < m_columns.size(); ++c) {
        const QRect r = rectForComponent(c);
        if (point.x() >= r.left() && point.x() <= r.right())
            return c;
    }
    if (m_columns.isEmpty())
        return -1;
    // Points in the side insets go to the nearest column, so -1 comes back only when there are no
    // columns. The height of the point plays no part.
    return point.x() < horizontalInset ? 0 : int(m_columns.size()) - 1;
}

void PickerView::animateColumn(int component, int row, bool animated)
{
    Column& column = m_columns[component];
    // The old turn goes first, or two animations would write the same offset.
    delete column.animation;
    column.animation = nullptr;
    const int duration = animated ? AnimationSettings::duration(settleMilliseconds) : 0;
    if (duration <= 0 || std::abs(column.offset - row) < 0.001) {
        column.offset = row;
        update();
        return;
    }
    auto* animation = new QVariantAnimation(this);
    animation->setDuration(duration);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    animation->setStartValue(column.offset);
    animation->setEndValue(qreal(row));
    // The column is looked up by index at each step, because a reference into m_columns would not
    // survive a resize of the list.
    connect(animation, &QVariantAnimation::valueChanged, this, [this, component](const QVariant& value) {
        if (component < m_columns.size()) {
            m_columns[component].offset = value.toReal();
            update();
        }
    });
    // A finished animation is not deleted by itself, so this pointer stays valid until the next
    // turn, a press or a reload deletes it.
    column.animation = animation;
    animation->start();
}

void PickerView::userSelect(int component, int row)
{
    Column& column = m_columns[component];
    if (column.rows == 0)
        return;
    row = std::clamp(row, 0, column.rows - 1);
    // Compared before the assignment below. A column dragged away and let go on its old row still
    // turns back into place, but is not reported.
    const bool changed = row != column.selected;
    column.selected = row;
    animateColumn(component, row, true);
    if (changed) {
        // Comes last, because the source may reload the picker from this call and leave `column`
        // dangling.
        if (PickerViewDataSource* source = dataSource())
            source->didSelectRow(this, row, component);
    }
}

void PickerView::paintEvent(QPaintEvent* event)
{
    Q_UNUSED(event)
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const int band = rowHeight();
    const QRectF bandRect(horizontalInset / 2.0, bandCentre() - band / 2.0, width() - horizontalInset, band);
    QPainterPath bandPath;
    bandPath.addRoundedRect(bandRect, 10, 10);
    painter.fillPath(bandPath, UIColor::customLightSkyBlue());

    PickerViewDataSource* source = dataSource();
    if (!source)
        return;
    const QColor textColor = UIColor::customBlack();
    // Rows to draw on each side of the band: a 150-pixel view with 30-pixel rows gives 5 / 2 + 2 =
    // 4, which covers the edges even while the column stands between two rows.
    const int visibleRows = height() / band / 2 + 2;
    for (int c = 0; c < m_columns.size(); ++c) {
        const Column& column = m_columns[c];
        const QRect columnRect = rectForComponent(c);
        painter.save();
        painter.setClipRect(columnRect);
        const int first = std::max(0, int(std::floor(column.offset)) - visibleRows);
        const int last = std::min(column.rows - 1, int(std::ceil(column.offset)) + visibleRows);
        for (int row = first; row <= last; ++row) {
            const qreal distance = std::abs(row - column.offset);
            const QRect r = rectForRow(row, c);
            QColor color = textColor;
            // Rows pale with distance: one row away gives 0.73, three rows 0.19, and beyond that
            // 0.18 is the floor.
            color.setAlphaF(float(std::max(0.18, 1.0 - 0.27 * distance)));
            painter.setPen(color);
            QFont rowFont = font();
            rowFont.setBold(distance < 0.5);
            painter.setFont(rowFont);
            const QString title =
                QFontMetrics(rowFont).elidedText(source->titleForRow(this, row, c), Qt::ElideRight, r.width() - 8);
            painter.drawText(r.adjusted(4, 0, -4, 0), Qt::AlignCenter, title);
        }
        painter.restore();
    }
    // Rows fade out towards the top and bottom edges, as on a wheel.
    const int fade = std::min(height() / 4, 2 * band);
    // The fade is opaque white at the edge, so it relies on a white background behind the wheel.
    QLinearGradient top(0, 0, 0, fade);
    top.setColorAt(0, Qt::white);
    top.setColorAt(1, QColor(255, 255, 255, 0));
    painter.fillRect(QRect(0, 0, width(), fade), top);
    QLinearGradient bottom(0, height() - fade, 0, height());
    bottom.setColorAt(0, QColor(255, 255, 255, 0));
    bottom.setColorAt(1, Qt::white);
    painter.fillRect(QRect(0, height() - fade, width(), fade), bottom);
}

void PickerView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    m_dragComponent = componentAt(event->position().toPoint());
    m_pressPos = event->position().toPoint();
    m_dragging = false;
    if (m_dragComponent >= 0) {
        m_focusComponent = m_dragComponent;
        Column& column = m_columns[m_dragComponent];
        // A press stops a turning column where it is, and a drag then starts from that offset.
        delete column.animation;
        column.animation = nullptr;
        m_pressOffset = column.offset;
    }
    event->accept();
}

void PickerView::mouseMoveEvent(QMouseEvent* event)
{
    if (m_dragComponent < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    const int dy = event->position().toPoint().y() - m_pressPos.y();
    if (!m_dragging && std::abs(dy) < dragThreshold)
        return;
    // Once set, the press stays a drag even if the pointer comes back to where it started.
    m_dragging = true;
    Column& column = m_columns[m_dragComponent];
    if (column.rows == 0)
        return;
    // Pulling down brings earlier rows: with 30-pixel rows, 45 pixels down from offset 3 gives
    // 1.5. The pull stops 0.4 of a row past either end, which rounds back to the end row on
    // release.
    column.offset = std::clamp(m_pressOffset - qreal(dy) / rowHeight(), -overscroll, column.rows - 1 + overscroll);
    update();
}

void PickerView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || m_dragComponent < 0) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    const int component = m_dragComponent;
    m_dragComponent = -1;
    const Column& column = m_columns[component];
    if (column.rows == 0)
        return;
    if (m_dragging) {
        userSelect(component, int(std::lround(column.offset)));
    } else {
        // A click on a row above or below the band turns the column to it.
        const qreal rowsFromBand = (event->position().y() - bandCentre()) / rowHeight();
        // With 30-pixel rows and offset 2, a click 35 pixels below the centre is 1.17 rows away
        // and picks row 3. A click on the band picks the nearest row, which also settles a column
        // the press stopped midway.
        userSelect(component, int(std::lround(column.offset + rowsFromBand)));
    }
    m_dragging = false;
    event->accept();
}

void PickerView::wheelEvent(QWheelEvent* event)
{
    const int component = componentAt(event->position().toPoint());
    if (component < 0) {
        event->ignore();
        return;
    }
    // A usual wheel notch is 120 units; finer deltas add up here until they make a whole row.
    m_wheelRemainder += event->angleDelta().y() / 120.0;
    const int steps = int(m_wheelRemainder);
    if (steps == 0) {
        event->accept();
        return;
    }
    // The fraction is kept: 180 units turn one row and leave 0.5 for the next event.
    m_wheelRemainder -= steps;
    m_focusComponent = component;
    // A positive delta goes to earlier rows. Counting from the selected row, not the offset, lets
    // quick notches add up while the column is still turning.
    userSelect(component, m_columns[component].selected - steps);
    event->accept();
}

void PickerView::keyPressEvent(QKeyEvent* event)
{
    if (m_columns.isEmpty()) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Up:
        userSelect(m_focusComponent, m_columns[m_focusComponent].selected - 1);
        break;
    case Qt::Key_Down:
        userSelect(m_focusComponent, m_columns[m_focusComponent].selected + 1);
        break;
    case Qt::Key_Left:
        // No repaint is needed, since the focused column is drawn like the others.
        m_focusComponent = std::max(0, m_focusComponent - 1);
        break;
    case Qt::Key_Right:
        m_focusComponent = std::min(int(m_columns.size()) - 1, m_focusComponent + 1);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}
