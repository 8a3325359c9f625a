#pragma once

// The editor window as the program opens it, on the test platform, with no
// tip of the day.

#include "platform/ProgramFolder.h"
#include "settings/Keys.h"
#include "skrib/SkribState.h"
#include "skrib/frmSkrib.h"
#include "support/TestPlatform.h"

#include <QPlainTextEdit>
#include <QTest>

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
