#pragma once

// The pictures of the editor's toolbar buttons: white marks on a rounded
// tile, clear on any theme.

#include <QIcon>

namespace skrib::icons {

QIcon fileInfo();
QIcon jumpToQuestion1();
QIcon find();
QIcon replace();
QIcon markText();
QIcon doubleMarkText();
QIcon deleteMarkedStretches();
QIcon deleteMarked();
QIcon deleteUnmarked();
QIcon deleteExtraBlankLines();
QIcon deleteAllBlankLines();
QIcon unifySelection();
QIcon convertAnswerStyle();
QIcon scriptChecker();
QIcon poolAnswers();
QIcon insertTrim();
QIcon splitLines();
QIcon fileNames();

} // namespace skrib::icons
