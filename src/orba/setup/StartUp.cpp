/*
 * Parses orba's command line into a CommandLine and loads quiz scripts without windows for the
 * command-line modes. parseCommandLine walks the arguments once, returning at the first error,
 * --help or --version. After the loop it checks that the print options and --print were given
 * together. loadWithoutWindows runs the script loader with SilentPrompts and turns a saved test or
 * a refused script into a message. dumpScript seeds the generator if asked, loads the file and
 * renders the bank with scriptDumpJson.
 */
#include "orba/setup/StartUp.h"

#include "orba/loader/ScriptLoader.h"
#include "orba/setup/ScriptDump.h"
#include "orba/state/QuizState.h"
#include "quizfile/Ansi.h"
#include "quizfile/Rng.h"

#include <charconv>
#include <filesystem>

namespace {

// No dialogs in a dump: a time the user would set counts as no time limit.
class SilentPrompts final : public LoaderPrompts {
public:
    std::optional<std::string> askTimer() override { return std::nullopt; }
    void showFileInfo(QuizState&) override {}
};

// Strips exactly one surrounding pair of double quotes, so a quoted "my quiz.qzf" becomes my
// quiz.qzf. A lone quote character, or a quote on one side only, is kept as it is.
std::string unquoted(const std::string& arg)
{
    if (arg.size() >= 2 && arg.front() == '"' && arg.back() == '"')
        return arg.substr(1, arg.size() - 2);
    return arg;
}

CommandLine usageError(std::string message)
{
    CommandLine cl;
    cl.mode = CommandLine::Mode::Error;
    cl.error = std::move(message);
    return cl;
}

std::optional<int> wholeNumber(const std::string& value)
{
    int n = 0;
    const auto res = std::from_chars(value.data(), value.data() + value.size(), n);
    // Only a string that from_chars reads to its very end is accepted. "12" gives 12, while "",
    // "+3", " 3", "12x" and values beyond int all give nullopt.
    if (value.empty() || res.ec != std::errc() || res.ptr != value.data() + value.size())
        return std::nullopt;
    return n;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args)
{
    CommandLine cl;
    bool printOptionSeen = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help and version take effect as soon as they are met, whatever follows them. An error in
        // an earlier argument has already returned by this point.
        if (a == "--help" || a == "-h") {
            cl.mode = CommandLine::Mode::Help;
            return cl;
        }
        if (a == "--version") {
            cl.mode = CommandLine::Mode::Version;
            return cl;
        }
        if (a == "--dump-script") {
            if (i + 1 >= args.size()) {
                cl.mode = CommandLine::Mode::Error;
                cl.error = "--dump-script needs a file";
                return cl;
            }
            cl.mode = CommandLine::Mode::DumpScript;
            cl.path = unquoted(args[++i]);
        } else if (a == "--print") {
            if (i + 1 >= args.size())
                return usageError("--print needs a file");
            cl.mode = CommandLine::Mode::Print;
            cl.path = unquoted(args[++i]);
        } else if (a == "--mode" || a == "--key" || a == "--copies" || a == "--pdf") {
            if (i + 1 >= args.size())
                return usageError(a + " needs a value");
            const std::string value = args[++i];
            printOptionSeen = true;
            if (a == "--mode") {
                if (value == "test")
                    cl.printMode = 1;
                else if (value == "key")
                    cl.printMode = 2;
                else if (value == "both")
                    cl.printMode = 3;
                else
                    return usageError("--mode is test, key or both");
            } else if (a == "--key") {
                if (value != "answers" && value != "questions")
                    return usageError("--key is answers or questions");
                cl.keyWithQuestions = value == "questions";
            } else if (a == "--copies") {
                const auto copies = wholeNumber(value);
                if (!copies || *copies < 1 || *copies > 50)
                    return usageError("--copies needs a number from 1 to 50");
                cl.copies = *copies;
            } else {
                if (value.empty())
                    return usageError("--pdf needs a file name");
                cl.pdf = value;
            }
        } else if (a == "--seed") {
            std::uint64_t seed = 0;
            // A missing value reads as empty and fails the same check as a malformed one.
            // from_chars into uint64_t also rejects a minus sign and values out of range.
            const std::string value = i + 1 < args.size() ? args[++i] : std::string();
            const auto res = std::from_chars(value.data(), value.data() + value.size(), seed);
            if (value.empty() || res.ec != std::errc() || res.ptr != value.data() + value.size()) {
                cl.mode = CommandLine::Mode::Error;
                cl.error = "--seed needs a whole number";
                return cl;
            }
            cl.seed = seed;
        } else if (cl.path.empty()) {
            cl.path = unquoted(a);
        } else {
            cl.mode = CommandLine::Mode::Error;
            cl.error = "one quiz file at a time";
            return cl;
        }
    }
    // --print without --mode leaves printMode at 0 and is refused here.
    if (cl.mode == CommandLine::Mode::Print && cl.printMode == 0)
        return usageError("--print needs --mode test, key or both");
    if (cl.mode != CommandLine::Mode::Print && printOptionSeen)
        return usageError("--mode, --key, --copies and --pdf go with --print");
    return cl;
}

