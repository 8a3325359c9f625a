#pragma once

#include "shared_ui/ToolWindow.h"

#include <string_view>

class QPlainTextEdit;

// The result window: text a command produced (duplicate questions,
// flip-flopped questions, an answer pool), for the author to read, edit and
// copy. It opens near the editor's top left corner and closes itself once
// the author moves on.
class frmPool final : public ToolWindow {
public:
    explicit frmPool(QWidget* editor);

    // Shows a Windows-1252 text with CR LF line ends under the caption.
    void showResult(std::string_view caption, std::string_view text);

    QPlainTextEdit* txtFill;

private:
    QWidget* editor_;
};
