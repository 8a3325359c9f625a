/*
 * The modal password dialog for encrypted quiz files. The constructor builds and lays out the
 * controls. ask() sizes the dialog, centres it on the primary screen and runs it. OK validates the
 * typed password, and only a valid one is stored in answer_ and accepted.
 */
#include "skrib/frmLogin.h"

#include "platform/Dialogs.h"
#include "quizfile/Ansi.h"
#include "quizfile/KeyLine.h"
#include "shared_ui/Accessible.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

// `remember` sets the initial state of the Auto Save tick.
frmLogin::frmLogin(Dialogs& dialogs, bool remember, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      dialogs_(dialogs)
{
    setObjectName(QStringLiteral("frmLogin"));
    setWindowTitle(QStringLiteral("Encrypted Files Secured with Password"));
    setModal(true);
    lblPassword = new QLabel(QStringLiteral("Password:"), this);
    txtPassword = new QLineEdit(this);
    accessible::nameAfter(txtPassword, lblPassword);
    txtPassword->setObjectName(QStringLiteral("txtPassword"));
    txtPassword->setEchoMode(QLineEdit::Password);
    // One "*" per character, whatever the style would draw.
    txtPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
    // The length limit is the one the key line imposes, so a longer password cannot be typed.
    txtPassword->setMaxLength(quizfile::kMaxPasswordLength);
    txtPassword->setMinimumWidth(220);
    chkAutoSaveEncrypted = new QCheckBox(QStringLiteral("Auto Save Encrypted (Remember Password)"), this);
    chkAutoSaveEncrypted->setObjectName(QStringLiteral("chkAutoSaveEncrypted"));
    chkAutoSaveEncrypted->setChecked(remember);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(18, 16, 18, 14);
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->addWidget(lblPassword, 0, 0);
    grid->addWidget(txtPassword, 0, 1);
    grid->addWidget(chkAutoSaveEncrypted, 1, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    grid->addLayout(buttons, 2, 0, 1, 2);
    // The dialog stays at the layout's size and cannot be resized.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    connect(cmdOK, &QPushButton::clicked, this, &frmLogin::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
}

void frmLogin::cmdOK_Click()
{
    std::size_t unmappable = 0;
    // Converts to Windows-1252 and counts the characters that have no mapping.
    const std::string password = quizfile::fromQString(txtPassword->text(), &unmappable);
    // Such a password would be stored with "?" in its place, so that any
    // other password of the same length would open the file.
    if (unmappable > 0 || !(password.empty() || quizfile::isStorablePassword(password))) {
        const ScopedDialogOwner owner(dialogs_, this);
        dialogs_.message("A password can hold only the letters, digits and signs of Western European "
                         "languages (Windows-1252), and no tabs or control characters.\r\n\r\n"
                         "Please type another password.",
                         MsgIcon::Warning);
        // The rejected password is selected, so typing replaces it.
        txtPassword->selectAll();
        txtPassword->setFocus();
        return;
    }
    // Set only here, so ask() returns only an answer that passed the check.
    answer_ = {password, chkAutoSaveEncrypted->isChecked()};
    accept();
}

std::optional<LoginAnswer> frmLogin::ask()
{
    adjustSize();
    // Centred on the primary screen's available area. Without a screen, Qt places the dialog
    // itself.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect r(QPoint(0, 0), size());
        r.moveCenter(screen->availableGeometry().center());
        move(r.topLeft());
    }
    txtPassword->setFocus();
    // Cancel, the close button and Escape all reject, which gives no answer.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return answer_;
}
