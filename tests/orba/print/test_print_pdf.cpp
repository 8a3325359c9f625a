// orba --print as a teacher runs it: a quiz file in, a PDF out, read back
// with pdftotext.

#include <QByteArray>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

namespace {

// Result of one run of the program: its exit code and both output streams decoded as UTF-8; the
// code is -1 only when the struct is default-built.
struct Finished {
    int code = -1;
    QString out;
    QString err;
};

// Runs the built orba binary from ORBA_BIN_DIR with the given arguments and waits up to 60
// seconds; a timeout is recorded as a non-fatal failure, and the result is still returned so later
// checks can report what came out.
Finished orba(const QStringList& args)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // The offscreen platform lets the GUI program run and print without a display.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ORBA_BIN_DIR "/orba"), args);
    EXPECT_TRUE(p.waitForFinished(60000)) << p.errorString().toStdString();
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

// The text of each page of a PDF, in reading order.
QStringList pagesOf(const QString& pdf)
{
    QProcess p;
    // -layout keeps the printed columns in place, and "-" sends the text to standard output
    // instead of a file.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    // pdftotext ends every page with a form feed, so the split leaves one empty piece after the
    // last page: "A\fB\f" gives ["A", "B", ""], and dropping that piece makes the list length
    // equal the page count.
    QStringList pages = QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Gives the last line with visible text, trimmed, which is where the page number sits; a page with
// no text gives an empty string.
QString lastLine(const QString& page)
{
    QStringList lines = page.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // SkipEmptyParts drops only truly empty lines, and -layout can leave lines of spaces, so those
    // are stripped here as well.
    while (!lines.isEmpty() && lines.back().trimmed().isEmpty())
        lines.removeLast();
    return lines.isEmpty() ? QString() : lines.back().trimmed();
}

// Finds the letter printed before a choice, so "(B) Carbon dioxide" gives 'B'; only labels A to H
// match, the choice text is escaped so it matches literally, and '?' comes back when there is no
// match, which then makes the key check fail.
QChar letterBefore(const QString& page, const QString& choice)
{
    const auto m = QRegularExpression(QStringLiteral("\\(([A-H])\\) ") + QRegularExpression::escape(choice)).match(page);
    return m.hasMatch() ? m.captured(1).at(0) : QLatin1Char('?');
}

// A quiz file with CRLF line ends; a leading * marks a right choice, and the second question has
// two of them, so its key line must list two letters.
const char kQuiz[] =
    "TITL: Plants and Animals\r\n"
    "MVER: 2.70 <SEQQ>\r\n"
    "TIME: <USER>\r\n"
    "Which gas do plants take in?\r\n"
    "Oxygen\r\n"
    "*Carbon dioxide\r\n"
    "Nitrogen\r\n"
    "\r\n"
    "Which of these are mammals?\r\n"
    "[MC]\r\n"
    "*Whale\r\n"
    "Shark\r\n"
    "*Bat\r\n"
    "\r\n";

TEST(PrintToPdf, ATeacherPrintsATestAndItsKeyFromTheCommandLine)
{
    QTemporaryDir dir;
    const QString quiz = dir.filePath(QStringLiteral("plants.txt"));
    // Binary mode keeps the CRLF line ends exactly as written on every platform.
    std::ofstream(quiz.toStdString(), std::ios::binary) << kQuiz;
    const QString pdf = dir.filePath(QStringLiteral("plants.pdf"));

    const Finished run = orba({QStringLiteral("--print"), quiz, QStringLiteral("--mode"), QStringLiteral("both"),
                          QStringLiteral("--copies"), QStringLiteral("2"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.code, 0) << run.err.toStdString();

    // Test, key, test: the key only once, as the print window's default.
    const QStringList pages = pagesOf(pdf);
    // Mode both with two copies must give three pages; on failure every page is printed, divided
    // by a line of equals signs.
    ASSERT_EQ(pages.size(), 3) << pages.join(QStringLiteral("\n=====\n")).toStdString();
    const QString& test = pages[0];
    const QString& key = pages[1];
    EXPECT_TRUE(test.contains(QStringLiteral("Plants and Animals")));
    EXPECT_TRUE(test.contains(QStringLiteral("Name: ___")));
    EXPECT_TRUE(test.contains(QStringLiteral("1.   Which gas do plants take in?"))) << test.toStdString();
    EXPECT_TRUE(test.contains(QStringLiteral("2.   Which of these are mammals?"))) << test.toStdString();
    EXPECT_FALSE(test.contains(QStringLiteral("Answer Key")));

    EXPECT_TRUE(key.contains(QStringLiteral("Answer Key")));
    EXPECT_FALSE(key.contains(QStringLiteral("Name: ___")));
    // The expected key lines are built from the letters the printed test gave each right choice,
    // so they hold whatever letters the test assigned.
    const QString first = QStringLiteral("1. ") + letterBefore(test, QStringLiteral("Carbon dioxide"));
    QString mammals = QString(letterBefore(test, QStringLiteral("Whale"))) + letterBefore(test, QStringLiteral("Bat"));
    // The two letters are sorted, so with Bat at A and Whale at C the expected line is "2. A, C".
    std::sort(mammals.begin(), mammals.end());
    const QString second = QStringLiteral("2. ") + mammals.at(0) + QStringLiteral(", ") + mammals.at(1);
    EXPECT_TRUE(key.contains(first)) << first.toStdString() << "\n" << key.toStdString();
    EXPECT_TRUE(key.contains(second)) << second.toStdString() << "\n" << key.toStdString();

    // Every page is numbered at its foot; each copy and the key start at 1.
    for (const QString& page : pages)
        EXPECT_EQ(lastLine(page), QStringLiteral("1"));
    // The whole text of the third page must equal the first page's.
    EXPECT_EQ(pages[2], test) << "the second copy is the same test";
}

TEST(PrintToPdf, MistakesExitWithTheirCodeAndWriteNoPdf)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("out.pdf"));
    const QString missing = dir.filePath(QStringLiteral("missing.txt"));
    struct Case {
        QStringList args;
        int code;
        QString says;
    };
    // A missing quiz file exits with 1, while an unknown mode and a copy count of 51 exit with 2;
    // each case names a fragment that standard error must contain.
    const Case cases[] = {
        {{QStringLiteral("--print"), missing, QStringLiteral("--mode"), QStringLiteral("test"), QStringLiteral("--pdf"), pdf},
         1, QStringLiteral("There's no such file")},
        {{QStringLiteral("--print"), missing, QStringLiteral("--mode"), QStringLiteral("exam")}, 2, QStringLiteral("--mode")},
        {{QStringLiteral("--print"), missing, QStringLiteral("--mode"), QStringLiteral("key"), QStringLiteral("--copies"),
          QStringLiteral("51")},
         2, QStringLiteral("--copies")},
    };
    for (const Case& c : cases) {
        const Finished run = orba(c.args);
        EXPECT_EQ(run.code, c.code) << c.args.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.err.contains(c.says)) << run.err.toStdString();
        EXPECT_FALSE(QFile::exists(pdf));
    }
}

} // namespace
