#include "orba/runner/panels/DragDropPanel.h"

#include "orba/runner/logic/Checking.h"
#include "orba/state/QuizState.h"
#include "quizfile/Ansi.h"
#include "shared_ui/Colours.h"
#include "shared_ui/ControlLook.h"
#include "shared_ui/Twips.h"

#include <QLabel>
#include <QMouseEvent>

DragDropPanel::DragDropPanel(const QuizParts& parts) : QuestionPanel(parts)
{
    const QFont itemFont = namedFont("Tahoma", 8.25, true);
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
        item->installEventFilter(this);
        item->installEventFilter(&keyWatcher_);
        item->hide();
        txtDrag[static_cast<std::size_t>(k)] = item;
    }
}

int DragDropPanel::DragItemCount() const { return dragItemCount(state_.QuizChoices[shown()]); }

void DragDropPanel::clear()
{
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
    for (int b = 1; b <= n; ++b) {
        const auto home = static_cast<std::size_t>(b + 8);
        setColours(txtDrop[home], colours::Grey, Qt::black);
        txtDrop[home]->show();
        txtDrop[static_cast<std::size_t>(b)]->show();
        const std::string& slot = state_.QuizChoices[q][static_cast<std::size_t>(b - 1)];
        QLabel* item = txtDrag[static_cast<std::size_t>(b)];
        item->setText(quizfile::toQString(slot.empty() ? slot : slot.substr(1)));
        item->show();
        item->raise();
    }
}

bool DragDropPanel::showChecked()
{
    const std::size_t q = shown();
    const DragDropCheck result = checkDragDrop(state_.QuizChoices[q], state_.DropSlot[q]);
    for (std::size_t k = 1; k <= 8; ++k)
        if (static_cast<int>(k) > result.items || !result.inLeftColumn[k])
            txtDrag[k]->hide();
    if (state_.FeedbackMode == modes::Feedback::NoFeedback)
        return result.wrong;
    for (int k = 1; k <= result.items; ++k) {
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
    return recordDragBox(state_.DropSlot[shown()], DragItemCount(), k, b);
}

void DragDropPanel::dragItemOnto(int k, int b)
{
    if (!view_.IsAnswerable() || !RecordDragBoxes(k, b))
        return;
    QLabel* item = txtDrag[static_cast<std::size_t>(k)];
    item->setGeometry(txtDrop[static_cast<std::size_t>(b)]->geometry());
    item->raise();
}

bool DragDropPanel::eventFilter(QObject* watched, QEvent* event)
{
    for (int k = 1; k <= 8; ++k) {
        QLabel* item = txtDrag[static_cast<std::size_t>(k)];
        if (watched != item)
            continue;
        if (event->type() == QEvent::MouseButtonPress && view_.IsAnswerable()) {
            dragging_ = k;
            dragGrip_ = static_cast<QMouseEvent*>(event)->position().toPoint();
            item->raise();
            item->setCursor(Qt::ClosedHandCursor);
            return true;
        }
        if (event->type() == QEvent::MouseMove && dragging_ == k) {
            const QPoint at = item->mapTo(&body_, static_cast<QMouseEvent*>(event)->position().toPoint());
            // The item jumps to whichever box the pointer passes over.
            const auto& slots = state_.DropSlot[shown()];
            for (int b = 1; b <= 16; ++b) {
                QLabel* box = txtDrop[static_cast<std::size_t>(b)];
                if (box->isVisible() && box->geometry().contains(at) && slots[static_cast<std::size_t>(k)] != b) {
                    dragItemOnto(k, b);
                    break;
                }
            }
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && dragging_ == k) {
            dragging_ = 0;
            item->setCursor(Qt::OpenHandCursor);
            return true;
        }
    }
    return false;
}
