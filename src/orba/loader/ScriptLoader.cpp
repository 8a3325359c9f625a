/*
 * Reads a quiz script, plain or enciphered, into the bank, chapter and pool fields of a QuizState.
 * loadScriptFile sets the names from the path and returns .qzp paths as saved tests. For other
 * paths it reads the bytes and the file's date and passes them through loadScriptText to a Loader
 * made for that one load. Loader::run takes lines from a LineSource and builds one bank question
 * per pass. Before the first question it reads the optional header and answer pools; each question
 * then gets its kind, answers, help, pool answers, order string and catalogue entry. A refusal
 * returns a message and leaves what was already read in the state.
 */
#include "orba/loader/ScriptLoader.h"

#include "orba/state/QuizState.h"
#include "quizfile/Ansi.h"
#include "quizfile/Cipher.h"
#include "quizfile/Container.h"
#include "quizfile/Grammar.h"
#include "quizfile/Lines.h"
#include "quizfile/Numbers.h"
#include "quizfile/Result.h"
#include "quizfile/Rng.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace quizfile;

namespace {

// Order digits: the first answerCount of them make a question's answer order, one digit per answer
// slot.
constexpr std::string_view kDigits = "01234567";

// Hands out the script's lines one at a time, cut from the file's bytes as
// they are asked for: nothing is split ahead, so a file of empty lines costs
// no more than its bytes. A read past the end yields an empty line, which
// every rule of the grammar takes as the end of a block. Plain lines lose
// their trailing spaces; enciphered lines are deciphered and end only at CR.
class LineSource {
public:
    LineSource(std::string_view text, bool enciphered) : text_(text), enciphered_(enciphered) {}

    // Lines read from here on are deciphered.
    void startDeciphering(int start) { cipher_.emplace(start); }

    // True once the cursor has passed the last byte, so a file ending in a line break is at its
    // end right after its last line is read.
    bool atEnd() const { return next_ >= text_.size(); }

    std::string read()
    {
        std::string line(cut(next_));
        // Only lines read after startDeciphering are deciphered; readRaw never deciphers.
        if (cipher_)
            cipher_->decipher(line);
        return line;
    }

    // The next line as it stands in the file (the key line).
    std::string_view readRaw() { return cut(next_); }

    // Nothing but empty lines remains.
    bool restIsBlank() const
    {
        // Works on a copy of the cursor, so the check consumes no lines.
        for (std::size_t at = next_; at < text_.size();)
            if (!cut(at).empty())
                return false;
        return true;
    }

private:
    std::string_view cut(std::size_t& at) const
    {
        const std::size_t n = text_.size();
        // At or past the end the cursor stays put and the line is empty.
        if (at >= n)
            return {};
        const std::size_t start = at;
        std::size_t end = start;
        if (enciphered_) {
            // Only CR ends an enciphered line, so any other byte in the key line, LF included,
            // stays part of it.
            const void* cr = std::memchr(text_.data() + start, '\r', n - start);
            end = cr ? static_cast<std::size_t>(static_cast<const char*>(cr) - text_.data()) : n;
        } else {
            while (end < n && text_[end] != '\r' && text_[end] != '\n')
                ++end;
        }
        at = end;
        if (at < n)
            at += (text_[at] == '\r' && at + 1 < n && text_[at + 1] == '\n') ? 2 : 1;
        std::string_view line = text_.substr(start, end - start);
        // Trailing spaces come off plain lines only; enciphered bytes are left whole for the
        // cipher.
        if (!enciphered_)
            line = withoutTrailingSpaces(line);
        return line;
    }

    std::string_view text_;
    bool enciphered_;
    std::size_t next_ = 0;
    std::optional<TextCipher> cipher_;
};

bool startsWith(std::string_view text, char c) { return !text.empty() && text.front() == c; }

// "[cr]" in any letter case becomes "[CR]"; the length stays, so in place.
std::string normaliseBreaks(std::string text)
{
    // Each search restarts one byte after the last '[', so "[[cr]" still finds its second bracket.
    // A '[' closer than four bytes to the end ends the loop.
    for (std::size_t at = text.find('['); at != std::string::npos && at + 4 <= text.size(); at = text.find('[', at + 1))
        if (equalsNoCase(std::string_view(text).substr(at, 4), kLineBreak))
            text.replace(at, 4, kLineBreak);
    return text;
}

// Parses one script into the state for a single load. It holds references, so the state, rng,
// prompts and date must outlive it.
class Loader {
public:
    Loader(QuizState& s, Rng& rng, LoaderPrompts& prompts, const std::string& fileDate)
        : s_(s), rng_(rng), prompts_(prompts), fileDate_(fileDate) {}

