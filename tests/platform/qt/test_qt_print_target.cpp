/*
 * Prints through QtPrintTarget into PDF files and reads them back with pdftotext to see where the
 * words land. Paint callbacks draw in page units, 200 across and 280 down, mapped onto the area
 * inside an 18 point edge. The tests check that mapping and that measured widths match printed
 * ones. They also check that a failed write names the file and leaves nothing, and that without a
 * printer a save dialog scripted through ScriptedDialogs picks the PDF. The last test checks that
 * the preview dialog shows every page.
 */
#include "platform/qt/QtPrintTarget.h"
#include "support/ScriptedDialogs.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Where pdftotext finds each word: page size and word boxes, in points.
struct Word {
    // page counts from 1 in the order pdftotext lists the pages.
    int page;
    double xMin, yMin, xMax, yMax;
    QString text;
};
struct Layout {
    // These hold the size of the last page read, so the tests assume every page has the same size.
    double pageWidth = 0, pageHeight = 0;
    std::vector<Word> words;
};

Layout wordsOf(const QString& pdf)
{
    QProcess p;
    // -bbox writes an HTML-like listing with one page element per page and one word element with
    // its box per word; '-' sends it to standard output.
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(p.waitForFinished(20000)) << "pdftotext (poppler-utils) is needed";
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    Layout out;
    int page = 0;
    const QRegularExpression pageRe(QStringLiteral(R"re(<page width="([\d.]+)" height="([\d.]+)">)re"));
    const QRegularExpression wordRe(QStringLiteral(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    // The line-by-line matching relies on pdftotext putting each page and word element on a line
    // of its own.
    for (const QString& line : html.split(QLatin1Char('\n'))) {
        if (const auto m = pageRe.match(line); m.hasMatch()) {
            ++page;
            out.pageWidth = m.captured(1).toDouble();
            out.pageHeight = m.captured(2).toDouble();
        } else if (const auto w = wordRe.match(line); w.hasMatch()) {
            // The word text is kept as captured, so HTML entities such as &amp; stay encoded.
            out.words.push_back({page, w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(3).toDouble(),
                                 w.captured(4).toDouble(), w.captured(5)});
        }
    }
    return out;
}

// Returns the first word whose text matches exactly, or null; the pointer is valid only while
// layout lives unchanged.
const Word* find(const Layout& layout, const QString& text)
{
    for (const Word& w : layout.words)
        if (w.text == text)
            return &w;
    return nullptr;
}

// A PDF's unprintable edge, as an ordinary printer's: 6.35 mm.
constexpr double EdgePt = 18;

TEST(QtPrintTarget, PageUnitsMapOntoThePrintableAreaAndTextsMeasureAsTheyPrint)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QtPrintTarget target(dialogs);
    const QString pdf = dir.filePath(QStringLiteral("grid.pdf"));
    double tenWide = 0, lineHigh = 0;
    // The measurements taken inside the callback are read after printToPdf returns.
    const auto done = target.printToPdf(pdf.toStdString(), "grid", [&](PrintCanvas& canvas) {
        tenWide = canvas.textWidth("MMMMMMMMMM", "Courier New", 9);
        lineHigh = canvas.lineHeight("Courier New", 9);
        canvas.drawText(0, 0, "TOPLEFT", "Courier New", 9);
        canvas.drawText(100, 140, "MIDDLE", "Courier New", 9);
        canvas.newPage();
        // Starting at 200 minus the measured width should make the word end exactly at page 2's
        // right edge.
        canvas.drawText(200 - canvas.textWidth("RIGHT", "Courier New", 9), 270, "RIGHT", "Courier New", 9);
        // Kerning pairs in a proportional font: printed as wide as measured.
        canvas.drawText(200 - canvas.textWidth("AVAWAVATAR", "Arial", 20), 200, "AVAWAVATAR", "Arial", 20);
    });
    ASSERT_TRUE(done) << done.error();

    const Layout layout = wordsOf(pdf);
    ASSERT_GT(layout.pageWidth, 0);
    // For a page 595 points wide, across is (595 - 36) / 200, about 2.8 points per unit.
    const double across = (layout.pageWidth - 2 * EdgePt) / 200; // points a unit
    const double down = (layout.pageHeight - 2 * EdgePt) / 280;
    // A monospaced 9 point character is 0.6 em, 5.4 points, wide.
    EXPECT_NEAR(tenWide, 54 / across, 0.3);
    // Converted to points, the line height should be near 1.13 times the 9 point size, about 10.2
    // points, within 1 point.
    EXPECT_NEAR(lineHigh * down, 9 * 1.13, 1.0);

    const Word* topLeft = find(layout, QStringLiteral("TOPLEFT"));
    const Word* middle = find(layout, QStringLiteral("MIDDLE"));
    const Word* right = find(layout, QStringLiteral("RIGHT"));
    ASSERT_TRUE(topLeft && middle && right);
    EXPECT_EQ(topLeft->page, 1);
    EXPECT_NEAR(topLeft->xMin, EdgePt, 1.5);
    // drawText's y is the top of the text, so the word drawn at y 0 should start at the top edge.
    EXPECT_NEAR(topLeft->yMin, EdgePt, 2.5);
    EXPECT_NEAR(middle->xMin, EdgePt + 100 * across, 1.5);
    EXPECT_NEAR(middle->yMin, EdgePt + 140 * down, 2.5);
    // A text measured to end at the right edge ends there when printed.
    EXPECT_EQ(right->page, 2);
    EXPECT_NEAR(right->xMax, layout.pageWidth - EdgePt, 1.5);
    EXPECT_NEAR(right->yMin, EdgePt + 270 * down, 2.5);
    const Word* kerned = find(layout, QStringLiteral("AVAWAVATAR"));
    ASSERT_TRUE(kerned);
    // Kerning pairs such as AV pull letters together; if measuring ignored them, the printed word
    // would end short of the edge.
    EXPECT_NEAR(kerned->xMax, layout.pageWidth - EdgePt, 1.5);
}

TEST(QtPrintTarget, APdfThatCannotBeWrittenNamesTheFileAndLeavesNothing)
{
    QTemporaryDir dir;
    // A folder named taken.pdf makes the second case a path that exists but cannot be written as a
    // file.
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("taken.pdf")));
    ScriptedDialogs dialogs;
    QtPrintTarget target(dialogs);
    // A folder that is not there, and a name a folder already has.
    for (const char* name : {"no-such-folder/out.pdf", "taken.pdf"}) {
        SCOPED_TRACE(name);
        const std::string path = dir.filePath(QString::fromUtf8(name)).toStdString();
        const auto done = target.printToPdf(path, "job", [](PrintCanvas& canvas) {
            canvas.drawText(10, 10, "text", "Arial", 10);
        });
        ASSERT_FALSE(done);
        // The error must contain the full path, so the failing file can be identified from the
        // message.
        EXPECT_NE(done.error().find(path), std::string::npos) << done.error();
        EXPECT_FALSE(QFileInfo(QString::fromStdString(path)).isFile());
    }
}

