// Combine Files, Blend Files and Add File Names from Folder, driven as an
// author does: files dropped from the file manager or added with the open
// dialog, the list moved about, and the new file checked byte for byte.

#include "EditorFixture.h"

#include "skrib/frmBlendFiles.h"
#include "skrib/frmCombineFiles.h"
#include "skrib/frmFileNames.h"
#include "support/FileSizeLimit.h"
#include "support/ToolWindowSupport.h"
#include "support/WindowHelpers.h"

#include <QAction>
#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QUrl>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

// Binary mode writes the bytes exactly as given, so CR LF and other bytes reach the file
// untranslated.
void writeBytes(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

// Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
std::string readBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Triggers one of the editor's commands and returns the window of type Window that it opened,
// found as a direct child of the editor. It returns null, with a recorded failure, if there is no
// such window. EXPECT is used here because ASSERT only works in void functions, so callers ASSERT
// on the result.
template <class Window>
Window* openWindow(Editor& e, const char* command)
{
    e.window.command(command)->trigger();
    auto* window = e.window.findChild<Window*>(QString(), Qt::FindDirectChildrenOnly);
    EXPECT_NE(window, nullptr);
    if (window) {
        EXPECT_TRUE(window->isVisible());
    }
    return window;
}

// The texts of the list's rows, in order, so that a whole list can be compared at once.
std::vector<QString> listed(const QListWidget& list)
{
    std::vector<QString> texts;
    for (int i = 0; i < list.count(); ++i)
        texts.push_back(list.item(i)->text());
    return texts;
}

// Each path becomes a local-file URL, as a file manager sends. The caller owns the returned
// QMimeData, and every call site wraps it in a unique_ptr.
QMimeData* fileDrag(const std::vector<std::string>& paths)
{
    auto* data = new QMimeData;
    QList<QUrl> urls;
    for (const std::string& path : paths)
        urls.push_back(QUrl::fromLocalFile(QString::fromStdString(path)));
    data->setUrls(urls);
    return data;
}

// Drags `data` over the list and drops it, as the file manager does. Returns
// whether the list took the drag.
bool dragAndDrop(QListWidget& list, QMimeData* data)
{
    // Item views receive drag and drop events on their viewport, not on the view widget, so the
    // events are sent there, at its centre.
    QWidget* target = list.viewport();
    const QPoint at = target->rect().center();
    // All three actions are offered, so the checks below can see that the list itself chooses
    // copy.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QCoreApplication::sendEvent(target, &enter);
    // A refused enter event ends the drag as it would on screen, and no drop is sent.
    if (!enter.isAccepted())
        return false;
    EXPECT_EQ(enter.dropAction(), Qt::CopyAction);
    QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, data, Qt::LeftButton,
                    Qt::NoModifier);
    QCoreApplication::sendEvent(target, &drop);
    EXPECT_TRUE(drop.isAccepted());
    EXPECT_EQ(drop.dropAction(), Qt::CopyAction);
    return true;
}

} // namespace

