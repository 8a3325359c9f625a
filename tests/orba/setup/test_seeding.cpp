
#include "orba/prefs/LanguageTable.h"
#include "orba/setup/frmChapters.h"
#include "orba/state/QuizState.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"
#include "support/WindowHelpers.h"

#include <QLineEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

namespace {

// What the chapter window draws from six questions when asked for three, on
// a platform seeded with `seed`: the questions picked and their answers in
// the order shown.
std::string drawnQuiz(std::uint64_t seed)
{
    TestPlatform tp(seed);
    QuizState state;
    LanguageTable lang;
    frmChapters window{state, tp.platform, lang};
    std::string script;
    for (int q = 1; q <= 6; ++q)
        script += "Planet " + std::to_string(q) + "?\r\n*Mars\r\nMoon\r\nVenus\r\nSun\r\n\r\n";
    state.PendingPath = writeFile(tp.dir(), "planets.txt", script);
    window.start();
    QTest::keyClicks(window.txtInput, QStringLiteral("3"));
    QTest::keyClick(window.txtInput, Qt::Key_Return);
    std::string drawn = state.QuizCodes;
    for (const AnswerSlots& choices : state.QuizChoices) {
        drawn += '|';
        for (const std::string& choice : choices)
            drawn += choice + ',';
    }
    return drawn;
}

} // namespace

TEST(Seeding, TheChapterWindowDrawsFromThePlatformsSeed)
{
    // The same seed draws the same quiz again, so a test knows where Mars
    // is; other seeds draw other quizzes.
    std::set<std::string> quizzes;
    for (std::uint64_t seed = 1; seed <= 6; ++seed) {
        const std::string first = drawnQuiz(seed);
        EXPECT_NE(first.find("Mars"), std::string::npos) << "no quiz was drawn";
        EXPECT_EQ(drawnQuiz(seed), first) << "seed " << seed;
        quizzes.insert(first);
    }
    EXPECT_GT(quizzes.size(), 1u);
}
