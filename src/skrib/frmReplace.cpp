/*
 * Adds a replace row to the Find window that SearchWindow supplies. The base gives the find text,
 * case box, direction frame, Find Next and Cancel. This constructor lays those out in a
 * four-column grid with the replace text, [CR], Replace and Replace All, then wires the new
 * buttons to search_.
 */
#include "skrib/frmReplace.h"

#include "quizfile/Ansi.h"
#include "shared_ui/Accessible.h"
#include "shared_ui/ToolWindow.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using skrib::SearchDirection;

namespace {

// Makes a push button with a caption and an object name; the name is read as Latin-1.
QPushButton* button(const QString& caption, const char* name, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    return b;
}

} // namespace

frmReplace::frmReplace(QPlainTextEdit& txtT, Platform& platform, QWidget* owner)
    : SearchWindow(txtT, platform, owner, QStringLiteral("frmReplace"), QStringLiteral(" Replace"))
{
    lblReplace = new QLabel(QStringLiteral("Replace With:"), this);
    lblReplace->setObjectName(QStringLiteral("lblReplace"));
    txtReplace = new QLineEdit(this);
    txtReplace->setObjectName(QStringLiteral("txtReplace"));
    accessible::nameAfter(txtReplace, lblReplace);
    cmdCR = button(QStringLiteral("[CR]"), "cmdCR", this);
    // Not auto-default, so having focus does not make [CR] the button that Enter presses.
    cmdCR->setAutoDefault(false);
    cmdCR->setToolTip(QStringLiteral("Add a line break to the replace text"));
    lblBreaks = new QLabel(this);
    lblBreaks->setObjectName(QStringLiteral("lblBreaks"));
    QPalette grey = lblBreaks->palette();
    // Uses the disabled text colour of the window's palette, so the count reads as a hint beside
    // the field.
    grey.setColor(QPalette::WindowText, palette().color(QPalette::Disabled, QPalette::WindowText));
    lblBreaks->setPalette(grey);
    cmdReplace = button(QStringLiteral("Replace"), "cmdReplace", this);
    cmdReplaceAll = button(QStringLiteral("Replace All"), "cmdReplaceAll", this);
    cmdReplaceAll->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->setHorizontalSpacing(10);
    grid->addWidget(lblFind, 0, 0);
    grid->addWidget(txtFind, 0, 1, 1, 2);
    grid->addWidget(cmdFindNext, 0, 3);
    grid->addWidget(lblReplace, 1, 0);
    grid->addWidget(txtReplace, 1, 1, 1, 2);
    grid->addWidget(cmdReplace, 1, 3);
    auto* crRow = new QHBoxLayout;
    crRow->setSpacing(10);
    crRow->addWidget(cmdCR);
    crRow->addWidget(lblBreaks, 1);
    grid->addLayout(crRow, 2, 1, 1, 2, Qt::AlignTop);
    grid->addWidget(cmdReplaceAll, 2, 3);
    grid->addWidget(chkCase, 3, 0, 1, 2, Qt::AlignLeft | Qt::AlignBottom);
    grid->addWidget(fraDirection, 3, 2);
    grid->addWidget(cmdCancel, 3, 3, Qt::AlignTop);
    grid->setColumnStretch(1, 1);
    grid->setSizeConstraint(QLayout::SetFixedSize);
    grid->activate();
    // Tab moves row by row, left to right, in the order the grid shows the controls.
    tabInReadingOrder({txtFind, cmdFindNext, txtReplace, cmdReplace, cmdCR, cmdReplaceAll, chkCase, optUp, optDown, cmdCancel});

    connect(cmdReplace, &QPushButton::clicked, this, &frmReplace::cmdReplace_Click);
    connect(cmdReplaceAll, &QPushButton::clicked, this, &frmReplace::cmdReplaceAll_Click);
    connect(cmdCR, &QPushButton::clicked, this, &frmReplace::cmdCR_Click);
    connect(txtReplace, &QLineEdit::textChanged, this, [this](const QString& text) {
        // Only CR LF pairs are counted. For example, "a\r\nb\r\nc" holds 2 and shows "holds 2 line
        // breaks"; with none, the label is empty.
        const qsizetype breaks = text.count(QStringLiteral("\r\n"));
        lblBreaks->setText(breaks == 0   ? QString()
                           : breaks == 1 ? QStringLiteral("holds 1 line break")
                                         : QStringLiteral("holds %1 line breaks").arg(breaks));
    });
    finishSetup();
}

void frmReplace::cmdReplace_Click()
{
    // When replace returns false the window closes; otherwise it stays open.
    if (!search_.replace(txtFind->text(), txtReplace->text(), direction(), chkCase->isChecked()))
        close();
}

void frmReplace::cmdReplaceAll_Click()
{
    // Passes only the find and replace texts; the window then closes whatever the result.
    search_.replaceAll(txtFind->text(), txtReplace->text());
    close();
}

void frmReplace::cmdCR_Click()
{
    // The replace text goes through its std::string form because withLineBreak works on that.
    // Setting it back fires textChanged, so lblBreaks counts the new break.
    const std::string with = skrib::withLineBreak(quizfile::fromQString(txtReplace->text()));
    txtReplace->setText(quizfile::toQString(with));
}