TEST(CombineFilesWindow, TakesDroppedFilesAndRefusesOtherDrags)
{
    Editor e;
    auto* w = openWindow<frmCombineFiles>(e, "combine-files");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Choose Files to Combine, File After File"));
    EXPECT_EQ(w->lblDrop->text(), QStringLiteral("Drag and Drop Text Files to Combine:"));
    EXPECT_EQ(w->cmdAction->text(), QStringLiteral("Combine Files"));
    EXPECT_EQ(w->cmdClear->text(), QStringLiteral("Clear List"));
    EXPECT_EQ(w->cmdCancel->text(), QStringLiteral("Cancel"));
    EXPECT_EQ(w->List1->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
    EXPECT_FALSE(w->cmdAction->isEnabled());
    expectTidy(*w);

    // A text drag and a web address are no files: refused, the list untouched.
    auto text = std::make_unique<QMimeData>();
    text->setText(QStringLiteral("/tmp/a.txt"));
    EXPECT_FALSE(dragAndDrop(*w->List1, text.get()));
    auto web = std::make_unique<QMimeData>();
    web->setUrls({QUrl(QStringLiteral("https://example.org/a.txt"))});
    EXPECT_FALSE(dragAndDrop(*w->List1, web.get()));
    EXPECT_EQ(w->List1->count(), 0);

    // Eleven paths in which the second is a .gif; the list keeps the ten text files.
    std::vector<std::string> paths;
    for (int i = 1; i <= 11; ++i)
        paths.push_back(e.path("f" + std::to_string(i) + (i == 2 ? ".gif" : ".txt")));
    std::unique_ptr<QMimeData> files(fileDrag(paths));
    ASSERT_TRUE(dragAndDrop(*w->List1, files.get()));
    ASSERT_EQ(w->List1->count(), 10);
    // Labels first carry each file's place in the drop, the gif included, so f3 shows as 3 in row
    // 1 and f11 as 11 in row 9.
    EXPECT_EQ(w->List1->item(0)->text(), QString::fromStdString("1 - " + e.path("f1.txt")));
    EXPECT_EQ(w->List1->item(1)->text(), QString::fromStdString("3 - " + e.path("f3.txt")));
    EXPECT_EQ(w->List1->item(9)->text(), QString::fromStdString("11 - " + e.path("f11.txt")));
    EXPECT_TRUE(w->cmdAction->isEnabled());

    // The tenth entry moves up and down; every entry is numbered by its place.
    w->List1->setCurrentRow(9);
    // Moving row 9 up swaps f11 and f10 and renumbers every row by its place, so f3 in row 1 now
    // reads 2.
    QTest::mouseClick(w->cmdUp, Qt::LeftButton);
    EXPECT_EQ(w->List1->currentRow(), 8);
    EXPECT_EQ(w->List1->item(8)->text(), QString::fromStdString("9 - " + e.path("f11.txt")));
    EXPECT_EQ(w->List1->item(9)->text(), QString::fromStdString("10 - " + e.path("f10.txt")));
    EXPECT_EQ(w->List1->item(1)->text(), QString::fromStdString("2 - " + e.path("f3.txt")));
    QTest::mouseClick(w->cmdDown, Qt::LeftButton);
    QTest::mouseClick(w->cmdDown, Qt::LeftButton); // already last: stays
    EXPECT_EQ(w->List1->currentRow(), 9);
    // The window's files() follows the list's new order as well.
    EXPECT_EQ(w->files()[9].path, e.path("f11.txt"));
    saveScreenshot(w, "frmCombineFiles");

    // A new drop replaces the list; Clear List empties it.
    std::unique_ptr<QMimeData> again(fileDrag({e.path("x.qzf")}));
    ASSERT_TRUE(dragAndDrop(*w->List1, again.get()));
    EXPECT_EQ(listed(*w->List1), std::vector<QString>{QString::fromStdString("1 - " + e.path("x.qzf"))});
    QTest::mouseClick(w->cmdClear, Qt::LeftButton);
    EXPECT_EQ(w->List1->count(), 0);
    EXPECT_FALSE(w->cmdAction->isEnabled());

    // A QPointer clears itself when the window is deleted, so it can still be checked safely after
    // Cancel.
    QPointer<frmCombineFiles> closing(w);
    QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
    EXPECT_TRUE(gone(closing)) << "Cancel closes the window";
}

TEST(CombineFilesWindow, AddFilesAppendsTheChosenFiles)
{
    Editor e;
    auto* w = openWindow<frmCombineFiles>(e, "combine-files");
    ASSERT_NE(w, nullptr);
    // dropFiles fills the list directly, without any drag events.
    w->dropFiles({e.path("a.txt")});

    // The open dialog is queued to answer with three files. c.doc has neither allowed extension
    // and is left out, and the other two are appended and numbered after a.txt.
    e.tp.dialogs.expectOpenFiles({e.path("b.qzf"), e.path("c.doc"), e.path("d.txt")});
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    ASSERT_EQ(e.tp.dialogs.openFilesDialogs().size(), 1u);
    EXPECT_EQ(e.tp.dialogs.openFilesDialogs()[0].filter, "ORBA Quizzes & Text Files (*.qzf;*.txt)|*.qzf;*.txt");
    EXPECT_EQ(listed(*w->List1), (std::vector<QString>{QString::fromStdString("1 - " + e.path("a.txt")),
                                                       QString::fromStdString("2 - " + e.path("b.qzf")),
                                                       QString::fromStdString("3 - " + e.path("d.txt"))}));

    // A cancelled dialog changes nothing.
    e.tp.dialogs.expectOpenFiles({});
    QTest::mouseClick(w->cmdAdd, Qt::LeftButton);
    EXPECT_EQ(w->List1->count(), 3);
    EXPECT_TRUE(w->isVisible());
}

TEST(CombineFilesWindow, WritesTheFilesOneAfterAnotherAndWarnsAboutEncryptedOnes)
{
    Editor e;
    const std::string plain = "Q1?\r\n*yes\r\nno\r\n";
    // The explicit byte count, rather than a terminating zero, decides the length of this string.
    const std::string encrypted = std::string("[ENCRYPTED ORBA QUIZ FILE]\r\nkey\nline\r\n\x81\x9d\x00\xfe", 38);
    writeBytes(e.path("one.txt"), plain);
    writeBytes(e.path("two.qzf"), encrypted);
    const std::string target = e.path("all.qzf");

    auto* w = openWindow<frmCombineFiles>(e, "combine-files");
    ASSERT_NE(w, nullptr);
    w->dropFiles({e.path("one.txt"), e.path("two.qzf")});

    // Cancel at the warning: nothing written, the window stays.
    e.tp.dialogs.expectSaveFile(target);
    e.tp.dialogs.expectMessage(MsgAnswer::Cancel);
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    const auto& warning = e.tp.dialogs.messages()[0];
    EXPECT_EQ(warning.icon, MsgIcon::Warning);
    EXPECT_EQ(warning.buttons, MsgButtons::OkCancel);
    EXPECT_NE(warning.text.find(e.path("two.qzf")), std::string::npos);
    // The warning names only the encrypted file, not the plain one.
    EXPECT_EQ(warning.text.find(e.path("one.txt")), std::string::npos);
    EXPECT_NE(warning.text.find("will not open as one quiz"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_TRUE(w->isVisible());

    // On this second run the warning is answered OK and a success message follows. Each file is
    // written followed by CR LF, and one more CR LF ends the output.
    e.tp.dialogs.expectSaveFile(target);
    e.tp.dialogs.expectMessage(MsgAnswer::Ok);
    e.tp.dialogs.expectMessage();
    QPointer<frmCombineFiles> closing(w);
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    EXPECT_EQ(readBytes(target), plain + "\r\n" + encrypted + "\r\n\r\n");
    EXPECT_EQ(e.tp.dialogs.messageTexts().back(), "Files successfully Combined.");
    // One save dialog for each of the two Combine clicks.
    ASSERT_EQ(e.tp.dialogs.saveFiles().size(), 2u);
    EXPECT_EQ(e.tp.dialogs.saveFiles()[0].filter, "ORBA Quizzes & Text Files (*.qzf;*.txt)|*.qzf;*.txt");
    EXPECT_TRUE(gone(closing));
}

TEST(CombineFilesWindow, AsksBeforeReplacingAndStopsOnAFileItCannotRead)
{
    Editor e;
    writeBytes(e.path("one.txt"), "one");
    writeBytes(e.path("two.txt"), "two");
    const std::string target = e.path("old.txt");
    writeBytes(target, "old output");

    auto* w = openWindow<frmCombineFiles>(e, "combine-files");
    ASSERT_NE(w, nullptr);
    w->dropFiles({e.path("one.txt"), e.path("two.txt")});

    // Answering either No or Cancel to the replace question leaves the old file untouched; each
    // pass uses one queued save answer and one message answer.
    for (MsgAnswer answer : {MsgAnswer::No, MsgAnswer::Cancel}) {
        e.tp.dialogs.expectSaveFile(target);
        e.tp.dialogs.expectMessage(answer);
        QTest::mouseClick(w->cmdAction, Qt::LeftButton);
        EXPECT_EQ(readBytes(target), "old output");
    }
    ASSERT_EQ(e.tp.dialogs.messages().size(), 2u);
    EXPECT_EQ(e.tp.dialogs.messages()[0].text, target + " already exists.\r\n\r\nDo you want to replace it?");
    EXPECT_EQ(e.tp.dialogs.messages()[0].icon, MsgIcon::Warning);
    EXPECT_EQ(e.tp.dialogs.messages()[0].buttons, MsgButtons::YesNoCancel);

    // A dismissed save dialog ends the command quietly.
    e.tp.dialogs.expectSaveFile("");
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    EXPECT_EQ(e.tp.dialogs.messages().size(), 2u);

    // A listed file gone since the drop: named, nothing written.
    std::filesystem::remove(e.path("two.txt"));
    e.tp.dialogs.expectSaveFile(target);
    e.tp.dialogs.expectMessage(MsgAnswer::Yes);
    e.tp.dialogs.expectMessage();
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    ASSERT_EQ(e.tp.dialogs.messages().size(), 4u);
    EXPECT_NE(e.tp.dialogs.messages()[3].text.find(e.path("two.txt") + " could not be read"), std::string::npos);
    EXPECT_EQ(readBytes(target), "old output");
    EXPECT_TRUE(w->isVisible());

    // With two.txt back, the output is "one", CR LF, "two", CR LF, then the closing CR LF.
    writeBytes(e.path("two.txt"), "two");
    e.tp.dialogs.expectSaveFile(target);
    e.tp.dialogs.expectMessage(MsgAnswer::Yes);
    e.tp.dialogs.expectMessage();
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    EXPECT_EQ(readBytes(target), "one\r\ntwo\r\n\r\n");
}

TEST(CombineFilesWindow, AFailedWriteKeepsTheOldFileAndSaysSo)
{
    Editor e;
    writeBytes(e.path("one.txt"), std::string(4096, 'q'));
    const std::string target = e.path("old.txt");
    writeBytes(target, "old output");

    auto* w = openWindow<frmCombineFiles>(e, "combine-files");
    ASSERT_NE(w, nullptr);
    w->dropFiles({e.path("one.txt")});

    // A target whose folder is a file.
    e.tp.dialogs.expectSaveFile(e.path("one.txt") + "/new.txt");
    e.tp.dialogs.expectMessage();
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    ASSERT_EQ(e.tp.dialogs.messages().size(), 1u);
    EXPECT_NE(e.tp.dialogs.messages()[0].text.find("new.txt could not be saved"), std::string::npos);
    EXPECT_EQ(e.tp.dialogs.messages()[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(w->isVisible());

    // A disk that fills up part-way: the old file stays as it was.
    e.tp.dialogs.expectSaveFile(target);
    e.tp.dialogs.expectMessage(MsgAnswer::Yes);
    e.tp.dialogs.expectMessage();
    {
        // The source is 4096 bytes and the limit 1024, so the write fails part-way. The limit is
        // held only for the click, inside this block, and the test is skipped where the limit
        // cannot be set.
        FileSizeLimit limit(1024);
        if (!limit.active())
            GTEST_SKIP() << "the file size limit cannot be set here";
        QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    }
    // The messages are the first error, then this run's replace question, then its error.
    ASSERT_EQ(e.tp.dialogs.messages().size(), 3u);
    EXPECT_NE(e.tp.dialogs.messages()[2].text.find("old.txt could not be saved"), std::string::npos);
    EXPECT_EQ(readBytes(target), "old output");
    EXPECT_TRUE(w->isVisible());
}

TEST(BlendFilesWindow, BlendsLineByLineWithTheChosenCounts)
{
    Editor e;
    writeBytes(e.path("a.txt"), "a1\r\na2\r\na3\r\n");
    writeBytes(e.path("b.txt"), "b1\nb2\nb3\nb4\nb5\n");
    const std::string target = e.path("blend.txt");

    auto* w = openWindow<frmBlendFiles>(e, "blend-files");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral("Choose Files to Blend, Line by Line"));
    EXPECT_EQ(w->lblDrop->text(), QStringLiteral("Drag and Drop up to 8 text files:"));
    EXPECT_EQ(w->lblHowMany->text(), QStringLiteral("How many lines from each file?"));
    EXPECT_EQ(w->fraBlank->title(), QStringLiteral("Blank line after each loop?"));
    EXPECT_EQ(w->cmdAction->text(), QStringLiteral("Blend Files"));
    EXPECT_TRUE(w->optYes->isChecked());
    // Each per-file count starts at 1 and ranges from 1 to 50, and label k reads k + 1 followed by
    // a dash.
    for (std::size_t k = 0; k < w->lstFile.size(); ++k) {
        EXPECT_EQ(w->lstFile[k]->value(), 1);
        EXPECT_EQ(w->lstFile[k]->minimum(), 1);
        EXPECT_EQ(w->lstFile[k]->maximum(), 50);
        auto* label = w->findChild<QLabel*>(QStringLiteral("lblFile%1").arg(k));
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::number(k + 1) + QStringLiteral(" -"));
    }
    EXPECT_FALSE(w->cmdAction->isEnabled());
    expectTidy(*w);

    // Nine files dropped: the first eight count.
    std::vector<std::string> nine;
    for (int i = 1; i <= 9; ++i)
        nine.push_back(e.path("n" + std::to_string(i) + ".txt"));
    std::unique_ptr<QMimeData> drag(fileDrag(nine));
    ASSERT_TRUE(dragAndDrop(*w->List1, drag.get()));
    EXPECT_EQ(w->List1->count(), 8);
    EXPECT_EQ(w->List1->item(7)->text(), QString::fromStdString("8 - " + e.path("n8.txt")));
    saveScreenshot(w, "frmBlendFiles");

    // The nine listed names are replaced by the two real files.
    w->dropFiles({e.path("a.txt"), e.path("b.txt")});
    // blend.txt does not exist yet, so no replace question comes up and the only message is the
    // success note.
    e.tp.dialogs.expectSaveFile(target);
    e.tp.dialogs.expectMessage();
    QPointer<frmBlendFiles> closing(w);
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    // One line is taken from each file, with blank lines on: a1 b1 blank, a2 b2 blank, a3 b3
    // blank. a.txt has no fourth line, so the blend ends there with b4 and b5 unused, and a final
    // CR LF closes the file. The LF-only lines of b.txt come out as CR LF.
    EXPECT_EQ(readBytes(target), "a1\r\nb1\r\n\r\na2\r\nb2\r\n\r\na3\r\nb3\r\n\r\n\r\n");
    EXPECT_EQ(e.tp.dialogs.messageTexts(), std::vector<std::string>{"Files successfully blended."});
    EXPECT_TRUE(gone(closing));

    // Counts per file and no blank lines; the files' order from the list.
    w = openWindow<frmBlendFiles>(e, "blend-files");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->List1->count(), 0) << "a new window starts empty";
    w->dropFiles({e.path("a.txt"), e.path("b.txt")});
    // Moving b.txt to the top makes it file 1, so the count of 2 set on the first spin box applies
    // to it.
    w->List1->setCurrentRow(1);
    QTest::mouseClick(w->cmdUp, Qt::LeftButton);
    w->lstFile[0]->setValue(2);
    QTest::mouseClick(w->optNo, Qt::LeftButton);
    e.tp.dialogs.expectSaveFile(target);
    // blend.txt now exists, so the replace question comes first and is answered Yes.
    e.tp.dialogs.expectMessage(MsgAnswer::Yes);
    e.tp.dialogs.expectMessage();
    // The loops write b1 b2 a1, then b3 b4 a2, then b5, with no blank line between loops.
    QTest::mouseClick(w->cmdAction, Qt::LeftButton);
    // The first file needs a second line in the third loop: the blend stops there.
    EXPECT_EQ(readBytes(target), "b1\r\nb2\r\na1\r\nb3\r\nb4\r\na2\r\nb5\r\n\r\n");
}

TEST(FileNamesWindow, ListsTheFolderAsSortedPictureTags)
{
    Editor e;
    const std::string folder = e.path("pics");
    // Besides three pictures, the folder holds a subfolder and a hidden file, and neither of them
    // appears in the list.
    std::filesystem::create_directories(folder + "/sub");
    for (const char* name : {"b.gif", "A.jpg", "c.png", ".hidden.gif"})
        writeBytes(folder + "/" + name, "x");

    auto* w = openWindow<frmFileNames>(e, "add-file-names");
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), QStringLiteral(" Add File Names from Folder"));
    EXPECT_EQ(w->lblPath->text(), QStringLiteral("PATH:"));
    EXPECT_EQ(w->lblList->text(), QStringLiteral("FILE LIST:"));
    EXPECT_EQ(w->cmdClose->text(), QStringLiteral("CLOSE"));
    EXPECT_TRUE(w->cmdClose->isDefault());
    EXPECT_EQ(w->txtList->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(w->lblNote->text(),
              QStringLiteral("One way to build your quiz is to start with the images first.  Use this form to begin "
                             "your quiz by cutting and pasting the file names of your images into the editor, then "
                             "you can add your questions on each line in front of those file names."));
    expectTidy(*w);

    // The folder browser is queued to answer with the pictures folder.
    e.tp.dialogs.expectFolder(folder);
    QTest::mouseClick(w->picBrowse, Qt::LeftButton);
    EXPECT_EQ(e.tp.dialogs.folderTitles(),
              std::vector<std::string>{"Browse to the directory with the files you want to list."});
    EXPECT_EQ(w->txtPath->text(), QString::fromStdString(folder + "/*.*"));
    // A.jpg comes before b.gif whatever their case, and each name sits in angle brackets followed
    // by a blank line.
    EXPECT_EQ(w->txtList->toPlainText(), QStringLiteral("<A.jpg>\n\n<b.gif>\n\n<c.png>\n\n"));
    saveScreenshot(w, "frmFileNames");

    // A folder given with its slash gets no second one.
    e.tp.dialogs.expectFolder(folder + "/");
    QTest::mouseClick(w->picBrowse, Qt::LeftButton);
    EXPECT_EQ(w->txtPath->text(), QString::fromStdString(folder + "/*.*"));

    QPointer<frmFileNames> closing(w);
    // The browser answers with no folder, as a cancel does.
    e.tp.dialogs.expectFolder(std::nullopt);
    QTest::mouseClick(w->picBrowse, Qt::LeftButton);
    EXPECT_TRUE(gone(closing)) << "cancelling the folder browser closes the window";
}

TEST(CombineFilesWindow, StaysOpenWhileTheFileManagerIsInFront)
{
    Editor e;
    auto* w = openWindow<frmCombineFiles>(e, "combine-files");
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));

    // Another program in front: this one has no active window.
    QApplication::setActiveWindow(nullptr);
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    QPointer<frmCombineFiles> closing(w);
    // Waits 300 ms so that any timer ticks can run while no window of this program is active.
    QTest::qWait(300);
    ASSERT_FALSE(gone(closing)) << "the author is dragging files from the file manager";
    EXPECT_TRUE(closing->isVisible());

    // Back in the editor, the window goes as every tool window does.
    e.window.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &e.window; }, 2000));
    // Once the editor is active, the window must be deleted within 2000 ms, not just hidden.
    EXPECT_TRUE(QTest::qWaitFor([&] { return gone(closing); }, 2000));
}
