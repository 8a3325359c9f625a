#include "platform/qt/FileFilter.h"

#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QListView>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

TEST(FileFilter, TranslatesBarSeparatedFiltersToQtNameFilters)
{
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        // The open dialog of orba: a trailing bar adds no empty entry.
        {"ORBA Files (*.qzf;*.qzp)|*.qzf;*.qzp|", {QStringLiteral("ORBA Files (*.qzf *.qzp)")}},
        {"ORBA Quizzes & Text Files (*.qzf;*.txt)|*.qzf;*.txt|All Files|*.*",
         {QStringLiteral("ORBA Quizzes & Text Files (*.qzf *.txt)"), QStringLiteral("All Files (*)")}},
        {"Text files (*.txt)|*.txt", {QStringLiteral("Text files (*.txt)")}},
        // The pattern field decides what is offered, not the description's list.
        {"Text Files (*.txt)|*.txt;*.text", {QStringLiteral("Text Files (*.txt *.text)")}},
        // Parentheses that hold no patterns are part of the description.
        {"Quizzes (old)|*.qzf", {QStringLiteral("Quizzes (old) (*.qzf)")}},
        // A description without its pattern field uses its own list, or every file.
        {"Saved Tests (*.qzp)", {QStringLiteral("Saved Tests (*.qzp)")}},
        {"Anything", {QStringLiteral("Anything (*)")}},
        {" Saved | *.qzp ; *.QZP ", {QStringLiteral("Saved (*.qzp *.QZP)")}},
        {"|*.txt", {QStringLiteral("*.txt (*.txt)")}},
        {"Fichiers \xE9t\xE9|*.txt", {QStringLiteral("Fichiers \u00e9t\u00e9 (*.txt)")}},
        {"", {}},
        {"|", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtNameFilters(c.filter), c.expected) << "filter \"" << c.filter << '"';
}

// Open dialogs list names in any letter case, and the entry still reads as
// the plain filter once the dialog hides the second list.
TEST(FileFilter, OpenFiltersMatchEveryLetterCase)
{
    struct Case {
        const char* filter;
        QStringList expected;
    };
    const Case cases[] = {
        {"ORBA Quizzes (*.qzf)|*.qzf", {QStringLiteral("ORBA Quizzes (*.qzf) (*.[qQ][zZ][fF])")}},
        {"ORBA Quizzes & Text Files (*.qzf;*.txt)|*.qzf;*.txt|All Files|*.*",
         {QStringLiteral("ORBA Quizzes & Text Files (*.qzf *.txt) (*.[qQ][zZ][fF] *.[tT][xX][tT])"),
          QStringLiteral("All Files (*) (*)")}},
        // Digits, wildcards and what a pattern already brackets stay as they are.
        {"Responses|C??.mp3;*.[ch]", {QStringLiteral("Responses (C??.mp3 *.[ch]) ([cC]??.[mM][pP]3 *.[ch])")}},
        {"", {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(qtOpenNameFilters(c.filter), c.expected) << "filter \"" << c.filter << '"';

    // The desktop's own dialogs take the last list and match it letter for letter.
    const QString entry = qtOpenNameFilters("ORBA Quizzes (*.qzf)|*.qzf").at(0);
    const QString pattern = entry.mid(entry.lastIndexOf(QLatin1Char('(')) + 1).chopped(1);
    const QRegularExpression matcher = QRegularExpression::fromWildcard(pattern, Qt::CaseSensitive);
    for (const char* name : {"QUIZ.QZF", "quiz.qzf", "Quiz.Qzf"})
        EXPECT_TRUE(matcher.match(QString::fromLatin1(name)).hasMatch()) << name;
    for (const char* name : {"quiz.qzp", "quiz.qzf.txt"})
        EXPECT_FALSE(matcher.match(QString::fromLatin1(name)).hasMatch()) << name;
}

// Qt's own open dialog, set up as QtDialogs sets it up: both spellings of a
// quiz are listed, other files are not, and the filter list shows the
// description with its plain patterns.
TEST(FileFilter, OpenDialogListsQuizzesInAnyCase)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    for (const char* name : {"A.QZF", "b.qzf", "c.txt", "d.qzf.bak"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QFileDialog dialog(nullptr, QStringLiteral("Open"), folder.path(),
                       qtOpenNameFilters("ORBA Quizzes (*.qzf)|*.qzf|All Files|*.*").join(QStringLiteral(";;")));
    dialog.setOptions(QFileDialog::HideNameFilterDetails | QFileDialog::DontUseNativeDialog);

    auto* model = dialog.findChild<QFileSystemModel*>();
    auto* list = dialog.findChild<QListView*>(QStringLiteral("listView"));
    auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
    ASSERT_NE(model, nullptr);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(types, nullptr);
    QSignalSpy loaded(model, &QFileSystemModel::directoryLoaded);
    dialog.show();
    ASSERT_TRUE(loaded.count() > 0 || loaded.wait(5000));

    const auto listed = [&] {
        QStringList names;
        const QModelIndex root = list->rootIndex();
        for (int row = 0; row < list->model()->rowCount(root); ++row)
            names.append(list->model()->index(row, 0, root).data().toString());
        names.sort();
        return names;
    };
    EXPECT_EQ(listed(), (QStringList{QStringLiteral("A.QZF"), QStringLiteral("b.qzf")}));
    EXPECT_EQ(types->itemText(0), QStringLiteral("ORBA Quizzes (*.qzf)"));
    EXPECT_EQ(types->itemText(1), QStringLiteral("All Files (*)"));

    dialog.selectNameFilter(dialog.nameFilters().at(1));
    EXPECT_TRUE(QTest::qWaitFor([&] { return listed().size() == 4; }, 5000)) << listed().join(QLatin1Char(' ')).toStdString();
}

} // namespace
