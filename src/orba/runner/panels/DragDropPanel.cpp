/*
 * Keeps sixteen drop boxes and eight draggable item labels on the client area, and moves items
 * between boxes by mouse or keyboard while the box of each item is recorded in state_.DropSlot for
 * the shown question. layOut puts every item on the box its slot names, and show fills in the item
 * texts. dragItemOnto is the single path that moves an item, and only after RecordDragBoxes
 * accepts the move. eventFilter sends an item's keys to itemKey and tracks mouse drags in
 * dragging_ and keyboard carries in carrying_ and carriedFrom_. showChecked ends any carry and,
 * unless feedback is off, writes the graded answers into the right-column boxes.
 */
#include "orba/runner/panels/DragDropPanel.h"

#include "orba/runner/logic/Checking.h"
#include "orba/state/QuizState.h"
#include "quizfile/Ansi.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include <algorithm>

DragDropPanel::DragDropPanel(const QuizParts& parts) : QuestionPanel(parts)
{
    const QFont itemFont = namedFont("Tahoma", 8.25, true);
    // Index 0 of both arrays stays empty, so a box's index equals its number: 1..8 form the left
    // column and 9..16 the right.
    for (int b = 1; b <= 16; ++b) {
        auto* box = new QLabel(&body_);
        box->setObjectName(QStringLiteral("txtDrop%1").arg(b));
        box->setFrameShape(QFrame::Box);
        box->setWordWrap(true);
        box->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        box->setMargin(4);
        box->setFont(itemFont);
        setColours(box, colours::Grey, Qt::black);
        box->hide();
        txtDrop[static_cast<std::size_t>(b)] = box;
    }
    for (int k = 1; k <= 8; ++k) {
        auto* item = new QLabel(&body_);
        item->setObjectName(QStringLiteral("txtDrag%1").arg(k));
        item->setFrameShape(QFrame::Panel);
        item->setFrameShadow(QFrame::Raised);
        item->setLineWidth(2);
        item->setWordWrap(true);
        item->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        item->setMargin(4);
        item->setFont(itemFont);
        item->setCursor(Qt::OpenHandCursor);
        setColours(item, colours::White, Qt::black);
        item->setFocusPolicy(Qt::StrongFocus);
        // This filter goes last so it sees an item's keys before the window's
        // key preview, which takes Enter and Escape for itself.
        item->installEventFilter(&keyWatcher_);
        // Qt calls the filter installed last first, so this panel sees item events before
        // keyWatcher_.
        item->installEventFilter(this);
        item->hide();
        txtDrag[static_cast<std::size_t>(k)] = item;
    }
    // The chain runs 1→2→…→8, so Tab walks the items in number order.
    for (std::size_t k = 1; k < 8; ++k)
        QWidget::setTabOrder(txtDrag[k], txtDrag[k + 1]);
}

// Counts the items from the shown question's choices. Every loop over live items stops at this
// count rather than at 8.
int DragDropPanel::DragItemCount() const { return dragItemCount(state_.QuizChoices[shown()]); }

void DragDropPanel::clear()
{
    // Any carry ends first, so the lifted look is reset before the items are hidden.
    endCarrying();
    for (std::size_t b = 1; b <= 16; ++b) {
        txtDrop[b]->hide();
        txtDrop[b]->clear();
    }
    for (std::size_t k = 1; k <= 8; ++k) {
        txtDrag[k]->hide();
        txtDrag[k]->clear();
    }
}

void DragDropPanel::layOut(const QuizMeasures& m)
{
    const DragDropLayout l = dragDropLayout(m, DragItemCount());
    for (std::size_t b = 1; b <= 16; ++b)
        placeTwips(txtDrop[b], l.txtDrop[b]);
    // A slot of 0 means the item was never placed. It then gets its home box k+8, and that value
    // is written back into DropSlot: item 3 goes to box 11.
    for (int k = 1; k <= l.items; ++k) {
        auto& slot = state_.DropSlot[shown()][static_cast<std::size_t>(k)];
        if (slot == 0)
            slot = static_cast<std::uint8_t>(k + 8);
        placeTwips(txtDrag[static_cast<std::size_t>(k)], l.txtDrop[slot]);
    }
}

