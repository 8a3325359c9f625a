#pragma once

// The pictures of the editor's toolbar buttons: white marks on a rounded
// tile, clear on any theme.

#include <QIcon>

namespace skrib::icons {

QIcon fileInfo();
QIcon jumpToQuestion1();
QIcon find();
QIcon replace();

} // namespace skrib::icons
