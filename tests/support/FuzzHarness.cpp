#include "support/FuzzHarness.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/setup/QuizAssembly.h"
#include "orba/state/QuizState.h"
#include "quizfile/Cipher.h"
#include "quizfile/Container.h"
#include "quizfile/KeyLine.h"
#include "quizfile/Lines.h"
#include "quizfile/Rng.h"

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace {

// The timer dialog answers on even input sizes and is closed otherwise, so
// both ways through a "TIME: <USER>" line get explored.
class FuzzPrompts final : public LoaderPrompts {
public:
    explicit FuzzPrompts(bool answerTimer) : answerTimer_(answerTimer) {}
    std::optional<std::string> askTimer() override
    {
        return answerTimer_ ? std::optional<std::string>("1:30") : std::nullopt;
    }
    void showFileInfo(QuizState&) override {}

private:
    bool answerTimer_;
};

void append(BrokenInvariants& to, BrokenInvariants&& more, const std::string& context)
{
    for (auto& line : more)
        to.push_back(context + line);
}

void readAll(std::string_view bytes, BrokenInvariants& broken)
{
    using namespace quizfile;
    (void)isEncrypted(bytes);
    const auto key = encryptedKeyLine(bytes);
    for (std::string_view password : {"Secret", "x", "", "ABCDEFGHIJKLMNOP"}) {
        const auto lines = readEncrypted(bytes, password);
        if (lines.ok() && !key.ok())
            broken.push_back("a file that reads with password \"" + std::string(password)
                             + "\" has a readable key line");
    }

    (void)readKeyLine(bytes);
    (void)passwordMatches(bytes, "Secret");
    TextCipher cipher(textCipherStart(bytes));
    std::string copy(bytes.substr(0, 512));
    cipher.decipher(copy);
}

void roundTrip(std::string_view bytes, BrokenInvariants& broken)
{
    using namespace quizfile;
    if (bytes.empty())
        return;
    // The first byte picks a password length; the rest become script lines
    // of printable codes, which the cipher must restore exactly.
    const std::size_t length = 1 + static_cast<unsigned char>(bytes[0]) % 16;
    std::string password(bytes.substr(1, length));
    if (password.empty())
        return;
    std::vector<std::string> lines = splitLines(bytes.substr(1), LineEnds::CrOnly);
    for (auto& line : lines)
        for (char& c : line)
            if (static_cast<unsigned char>(c) < 32)
                c = ' ';
    if (lines.size() == 1 && lines[0].empty())
        lines.clear();

    Rng rng(bytes.size() * 2654435761u + static_cast<unsigned char>(bytes.back()));
    const bool remember = bytes.size() % 2 == 0;
    const std::string file = writeEncrypted(lines, password, remember, rng);
    if (!isStorablePassword(password)) {
        if (!file.empty())
            broken.push_back("nothing is written under a password that cannot be stored");
        return;
    }
    const auto read = readEncrypted(file, password);
    if (!read.ok())
        broken.push_back("a written file reads back: " + read.error());
    else if (read.value() != lines)
        broken.push_back("a written file reads back as the lines written");
    const auto key = encryptedKeyLine(file);
    if (!key.ok())
        broken.push_back("a written file has a readable key line: " + key.error());
    else if (key.value().remember != remember)
        broken.push_back("a written key line keeps whether the password is remembered");
}

} // namespace

BrokenInvariants runLoaderHarness(std::string_view bytes)
{
    QuizState state;
    state.resetForNewScript();
    quizfile::Rng rng(20260101);
    FuzzPrompts prompts(bytes.size() % 2 == 0);

    const LoadResult result = loadScriptText(state, bytes, "1.2.2026, 3:04:05pm", rng, prompts);
    if (result.outcome != LoadOutcome::Loaded)
        return {};
    BrokenInvariants broken = brokenBankInvariants(state);
    if (!broken.empty())
        return broken;

    const ChapterTicks ticked = allChaptersTicked();
    const int available = countAvailable(state, ticked);
    if (available <= 0)
        return {};
    const int length = std::min(available, 50);
    // As the script asks, then the other way round.
    for (int pass = 0; pass < 2; ++pass) {
        assembleQuiz(state, ticked, length, rng);
        append(broken, brokenQuizInvariants(state, length),
               state.SequentialPick ? "in file order: " : "at random: ");
        if (!broken.empty())
            return broken;
        state.SequentialPick = !state.SequentialPick;
    }
    return broken;
}

BrokenInvariants runContainerHarness(std::string_view bytes)
{
    BrokenInvariants broken;
    readAll(bytes, broken);
    roundTrip(bytes, broken);
    return broken;
}
