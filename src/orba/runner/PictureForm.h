#pragma once

#include "settings/Setting.h"

#include <QDialog>

#include <string>
#include <string_view>

struct Platform;
class QLabel;

// A window showing one picture of the quiz at its own size, or where the
// picture should have been, why it is not shown: "FILE NOT FOUND.", a file
// that cannot be read as a picture, or a name reaching outside the picture
// folder. It remembers where the user left it.
class PictureForm : public QDialog {
    Q_OBJECT
public:
    // Opens the picture named by a tag (Windows-1252, as in the script) from
    // the quiz's picture folder (a native path) over the quiz window
    // (geometry in screen pixels).
    void open(const std::string& folder, const std::string& tagName, const QRect& quizWindow, bool onTop);

    QLabel* Picture1;
    QLabel* Label1;
    QLabel* Label2;

Q_SIGNALS:
    // The window has closed, however it closed.
    void closed();

protected:
    PictureForm(Platform& platform, const Setting<double>& leftKey, const Setting<double>& topKey, QWidget* parent);
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    Platform& platform_;
    Setting<double> leftKey_;
    Setting<double> topKey_;
};

// The question's picture.
class frmPicForm final : public PictureForm {
    Q_OBJECT
public:
    frmPicForm(Platform& platform, QWidget* parent = nullptr);
};

// The picture that explains the answer.
class frmHelpPicForm final : public PictureForm {
    Q_OBJECT
public:
    frmHelpPicForm(Platform& platform, QWidget* parent = nullptr);
};