TEST(QtPrintTarget, WithoutAPrinterTheUserNamesAPdfOrBacksOut)
{
    QTemporaryDir dir;
    ScriptedDialogs dialogs;
    QtPrintTarget target(dialogs);
    // With a printer present, print would open the print dialog and block, so the test is skipped.
    if (target.hasPrinter())
        GTEST_SKIP() << "this machine has a printer; the print dialog would open";

    const auto paint = [](PrintCanvas& canvas) { canvas.drawText(20, 20, "Printed", "Arial", 12); };
    // An empty answer from the scripted save dialog counts as backing out: print still succeeds,
    // reports Cancelled and writes nothing.
    dialogs.expectSaveFile("");
    const auto cancelled = target.print("Quiz - Test", paint);
    ASSERT_TRUE(cancelled);
    EXPECT_EQ(cancelled.value(), PrintDone::Cancelled);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());

    // The name as typed, with the extension the file needs.
    dialogs.expectSaveFile(dir.filePath(QStringLiteral("quiz")).toStdString());
    const auto printed = target.print("Quiz - Test", paint);
    ASSERT_TRUE(printed) << printed.error();
    EXPECT_EQ(printed.value(), PrintDone::Printed);
    EXPECT_TRUE(find(wordsOf(dir.filePath(QStringLiteral("quiz.pdf"))), QStringLiteral("Printed")));
}

TEST(QtPrintTarget, ThePreviewShowsEveryPageOfTheJob)
{
    ScriptedDialogs dialogs;
    QtPrintTarget target(dialogs);
    int previewPages = -1;
    QString title;
    // The zero-delay timer fires once preview's modal dialog runs its event loop; it reads the
    // title and page count, then rejects to let preview return.
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        title = dialog->windowTitle();
        if (auto* widget = dialog->findChild<QPrintPreviewWidget*>())
            previewPages = widget->pageCount();
        dialog->reject();
    });
    target.preview("job", [](PrintCanvas& canvas) {
        // newPage is called between pages but not before the first, so exactly three pages should
        // reach the preview.
        for (int page = 1; page <= 3; ++page) {
            if (page > 1)
                canvas.newPage();
            canvas.drawText(100, 270, std::to_string(page), "Arial", 10);
        }
    });
    EXPECT_EQ(title, QStringLiteral("Print Preview"));
    EXPECT_EQ(previewPages, 3);
}

} // namespace
