// The editor's text commands in the window: ask what the command needs,
// run it with the hourglass showing, and put the result into the text box
// as one undo step.

#include "skrib/frmSkrib.h"

#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "skrib/BusyCursor.h"
#include "skrib/EditorCommands.h"
#include "skrib/ScriptBox.h"
#include "skrib/frmPool.h"
#include "skrib/text/EditorText.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>

namespace {

skrib::CommandResult runBusy(const skrib::EditorCommand& command, const skrib::CommandInput& input)
{
    BusyCursor busy;
    return command.text(input);
}

} // namespace

void frmSkrib::runTextCommand(const skrib::EditorCommand& command)
{
    // The commands work on what a quiz file can hold; characters it cannot
    // would come back as "?", so the author decides first.
    const auto unmappable = skrib::unmappableCharacters(shownScript());
    if (!unmappable.empty()
        && platform_.dialogs.message(skrib::unmappableCommandQuestion(unmappable), MsgIcon::Warning,
                                     MsgButtons::OkCancel)
               != MsgAnswer::Ok)
        return;

    const QString shown = skrib::shownText(*txtT);
    const std::string script = skrib::ansiFromShown(shown);
    const QTextCursor caret = txtT->textCursor();
    skrib::CommandInput input(script);
    input.selStart = skrib::scriptOffset(shown, caret.selectionStart());
    input.selLength = skrib::scriptOffset(shown, caret.selectionEnd()) - input.selStart;

    skrib::CommandResult result = runBusy(command, input);
    if (result.ask == skrib::Question::InputBox) {
        input.answer = platform_.dialogs.inputBox(result.prompt, {}, {}).value_or(std::string());
        result = runBusy(command, input);
    } else if (result.ask == skrib::Question::OkCancel) {
        const MsgAnswer answer = platform_.dialogs.message(result.prompt, MsgIcon::Warning, MsgButtons::OkCancel);
        input.answer = answer == MsgAnswer::Ok ? "OK" : "";
        result = runBusy(command, input);
    }
    if (result.ask != skrib::Question::None)
        return; // a command asks once

    if (result.script) {
        BusyCursor busy;
        replaceScript(*result.script);
    }
    if (result.caret)
        placeCaret(*result.caret);
    if (!result.message.empty())
        platform_.dialogs.message(result.message);
    if (!result.resultCaption.empty()) {
        if (!pool_)
            pool_ = new frmPool(this);
        pool_->showResult(result.resultCaption, result.resultText);
    }
}

void frmSkrib::replaceScript(const std::string& script)
{
    const QString before = skrib::shownText(*txtT);
    const QString after = skrib::shownFromAnsi(script);
    // Only the stretch that differs is rewritten: the lines above and below
    // keep their place, so the view does not jump and undo holds only the
    // change.
    const qsizetype shorter = std::min(before.size(), after.size());
    qsizetype prefix = 0;
    while (prefix < shorter && before[prefix] == after[prefix])
        ++prefix;
    if (prefix == before.size() && prefix == after.size())
        return;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix && before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    // Never cut a surrogate pair in two.
    if (prefix > 0 && before[prefix - 1].isHighSurrogate())
        --prefix;
    if (suffix > 0 && before[before.size() - suffix].isLowSurrogate())
        --suffix;

    QScrollBar* down = txtT->verticalScrollBar();
    QScrollBar* across = txtT->horizontalScrollBar();
    const int downAt = down->value();
    const int acrossAt = across->value();
    QTextCursor cursor(txtT->document());
    cursor.beginEditBlock();
    cursor.setPosition(static_cast<int>(prefix));
    cursor.setPosition(static_cast<int>(before.size() - suffix), QTextCursor::KeepAnchor);
    cursor.insertText(after.mid(prefix, after.size() - suffix - prefix));
    cursor.endEditBlock();
    down->setValue(downAt);
    across->setValue(acrossAt);
}

frmPool* frmSkrib::poolWindow() const
{
    return pool_;
}
