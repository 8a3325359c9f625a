#pragma once

class QWidget;

// Where the editor's tool windows open: the result window near the
// editor's top left corner, the pool choice, Insert / Trim and Split Lines
// on its right-hand side, always on a screen.
void placeAtEditorLeft(QWidget& tool, const QWidget& editor);
void placeAtEditorRight(QWidget& tool, const QWidget& editor);
