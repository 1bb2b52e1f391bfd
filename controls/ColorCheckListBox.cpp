// SPDX-License-Identifier: MIT
#include "controls/ColorCheckListBox.h"

#include "controls/ColorCheckListDelegate.h"
#include "controls/ColorCheckListModel.h"
#include "controls/ReadableColours.h"

#include <QContextMenuEvent>
#include <QMouseEvent>
#include <QPainter>

// Shows a column of words to tick. The words, ticks and headings live in the model, to which the
// calls on them are passed straight through; the delegate decides how a row looks and where its
// parts lie. A click or key goes through the base view to the delegate, which writes the tick into
// the model, and the model's change signal makes the view repaint. What the view adds itself is
// the cursor's way past headings, the menu and double click signals, and the note shown while
// there are no rows.
TColorCheckListBox::TColorCheckListBox(QWidget* parent)
    : QListView(parent)
    , m_model(new ColorCheckListModel(this))
    , m_delegate(new ColorCheckListDelegate(this)) {
    // Neither setModel() nor setItemDelegate() takes ownership: both objects go with this view
    // because it is their parent.
    setModel(m_model);
    setItemDelegate(m_delegate);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // This stops text editors only. The view still offers mouse and key events to the delegate's
    // editorEvent(), which is how rows get ticked.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // With no sideways scrolling and no ellipsis, a long word is cut at the edge; the delegate's
    // tooltip then shows it whole.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
}

int TColorCheckListBox::count() const {
    return m_model->count();
}

QString TColorCheckListBox::word(int row) const {
    return m_model->word(row);
}

bool TColorCheckListBox::isHeading(int row) const {
    return m_model->isHeading(row);
}

void TColorCheckListBox::clear() {
    m_model->clear();
}

void TColorCheckListBox::appendWords(const WordList& words) {
    m_model->appendWords(words);
}

// The model resets, so the view drops its selection and current row; a caller that wants them back
// must set them again.
void TColorCheckListBox::setGroups(std::vector<Heading> headings, std::vector<int> groupOf) {
    m_model->setGroups(std::move(headings), std::move(groupOf));
}

void TColorCheckListBox::clearGroups() {
    m_model->clearGroups();
}

bool TColorCheckListBox::isChecked(int row) const {
    return m_model->isChecked(row);
}

void TColorCheckListBox::setChecked(int row, bool checked) {
    m_model->setChecked(row, checked);
}

void TColorCheckListBox::uncheckAll() {
    m_model->uncheckAll();
}

void TColorCheckListBox::check(const std::vector<int>& rows) {
    m_model->check(rows);
}

std::vector<int> TColorCheckListBox::checkedRows() const {
    return m_model->checkedRows();
}

std::vector<int> TColorCheckListBox::rowsOf(const QStringList& words) const {
    return m_model->rowsOf(words);
}

// Single selection means the first index is the only one.
int TColorCheckListBox::itemIndex() const {
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.first().row();
}

// A heading's row changes nothing: its item is not enabled, and setCurrentIndex() passes over such
// items.
void TColorCheckListBox::setItemIndex(int row) {
    if (row < 0) {
        selectionModel()->clear();
        return;
    }
    setCurrentIndex(m_model->index(row));
}

int TColorCheckListBox::itemHeight() const {
    return m_delegate->rowHeight();
}

// The delegate only stores the number. The view keeps the positions it has laid out, so without a
// new layout the rows would stay at their old height.
void TColorCheckListBox::setItemHeight(int height) {
    m_delegate->setRowHeight(height);
    scheduleDelayedItemsLayout();
}

void TColorCheckListBox::setToolTipProvider(std::function<QString(int word)> provider) {
    m_model->setToolTipProvider(std::move(provider));
}

// A row scrolled out of sight gives a rectangle outside the viewport, and a heading's row gives
// one too, though no box is drawn there.
QRect TColorCheckListBox::checkBoxRect(int row) const {
    return ColorCheckListDelegate::checkBox(visualRect(m_model->index(row)));
}

void TColorCheckListBox::setEmptyText(const QString& text) {
    if (text == m_emptyText)
        return;
    // The text is no model data, so no signal announces the change and the viewport has to be told
    // to repaint.
    m_emptyText = text;
    viewport()->update();
}

void TColorCheckListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListView::mouseDoubleClickEvent(event);
    if (event->button() != Qt::LeftButton)
        return;
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    // The check box's double click ticks twice, as two clicks do.
    if (index.isValid() && ColorCheckListDelegate::textRect(visualRect(index)).contains(at))
        emit wordDoubleClicked(index.row());
}

// Off any row, indexAt() gives an invalid index whose row() is -1, so the menu can still be asked
// for on empty space.
void TColorCheckListBox::contextMenuEvent(QContextMenuEvent* event) {
    event->accept();
    if (event->reason() != QContextMenuEvent::Keyboard) {
        emit menuRequested(indexAt(viewport()->mapFromGlobal(event->globalPos())).row(),
                           event->globalPos());
        return;
    }
    // From the keyboard: under the current row, or at the column's top.
    const QModelIndex current = currentIndex();
    // The current row may be scrolled out of view; the menu then opens at the viewport's corner
    // rather than off the column.
    const QRect row = visualRect(current);
    const QPoint at = current.isValid() && viewport()->rect().intersects(row)
                          ? ColorCheckListDelegate::textRect(row).bottomLeft()
                          : QPoint(0, 0);
    emit menuRequested(current.row(), viewport()->mapToGlobal(at));
}

// The base view picks the target and this only corrects it when it is a heading. Moving up to a
// heading in row 0 finds nothing further back, so the second pass goes forward and gives row 1 if
// that is a word. With headings alone the cursor stays where it was. End counts as backwards
// because no rows follow the last one.
QModelIndex TColorCheckListBox::moveCursor(CursorAction cursorAction,
                                           Qt::KeyboardModifiers modifiers) {
    const QModelIndex to = QListView::moveCursor(cursorAction, modifiers);
    if (!to.isValid() || !m_model->isHeading(to.row()))
        return to;
    // The nearest word on, the way the cursor went; else the nearest back.
    const bool backwards = cursorAction == MoveUp || cursorAction == MoveLeft ||
                           cursorAction == MovePageUp || cursorAction == MovePrevious ||
                           cursorAction == MoveEnd;
    for (const int step : {backwards ? -1 : 1, backwards ? 1 : -1}) {
        for (int row = to.row() + step; row >= 0 && row < m_model->count(); row += step) {
            if (!m_model->isHeading(row))
                return m_model->index(row);
        }
    }
    return currentIndex();
}

// The base paints first, so that the note lies on top of its background. Headings count as rows,
// so a column with headings alone shows no note.
void TColorCheckListBox::paintEvent(QPaintEvent* event) {
    QListView::paintEvent(event);
    if (model()->rowCount() != 0)
        return;
    // Painted, not a row: nothing to tick and nothing to export.
    const QPalette& colours = palette();
    const QColor base = colours.color(QPalette::Base);
    const QColor grey = ReadableColours::readableOn(
        ReadableColours::mix(colours.color(QPalette::Text), base, 0.5), base);
    QPainter painter(viewport());
    painter.setPen(grey);
    painter.drawText(viewport()->rect().adjusted(4, 4, -4, -4),
                     Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, m_emptyText);
}
