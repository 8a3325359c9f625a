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
#include "skrib/text/LineEdits.h"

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

skrib::CommandInput frmSkrib::CommandText::input() const
{
    return skrib::CommandInput(script, selStart, selLength);
}

std::optional<frmSkrib::CommandText> frmSkrib::commandText()
{
    CommandText text;
    text.shown = skrib::shownText(*txtT);
    const std::u16string unicode = skrib::scriptOfShown(text.shown);
    std::size_t lost = 0;
    text.script = quizfile::utf16ToAnsi(unicode, &lost);
    // The commands work on what a quiz file can hold; characters it cannot
    // would come back as "?", so the author decides first.
    if (lost > 0
        && platform_.dialogs.message(skrib::unmappableCommandQuestion(skrib::unmappableCharacters(unicode)),
                                     MsgIcon::Warning, MsgButtons::OkCancel)
               != MsgAnswer::Ok)
        return std::nullopt;
    const QTextCursor caret = txtT->textCursor();
    text.selStart = skrib::scriptOffset(text.shown, caret.selectionStart());
    text.selLength = skrib::scriptOffset(text.shown, caret.selectionEnd()) - text.selStart;
    return text;
}

void frmSkrib::runTextCommand(const skrib::EditorCommand& command)
{
    const std::optional<CommandText> text = commandText();
    if (!text)
        return;
    skrib::CommandInput input = text->input();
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
    applyCommandResult(*text, result);
}

void frmSkrib::applyCommandResult(const CommandText& from, const skrib::CommandResult& result)
{
    QString after = from.shown;
    if (result.script) {
        BusyCursor busy;
        after = replaceScript(from.shown, *result.script);
    }
    if (result.caret) {
        QTextCursor cursor = txtT->textCursor();
        cursor.setPosition(skrib::shownPosition(after, *result.caret));
        txtT->setTextCursor(cursor);
        txtT->setFocus();
    }
    if (!result.message.empty())
        platform_.dialogs.message(result.message);
    if (!result.resultCaption.empty()) {
        if (!pool_)
            pool_ = new frmPool(this);
        pool_->showResult(result.resultCaption, result.resultText);
    }
}

QString frmSkrib::replaceScript(const QString& before, const std::string& script)
{
    QString after = skrib::shownFromAnsi(script);
    // Only the lines that differ are rewritten: the others keep their place,
    // so the view does not jump, and a command that changes a few lines of
    // a large script does not rebuild all of it.
    const std::vector<skrib::LineEdit> edits = skrib::lineEdits(skrib::units(before), skrib::units(after));
    if (edits.empty())
        return after;

    QScrollBar* down = txtT->verticalScrollBar();
    QScrollBar* across = txtT->horizontalScrollBar();
    const int downAt = down->value();
    const int acrossAt = across->value();
    QTextCursor cursor(txtT->document());
    cursor.beginEditBlock();
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
        cursor.setPosition(static_cast<int>(edit->oldFrom));
        cursor.setPosition(static_cast<int>(edit->oldTo), QTextCursor::KeepAnchor);
        const auto from = static_cast<qsizetype>(edit->newFrom);
        cursor.insertText(after.mid(from, static_cast<qsizetype>(edit->newTo) - from));
    }
    cursor.endEditBlock();
    down->setValue(downAt);
    across->setValue(acrossAt);
    return after;
}

frmPool* frmSkrib::poolWindow() const
{
    return pool_;
}
