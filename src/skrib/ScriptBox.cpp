/*
 * Converts between the editor box's text and the script, leaving the line-end and offset rules to
 * the EditorText helpers. Most functions pass a QString to those helpers through units(), which
 * views its UTF-16 units without a copy. Plain files are read as UTF-8 when they look like it and
 * as Windows-1252 otherwise.
 */
#include "skrib/ScriptBox.h"

#include "quizfile/Ansi.h"
#include "skrib/text/EditorText.h"

#include <QPlainTextEdit>
#include <QTextDocument>

namespace skrib {

std::u16string_view units(const QString& text)
{
    // The view borrows the QString's buffer, so it is valid only while that string lives
    // unchanged. Every caller here passes it straight into a helper.
    return {QStringView(text).utf16(), static_cast<std::size_t>(text.size())};
}

QString shownText(const QPlainTextEdit& box)
{
    // Raw text keeps no-break spaces but separates paragraphs with U+2029, and it may hold U+2028.
    // Both are turned into '\n'.
    QString shown = box.document()->toRawText();
    shown.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    shown.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return shown;
}

std::u16string boxScript(const QPlainTextEdit& box)
{
    // Unlike shownText, this hands the raw text to scriptFromShown with its separators left in
    // place.
    return scriptFromShown(units(box.document()->toRawText()));
}

std::u16string scriptOfShown(const QString& shown)
{
    return scriptFromShown(units(shown));
}

void showScriptIn(QPlainTextEdit& box, std::u16string_view script)
{
    box.setPlainText(QString::fromStdU16String(shownFromScript(script)));
}

std::u16string scriptFromPlainFile(std::string_view bytes)
{
    // A byte-order mark goes whatever follows it, as when orba reads the script.
    const std::string_view raw = quizfile::withoutByteOrderMark(bytes);
    // Text that does not look like UTF-8 is read as Windows-1252; either way the line ends become
    // CR LF.
    if (!quizfile::looksLikeUtf8(raw))
        return withScriptLineEnds(quizfile::ansiToUtf16(raw));
    return withScriptLineEnds(QString::fromUtf8(raw.data(), static_cast<qsizetype>(raw.size())).toStdU16String());
}

QString shownFromAnsi(std::string_view script)
{
    return QString::fromStdU16String(shownFromScript(quizfile::ansiToUtf16(script)));
}

std::string ansiFromShown(const QString& shown)
{
    return quizfile::utf16ToAnsi(scriptFromShown(units(shown)));
}

std::size_t scriptOffset(const QString& shown, int position)
{
    return textOffsetFromShown(units(shown), static_cast<std::size_t>(std::max(position, 0)));
}

int shownPosition(const QString& shown, std::size_t offset)
{
    return static_cast<int>(shownPositionFromText(units(shown), offset));
}

} // namespace skrib
