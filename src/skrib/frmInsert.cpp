/*
 * The Insert / Trim Characters tool window and the base it shares with other line tools.
 * LineToolWindow places the window beside the editor and runs a skrib line command on the editor's
 * command text through the editor's applyCommandResult. frmInsert builds three frames: mode and
 * text, line pattern, and place. It turns their state into ToolChoices and calls insertIntoLines
 * or trimLines. Switching between INSERT and TRIM relabels and shows or hides controls without
 * resizing the window.
 */
#include "skrib/frmInsert.h"

#include "quizfile/Ansi.h"
#include "skrib/ToolPlace.h"
#include "skrib/frmSkrib.h"
#include "skrib/text/commands/LineTools.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QVBoxLayout>

using skrib::LinePattern;
using skrib::LinePlace;

namespace {

// Radio buttons share a group only through their parent, so the frame passed in decides which
// buttons exclude each other.
QRadioButton* option(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

QPushButton* button(const QString& caption, const QString& name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(name);
    // With autoDefault off, a button never becomes the default when it takes the focus. Enter in a
    // text box therefore doesn't run a command.
    b->setAutoDefault(false);
    return b;
}

} // namespace

LineToolWindow::LineToolWindow(frmSkrib& editor) : ToolWindow(&editor), editor_(editor)
{
    // Deleted on close, so its controls reset on each opening.
    setAttribute(Qt::WA_DeleteOnClose);
}

// Fixes the window at its natural size, places it, shows it and puts `focus` in the control given.
// Call it after the constructor has laid out the controls.
void LineToolWindow::open(QWidget* focus)
{
    adjustSize();
    setFixedSize(size());
    placeAtEditorRight(*this, editor_);
    show();
    raise();
    activateWindow();
    focus->setFocus();
}

// Runs `command` on the editor's command text, with `answer` and `choices` filled in, and applies
// the result.
void LineToolWindow::run(skrib::TextCommand command, const QString& answer, const skrib::ToolChoices& choices)
{
    // The question about characters a quiz file cannot hold and the
    // command's own message are this window's message boxes.
    const KeepOpen keep(*this);
    const auto text = editor_.commandText();
    // No command text means there is nothing to run, and the window stays open.
    if (!text)
        return;
    skrib::CommandInput input = text->input();
    input.answer = quizfile::fromQString(answer);
    input.choices = choices;
    const skrib::CommandResult result = command(input);
    editor_.applyCommandResult(*text, result);
    // Only a result that carries a new script closes the window. A message-only result leaves it
    // open for another try.
    if (result.script)
        close();
}

frmInsert::frmInsert(frmSkrib& editor) : LineToolWindow(editor)
{
    setObjectName(QStringLiteral("frmInsert"));
    setWindowTitle(QStringLiteral(" Insert / Trim Characters"));

    fraInsertTrim = new QGroupBox(QStringLiteral("Insert / Trim"), this);
    fraInsertTrim->setObjectName(QStringLiteral("fraInsertTrim"));
    optInsert = option(QStringLiteral("INSERT"), QStringLiteral("optInsert"), fraInsertTrim);
    optTrim = option(QStringLiteral("TRIM"), QStringLiteral("optTrim"), fraInsertTrim);
    optInsert->setChecked(true);
    lblInsert = new QLabel(QStringLiteral("Insert Text:"), fraInsertTrim);
    txtInsert = new QLineEdit(fraInsertTrim);
    txtInsert->setObjectName(QStringLiteral("txtInsert"));
    txtInsert->setMinimumWidth(220);
    lblInsert->setBuddy(txtInsert);
    lblTrim = new QLabel(QStringLiteral("Number of Characters to Trim:"), fraInsertTrim);
    txtTrim = new QLineEdit(fraInsertTrim);
    txtTrim->setObjectName(QStringLiteral("txtTrim"));
    // Two digits allow at most 99 characters to be typed. The box is wide enough for three zeros
    // plus padding.
    txtTrim->setMaxLength(2);
    txtTrim->setFixedWidth(txtTrim->fontMetrics().horizontalAdvance(QStringLiteral("000")) + 12);
    lblTrim->setBuddy(txtTrim);
    cmdInsert = button(QStringLiteral("Insert"), QStringLiteral("cmdInsert"), fraInsertTrim);
    cmdCancel = button(QStringLiteral("Cancel"), QStringLiteral("cmdCancel"), fraInsertTrim);

    auto* modes = new QHBoxLayout;
    modes->addWidget(optInsert);
    modes->addWidget(optTrim);
    modes->addStretch(1);
    auto* trimRow = new QHBoxLayout;
    trimRow->addWidget(lblTrim);
    trimRow->addWidget(txtTrim);
    trimRow->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdInsert);
    buttons->addWidget(cmdCancel);
    auto* insertTrim = new QVBoxLayout(fraInsertTrim);
    insertTrim->addLayout(modes);
    insertTrim->addWidget(lblInsert);
    insertTrim->addWidget(txtInsert);
    insertTrim->addLayout(trimRow);
    insertTrim->addLayout(buttons);

