/*
 * Parses skrib's command line and runs its modes that need no window. parseEditorCommand turns the
 * arguments into an EditorCommand whose mode picks the work, with any usage mistake reported as
 * Mode::Error and a text for usageErrorText. runEditorCommand then lists the commands, applies
 * editor commands to a plain script through applyCommands, or encrypts or decrypts a file after
 * reading and checking the password. Output and messages come back as strings in out and err, with
 * 0 or 1 as the exit status; nothing here writes to a terminal.
 */
#include "skrib/EditorCommandLine.h"

#include "platform/qt/SafeFile.h"
#include "quizfile/Ansi.h"
#include "quizfile/Container.h"
#include "quizfile/KeyLine.h"
#include "quizfile/Lines.h"
#include "quizfile/Rng.h"
#include "skrib/EditorCommands.h"
#include "skrib/text/EditorText.h"
#include "skrib/text/EncryptedSave.h"
#include "skrib/text/ScriptText.h"

#include <algorithm>
#include <istream>
#include <iterator>
#include <set>

namespace {

// Comma-separated names of the commands that run without a window (text set) and need any of the
// given bits; the errors use it to say which commands an option goes with.
std::string namesNeeding(unsigned needs)
{
    std::string names;
    for (const skrib::EditorCommand& command : skrib::editorCommands())
        if (command.text && (command.needs & needs) != 0)
            names += (names.empty() ? "" : ", ") + std::string(command.name);
    return names;
}

// --at: start, end, unique for Insert / Trim; left-right, right-left for Split Lines.
bool parsePlace(const std::string& at, EditorCommand& c)
{
    // choicesGiven records which choice was given, so checkApplyInputs can refuse it for commands
    // that do not take it.
    if (at == "start" || at == "end" || at == "unique") {
        c.choices.place = at == "start" ? skrib::LinePlace::Start
                          : at == "end" ? skrib::LinePlace::End
                                        : skrib::LinePlace::Unique;
        c.choicesGiven |= skrib::need::Place;
        return true;
    }
    if (at == "left-right" || at == "right-left") {
        // Only right-left sets rightThenLeft; left-right clears it.
        c.choices.rightThenLeft = at == "right-left";
        c.choicesGiven |= skrib::need::Order;
        return true;
    }
    return false;
}

bool parsePattern(const std::string& pattern, EditorCommand& c)
{
    // An unknown name leaves choices as they were and returns false, which the caller turns into
    // the usage error.
    static const std::pair<const char*, skrib::LinePattern> names[] = {
        {"every", skrib::LinePattern::Every},
        {"before-blank", skrib::LinePattern::BeforeBlank},
        {"after-blank", skrib::LinePattern::AfterBlank},
        {"marked", skrib::LinePattern::Marked},
    };
    for (const auto& [name, value] : names)
        if (pattern == name) {
            c.choices.pattern = value;
            c.choicesGiven |= skrib::need::Pattern;
            return true;
        }
    return false;
}

bool hasPasswordOption(const std::set<std::string>& seen)
{
    return seen.count("--password") > 0 || seen.count("--password-file") > 0;
}

// "a,b" as the commands it names; an error message when a name is not a
// command that runs without a window.
std::string splitCommandNames(const std::string& list, std::vector<std::string>& names)
{
    // Splits at each comma in turn. Example: "a,,b" gives "a", then an empty name, which fails; a
    // trailing comma likewise ends in an empty name.
    std::size_t from = 0;
    for (;;) {
        const std::size_t comma = list.find(',', from);
        const std::string name = list.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
        const skrib::EditorCommand* command = skrib::findEditorCommand(name);
        // The empty test comes before the lookup result is used, so an empty name reports the
        // separator error and not an unknown command.
        if (name.empty())
            return "--apply needs command names separated by commas";
        if (!command)
            return "unknown command: " + name + " (\"skrib --help\" lists them)";
        if (!command->text)
            return name + " needs the editor window";
        // names keeps the order given, which is the order applyCommands runs them in; a name given
        // twice is kept twice.
        names.push_back(name);
        if (comma == std::string::npos)
            return {};
        from = comma + 1;
    }
}

// "12-40" or "120,5": two whole numbers, not negative.
std::optional<std::pair<long long, long long>> parseNumberPair(const std::string& text, char between)
{
    // Only the first separator splits: "1-2-3" leaves "2-3" as the second part, which the digit
    // test then refuses.
    const std::size_t at = text.find(between);
    auto number = [](std::string_view digits) -> std::optional<long long> {
        // At most 12 digits and nothing but digits, so std::stoll cannot overflow and no sign or
        // space gets through.
        if (digits.empty() || digits.size() > 12
            || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return std::stoll(std::string(digits));
    };
    if (at == std::string::npos)
        return std::nullopt;
    const auto first = number(std::string_view(text).substr(0, at));
    const auto second = number(std::string_view(text).substr(at + 1));
    if (!first || !second)
        return std::nullopt;
    return std::make_pair(*first, *second);
}

// --text, --range and --selection stand for what a command asks or works
// on; given to commands that use none of it they are a mistake, not noise.
std::string checkApplyInputs(const EditorCommand& c)
{
    namespace need = skrib::need;
    // takes is the union of every listed command's needs, so an option passes when any one of the
    // commands uses it.
    unsigned takes = 0;
    for (std::size_t i = 0; i < c.commands.size(); ++i) {
        // Dereferenced without a test: splitCommandNames let through only names findEditorCommand
        // knows.
        const skrib::EditorCommand& command = *skrib::findEditorCommand(c.commands[i]);
        takes |= command.needs;
        // A result-window command's text replaces the script as the output, so a command after it
        // would have nothing to show.
        if ((command.flags & skrib::ResultWindow) && i + 1 < c.commands.size())
            return c.commands[i] + " prints its result in place of the script, so it must come last";
    }
    if (c.text && !(takes & need::Text))
        return "--text goes with a command that asks for text (" + namesNeeding(need::Text) + ")";
    if ((c.range || c.selection) && !(takes & (need::Lines | need::Selection)))
        return "--range and --selection go with a command that works on the selection ("
               + namesNeeding(need::Lines | need::Selection) + ")";
    if (c.range && c.selection)
        return "--range and --selection cannot go together";
    const struct {
        unsigned flag;
        const char* options;
    } choices[] = {
        {need::Pattern, "--pattern and --every go with"},
        {need::Place, "--at start, end and unique go with"},
        {need::Order, "--at left-right and right-left go with"},
        {need::Tag, "--tag goes with"},
    };
    // Example: with commands whose needs lack need::Place, --at start fails with the Place entry's
    // text and the names of the commands that take it.
    for (const auto& choice : choices)
        if ((c.choicesGiven & choice.flag) && !(takes & choice.flag))
            return std::string(choice.options) + " " + namesNeeding(choice.flag);
    return {};
}

} // namespace

EditorCommand parseEditorCommand(const std::vector<std::string>& args)
{
    EditorCommand c;
    // Returns c with the mode and error set, so each branch can return fail(...) directly.
    auto fail = [&c](std::string why) {
        c.mode = EditorCommand::Mode::Error;
        c.error = std::move(why);
        return c;
    };
    std::set<std::string> seen;
    std::vector<std::string> files;
    // Arguments are read left to right: --help or --version returns at once, ignoring what
    // follows, but a mistake in an earlier argument is reported first.
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Takes the next argument as the option's value and skips it; the value is not tested for
        // a leading "-", so a password such as "-x" passes.
        auto value = [&](std::string& into) {
            if (i + 1 >= args.size())
                return false;
            into = args[++i];
            return true;
        };
        if (a == "--help" || a == "-h") {
            c.mode = EditorCommand::Mode::Help;
            return c;
        }
        if (a == "--version") {
            c.mode = EditorCommand::Mode::Version;
            return c;
        }
        // A word not starting with "-" is a file, checked after the loop; a lone "-" starts with
        // "-" and so ends as an unknown argument.
        if (!a.starts_with("-")) {
            files.push_back(a);
            continue;
        }
        // Each option may appear once; only option names go into seen, never their values.
        if (!seen.insert(a).second)
            return fail(a + " is given twice");
        if (a == "--apply") {
            // The mode starts as Window; any other mode here means --encrypt or --decrypt came
            // first.
            if (c.mode != EditorCommand::Mode::Window)
                return fail("--apply cannot go with --encrypt or --decrypt");
            c.mode = EditorCommand::Mode::Apply;
            std::string list;
            if (!value(list))
                return fail("--apply needs command names");
            if (list == "--list") {
                // --apply --list must be the only two arguments.
                if (args.size() != 2)
                    return fail("--apply --list goes alone");
                c.mode = EditorCommand::Mode::List;
                return c;
            }
            if (std::string why = splitCommandNames(list, c.commands); !why.empty())
                return fail(why);
        } else if (a == "--text") {
            std::string text;
            if (!value(text))
                return fail("--text needs the text the command asks for");
            c.text = text;
        } else if (a == "--pattern") {
            std::string pattern;
            if (!value(pattern) || !parsePattern(pattern, c))
                return fail("--pattern needs every, before-blank, after-blank or marked");
        } else if (a == "--every") {
            std::string every;
            if (!value(every) || every.size() != 1 || every[0] < '1' || every[0] > '9')
                return fail("--every needs a number of lines from 1 to 9");
            // --every sets the Pattern bit too, so checkApplyInputs treats it as a pattern choice.
            c.choices.every = every[0] - '0';
            c.choicesGiven |= skrib::need::Pattern;
        } else if (a == "--at") {
            std::string at;
            if (!value(at) || !parsePlace(at, c))
                return fail("--at needs start, end or unique (insert, trim), or left-right or right-left (split-lines)");
        } else if (a == "--tag") {
            std::string tag;
            if (!value(tag) || tag.size() != 2 || tag[0] != 'P' || tag[1] < 'A' || tag[1] > 'E')
                return fail("--tag needs a pool tag from PA to PE");
            // The tag is stored with its brackets: "PC" becomes "[PC]".
            c.choices.poolTag = "[" + tag + "]";
            c.choicesGiven |= skrib::need::Tag;
        } else if (a == "--range") {
            std::string range;
            // c.range is set by the assignment inside the condition; a reversed range such as 7-3
            // fails.
            if (!value(range) || !(c.range = parseNumberPair(range, '-')) || c.range->first > c.range->second)
                return fail("--range needs FIRST-LAST, two line numbers counted from 0, such as 3-7");
        } else if (a == "--selection") {
            std::string selection;
            // Any START,LENGTH passes here; selectionFor checks it against the script once the
            // file is read.
            if (!value(selection) || !(c.selection = parseNumberPair(selection, ',')))
                return fail("--selection needs START,LENGTH, two character offsets, such as 120,5");
        } else if (a == "--encrypt" || a == "--decrypt") {
            // Tested before the next check so that --apply and either of these gives the same
            // error whichever comes first.
            if (c.mode == EditorCommand::Mode::Apply)
                return fail("--apply cannot go with --encrypt or --decrypt");
            if (c.mode != EditorCommand::Mode::Window)
                return fail("--encrypt and --decrypt cannot go together");
            c.mode = a == "--encrypt" ? EditorCommand::Mode::Encrypt : EditorCommand::Mode::Decrypt;
            if (!value(c.input))
                return fail(a + " needs a file");
        } else if (a == "--out") {
            if (!value(c.output))
                return fail("--out needs a file");
        } else if (a == "--password") {
            if (!value(c.password))
                return fail("--password needs a password");
        } else if (a == "--password-file") {
            // An empty name is refused; "-" is the standard-input case readPasswordFile handles.
            if (!value(c.passwordFile) || c.passwordFile.empty())
                return fail("--password-file needs a file (- for standard input)");
        } else if (a == "--remember") {
            c.remember = true;
        } else {
            return fail("unknown argument: " + a);
        }
    }
    // --apply is settled before the rules below: it takes exactly one file and no password
    // options, and its other options are checked against its commands.
    if (c.mode == EditorCommand::Mode::Apply) {
        if (files.size() != 1)
            return fail(files.empty() ? "--apply needs a file" : "--apply takes one file");
        c.input = files[0];
        if (hasPasswordOption(seen) || c.remember)
            return fail("--password, --password-file and --remember go with --encrypt or --decrypt");
        if (std::string why = checkApplyInputs(c); !why.empty())
            return fail(why);
        return c;
    }
    // A non-zero choicesGiven means --pattern, --every, --at or --tag was given.
    if (c.text || c.range || c.selection || c.choicesGiven)
        return fail("--text, --range, --selection, --pattern, --every, --at and --tag go with --apply");
    if (c.mode == EditorCommand::Mode::Window && files.size() == 1) {
        // The file the editor opens, as a file manager's "Open with" gives it.
        // A path wrapped in one pair of double quotes loses them, as orba's does.
        c.input = files[0];
        if (c.input.size() >= 2 && c.input.front() == '"' && c.input.back() == '"')
            c.input = c.input.substr(1, c.input.size() - 2);
        files.clear();
    }
    // With --encrypt or --decrypt the input comes with the option, so any bare file is a mistake.
    if (!files.empty())
        return fail(c.mode == EditorCommand::Mode::Window && files.size() > 1 ? "the editor opens one file"
                                                                               : "unknown argument: " + files[0]);
    const bool hasPassword = seen.count("--password") > 0;
    const bool hasPasswordFile = seen.count("--password-file") > 0;
    const bool fileMode = c.mode == EditorCommand::Mode::Encrypt || c.mode == EditorCommand::Mode::Decrypt;
    // Whether an option was given is read from seen, not from its value, so --out with an empty
    // value still counts as given.
    if (!fileMode && (seen.count("--out") || hasPassword || hasPasswordFile || c.remember))
        return fail("--out, --password, --password-file and --remember go with --encrypt or --decrypt");
    if (hasPassword && hasPasswordFile)
        return fail("--password and --password-file cannot go together");
    // A password file counts as a password before it is read; its content is checked in
    // runEditorCommand.
    if (fileMode && !hasPasswordFile && c.password.empty())
        return fail("a password is needed (--password P or --password-file FILE)");
    if (c.mode == EditorCommand::Mode::Encrypt && c.output.empty())
        return fail("--encrypt needs --out FILE");
    if (c.mode == EditorCommand::Mode::Decrypt && (seen.count("--out") || c.remember))
        return fail("--out and --remember go with --encrypt; --decrypt prints the script");
    return c;
}

