#pragma once

// What a screen reader says for a control that shows no caption of its own,
// and the order Tab takes through a window's controls.

#include <initializer_list>

class QLabel;
class QString;
class QWidget;

namespace accessible {

// Names `control` after the caption of the label that stands beside it
// (without its mnemonic mark and trailing colon).
void nameAfter(QWidget* control, const QLabel* label);
// The caption text as a screen reader should say it.
QString spoken(const QString& caption);
// Tab goes through `controls` in the order given.
void tabChain(std::initializer_list<QWidget*> controls);

} // namespace accessible
