#pragma once

#include "shared_ui/ToolWindow.h"
#include "skrib/text/commands/Command.h"

class frmSkrib;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;

// What Insert / Trim and Split Lines share: a tool window on the editor's
// right-hand side that runs one line command on the editor's text. A command
// that only tells something (a missing insert text, say) leaves the window
// open for another try; one that changes the text closes it.
class LineToolWindow : public ToolWindow {
protected:
    explicit LineToolWindow(frmSkrib& editor);

    // Places the window beside the editor, shows it and gives `focus` the focus.
    void open(QWidget* focus);
    void run(skrib::TextCommand command, const QString& answer, const skrib::ToolChoices& choices);

    frmSkrib& editor_;
};

// " Insert / Trim Characters": text put at the start or end of a pattern of
// lines, or a line of its own before each, or characters trimmed from them.
class frmInsert final : public LineToolWindow {
public:
    explicit frmInsert(frmSkrib& editor);

    void open();
    void optInsertTrim_Click();
    void cmdInsert_Click();
    // The number of lines "every N lines" counts: the item scrolled to the top.
    int everyLines() const;

    QGroupBox* fraInsertTrim;
    QRadioButton* optInsert;
    QRadioButton* optTrim;
    QLabel* lblInsert;
    QLineEdit* txtInsert;
    QLabel* lblTrim;
    QLineEdit* txtTrim;
    QPushButton* cmdInsert;
    QPushButton* cmdCancel;

    QGroupBox* fraPattern;
    QRadioButton* optEvery;
    QListWidget* lstEvery;
    QRadioButton* optBeforeBlank;
    QRadioButton* optAfterBlank;
    QRadioButton* optMarked;

    QGroupBox* fraPlace;
    QRadioButton* optStart;
    QRadioButton* optEnd;
    QRadioButton* optUnique;

private:
    skrib::ToolChoices choices() const;
};
