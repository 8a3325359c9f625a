#pragma once

#include "shared_ui/ToolWindow.h"

#include <string_view>

class QPlainTextEdit;

// The result window: text a command produced (duplicate questions,
// flip-flopped questions, an answer pool), for the author to read, edit and
// copy; an answer pool can be inserted into the script. It opens near the editor's top left corner and closes itself once
// the author moves on.
class frmPool final : public ToolWindow {
public:
    explicit frmPool(QWidget* editor);

    // Shows a Windows-1252 text with CR LF line ends under the caption.
    void showResult(std::string_view caption, std::string_view text);

    // Ctrl+I while the caption begins with "Answer Pool": the text as the
    // author left it goes into the script after its pools, as one undo
    // step, and the window closes. Other results are only to be read.
    void insertPool();

    QPlainTextEdit* txtFill;

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    QWidget* editor_;
};