void DragDropPanel::show()
{
    layOut(measuresOf(body_));
    const std::size_t q = shown();
    const int n = DragItemCount();
    // Item b uses target box b and home box b+8. The home box goes back to grey, which clears the
    // red a previous check may have left.
    for (int b = 1; b <= n; ++b) {
        const auto home = static_cast<std::size_t>(b + 8);
        setColours(txtDrop[home], colours::Grey, Qt::black);
        txtDrop[home]->show();
        txtDrop[static_cast<std::size_t>(b)]->show();
        const std::string& slot = state_.QuizChoices[q][static_cast<std::size_t>(b - 1)];
        QLabel* item = txtDrag[static_cast<std::size_t>(b)];
        // The first character of each choice is dropped from the item's text. An empty choice is
        // passed through as it is, because substr(1) on an empty string would throw.
        item->setText(quizfile::toQString(slot.empty() ? slot : slot.substr(1)));
        item->show();
        item->raise();
    }
}

bool DragDropPanel::showChecked()
{
    endCarrying();
    const std::size_t q = shown();
    const DragDropCheck result = checkDragDrop(state_.QuizChoices[q], state_.DropSlot[q]);
    // Any item past the count, or not in the left column, is hidden.
    for (std::size_t k = 1; k <= 8; ++k)
        if (static_cast<int>(k) > result.items || !result.inLeftColumn[k])
            txtDrag[k]->hide();
    // With feedback off, only the verdict is returned and no box is marked.
    if (state_.FeedbackMode == modes::Feedback::NoFeedback)
        return result.wrong;
    for (int k = 1; k <= result.items; ++k) {
        // listedIn names the right-column box that shows item k's answer. Any value outside 9..16
        // is skipped, so it never indexes outside the right column.
        const auto box = static_cast<std::size_t>(result.listedIn[static_cast<std::size_t>(k)]);
        if (box < 9 || box > 16)
            continue;
        txtDrop[box]->setText(quizfile::toQString(result.listed[box]));
        if (!result.itemRight[static_cast<std::size_t>(k)])
            setColours(txtDrop[box], colours::Red, Qt::white);
    }
    return result.wrong;
}

bool DragDropPanel::RecordDragBoxes(int k, int b)
{
    // Works on the shown question's slots and item count. DropSlot changes only through this call.
    return recordDragBox(state_.DropSlot[shown()], DragItemCount(), k, b);
}

void DragDropPanel::dragItemOnto(int k, int b)
{
    // Nothing moves unless the question is answerable and the move was recorded, so the screen
    // never disagrees with DropSlot.
    if (!view_.IsAnswerable() || !RecordDragBoxes(k, b))
        return;
    QLabel* item = txtDrag[static_cast<std::size_t>(k)];
    // Copying the box's geometry makes the item cover the box exactly. raise keeps it above the
    // other items.
    item->setGeometry(txtDrop[static_cast<std::size_t>(b)]->geometry());
    item->raise();
}

void DragDropPanel::showItemLook(int k)
{
    QLabel* item = txtDrag[static_cast<std::size_t>(k)];
    // The checks go carried, then focused, then resting, so a carried item keeps its lifted look
    // while it also has the focus.
    if (k == carrying_) {
        // Lifted: a bright back and a deep raised edge, which a skin cannot
        // take away.
        item->setFrameShape(QFrame::Panel);
        item->setFrameShadow(QFrame::Raised);
        item->setLineWidth(5);
        setColours(item, colours::PaleYellow, Qt::black);
        item->raise();
    } else if (item->hasFocus()) {
        item->setFrameShape(QFrame::Box);
        item->setFrameShadow(QFrame::Plain);
        item->setLineWidth(3);
        setColours(item, colours::White, Qt::black);
    } else {
        item->setFrameShape(QFrame::Panel);
        item->setFrameShadow(QFrame::Raised);
        item->setLineWidth(2);
        setColours(item, colours::White, Qt::black);
    }
}

void DragDropPanel::endCarrying()
{
    // Both fields are cleared before showItemLook runs, so the item is redrawn as focused or
    // resting rather than lifted.
    const int k = carrying_;
    carrying_ = 0;
    carriedFrom_ = 0;
    if (k != 0)
        showItemLook(k);
}