    LoadResult run(std::string_view bytes);

private:
    LoadResult refuse(std::string message)
    {
        return LoadResult{LoadOutcome::Refused, std::move(message)};
    }
    std::optional<LoadResult> fileStart(LineSource& in, std::string& first);
    void readHeader(LineSource& in, std::string& line);
    void finishHeader();
    std::optional<LoadResult> readPools(LineSource& in, std::string& line);
    void fillFromPool(int c, int pool, int& answerCount);
    const std::unordered_multimap<std::string_view, int>& poolLookup(int pool);

    QuizState& s_;
    Rng& rng_;
    LoaderPrompts& prompts_;
    const std::string& fileDate_;
    // For each pool, a map from entry text to entry number, built on first use by poolLookup. Its
    // keys view the strings in PoolEntries, so those must not change while the Loader lives.
    std::array<std::unordered_multimap<std::string_view, int>, 20> poolLookup_;
    std::array<bool, 20> poolLookupBuilt_{};
};

LoadResult Loader::run(std::string_view bytes)
{
    // The mark is dropped first, so both the encryption check and the plain reading below start at
    // the first real byte.
    bytes = withoutByteOrderMark(bytes);
    // Plain text converted from UTF-8, when it was.
    std::optional<std::string> converted;
    // Declared after `converted`, whose text the plain LineSource views, so that text outlives the
    // source.
    std::optional<LineSource> in;
    if (isEncrypted(bytes)) {
        // Enciphered lines never hold a byte below 32, but the key line may
        // hold any code but CR, 0 included: it is not checked for text.
        in.emplace(bytes, true);
        // The first raw line is skipped; the second is the key line, which seeds the cipher for
        // every line after it.
        in->readRaw();
        const std::string_view keyLine = in->readRaw();
        if (keyLine.size() < 10)
            return refuse(std::string(kCorruptEncryptedMessage));
        in->startDeciphering(textCipherStart(keyLine));
    } else {
        // A NUL byte anywhere in a plain file refuses it before any conversion.
        if (bytes.find('\0') != std::string_view::npos)
            return refuse("This file is not a quiz script.");
        converted = convertedFromUtf8(bytes);
        in.emplace(converted ? std::string_view(*converted) : bytes, false);
    }
    // Room for as many questions as a file of this size may hold.
    const std::size_t expected = std::min<std::size_t>(bytes.size() / 4 + 2, kMaxQuestions + 1);
    s_.BankQuestion.reserve(expected);
    s_.BankKind.reserve(expected);
    s_.BankAnswers.reserve(expected);
    s_.BankHelp.reserve(expected);
    s_.BankOrder.reserve(expected);
    s_.Catalogue.reserve(expected * 5);

    std::string sectionKind;
    for (;;) {
        // Bank vectors are indexed from 1: each must already hold c elements, so the emplace_back
        // calls below put question c at index c.
        const int c = s_.BankCount + 1;
        // Blank lines after the last question would only make empty questions.
        if (c > kMaxQuestions && in->restIsBlank())
            break;
        // Once kMaxQuestions are read, any line left that is not blank refuses the file.
        if (c > kMaxQuestions)
            return refuse("This quiz holds more than " + std::to_string(kMaxQuestions)
                          + " questions. Split it into smaller quizzes in the Quiz Script Editor.");
        s_.BankCount = c;
        s_.BankQuestion.emplace_back();
        s_.BankKind.emplace_back();
        s_.BankAnswers.emplace_back();
        s_.BankHelp.emplace_back();
        s_.BankOrder.emplace_back();
        std::string question = in->read();

        // Header and answer pools are read only before the first question; `question` then holds
        // the first line after them.
        if (c == 1) {
            if (auto stop = fileStart(*in, question))
                return *stop;
        }

        // A chapter line names a new chapter and clears the section kind; the question itself is
        // the next line. The limit is checked before the count grows.
        if (startsWith(question, kChapterMark)) {
            sectionKind.clear();
            if (s_.ChapterCount >= kMaxChapters)
                return refuse("This quiz has more than " + std::to_string(kMaxChapters)
                              + " chapters. Join some of them in the Quiz Script Editor.");
            s_.ChapterCount += 1;
            s_.ChapterNames[static_cast<std::size_t>(s_.ChapterCount)] = question.substr(1);
            question = in->read();
        }

        // A kind tag in the question's place sets the kind for this question and the following
        // ones, until the next chapter or tag.
        if (std::string tag = kindTagOf(question); !tag.empty()) {
            sectionKind = std::move(tag);
            question = in->read();
        }

        std::string& kind = s_.BankKind[static_cast<std::size_t>(c)];
        AnswerSlots& answers = s_.BankAnswers[static_cast<std::size_t>(c)];
        std::string& help = s_.BankHelp[static_cast<std::size_t>(c)];
        s_.BankQuestion[static_cast<std::size_t>(c)] = normaliseBreaks(std::move(question));
        if (!sectionKind.empty())
            kind = sectionKind;

        std::string line = in->read();
        // A kind tag right after the question overrides the section kind for this question only.
        if (std::string tag = kindTagOf(line); !tag.empty()) {
            kind = std::move(tag);
            line = in->read();
        }

        const int poolNumber = poolNumberOfKind(kind);
        // Written-order and essay kinds keep their answers in file order; all other kinds are
        // shuffled below.
        const bool keepOrder = kind == kWrittenOrder || kind == kEssay || kind == kEssayCase;

        answers[0] = std::move(line);
        // A flash card's first line gains the help mark, so it becomes help text in the branch
        // below.
        if (kind == kFlashCard && !startsWith(answers[0], kHelpMark))
            answers[0].insert(0, 1, kHelpMark);

        int answerCount = 0;
        bool flashCard = false;
        std::string second = in->read();
        // Four cases follow. A help line first makes a flash card. One answer may be followed by a
        // blank line or by a help line. Otherwise there are up to eight answers, ended by a blank
        // line, a help line or the eighth answer.
        if (startsWith(answers[0], kHelpMark)) {
            help = normaliseBreaks(answers[0]);
            answers[0].clear();
            kind = kFlashCard;
            flashCard = true; // `second` was the separator
        } else if (second.empty()) {
            answerCount = 1;
        } else if (startsWith(second, kHelpMark)) {
            answerCount = 1;
            help = normaliseBreaks(second);
            // The line after a help line is consumed as the block's separator, whatever it holds.
            in->read();
        } else {
            answers[1] = std::move(second);
            for (int j = 2; j <= 8; ++j) {
                std::string next = in->read();
                if (j == 8 || next.empty()) {
                    // The line after an eighth answer always ends the block.
                    answerCount = j;
                    break;
                }
                if (startsWith(next, kHelpMark)) {
                    help = normaliseBreaks(next);
                    in->read();
                    answerCount = j;
                    break;
                }
                answers[static_cast<std::size_t>(j)] = std::move(next);
            }
        }

        // Flash cards and blank-kind questions get no pool answers and no order string.
        if (!flashCard && toUpperAscii(kind) != kBlank) {
            // Pool kinds add pool entries after the written answers, and answerCount grows to
            // match.
            if (poolNumber > 0)
                fillFromPool(c, poolNumber - 1, answerCount);
            std::string& order = s_.BankOrder[static_cast<std::size_t>(c)];
            if (keepOrder) {
                // Three answers give "012". An answer labelled with its own slot letter loses the
                // label: "*b. Paris" in slot 1 becomes "*Paris".
                order = kDigits.substr(0, static_cast<std::size_t>(answerCount));
                for (int j = 0; j < 8; ++j) {
                    std::string& a = answers[static_cast<std::size_t>(j)];
                    const std::size_t m = startsWith(a, kCorrectMark) ? 1 : 0;
                    if (a.size() >= m + 3 && a[m + 1] == '.' && a[m + 2] == ' '
                        && (a[m] == static_cast<char>('A' + j) || a[m] == static_cast<char>('a' + j)))
                        a.erase(m, 3);
                }
            } else {
                std::string rest(kDigits.substr(0, static_cast<std::size_t>(answerCount)));
                order.reserve(rest.size());
                while (!rest.empty()) {
                    // Each step takes one random remaining digit, which gives a random
                    // permutation: with three answers, "012" may become "201".
                    const auto k = static_cast<std::size_t>(rng_.below(static_cast<int>(rest.size())));
                    order += rest[k];
                    rest.erase(k, 1);
                }
            }
        }

        // Five characters per question: the chapter as a character counted from '@' (64 plus a
        // count of 0), then the question number in four digits. Question 15 in chapter 2 adds
        // "B0015".
        s_.Catalogue += static_cast<char>(64 + s_.ChapterCount);
        s_.Catalogue += zeroPadded(c, 4);
        // The loop ends after the question that used up the file.
        if (in->atEnd())
            break;
    }

    // Slot 0 is skipped; a file whose question texts are all empty is refused.
    const bool anyQuestion = std::any_of(s_.BankQuestion.begin() + 1, s_.BankQuestion.end(),
                                         [](const std::string& q) { return !q.empty(); });
    if (!anyQuestion)
        return refuse("This file holds no questions.");
    return {};
}

std::optional<LoadResult> Loader::fileStart(LineSource& in, std::string& first)
{
    // A header key on the first line starts the header; the file information is shown to the user
    // once the header is complete.
    if (!headerKeyOf(first).empty()) {
        readHeader(in, first);
        finishHeader();
        prompts_.showFileInfo(s_);
    }
    // The line is upper-cased before it is compared with the pool start line.
    if (toUpperAscii(first) == poolStartLine(0))
        return readPools(in, first);
    return std::nullopt;
}

void Loader::readHeader(LineSource& in, std::string& line)
{
    for (;;) {
        const std::string_view key = headerKeyOf(line);
        if (key.empty())
            return;
        // The value is what follows the line's first five characters, with its spaces trimmed.
        std::string value(trimSpaces(std::string_view(line).substr(5)));
        if (key == kTitleKey) {
            s_.QuizTitle = std::move(value);
        } else if (key == kAuthorKey) {
            s_.QuizAuthor = std::move(value);
        } else if (key == kCompilerKey) {
            s_.QuizCompiler = std::move(value);
        } else if (key == kModifiedKey) {
            s_.QuizModified = std::move(value);
        } else if (key == kMinVersionKey) {
            s_.MinVersion = std::move(value);
        } else if (key == kNoteKey) {
            s_.QuizNote = std::move(value);
        } else if (key == kTimeKey) {
            // Spaces are removed, so "1 : 30" reads as "1:30".
            value.erase(std::remove(value.begin(), value.end(), ' '), value.end());
            // When the prompt gives no answer, the value is read as it stands.
            if (equalsNoCase(value, kUserTime)) {
                if (auto typed = prompts_.askTimer())
                    value = *typed;
            }
            double seconds = 0;
            // "1:30" gives 60 + 30 = 90 seconds; "2.5" without a colon gives 150. Each step rounds
            // half to even.
            if (const auto colon = value.find(':'); colon != std::string::npos) {
                const double minutes = static_cast<double>(roundHalfEven(leadingNumber(value.substr(0, colon)) * 60));
                seconds = static_cast<double>(roundHalfEven(minutes + leadingNumber(value.substr(colon + 1))));
            } else {
                seconds = static_cast<double>(roundHalfEven(leadingNumber(value) * 60));
            }
            // A negative or absurd time is no time limit rather than an overflow.
            s_.TimerSeconds = seconds > 0 && seconds <= INT_MAX ? static_cast<int>(seconds) : 0;
        }
        line = in.read();
    }
}

void Loader::finishHeader()
{
    // A header with no modified line takes the file's date, which is empty when that date could
    // not be read.
    if (s_.QuizModified.empty())
        s_.QuizModified = fileDate_;

    struct Option { std::string_view tag; bool* flag; double minimum; };
    bool noFeedback = false;
    // Each option tag found in the minimum-version text sets its flag and raises the version to at
    // least its minimum: a written 2.70 with the mono tag becomes 2.75.
    const Option options[] = {
        {kOptionMono, &s_.MonoFont, 2.75},
        {kOptionSequential, &s_.SequentialPick, 2.82},
        {kOptionRecycle, &s_.RecycleIncorrect, 2.84},
        {kOptionNoFeedback, &noFeedback, 2.92},
    };
    const std::string written = s_.MinVersion;
    double version = leadingNumber(written);
    std::string rest = written;
    for (const auto& o : options) {
        if (toUpperAscii(rest).find(o.tag) == std::string::npos)
            continue;
        rest = replaceAll(rest, o.tag, "", true);
        *o.flag = true;
        version = std::max(version, o.minimum);
    }
    if (noFeedback)
        s_.FeedbackMode = -1;
    // Tags are stripped from `rest`, so a number written after them is read too; the larger number
    // wins.
    version = std::max(version, leadingNumber(rest));
    // With no number and no tag the version becomes 2.63, the same default that
    // applyFileInfoDefaults writes.
    if (version == 0)
        version = 2.63;
    s_.MinVersion = shortNumberText(version);
}

std::optional<LoadResult> Loader::readPools(LineSource& in, std::string& line)
{
    // Pools are read in order from the first. Each runs to its end line, and the loop goes on only
    // when the next line starts the next pool.
    for (int p = 0; p < kMaxPools; ++p) {
        const std::string end = poolEndLine(p);
        auto& entries = s_.PoolEntries[static_cast<std::size_t>(p)];
        auto& index = s_.PoolIndex[static_cast<std::size_t>(p)];
        for (;;) {
            // A pool still open at the end of the file refuses the file.
            if (in.atEnd())
                return refuse("Answer pool " + std::string(1, static_cast<char>('A' + p)) + " has no end line \"" + end
                              + "\", so the rest of the file was read as pool entries.");
            std::string entry = in.read();
            if (toUpperAscii(entry) == end)
                break;
            if (entries.size() >= static_cast<std::size_t>(kMaxPoolEntries))
                return refuse("Answer pool " + std::string(1, static_cast<char>('A' + p)) + " holds more than "
                              + std::to_string(kMaxPoolEntries) + " entries.");
            // PoolIndex gets four characters per entry, the number padded with 'x': entry 7 adds
            // "xxx7".
            std::string number = std::to_string(entries.size());
            index.append(4 - number.size(), 'x');
            index += number;
            entries.push_back(std::move(entry));
        }
        // The line after the pools becomes the first question, through the reference, when it
        // starts no further pool.
        line = in.read();
        if (p + 1 >= kMaxPools || toUpperAscii(line) != poolStartLine(p + 1))
            break;
    }
    return std::nullopt;
}

const std::unordered_multimap<std::string_view, int>& Loader::poolLookup(int pool)
{
    const auto p = static_cast<std::size_t>(pool);
    // Built once per pool and reused by every later question that draws on it during this load.
    if (!poolLookupBuilt_[p]) {
        const auto& entries = s_.PoolEntries[p];
        poolLookup_[p].reserve(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            poolLookup_[p].emplace(entries[i], static_cast<int>(i));
        poolLookupBuilt_[p] = true;
    }
    return poolLookup_[p];
}

void Loader::fillFromPool(int c, int pool, int& answerCount)
{
    AnswerSlots& answers = s_.BankAnswers[static_cast<std::size_t>(c)];
    const int entryCount = static_cast<int>(s_.PoolEntries[static_cast<std::size_t>(pool)].size());

    // Entry numbers no longer among the candidates, kept sorted: those equal
    // to a written answer, then those drawn.
    std::vector<int> gone;
    const auto& lookup = poolLookup(pool);
    for (int i = 0; i < answerCount; ++i) {
        std::string& a = answers[static_cast<std::size_t>(i)];
        // Every written answer of a pool question is marked correct; entries drawn below are
        // copied as they stand.
        if (!startsWith(a, kCorrectMark))
            a.insert(0, 1, kCorrectMark);
        // Pool entries equal to a written answer, mark aside, are excluded from drawing.
        auto [b, e] = lookup.equal_range(std::string_view(a).substr(1));
        for (auto it = b; it != e; ++it)
            gone.push_back(it->second);
    }
    // Sorted and without duplicates, so the walk below can map each draw to an entry.
    std::sort(gone.begin(), gone.end());
    gone.erase(std::unique(gone.begin(), gone.end()), gone.end());

    int filled = answerCount;
    for (int slot = answerCount; slot < 8; ++slot) {
        // Drawing stops early once every pool entry is drawn or excluded, leaving fewer than eight
        // answers.
        const int remaining = entryCount - static_cast<int>(gone.size());
        if (remaining <= 0)
            break;
        // The k-th remaining candidate, in pool order.
        int entry = rng_.below(remaining);
        // Each excluded number at or below the draw pushes it up by one. With five entries and 1
        // and 3 gone, a draw of 1 gives entry 2, and a draw of 2 gives entry 4.
        for (int g : gone) {
            if (g <= entry)
                ++entry;
            else
                break;
        }
        answers[static_cast<std::size_t>(slot)] = s_.PoolEntries[static_cast<std::size_t>(pool)][static_cast<std::size_t>(entry)];
        // Inserted in place to keep `gone` sorted for the next slot.
        gone.insert(std::upper_bound(gone.begin(), gone.end(), entry), entry);
        filled = slot + 1;
    }
    answerCount = filled;
}

// The whole file, when it is a regular file. A FIFO would wait for a writer
// and a device may never end, so the kind of file is checked on the open
// descriptor (never blocking) before a byte is read.
Result<std::string> readScriptBytes(const std::string& path)
{
    using Bytes = Result<std::string>;
    // O_CLOEXEC keeps the descriptor out of child processes, and O_NOCTTY keeps a terminal from
    // becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return Bytes::failure("The file could not be opened.");
    // Closes the descriptor on every return below.
    struct Closer { int fd; ~Closer() { ::close(fd); } } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0)
        return Bytes::failure("The file could not be opened.");
    if (S_ISDIR(st.st_mode))
        return Bytes::failure("This file is not a quiz script.");
    if (!S_ISREG(st.st_mode))
        return Bytes::failure(std::string(kNotRegularFileMessage));

    // The string starts at the size fstat reported and is cut to the bytes actually read, so a
    // file that shrank meanwhile gains no NUL padding.
    std::string bytes(static_cast<std::size_t>(std::max<off_t>(st.st_size, 0)), '\0');
    std::size_t got = 0;
    for (;;) {
        // Past the size fstat gave, read into a small buffer first: the end of
        // the file must not double the string just to find nothing more.
        char more[16384];
        const bool inPlace = got < bytes.size();
        const ssize_t n = inPlace ? ::read(fd, bytes.data() + got, bytes.size() - got) : ::read(fd, more, sizeof more);
        // A read cut short by a signal is retried.
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return Bytes::failure("The file could not be read.");
        if (n == 0)
            break;
        if (!inPlace)
            bytes.append(more, static_cast<std::size_t>(n));
        got += static_cast<std::size_t>(n);
    }
    bytes.resize(got);
    return bytes;
}

} // namespace