std::string editorUsage()
{
    std::string usage = "Usage: skrib [FILE]\n"
                        "       skrib --encrypt IN --out OUT (--password P | --password-file FILE) [--remember]\n"
                        "       skrib --decrypt IN (--password P | --password-file FILE)\n"
                        "       skrib --apply COMMAND[,COMMAND...] [--text T] [--range FIRST-LAST]\n"
                        "             [--selection START,LENGTH] [--pattern P] [--every N] [--at A]\n"
                        "             [--tag PA..PE] IN [--out OUT]\n"
                        "       skrib --apply --list\n"
                        "       skrib --help | --version\n"
                        "\n"
                        "Without arguments, opens the Quiz Script Editor; with FILE, opens FILE in it.\n"
                        "  --encrypt IN          write the quiz script IN as an encrypted quiz file OUT\n"
                        "  --remember            let the editor save OUT again without asking the password\n"
                        "  --decrypt IN          print the plain script of the encrypted quiz file IN\n"
                        "                        (Windows-1252 text, lines ending in CR LF)\n"
                        "  --password P          the password; it is visible to other local users in the\n"
                        "                        list of running processes, so prefer --password-file\n"
                        "  --password-file FILE  read the password from the first line of FILE\n"
                        "                        (- reads it from standard input)\n"
                        "  --apply COMMANDS IN   run the editor's commands, in order, on the plain quiz\n"
                        "                        script IN as their menu entries would, and print the\n"
                        "                        result (Windows-1252 text, lines ending in CR LF), or\n"
                        "                        write it to OUT with --out; the editor's messages go to\n"
                        "                        standard error. A command with a result window prints\n"
                        "                        that window's text instead, and must come last\n"
                        "  --text T              the answer to the command's input box (none: cancelled)\n"
                        "  --range FIRST-LAST    the selected lines, counted from 0, both included\n"
                        "  --selection START,LENGTH\n"
                        "                        the selected text, as character offsets into IN\n"
                        "                        (a line break counts two); without these two the caret\n"
                        "                        is at the start with nothing selected\n"
                        "  --pattern P           insert, trim: the lines to change within the selected ones:\n"
                        "                        every (the first and every N-th after it), before-blank,\n"
                        "                        after-blank or marked\n"
                        "  --every N             with --pattern every: N from 1 to 9 (5 unless given)\n"
                        "  --at A                insert, trim: start, end or unique (a line of its own);\n"
                        "                        split-lines: left-right or right-left\n"
                        "  --tag PA..PE          pool: only the questions under that tag line\n"
                        "  --list                with --apply: the commands it takes, with their captions\n"
                        "  --help                show this text\n"
                        "  --version             show the program's version\n"
                        "\n"
                        "Commands for --apply (skrib --apply --list prints them alone):\n";
    const std::string list = commandList();
    // Each line of commandList ends in "\n", so end always lies past from; every line,
    // continuation lines too, gets two more spaces of indent.
    for (std::size_t from = 0; from < list.size();) {
        const std::size_t end = list.find('\n', from) + 1;
        usage += "  " + list.substr(from, end - from);
        from = end;
    }
    return usage;
}

