#pragma once

#include <QDialog>

#include <optional>
#include <string>

class Dialogs;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// What OK hands back: the password as the key line stores it and the tick.
struct LoginAnswer {
    std::string password; // Windows-1252
    bool remember = false;
};

// Asks for the password of an encrypted quiz file. The dialog never touches
// the editor's state: the caller takes the answer only once it is good (a
// wrong password for another file must not replace the one in use).
class frmLogin final : public QDialog {
public:
    frmLogin(Dialogs& dialogs, bool remember, QWidget* parent = nullptr);

    // The typed password and tick after OK; nothing after Cancel. OK with a
    // password a quiz file cannot hold says so and keeps the dialog open.
    std::optional<LoginAnswer> ask();

    QLabel* lblPassword;
    QLineEdit* txtPassword;
    QCheckBox* chkAutoSaveEncrypted;
    QPushButton* cmdOK;
    QPushButton* cmdCancel;

private:
    void cmdOK_Click();

    Dialogs& dialogs_;
    LoginAnswer answer_;
};
