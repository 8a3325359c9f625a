// Help, Contents of each orba window opens the guide at that window's section.

#include "orba/WindowTestSupport.h"
#include "orba/loader/frmFileInfo.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/results/frmSummary.h"
#include "orba/runner/frmQuiz.h"
#include "orba/state/QuizState.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QUrl>
#include <QWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

// Each case builds one window over a drawn one-question quiz, triggers its Contents action and
// checks the single address handed to the shell. That address must be a file URL of the guide in
// the program folder, with the window's section as its fragment.
TEST(HelpSections, ContentsOpensTheGuideAtTheSectionOfItsWindow)
{
    using Make = std::function<std::unique_ptr<QWidget>(QuizState&, Platform&, LanguageTable&)>;
    struct Case {
        const char* window;
        Make make;
        const char* section;
    };
    // The quiz window and the information screen open the same section; the summary opens its own.
    const Case cases[] = {
        {"quiz window", [](QuizState& s, Platform& p, LanguageTable& l) { return std::make_unique<frmQuiz>(s, p, l); },
         "taking-a-quiz"},
        {"information screen",
         [](QuizState& s, Platform& p, LanguageTable& l) { return std::make_unique<frmFileInfo>(s, p, l); },
         "taking-a-quiz"},
        {"summary",
         [](QuizState& s, Platform& p, LanguageTable& l) { return std::make_unique<frmSummary>(s, p, l); },
         "review-and-retake"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.window);
        TestPlatform tp;
        QuizState state;
        LanguageTable lang;
        // A folder with a space and a '#' in its name: both must be escaped in the address.
        const std::string programs = tp.dir() + "/Program files #2";
        std::filesystem::create_directories(programs);
        writeFile(programs, "orbahelp.html", "<html></html>");
        // Points the platform's program folder at the new folder for the rest of the case.
        const ScopedProgramFolder folder(tp.folder, programs);
        drawQuizInOrder(state, tp, "quiz.txt", "One?\r\n*yes\r\nno\r\n");

        const std::unique_ptr<QWidget> window = c.make(state, tp.platform, lang);
        // Looked up by object name, so the action must be named mnuContents in every window.
        auto* contents = window->findChild<QAction*>(QStringLiteral("mnuContents"));
        ASSERT_NE(contents, nullptr);
        contents->trigger();

        ASSERT_EQ(tp.shell.opened().size(), 1u);
        // Strict mode rejects an unescaped space, and an unescaped '#' would end the path early
        // and start a fragment, so the checks below pass only when both characters are escaped.
        const QUrl opened(QString::fromStdString(tp.shell.opened()[0]), QUrl::StrictMode);
        EXPECT_EQ(opened.scheme(), QStringLiteral("file"));
        EXPECT_EQ(opened.toLocalFile().toStdString(), programs + "/orbahelp.html");
        EXPECT_EQ(opened.fragment().toStdString(), c.section);
    }
}