std::string usageErrorText(const EditorCommand& command)
{
    // Two lines, each led by the program's name, for standard error.
    return "skrib: " + command.error + "\nskrib: \"skrib --help\" shows the usage\n";
}

namespace {

// The first line of the password file, without its line end.
bool readPasswordFile(const std::string& file, std::istream& in, std::string& password, std::string& err)
{
    std::string text;
    // From standard input only the first line is read; from a file the whole file is read and cut
    // at its first "\n".
    if (file == "-") {
        std::getline(in, text);
    } else {
        const auto bytes = readFileBytes(file, FileKinds::PipesToo);
        if (!bytes.ok()) {
            err = "skrib: " + file + ": " + bytes.error() + "\n";
            return false;
        }
        text = bytes.value().substr(0, bytes.value().find('\n'));
    }
    // One CR before the LF is removed, so a file with CR LF line ends gives the same password.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    // An empty first line fails even when later lines hold text.
    if (text.empty()) {
        err = "skrib: " + file + ": the password file holds no password on its first line\n";
        return false;
    }
    password = text;
    return true;
}

std::string lostCharactersNote(std::size_t lost)
{
    // No note at all when nothing was lost, so err stays empty.
    if (lost == 0)
        return {};
    return "skrib: " + std::to_string(lost) + " character(s) were saved as \"?\", because a quiz file cannot hold them.\n";
}

// What the editor shows in a message box, as a terminal line.
std::string messageLine(const std::string& message)
{
    // Message text is Windows-1252 with CR LF; the terminal line is UTF-8 with plain LF.
    std::string line = quizfile::ansiToUtf8(message);
    // Searching again from the same offset is enough, since the "\n" put in cannot start a new CR
    // LF.
    for (std::size_t at = line.find("\r\n"); at != std::string::npos; at = line.find("\r\n", at))
        line.replace(at, 2, "\n");
    return line + "\n";
}

// The selection that --range or --selection stands for, as offsets into the
// script; an error message when it lies outside the script.
std::string selectionFor(const EditorCommand& c, const std::string& script, std::size_t& start, std::size_t& length)
{
    if (c.selection) {
        const auto [from, count] = *c.selection;
        // Summed as unsigned 64-bit numbers, so two 12-digit values cannot wrap; an end equal to
        // the size is allowed and selects up to the end.
        if (static_cast<unsigned long long>(from) + static_cast<unsigned long long>(count) > script.size())
            return "--selection " + std::to_string(from) + "," + std::to_string(count)
                   + " goes past the end of the script (" + std::to_string(script.size()) + " characters)";
        start = static_cast<std::size_t>(from);
        length = static_cast<std::size_t>(count);
    } else if (c.range) {
        // Offsets count each line's characters plus 2 for its CR LF. Example: lines "ab", "cde",
        // "f" with --range 1-2: start is 2+2 = 4, offset then 4+3+2 = 9, length 9+1-4 = 6,
        // covering "cde", CR LF and "f", without the last line's line end.
        const auto lines = skrib::SplitScript(script);
        const auto [first, last] = *c.range;
        // Parsing already made first no greater than last, so only last needs the bound.
        if (last >= static_cast<long long>(lines.size()))
            return "--range " + std::to_string(first) + "-" + std::to_string(last) + ": the script has lines 0 to "
                   + std::to_string(static_cast<long long>(lines.size()) - 1);
        std::size_t offset = 0;
        for (long long i = 0; i < first; ++i)
            offset += lines[static_cast<std::size_t>(i)].size() + 2;
        start = offset;
        for (long long i = first; i < last; ++i)
            offset += lines[static_cast<std::size_t>(i)].size() + 2;
        length = offset + lines[static_cast<std::size_t>(last)].size() - start;
    }
    // Without either option start and length stay as the caller set them, 0 and 0: caret at the
    // start, nothing selected.
    return {};
}

// --apply: the script read as the editor opens a plain file, the commands
// run in turn as their menu entries would, and the result saved as the
// editor saves it, or the result window's text.
int applyCommands(const EditorCommand& c, std::string& out, std::string& err)
{
    const auto input = readFileBytes(c.input);
    if (!input.ok()) {
        err = "skrib: " + c.input + ": " + input.error() + "\n";
        return 1;
    }
    // Encrypted input is refused; --apply works on plain scripts only.
    if (quizfile::isEncrypted(input.value())) {
        err = "skrib: " + c.input + ": this is an encrypted quiz file; --decrypt it first\n";
        return 1;
    }
    std::size_t lost = 0;
    // When no converted text comes back the bytes are used as they are; lost counts the characters
    // Windows-1252 cannot hold.
    const auto converted = quizfile::convertedFromUtf8(input.value(), &lost);
    std::string text = skrib::withScriptLineEnds(converted ? *converted : input.value());
    std::size_t selStart = 0;
    std::size_t selLength = 0;
    // The selection is checked against the converted text, so its offsets refer to that text and
    // not to the file's bytes.
    if (std::string why = selectionFor(c, text, selStart, selLength); !why.empty()) {
        err = "skrib: " + why + "\n";
        return 1;
    }
    // err is started here with the lost-characters note; the commands' messages are appended after
    // it.
    err = lostCharactersNote(lost);
    const std::string answer = c.text ? quizfile::utf8ToAnsi(*c.text) : std::string();
    std::optional<std::string> shown; // the result window's text
    for (const std::string& name : c.commands) {
        const skrib::EditorCommand& command = *skrib::findEditorCommand(name);
        // Each command gets a fresh input over the current text but the selection offsets given on
        // the command line, even when an earlier command changed the text.
        skrib::CommandInput input(text, selStart, selLength);
        input.choices = c.choices;
        // A tool window's text is there from the start; an input box is
        // answered when the command asks.
        if (c.text && !(command.needs & skrib::need::Confirmation))
            input.answer = answer;
        // The first call carries an answer only for a command that reads its text from the start;
        // a command that then asks a question is run a second time with its answer.
        skrib::CommandResult result = command.text(input);
        // The input box gets --text (none is a cancelled box); the Script
        // Checker's question is answered OK.
        if (result.ask == skrib::Question::InputBox)
            result = command.text(input.answered(answer));
        else if (result.ask == skrib::Question::OkCancel)
            result = command.text(input.answered("OK"));
        // A command that returns no script leaves the text as it was for the next command.
        if (result.script)
            text = *result.script;
        if (!result.message.empty())
            err += messageLine(result.message);
        // An empty resultCaption gives an empty window text; since checkApplyInputs puts a
        // result-window command last, its text is the one printed.
        if (command.flags & skrib::ResultWindow)
            shown = result.resultCaption.empty() ? std::string() : result.resultText;
    }
    // A window text, even an empty one, takes the place of the script.
    const std::string bytes = shown ? *shown : skrib::collapseDoubleCr(text);
    // Without --out the bytes go back in out for the caller to print.
    if (c.output.empty()) {
        out = bytes;
        return 0;
    }
    const quizfile::Status written = writeFileSafely(c.output, bytes);
    if (!written.ok()) {
        err += "skrib: " + c.output + ": " + written.error() + "\n";
        return 1;
    }
    return 0;
}

} // namespace

