#pragma once

// The editor's text box and the script it holds. The box shows one
// paragraph per line (and a sign for a lone CR or LF); the script has CR LF
// between lines. Every command that reads or writes the box's text, and
// every window that maps its caret to an offset in the script, goes through
// these.

#include <QString>

#include <cstddef>
#include <string>
#include <string_view>

class QPlainTextEdit;

namespace skrib {

// The box's text with '\n' between lines and every other character as it
// is: toPlainText() would turn no-break spaces into spaces.
QString shownText(const QPlainTextEdit& box);

// The script the box holds, in Unicode: it may hold characters a quiz file
// cannot, until they are saved.
std::u16string boxScript(const QPlainTextEdit& box);

// A QString's UTF-16 units, without a copy.
std::u16string_view units(const QString& text);

// The script of the box's shown text (shownText), in Unicode.
std::u16string scriptOfShown(const QString& shown);

// Puts a whole script into the box.
void showScriptIn(QPlainTextEdit& box, std::u16string_view script);

// The script of a plain file's bytes, with CR LF line ends. A UTF-8 script
// keeps every character until it is saved; the save then says which ones a
// quiz file cannot hold.
std::u16string scriptFromPlainFile(std::string_view bytes);

// A Windows-1252 script as the box shows it, and back.
QString shownFromAnsi(std::string_view script);
std::string ansiFromShown(const QString& shown);

// A position in the box (UTF-16 units of shownText) as an offset into the
// Windows-1252 script, and back.
std::size_t scriptOffset(const QString& shown, int position);
int shownPosition(const QString& shown, std::size_t offset);

} // namespace skrib
