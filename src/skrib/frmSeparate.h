#pragma once

#include "skrib/frmInsert.h"

// " Split Lines": every line broken at a separator text, the parts kept in
// their order or swapped.
class frmSeparate final : public LineToolWindow {
public:
    explicit frmSeparate(frmSkrib& editor);

    void open();
    void cmdSplit_Click();

    QLabel* lblSplit;
    QLineEdit* txtSplit;
    QGroupBox* fraOrder;
    QRadioButton* optLeftRight;
    QRadioButton* optRightLeft;
    QGroupBox* fraSeparation;
    QRadioButton* optEliminate;
    QRadioButton* optIncludeLeft;
    QRadioButton* optIncludeRight;
    QPushButton* cmdSplit;
    QPushButton* cmdCancel;
};
