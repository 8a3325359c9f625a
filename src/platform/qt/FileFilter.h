#pragma once

#include <QStringList>

#include <string>

// Translates a file-type filter of the form
//   "ORBA Files (*.qzf;*.qzp)|*.qzf;*.qzp|All Files|*.*"
// (Windows-1252; description and pattern list alternate, patterns separated
// by ";") into Qt name filters: {"ORBA Files (*.qzf *.qzp)", "All Files (*)"}.
// A pattern list at the end of a description is replaced by the real one, so
// the user still reads which files are offered; "*.*" means every file.
QStringList qtNameFilters(const std::string& filter);

// The same filters for an open dialog, where a pattern matches names in any
// letter case ("QUIZ.QZF" is a quiz too): each entry keeps the text above and
// ends with a second list, "ORBA Files (*.qzf) (*.[qQ][zZ][fF])", from which
// the dialog takes the patterns. Shown with QFileDialog::HideNameFilterDetails
// the user reads the first part only. Not for save dialogs: they put the
// filter's extension into the typed name.
QStringList qtOpenNameFilters(const std::string& filter);
