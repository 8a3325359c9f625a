/*
 * Modal dialog that asks the user for a quiz time limit. It shows three translated labels, a short
 * centred edit field and an OK button in a vertical layout of fixed size. ask() sizes the dialog
 * and centres it on the primary screen. It returns the typed text only when OK accepted the
 * dialog, and nothing when it was closed any other way. The text is passed on unchecked.
 */
#include "orba/loader/frmGetTime.h"

#include "orba/prefs/LanguageTable.h"
#include "quizfile/Ansi.h"
#include "shared_ui/Accessible.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

using quizfile::toQString;

frmGetTime::frmGetTime(const LanguageTable& lang, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("frmGetTime"));
    setWindowTitle(toQString(lang.text("SET THE TIMER.")));
    setModal(true);

    lblAllows = new QLabel(toQString(lang.text("THIS QUIZ ALLOWS")), this);
    lblUserSets = new QLabel(toQString(lang.text("THE USER TO SET THE TIMER.")), this);
    lblEnterUsing = new QLabel(toQString(lang.text("Enter using \"Minutes:Seconds\".")), this);
    for (QLabel* l : {lblAllows, lblUserSets}) {
        QFont f = l->font();
        f.setBold(true);
        l->setFont(f);
    }
    txtTime = new QLineEdit(this);
    // The field's accessible name follows the "Minutes:Seconds" label, so a screen reader
    // announces the expected format.
    accessible::nameAfter(txtTime, lblEnterUsing);
    txtTime->setObjectName(QStringLiteral("txtTime"));
    // Six characters is room for entries such as "120:00".
    txtTime->setMaxLength(6);
    txtTime->setAlignment(Qt::AlignCenter);
    txtTime->setFixedWidth(120);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdOK->setFixedWidth(120);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 18, 24, 18);
    layout->setSpacing(8);
    for (QWidget* w : std::initializer_list<QWidget*>{lblAllows, lblUserSets, lblEnterUsing, txtTime, cmdOK})
        layout->addWidget(w, 0, Qt::AlignHCenter);
    // A fixed-size constraint makes the dialog take the layout's size hint and prevents resizing.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
}

std::optional<std::string> frmGetTime::ask()
{
    // Sizes the dialog first so that size() is final when the centring rectangle is built from it.
    adjustSize();
    // With no primary screen, the dialog keeps its default position.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    // Escape or the close button rejects the dialog, so any typed text is discarded.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return quizfile::fromQString(txtTime->text());
}
