// The quiz window's recorded responses: which file an answer plays, picked
// through the platform's generator, and the option that silences them.

#include "QuizTestPeer.h"
#include "orba/WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/prefs/LanguageTable.h"
#include "orba/runner/frmQuiz.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "quizfile/Rng.h"
#include "settings/Keys.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <set>
#include <vector>

namespace {

// A quiz of many two-choice questions, its program folder holding the given
// response files (no "~Sounds" folder at all when nullopt).
struct SoundQuiz {
    TestPlatform tp;
    QuizState state;
    LanguageTable lang;
    std::unique_ptr<frmQuiz> window;
    std::optional<frmQuizTestPeer> peer;
    std::optional<ScopedProgramFolder> folder;

    explicit SoundQuiz(const std::optional<std::vector<std::string>>& files, int questions = 60)
    {
        const std::string program = tp.dir() + "/program";
        std::filesystem::create_directories(program);
        if (files) {
            std::filesystem::create_directories(program + "/~Sounds");
            for (const std::string& name : *files)
                writeFile(program + "/~Sounds", name, "sound");
        }
        folder.emplace(tp.folder, program);
        std::string script;
        for (int i = 0; i < questions; ++i)
            script += "Pick\r\n*c1\r\nc2\r\n\r\n";
        drawQuizInOrder(state, tp, "quiz.txt", script);
        window = std::make_unique<frmQuiz>(state, tp.platform, lang);
        window->start();
        peer.emplace(*window);
    }

    // Answers the question shown, rightly or wrongly, and moves on. The seed
    // handed out for the answer's response is `seed`, as the clock would give
    // a different one each time.
    void answer(bool right, std::uint64_t seed)
    {
        tp.seeds.seed = seed;
        for (QCheckBox* box : peer->chk)
            box->setChecked(box->isVisible() && box->text().endsWith(right ? QStringLiteral(") c1") : QStringLiteral(") c2")));
        QTest::mouseClick(peer->cmdSubmit, Qt::LeftButton);
        QTest::mouseClick(peer->cmdSubmit, Qt::LeftButton);
    }

    // The response files heard so far, by name.
    std::vector<std::string> heard() const
    {
        std::vector<std::string> names;
        for (const std::string& path : tp.sound.played)
            names.push_back(std::filesystem::path(path).filename().string());
        return names;
    }
};

TEST(QuizSound, AnswersPlayAResponsePickedFromTheFilesPresent)
{
    struct Case {
        const char* name;
        std::optional<std::vector<std::string>> files;
        bool right;
        int top; // the highest number present of the answer's kind
    };
    const Case cases[] = {
        {"right, 02 missing", std::vector<std::string>{"C00.mp3", "C01.mp3", "C03.mp3", "W00.mp3"}, true, 3},
        {"wrong, only W00", std::vector<std::string>{"W00.mp3"}, false, 0},
        {"right, only W00", std::vector<std::string>{"W00.mp3"}, true, 0},
        {"wrong, gap at W01", std::vector<std::string>{"W00.mp3", "W02.mp3", "C05.mp3"}, false, 2},
        {"no folder", std::nullopt, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundQuiz quiz(c.files);
        const std::set<std::string> present(c.files ? c.files->begin() : std::vector<std::string>::const_iterator(),
                                            c.files ? c.files->end() : std::vector<std::string>::const_iterator());
        const char kind = c.right ? 'C' : 'W';
        // Each answer draws afresh from a generator seeded by the platform:
        // the pick is the first draw from 0..top, and a gap is silence.
        std::vector<std::string> expected;
        std::set<std::string> distinct;
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            const int asked = quiz.tp.seeds.asked;
            quiz.answer(c.right, seed);
            EXPECT_GT(quiz.tp.seeds.asked, asked) << "the response did not reseed through the platform";
            quizfile::Rng rng(seed);
            const int k = rng.below(c.top + 1);
            const std::string name = std::string(1, kind) + (k < 10 ? "0" : "") + std::to_string(k) + ".mp3";
            if (present.count(name)) {
                expected.push_back(name);
                distinct.insert(name);
            }
        }
        EXPECT_EQ(quiz.heard(), expected);
        for (const std::string& path : quiz.tp.sound.played)
            EXPECT_EQ(std::filesystem::path(path).parent_path().filename(), "~Sounds");
        if (c.top == 3) {
            // Over many answers every present file is heard, and so is the gap.
            EXPECT_EQ(distinct, (std::set<std::string>{"C00.mp3", "C01.mp3", "C03.mp3"}));
            EXPECT_LT(expected.size(), 40u);
        }
        if (!c.right && c.top == 0) {
            EXPECT_EQ(expected.size(), 40u); // every wrong answer plays W00
        }
    }
}

TEST(QuizSound, UntickingTheOptionSilencesTheNextAnswerAtOnce)
{
    SoundQuiz quiz(std::vector<std::string>{"C00.mp3", "W00.mp3"});
    QAction* option = quiz.window->findChild<QAction*>(QStringLiteral("mnuOptionsSoundResponses"));
    ASSERT_NE(option, nullptr);
    ASSERT_TRUE(option->isChecked());
    quiz.answer(true, 1);
    EXPECT_EQ(quiz.heard(), (std::vector<std::string>{"C00.mp3"}));

    option->trigger();
    EXPECT_EQ(quiz.tp.settings.get("Settings", "SoundResponses", ""), "0");
    quiz.answer(false, 2);
    quiz.answer(true, 3);
    EXPECT_EQ(quiz.heard().size(), 1u);

    option->trigger();
    quiz.answer(false, 4);
    EXPECT_EQ(quiz.heard(), (std::vector<std::string>{"C00.mp3", "W00.mp3"}));
}

TEST(QuizSound, TheStoredOptionIsReadAtEveryAnswer)
{
    // Another program (or the user, by hand) may write the setting in either
    // form while the quiz runs.
    struct Case {
        const char* stored;
        bool heard;
    };
    const Case cases[] = {{"0", false}, {"False", false}, {"-1", true}, {"True", true}};
    SoundQuiz quiz(std::vector<std::string>{"C00.mp3"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        quiz.tp.settings.save("Settings", "SoundResponses", c.stored);
        const std::size_t before = quiz.tp.sound.played.size();
        quiz.answer(true, 1);
        EXPECT_EQ(quiz.tp.sound.played.size(), before + (c.heard ? 1 : 0));
    }
}

} // namespace