std::string commandList()
{
    std::string list;
    for (const skrib::EditorCommand& command : skrib::editorCommands()) {
        if (!command.text)
            continue;
        std::string name(command.name);
        // Names are padded to 30 columns, with at least two spaces after a longer one. Example: a
        // 10-character name gets 20 spaces; a 29-character name gets 2, making 31.
        name.resize(std::max<std::size_t>(name.size() + 2, 30), ' ');
        list += name + quizfile::ansiToUtf8(skrib::plainCaption(command.caption));
        namespace need = skrib::need;
        const struct {
            unsigned flag;
            const char* options;
        } options[] = {
            {need::Text, " [--text T]"},
            {need::Lines | need::Selection, " [--range A-B | --selection S,L]"},
            {need::Pattern, " [--pattern P] [--every N]"},
            {need::Place, " [--at start|end|unique]"},
            {need::Order, " [--at left-right|right-left]"},
            {need::Tag, " [--tag PA..PE]"},
        };
        std::string takes;
        for (const auto& option : options)
            if (command.needs & option.flag)
                takes += option.options;
        // Options are joined in table order, each led by a space; substr(1) drops the first space,
        // and the line is indented 32 columns, two past the name column.
        if (!takes.empty())
            list += "\n" + std::string(32, ' ') + takes.substr(1);
        list += "\n";
    }
    return list;
}