void setNamesFromPath(QuizState& state)
{
    const std::string& path = state.QuizPath;
    // The last four characters are taken as the extension: "/q/quiz.txt" gives picture folder
    // "/q/quiz/" and name "quiz". A path under four characters gives folder "/".
    const std::string stem = path.size() >= 4 ? path.substr(0, path.size() - 4) : std::string();
    state.PictureFolder = stem + "/";
    const std::size_t slash = path.rfind('/');
    const std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    // Paths are UTF-8 on this system; the name is shown and saved as text.
    state.QuizName = utf8ToAnsi(file.size() >= 4 ? file.substr(0, file.size() - 4) : std::string());
}

std::string modifiedDateText(std::time_t when)
{
    std::tm tm{};
    localtime_r(&when, &tm);
    // Hours 0 and 12 show as 12, so 13:05:09 gives "1:05:09pm".
    const int hour12 = tm.tm_hour % 12 == 0 ? 12 : tm.tm_hour % 12;
    return std::to_string(tm.tm_mon + 1) + "." + std::to_string(tm.tm_mday) + "." + std::to_string(tm.tm_year + 1900)
           + ", " + std::to_string(hour12) + ":" + zeroPadded(tm.tm_min, 2) + ":" + zeroPadded(tm.tm_sec, 2)
           + (tm.tm_hour < 12 ? "am" : "pm");
}