std::string usageText()
{
    return "Usage: orba [QUIZFILE]\n"
           "       orba --dump-script QUIZFILE [--seed N]\n"
           "       orba --print QUIZFILE --mode test|key|both [--key answers|questions]\n"
           "            [--copies N] [--seed N] [--pdf OUT]\n"
           "\n"
           "Takes the quiz in QUIZFILE (a .qzf, .txt or .qzp file); without one,\n"
           "asks for a quiz file.\n"
           "\n"
           "  --dump-script FILE  print how the quiz script reads, as JSON, and exit\n"
           "  --print FILE        print a test of every question in FILE at the default\n"
           "                      print settings, and exit\n"
           "  --mode M            with --print: test, key (the answer key) or both\n"
           "  --key K             the key's form: answers (the default) or questions\n"
           "                      (the questions with their answers marked)\n"
           "  --copies N          with --print: 1 to 50 copies (default 1)\n"
           "  --pdf OUT           with --print: write the PDF file OUT instead of\n"
           "                      printing on the default printer\n"
           "  --seed N            draw questions, answer orders and pool answers from\n"
           "                      seed N\n"
           "  --help              show this help\n"
           "  --version           show the version\n";
}

bool loadWithoutWindows(QuizState& state, const std::string& path, quizfile::Rng& rng, std::string& err)
{
    std::error_code ec;
    // Whether it can be read (not a directory, FIFO or device) is the loader's to say.
    if (path.empty() || !std::filesystem::exists(path, ec)) {
        err = "There's no such file: " + path + "\n";
        return false;
    }
    // The path is set only after the reset. The loader receives no path argument, only the state,
    // and reads the file named in QuizPath.
    state.resetForNewScript();
    state.QuizPath = path;
    SilentPrompts prompts;
    const LoadResult result = loadScriptFile(state, rng, prompts);
    if (result.outcome == LoadOutcome::SavedTest) {
        err = "A saved test in progress is not a quiz script.\n";
        return false;
    }
    if (result.outcome == LoadOutcome::Refused) {
        // The loader's message is Windows-1252. It is converted to UTF-8 for the terminal and ends
        // with a newline, like the other errors.
        err = quizfile::ansiToUtf8(result.message) + "\n";
        return false;
    }
    return true;
}

int dumpScript(const std::string& path, std::optional<std::uint64_t> seed, std::string& out, std::string& err)
{
    QuizState state;
    quizfile::Rng rng;
    // Without --seed the generator keeps its default state. With a seed, the loader's draws of
    // questions, answer orders and pool answers follow from N.
    if (seed)
        rng.seed(*seed);
    // Returns exit code 1 with the reason in err, or 0 with the JSON in out.
    if (!loadWithoutWindows(state, path, rng, err))
        return 1;
    out = scriptDumpJson(state);
    return 0;
}