int runEditorCommand(const EditorCommand& c, std::string& out, std::string& err, std::istream& in)
{
    // Listing and applying need no password, so both are handled before any password is read.
    if (c.mode == EditorCommand::Mode::List) {
        out = commandList();
        return 0;
    }
    if (c.mode == EditorCommand::Mode::Apply)
        return applyCommands(c, out, err);
    std::string typed = c.password;
    // A password file takes the place of --password; parseEditorCommand never lets both be given.
    if (!c.passwordFile.empty() && !readPasswordFile(c.passwordFile, in, typed, err))
        return 1;
    // A password with characters outside Windows-1252 would be stored with
    // "?" in their place, so that other passwords would open the file too.
    std::size_t unmappable = 0;
    const std::string password = quizfile::utf8ToAnsi(typed, &unmappable);
    // The password is checked in its converted form, as the bytes the quiz file will hold.
    if (unmappable > 0 || !quizfile::isStorablePassword(password)) {
        err = "skrib: that password cannot be used (1 to 16 characters of Windows-1252: Western European letters, "
              "digits and signs; no control characters)\n";
        return 1;
    }

    const auto input = readFileBytes(c.input);
    if (!input.ok()) {
        err = "skrib: " + c.input + ": " + input.error() + "\n";
        return 1;
    }
    if (c.mode == EditorCommand::Mode::Decrypt) {
        const auto lines = quizfile::readEncrypted(input.value(), password);
        if (!lines.ok()) {
            // A wrong password or a damaged file is reported through readEncrypted's error, turned
            // into UTF-8 for the terminal.
            err = "skrib: " + c.input + ": " + quizfile::ansiToUtf8(lines.error()) + "\n";
            return 1;
        }
        // The plain script goes back in out; --decrypt never writes a file, since parsing refuses
        // --out with it.
        out = skrib::JoinScript(lines.value());
        return 0;
    }

    // Reached only by --encrypt, since --decrypt has already returned.
    if (quizfile::isEncrypted(input.value())) {
        err = "skrib: " + c.input + ": " + "this is already an encrypted quiz file; --decrypt it first\n";
        return 1;
    }
    // Any line end of the input counts; the quiz file is written with CR LF.
    std::size_t lost = 0;
    const auto converted = quizfile::convertedFromUtf8(input.value(), &lost);
    const std::string& script = converted ? *converted : input.value();
    std::string text = quizfile::joinCrLf(quizfile::splitLines(script, quizfile::LineEnds::Plain));
    // An input ending in a line end, LF or CR, gets a CR LF after its last line.
    if (!script.empty() && (script.back() == '\n' || script.back() == '\r'))
        text += "\r\n";
    quizfile::Rng rng;
    const std::string keyLine = quizfile::makeKeyLine(password, c.remember, rng);
    const skrib::EncryptedSave save = skrib::encryptedSaveBytes(text, keyLine);
    // err is set only now, so the lost-characters note and the count of replaced controls come
    // before any write error that follows.
    err = lostCharactersNote(lost);
    if (save.controlsReplaced > 0)
        err += "skrib: " + std::to_string(save.controlsReplaced)
               + " tab or control character(s) were saved as spaces, because an encrypted quiz file cannot hold them.\n";
    const quizfile::Status written = writeFileSafely(c.output, save.bytes);
    if (!written.ok()) {
        err += "skrib: " + c.output + ": " + written.error() + "\n";
        return 1;
    }
    return 0;
}
