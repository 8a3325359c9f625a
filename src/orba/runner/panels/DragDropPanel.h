#pragma once

#include "orba/runner/panels/QuestionPanel.h"

#include <QPoint>

#include <array>

class QKeyEvent;
class QLabel;

// Drag and drop: the items txtDrag(1..8), each starting in its home box in
// the right column (txtDrop 9..16), to be dragged into the target boxes of
// the left column (txtDrop 1..8). An item jumps to any box the pointer passes
// over while it is held. From the keyboard: Tab goes from item to item,
// Space picks the focused one up (shown raised), the arrow keys carry it from
// box to box, Space or Enter drops it there, Escape puts it back.
class DragDropPanel final : public QuestionPanel {
public:
    explicit DragDropPanel(const QuizParts& parts);

    void clear() override;
    void layOut(const QuizMeasures& m) override;
    void show() override;
    bool showChecked() override;
    void keepAnswer(std::size_t) override {} // DropSlot is written while dragging
    void lock() override { endCarrying(); }

    // Puts item k (1..8) into box b (1..16), as the mouse does, while the
    // question is answerable.
    void dragItemOnto(int k, int b);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int DragItemCount() const;
    bool itemKey(int k, QKeyEvent* key);
    // Shows item k as it looks when resting, focused or carried.
    void showItemLook(int k);
    void endCarrying();
    // Records that item k was dropped on box b; false when the question has
    // no such item or box.
    bool RecordDragBoxes(int k, int b);

    std::array<QLabel*, 17> txtDrop{}; // 1..16
    std::array<QLabel*, 9> txtDrag{};  // 1..8
    // The item being dragged (1..8) and where in it the mouse took hold.
    int dragging_ = 0;
    QPoint dragGrip_;
    // The item carried with the keys (1..8) and the box it was picked up from.
    int carrying_ = 0;
    int carriedFrom_ = 0;
};
