/*
 * Builds the Split Lines window on top of LineToolWindow: a separator field, the order choice and
 * the separation choice, of which only Eliminate can be picked. Split Lines hands
 * skrib::splitLines, the separator and the order to the base's run; Cancel closes the window.
 */
#include "skrib/frmSeparate.h"

#include "skrib/text/commands/LineTools.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

// Makes a radio button with a caption and an object name. Buttons with the same parent exclude
// each other, so each group box holds its own choice.
QRadioButton* option(const QString& caption, const QString& name, QWidget* parent)
{
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(name);
    return button;
}

} // namespace

frmSeparate::frmSeparate(frmSkrib& editor) : LineToolWindow(editor)
{
    setObjectName(QStringLiteral("frmSeparate"));
    setWindowTitle(QStringLiteral(" Split Lines"));

    lblSplit = new QLabel(QStringLiteral("Split Lines Using:"), this);
    txtSplit = new QLineEdit(this);
    txtSplit->setObjectName(QStringLiteral("txtSplit"));
    txtSplit->setMinimumWidth(200);
    lblSplit->setBuddy(txtSplit);

    fraOrder = new QGroupBox(QStringLiteral("Split Order"), this);
    fraOrder->setObjectName(QStringLiteral("fraOrder"));
    optLeftRight = option(QStringLiteral("Left then Right"), QStringLiteral("optLeftRight"), fraOrder);
    optLeftRight->setChecked(true);
    optRightLeft = option(QStringLiteral("Right then Left"), QStringLiteral("optRightLeft"), fraOrder);
    auto* order = new QVBoxLayout(fraOrder);
    order->addWidget(optLeftRight);
    order->addWidget(optRightLeft);

    // The separator is always dropped; keeping it is not offered yet.
    fraSeparation = new QGroupBox(QStringLiteral("Separation Text"), this);
    fraSeparation->setObjectName(QStringLiteral("fraSeparation"));
    optEliminate = option(QStringLiteral("Eliminate"), QStringLiteral("optEliminate"), fraSeparation);
    optEliminate->setChecked(true);
    optIncludeLeft = option(QStringLiteral("Include Left"), QStringLiteral("optIncludeLeft"), fraSeparation);
    optIncludeLeft->setEnabled(false);
    optIncludeRight = option(QStringLiteral("Include Right"), QStringLiteral("optIncludeRight"), fraSeparation);
    optIncludeRight->setEnabled(false);
    auto* separation = new QVBoxLayout(fraSeparation);
    separation->addWidget(optEliminate);
    separation->addWidget(optIncludeLeft);
    separation->addWidget(optIncludeRight);

    cmdSplit = new QPushButton(QStringLiteral("Split Lines"), this);
    cmdSplit->setObjectName(QStringLiteral("cmdSplit"));
    cmdSplit->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    // Not auto-default, so focus on Cancel does not make it the button that Enter presses.
    cmdCancel->setAutoDefault(false);

    auto* frames = new QHBoxLayout;
    frames->addWidget(fraOrder);
    frames->addWidget(fraSeparation);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(cmdSplit);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    // With a fixed size, the window takes the layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addWidget(lblSplit);
    layout->addWidget(txtSplit);
    layout->addLayout(frames);
    layout->addLayout(buttons);

    connect(cmdSplit, &QPushButton::clicked, this, &frmSeparate::cmdSplit_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

// The base's open is given the separator field, the only text field this window has.
void frmSeparate::open() { LineToolWindow::open(txtSplit); }

void frmSeparate::cmdSplit_Click()
{
    // Only the order is read: a default ToolChoices with rightThenLeft true for "Right then Left"
    // and false for "Left then Right". The separation buttons are not read.
    skrib::ToolChoices choices;
    choices.rightThenLeft = optRightLeft->isChecked();
    // The separator text is passed as the field holds it, even when empty.
    run(skrib::splitLines, txtSplit->text(), choices);
}
