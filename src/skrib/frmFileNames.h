#pragma once

#include "shared_ui/ToolWindow.h"

struct Platform;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// Add File Names from Folder: every file of a folder as a picture tag, for
// the author to copy into the script.
class frmFileNames final : public ToolWindow {
public:
    frmFileNames(Platform& platform, QWidget* editor);

    // The picture button: asks for the folder and lists its files; a
    // cancelled folder browser closes the window.
    void browse();

    QLabel* lblPath;
    QLineEdit* txtPath;
    QLabel* lblList;
    QPlainTextEdit* txtList;
    QToolButton* picBrowse;
    QPushButton* cmdClose;
    QLabel* lblNote;

private:
    Platform& platform_;
};