bool DragDropPanel::itemKey(int k, QKeyEvent* key)
{
    // Ctrl and Alt chords are passed on unhandled, so the window's shortcuts still get them.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))
        return false;
    const int items = DragItemCount();
    // When the question takes no answer, or k is past the count, any carry ends and the key goes
    // on.
    if (!view_.IsAnswerable() || k > items) {
        endCarrying();
        return false;
    }
    const bool space = key->key() == Qt::Key_Space;
    // An item not being carried reacts only to Space. Picking it up drops any other carried item
    // and remembers the box this one sits in, for Escape.
    if (carrying_ != k) {
        if (!space)
            return false;
        endCarrying();
        carrying_ = k;
        carriedFrom_ = state_.DropSlot[shown()][static_cast<std::size_t>(k)];
        showItemLook(k);
        return true;
    }
    // The item already sits where the arrows took it, and DropSlot already holds that box, so
    // dropping only ends the carry.
    if (space || key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        endCarrying();
        return true;
    }
    if (key->key() == Qt::Key_Escape) {
        // Escape moves the item back to carriedFrom_, the box it was picked up from.
        dragItemOnto(k, carriedFrom_);
        endCarrying();
        return true;
    }
    // Boxes 1..items are the left column, 9..items+8 the right, row by row.
    const int b = state_.DropSlot[shown()][static_cast<std::size_t>(k)];
    // Worked example with 4 items, starting in box 11: column is 8 and row is 3. Up goes to 10,
    // Down to 8+min(4,4)=12, Left to 3, and Right stays at 11.
    const int column = b > 8 ? 8 : 0;
    const int row = b - column;
    int to = b;
    switch (key->key()) {
    case Qt::Key_Up: to = column + std::max(1, row - 1); break;
    case Qt::Key_Down: to = column + std::min(items, row + 1); break;
    case Qt::Key_Left: to = row; break;
    case Qt::Key_Right: to = row + 8; break;
    default: return false;
    }
    // dragItemOnto is called only when the target box differs from the current one.
    if (to != b)
        dragItemOnto(k, to);
    // Arrow keys count as handled even when the item cannot move, so they never move the focus.
    return true;
}

bool DragDropPanel::eventFilter(QObject* watched, QEvent* event)
{
    // Only the eight item labels are handled here. Events for any other object fall through to the
    // final false.
    for (int k = 1; k <= 8; ++k) {
        QLabel* item = txtDrag[static_cast<std::size_t>(k)];
        if (watched != item)
            continue;
        // The result of itemKey tells Qt whether the key was used up or goes on to the label.
        if (event->type() == QEvent::KeyPress)
            return itemKey(k, static_cast<QKeyEvent*>(event));
        if (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) {
            // Leaving the item sets it down where it is.
            if (event->type() == QEvent::FocusOut && carrying_ == k)
                endCarrying();
            // Focus changes only redraw the item's look. They return false so the label still gets
            // them.
            showItemLook(k);
            return false;
        }
        // A press starts a mouse drag only while the question is answerable. Otherwise the event
        // is left to the label.
        if (event->type() == QEvent::MouseButtonPress && view_.IsAnswerable()) {
            dragging_ = k;
            dragGrip_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            item->raise();
            item->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        if (event->type() == QEvent::MouseMove && dragging_ == k) {
            // The pointer is mapped into body_ coordinates, the same space the boxes' geometry
            // uses, because the boxes are children of body_.
            const QPoint at = item->mapTo(&body_, static_cast<QMouseEvent*>(event)->position().toPoint());
            // The item jumps to whichever box the pointer passes over.
            const auto& slots = state_.DropSlot[shown()];
            for (int b = 1; b <= 16; ++b) {
                QLabel* box = txtDrop[static_cast<std::size_t>(b)];
                // Only visible boxes count, and not the box the item already sits in. The first
                // match wins.
                if (box->isVisible() && box->geometry().contains(at) && slots[static_cast<std::size_t>(k)] != b) {
                    dragItemOnto(k, b);
                    break;
                }
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && dragging_ == k) {
            // Releasing the button ends the drag and gives back the open-hand cursor.
            dragging_ = 0;
            item->setCursor(Qt::OpenHandCursor);
            return true;
        }
    }
    return false;
}
