/*
 * Turns a "description|patterns|..." filter into Qt name-filter entries. qtNameFilters splits the
 * alternating fields and cleans each pattern list with patternsOf. It uses trailingPatternList to
 * cut a pattern list off the end of a description, so that each entry shows its list once.
 * qtOpenNameFilters starts from those entries and appends to each a second list, which anyCase
 * makes match in any letter case.
 */
#include "platform/qt/FileFilter.h"

#include "quizfile/Ansi.h"

#include <QString>

namespace {

// Splits on ";" and then on blanks, maps "*.*" to "*" and drops repeats, keeping the order of
// first appearance: "*.qzf; *.QZF;*.qzf" gives {"*.qzf", "*.QZF"}. An empty list gives no
// patterns.
QStringList patternsOf(const QString& list)
{
    QStringList patterns;
    const QStringList parts = list.split(QLatin1Char(';'));
    for (const QString& part : parts) {
        // Qt separates patterns with blanks, so a blank cannot be inside one.
        const QStringList words = part.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        for (const QString& word : words) {
            // Windows reads "*.*" as every file, also those without a dot.
            const QString pattern = word == QLatin1String("*.*") ? QStringLiteral("*") : word;
            if (!patterns.contains(pattern))
                patterns.append(pattern);
        }
    }
    return patterns;
}

// The "(*.qzf;*.qzp)" that descriptions end with, or -1. Only a list of
// wildcard patterns counts: "Quizzes (old)" keeps its parentheses.
qsizetype trailingPatternList(const QString& description)
{
    if (!description.endsWith(QLatin1Char(')')))
        return -1;
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    if (open < 0)
        return -1;
    // The text between the last "(" and the final ")": for "Quizzes (*.qzf)" open is 8 and size
    // 15, so mid(9, 5) is "*.qzf".
    const QString inside = description.mid(open + 1, description.size() - open - 2);
    if (!inside.contains(QLatin1Char('*')) && !inside.contains(QLatin1Char('?')))
        return -1;
    return open;
}

// "*.qzf" -> "*.[qQ][zZ][fF]". A bracket expression is copied as it is:
// its ranges and negations would not survive doubling.
QString anyCase(const QString& pattern)
{
    QString result;
    bool inBrackets = false;
    for (const QChar c : pattern) {
        // From a "[" through the next "]" every character is copied unchanged; inBrackets turns
        // false on the "]" itself, which is still copied.
        if (inBrackets || c == QLatin1Char('[')) {
            inBrackets = c != QLatin1Char(']');
            result += c;
        } else if (c.isLetter() && c.unicode() < 0x80) {
            result += QLatin1Char('[') + c.toLower() + c.toUpper() + QLatin1Char(']');
        } else {
            result += c;
        }
    }
    return result;
}

} // namespace

QStringList qtOpenNameFilters(const std::string& filter)
{
    QStringList result = qtNameFilters(filter);
    for (QString& entry : result) {
        // The last "(" is taken as the start of the " (patterns)" list that qtNameFilters put at
        // the end of the entry, and its patterns are split on blanks.
        const qsizetype open = entry.lastIndexOf(QLatin1Char('('));
        const QStringList patterns = entry.mid(open + 1, entry.size() - open - 2).split(QLatin1Char(' '));
        QStringList matching;
        for (const QString& pattern : patterns)
            matching.append(anyCase(pattern));
        entry += QStringLiteral(" (") + matching.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return result;
}

QStringList qtNameFilters(const std::string& filter)
{
    QStringList result;
    // Fields alternate description and patterns; with an odd count, the last description gets an
    // empty pattern field.
    const QStringList fields = quizfile::toQString(filter).split(QLatin1Char('|'));
    for (qsizetype i = 0; i < fields.size(); i += 2) {
        QString description = fields[i].trimmed();
        const QString patternField = i + 1 < fields.size() ? fields[i + 1] : QString();
        // A pair with nothing in either field, such as what follows a trailing "|", makes no
        // entry.
        if (description.isEmpty() && patternField.trimmed().isEmpty())
            continue;

        QStringList patterns = patternsOf(patternField);
        const qsizetype listStart = trailingPatternList(description);
        // The description's own list is used only when the pattern field gives none; either way it
        // is cut from the description so it is not shown twice.
        if (listStart >= 0) {
            if (patterns.isEmpty())
                patterns = patternsOf(description.mid(listStart + 1, description.size() - listStart - 2));
            description = description.left(listStart).trimmed();
        }
        // With no patterns at all every file matches: "All Files|" becomes "All Files (*)". An
        // empty description shows the list itself: "|*.txt" gives "*.txt (*.txt)".
        if (patterns.isEmpty())
            patterns.append(QStringLiteral("*"));
        const QString shown = patterns.join(QLatin1Char(' '));
        if (description.isEmpty())
            description = shown;
        result.append(description + QStringLiteral(" (") + shown + QLatin1Char(')'));
    }
    return result;
}
