#pragma once

// The editor window as the program opens it, on the test platform, with no
// tip of the day.

#include "platform/ProgramFolder.h"
#include "settings/Keys.h"
#include "skrib/ScriptBox.h"
#include "skrib/SkribState.h"
#include "skrib/frmSkrib.h"
#include "support/TestPlatform.h"

#include <QPlainTextEdit>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

#include <string>

struct Editor {
    TestPlatform tp;
    SkribState state;
    ScopedProgramFolder folder{tp.folder, tp.dir()};
    frmSkrib window{state, tp.platform};
    int ended = 0;

    Editor()
    {
        tp.settings.set(keys::QTips, false);
        QObject::connect(&window, &frmSkrib::programEnded, [this] { ++ended; });
        window.start();
    }

    std::string path(const std::string& name) const { return tp.dir() + "/" + name; }
    void type(const QString& text) { QTest::keyClicks(window.txtT, text); }
};

// A script in the box as if just opened: no undo history, not changed.
inline void startWith(Editor& e, const std::string& script)
{
    e.window.setScriptText(script);
    e.window.txtT->document()->clearUndoRedoStacks();
    e.state.TextChanged = false;
}

// Selects [start, start + length) of the script, as offsets into its CR LF text.
inline void selectInScript(Editor& e, std::size_t start, std::size_t length)
{
    const QString shown = skrib::shownText(*e.window.txtT);
    QTextCursor cursor = e.window.txtT->textCursor();
    cursor.setPosition(skrib::shownPosition(shown, start));
    cursor.setPosition(skrib::shownPosition(shown, start + length), QTextCursor::KeepAnchor);
    e.window.txtT->setTextCursor(cursor);
}