    fraPattern = new QGroupBox(QStringLiteral("Pattern"), this);
    fraPattern->setObjectName(QStringLiteral("fraPattern"));
    optEvery = option(QStringLiteral("every"), QStringLiteral("optEvery"), fraPattern);
    optEvery->setChecked(true);
    lstEvery = new QListWidget(fraPattern);
    lstEvery->setObjectName(QStringLiteral("lstEvery"));
    lstEvery->setAccessibleName(QStringLiteral("every"));
    // Items run 9 down to 1, so row 0 is "9" and row 8 is "1".
    for (int n = 9; n >= 1; --n)
        lstEvery->addItem(QString::number(n));
    lstEvery->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    lstEvery->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    lstEvery->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // One item high: the item at the top is the choice.
    lstEvery->setFixedSize(lstEvery->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 12
                               + lstEvery->verticalScrollBar()->sizeHint().width() + 2 * lstEvery->frameWidth(),
                           lstEvery->sizeHintForRow(0) + 2 * lstEvery->frameWidth());
    auto* lines = new QLabel(QStringLiteral("lines"), fraPattern);
    optBeforeBlank = option(QStringLiteral("before blank lines"), QStringLiteral("optBeforeBlank"), fraPattern);
    optAfterBlank = option(QStringLiteral("after blank lines"), QStringLiteral("optAfterBlank"), fraPattern);
    optMarked = option(QStringLiteral("^marked lines"), QStringLiteral("optMarked"), fraPattern);
    auto* everyRow = new QHBoxLayout;
    everyRow->addWidget(optEvery);
    everyRow->addWidget(lstEvery);
    everyRow->addWidget(lines);
    everyRow->addStretch(1);
    auto* pattern = new QVBoxLayout(fraPattern);
    pattern->addLayout(everyRow);
    pattern->addWidget(optBeforeBlank);
    pattern->addWidget(optAfterBlank);
    pattern->addWidget(optMarked);
    pattern->addStretch(1);

    fraPlace = new QGroupBox(QStringLiteral("Insert to"), this);
    fraPlace->setObjectName(QStringLiteral("fraPlace"));
    optStart = option(QStringLiteral("Start of Line"), QStringLiteral("optStart"), fraPlace);
    optStart->setChecked(true);
    optEnd = option(QStringLiteral("End of Line"), QStringLiteral("optEnd"), fraPlace);
    optUnique = option(QStringLiteral("Unique Line"), QStringLiteral("optUnique"), fraPlace);
    auto* place = new QVBoxLayout(fraPlace);
    place->addWidget(optStart);
    place->addWidget(optEnd);
    place->addWidget(optUnique);
    place->addStretch(1);

    auto* grid = new QGridLayout(this);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    // The mode frame spans both columns of row 0. Pattern and place sit side by side in row 1.
    grid->addWidget(fraInsertTrim, 0, 0, 1, 2);
    grid->addWidget(fraPattern, 1, 0);
    grid->addWidget(fraPlace, 1, 1);

    // Hidden controls keep their room, so that switching between INSERT and
    // TRIM does not make the window jump.
    for (QWidget* w : {static_cast<QWidget*>(lblTrim), static_cast<QWidget*>(txtTrim),
                       static_cast<QWidget*>(optUnique)}) {
        QSizePolicy policy = w->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        w->setSizePolicy(policy);
    }

    // toggled fires both when INSERT gains its check and when it loses it. With only two modes,
    // this one connection catches every switch.
    connect(optInsert, &QRadioButton::toggled, this, &frmInsert::optInsertTrim_Click);
    connect(cmdInsert, &QPushButton::clicked, this, &frmInsert::cmdInsert_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    // Run once so that the controls match the checked INSERT from the start.
    optInsertTrim_Click();
    // Row 4 is the item "5" (9, 8, 7, 6, 5), so "every 5 lines" is the initial choice. It is
    // scrolled to the top because everyLines reads the top item.
    lstEvery->setCurrentRow(4);
    lstEvery->scrollToItem(lstEvery->item(4), QAbstractItemView::PositionAtTop);
}

void frmInsert::open() { LineToolWindow::open(txtInsert); }

void frmInsert::optInsertTrim_Click()
{
    const bool insert = optInsert->isChecked();
    cmdInsert->setText(insert ? QStringLiteral("Insert") : QStringLiteral("Trim"));
    fraPlace->setTitle(insert ? QStringLiteral("Insert to") : QStringLiteral("Trim from"));
    lblTrim->setVisible(!insert);
    txtTrim->setVisible(!insert);
    // Trim has no line of its own to take from: it trims the end then.
    if (!insert && optUnique->isChecked())
        optEnd->setChecked(true);
    // Hidden only after any move to End, so a checked but invisible Unique never reaches
    // choices().
    optUnique->setVisible(insert);
    lblInsert->setEnabled(insert);
    txtInsert->setEnabled(insert);
}

int frmInsert::everyLines() const
{
    // The item at the top left of the viewport is the one shown. If no item is there, the current
    // item is used; with neither, the value is 5.
    const QModelIndex top = lstEvery->indexAt(QPoint(1, 1));
    const QListWidgetItem* item = top.isValid() ? lstEvery->item(top.row()) : lstEvery->currentItem();
    return item ? item->text().toInt() : 5;
}

skrib::ToolChoices frmInsert::choices() const
{
    skrib::ToolChoices c;
    // The checks are tested in order. With none of the three checked, Every is the default.
    c.pattern = optBeforeBlank->isChecked() ? LinePattern::BeforeBlank
                : optAfterBlank->isChecked() ? LinePattern::AfterBlank
                : optMarked->isChecked()     ? LinePattern::Marked
                                             : LinePattern::Every;
    c.every = everyLines();
    // Start when neither End nor Unique is checked.
    c.place = optEnd->isChecked() ? LinePlace::End : optUnique->isChecked() ? LinePlace::Unique : LinePlace::Start;
    return c;
}

void frmInsert::cmdInsert_Click()
{
    // Trim passes the typed count as text; the command reads it.
    if (optInsert->isChecked())
        run(skrib::insertIntoLines, txtInsert->text(), choices());
    else
        run(skrib::trimLines, txtTrim->text(), choices());
}