LoadResult loadScriptText(QuizState& state, std::string_view bytes, const std::string& fileDate, Rng& rng,
                          LoaderPrompts& prompts)
{
    // A fresh Loader per call, so pool lookups never carry over between loads.
    return Loader(state, rng, prompts, fileDate).run(bytes);
}

LoadResult loadScriptFile(QuizState& state, Rng& rng, LoaderPrompts& prompts)
{
    setNamesFromPath(state);
    const std::string& path = state.QuizPath;
    // A .qzp path, in any letter case, is a saved test: nothing is read here, and the outcome
    // tells the caller to load it.
    if (path.size() >= 4 && toLowerAscii(path.substr(path.size() - 4)) == ".qzp") {
        state.WindowMode = "LoadSavedQuiz";
        state.LoadingSavedQuiz = true;
        return LoadResult{LoadOutcome::SavedTest, {}};
    }

    auto bytes = readScriptBytes(path);
    if (!bytes)
        return LoadResult{LoadOutcome::Refused, bytes.error()};

    std::string date;
    std::error_code ec;
    const auto mtime = std::filesystem::last_write_time(std::filesystem::path(path), ec);
    // When the file's time cannot be read, the date stays empty.
    if (!ec) {
        const auto sys = std::chrono::file_clock::to_sys(mtime);
        date = modifiedDateText(std::chrono::system_clock::to_time_t(sys));
    }
    return loadScriptText(state, bytes.value(), date, rng, prompts);
}
