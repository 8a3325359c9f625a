/*
 * Shared helpers for the window tests. They read the bundled example script, click a check box or
 * option button on its mark, and build a Platform that takes a given skin engine in place of the
 * test platform's own. They also list the shipped skin files, sample the colours a control shows
 * on screen, and load a script so that every question is drawn in script order. lookOf reads
 * pixels through grab, so its result depends on what the control paints when it is called.
 * drawQuizInOrder writes the script into the test platform's folder before loading it.
 */
#include "WindowTestSupport.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "support/TestFiles.h"
#include "support/TestPlatform.h"

#include <QImage>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>

std::string exampleScript()
{
    return readAll(ORBA_SOURCE_DIR "/examples/earth-science.txt");
}

void clickMark(QWidget* button)
{
    // The click lands eight pixels in from the left edge and halfway down, on the mark at the
    // start of the control rather than on its text.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}

Platform withSkinEngine(TestPlatform& tp, SkinEngine& skins)
{
    // Every member comes from the test platform except the skin engine. The braces follow
    // Platform's member order, so any change to Platform's members needs a matching change here.
    Platform p{tp.dialogs, tp.shell,   tp.rng,   tp.settings, tp.sound, tp.seeds,
               tp.folder,  tp.platform.userDataFolder, tp.printer, tp.music, skins, tp.tray,
               tp.downloader};
    return p;
}

std::vector<std::string> shippedSkins()
{
    std::vector<std::string> skins;
    // Only files ending in .skn count. Directory order is unspecified, so the sort below makes the
    // list the same on every run.
    for (const auto& e : std::filesystem::directory_iterator(ORBA_SOURCE_DIR "/data/~Skins"))
        if (e.path().extension() == ".skn")
            skins.push_back(e.path().string());
    std::sort(skins.begin(), skins.end());
    return skins;
}

namespace {

// This is the sum of the channel differences, from 0 to 765: black against white gives 255 + 255 +
// 255 = 765.
int distance(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) + std::abs(qGreen(a) - qGreen(b)) + std::abs(qBlue(a) - qBlue(b));
}

} // namespace

Look lookOf(QWidget* control)
{
    // Inside the frame: a skin may outline a control in its own colours.
    const QRect inside = control->rect().adjusted(3, 3, -3, -3);
    // A control narrower or shorter than seven pixels has no valid inner rectangle, so the whole
    // control is grabbed. Converting to RGB32 and masking with RGB_MASK keeps alpha out of the
    // counts, so equal colours are counted together.
    const QImage image = control->grab(inside.isValid() ? inside : control->rect()).toImage().convertToFormat(QImage::Format_RGB32);
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ++counts[image.pixel(x, y) & RGB_MASK];
    Look look;
    if (counts.empty())
        return look;
    // The map iterates in ascending colour order and only a strictly greater count wins, so a tie
    // goes to the lower colour value. When no colour passes the filter, an invalid QColor is
    // returned.
    const auto commonest = [&](auto&& wanted) {
        QRgb best = 0;
        int bestCount = 0;
        for (const auto& [rgb, n] : counts)
            if (wanted(rgb) && n > bestCount)
                best = rgb, bestCount = n;
        return bestCount > 0 ? QColor::fromRgb(best) : QColor();
    };
    look.back = commonest([](QRgb) { return true; });
    const QRgb back = look.back.rgb() & RGB_MASK;
    // Far enough from the background to read against it.
    look.ink = commonest([&](QRgb rgb) { return distance(rgb, back) > 180; });
    return look;
}

void drawQuizInOrder(QuizState& state, TestPlatform& tp, const std::string& name, const std::string& script)
{
    struct NoPrompts final : LoaderPrompts {
        std::optional<std::string> askTimer() override { return std::nullopt; }
        void showFileInfo(QuizState&) override {}
    } prompts;
    // The reset comes before the path is set, so nothing from an earlier script's header carries
    // over into this load.
    state.resetForNewScript();
    state.QuizPath = writeFile(tp.dir(), name, script);
    const LoadResult loaded = loadScriptFile(state, tp.rng, prompts);
    EXPECT_EQ(loaded.outcome, LoadOutcome::Loaded) << loaded.message;
    // The answer arrays are sized from BankCount, so they can only be made after loading.
    // SequentialPick then makes the assembly draw questions in script order rather than at random.
    state.createAnswerArrays(state.BankCount);
    state.SequentialPick = true;
    assembleQuiz(state, allChaptersTicked(), countAvailable(state, allChaptersTicked()), tp.rng);
}
