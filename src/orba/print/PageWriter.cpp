#include "orba/print/PageWriter.h"

#include <algorithm>
#include <cmath>

#include "quizfile/Numbers.h"

namespace print {

namespace {

// Widths are compared with a little slack so that a text measured as exactly
// the room left still fits despite rounding in the measurer.
constexpr double Slack = 1e-9;

std::string_view trimmedRight(std::string_view text)
{
    while (!text.empty() && text.back() == ' ')
        text.remove_suffix(1);
    return text;
}

} // namespace

PageWriter::PageWriter(const TextMeasurer &measurer, double margin, bool wrapIndent, Printout &out)
    : measurer_(measurer), margin_(margin), wrapIndent_(wrapIndent), out_(out)
{
}

void PageWriter::newPage(Section section, int copy)
{
    out_.pages.push_back(Page{section, copy, {}});
    y_ = TopOfText;
}

void PageWriter::setFont(const PrintFont &font)
{
    if (!font.name.empty())
        font_.name = font.name;
    if (font.size != 0)
        font_.size = font.size;
}

void PageWriter::endLine()
{
    y_ += lineHeight();
}

void PageWriter::keepAboveFooter()
{
    // A block taller than a whole page would run over the footer: go on over
    // the page instead.
    if (y_ + lineHeight() > FooterY + Slack && y_ > TopOfText)
        breakPage();
}

void PageWriter::put(double x, std::string text)
{
    if (out_.pages.empty())
        out_.pages.push_back(Page{});
    if (!text.empty())
        out_.pages.back().ops.push_back(TextOp{x, y_, std::move(text), font_});
}

void PageWriter::draw(double x, std::string text)
{
    keepAboveFooter();
    put(x, std::move(text));
}

int PageWriter::blankLines(bool print, int n)
{
    n = std::max(n, 1);
    if (!print)
        return n;
    y_ += n * lineHeight();
    return 0;
}

size_t PageWriter::fittingPrefix(std::string_view text, double room) const
{
    size_t fit = 1;
    while (fit < text.size() && width(text.substr(0, fit + 1)) <= room + Slack)
        ++fit;
    return fit;
}

std::vector<std::string> PageWriter::fitPieces(std::string_view text, double room) const
{
    std::vector<std::string> pieces;
    std::string line;
    auto flushLong = [&] {
        // A word wider than the room is broken where the room ends.
        while (line.size() > 1 && width(trimmedRight(line)) > room + Slack) {
            const size_t fit = fittingPrefix(line, room);
            pieces.push_back(line.substr(0, fit));
            line.erase(0, fit);
        }
    };
    size_t i = 0;
    while (i < text.size()) {
        size_t sp = text.find(' ', i);
        std::string_view word = text.substr(i, sp == std::string_view::npos ? std::string_view::npos : sp + 1 - i);
        i += word.size();
        std::string candidate = line + std::string(word);
        if (!line.empty() && width(trimmedRight(candidate)) > room + Slack) {
            pieces.push_back(line);
            line = std::string(word);
        } else {
            line = std::move(candidate);
        }
        flushLong();
    }
    if (!line.empty() || pieces.empty())
        pieces.push_back(line);
    return pieces;
}

void PageWriter::alignedLine(std::string_view text, const PrintFont &font, bool centred)
{
    setFont(font);
    const double room = PageWidth - 2 * margin_;
    const std::vector<std::string> pieces =
        width(text) > room + Slack ? fitPieces(text, room) : std::vector<std::string>{std::string(text)};
    for (const std::string &piece : pieces) {
        const double w = width(trimmedRight(piece));
        const double x = centred ? PageWidth / 2 - w / 2 : PageWidth - margin_ - w;
        draw(x, piece);
        endLine();
    }
}

void PageWriter::centredLine(std::string_view text, const PrintFont &font)
{
    alignedLine(text, font, true);
}

void PageWriter::rightAlignedLine(std::string_view text, const PrintFont &font)
{
    alignedLine(text, font, false);
}

std::vector<PageWriter::Line> PageWriter::wrapLines(std::string_view text, Label label) const
{
    const double m = margin_;
    auto at = [&](std::string_view indent) {
        return static_cast<double>(quizfile::roundHalfEven(m + width(indent)));
    };
    double x1 = m;
    double x2 = m;
    switch (label.kind) {
    case LabelKind::Question:
        x1 = at("XXXX");
        x2 = wrapIndent_ ? x1 : m;
        break;
    case LabelKind::Choice:
        x1 = at("XXXXXXXX");
        x2 = wrapIndent_ ? at("XXXXXXXX(A) ") : m;
        break;
    case LabelKind::Blank:
        // A blank pushed off its line by the text before it starts again
        // under the question, not in the margin.
        x1 = at("XXXX");
        x2 = x1;
        break;
    case LabelKind::Other:
        break;
    }

    // Indents measured in a very large font could leave no room at all;
    // they never take more than half the width between the margins.
    const double deepest = m + (PageWidth - 2 * m) / 2;
    x1 = std::min(x1, deepest);
    x2 = std::min(x2, deepest);

    std::vector<Line> lines;
    std::string buffer;
    bool firstDone = false;
    auto x = [&] { return firstDone ? x2 : x1; };
    auto roomAt = [&] { return PageWidth - x() - m; };
    auto endLineWith = [&](std::string s) {
        lines.push_back(Line{x(), std::move(s)});
        firstDone = true;
    };
    // A single word wider than a whole line is broken at the right margin
    // rather than drawn past it.
    auto breakLong = [&] {
        while (buffer.size() > 1 && width(trimmedRight(buffer)) > roomAt() + Slack) {
            const size_t fit = fittingPrefix(buffer, roomAt());
            endLineWith(buffer.substr(0, fit));
            buffer.erase(0, fit);
        }
    };

    size_t i = 0;
    for (;;) {
        const size_t space = text.find(' ', i);
        if (space == std::string_view::npos)
            break;
        std::string_view word = text.substr(i, space + 1 - i);
        if (word.starts_with("[CR]")) {
            i += 4;
            endLineWith(buffer);
            buffer.clear();
            continue;
        }
        const size_t cr = word.find("[CR]");
        if (cr != std::string_view::npos) {
            word = word.substr(0, cr);
            i += cr;
        } else {
            i = space + 1;
        }
        if (!buffer.empty() && width(buffer + std::string(word)) > roomAt() + Slack) {
            endLineWith(buffer);
            buffer.clear();
        }
        buffer += word;
        breakLong();
    }

    // The text after the last space: it wraps like any other word when the
    // line has no room left for it.
    const std::string_view rest = text.substr(i);
    if (!buffer.empty() && !rest.empty() && width(trimmedRight(buffer + std::string(rest))) > roomAt() + Slack) {
        endLineWith(buffer);
        buffer.clear();
    }
    buffer += rest;
    breakLong();
    endLineWith(buffer);
    return lines;
}

int PageWriter::wrappedText(bool print, std::string_view text, Label label, const PrintFont &font)
{
    setFont(font);
    std::vector<Line> lines = wrapLines(text, label);
    if (!print)
        return static_cast<int>(lines.size());
    bool first = true;
    for (Line &line : lines) {
        if (first && label.kind == LabelKind::Question) {
            // The number shares the first line's row.
            keepAboveFooter();
            put(margin_, std::to_string(label.number) + ".");
        }
        first = false;
        draw(line.x, std::move(line.text));
        endLine();
    }
    return 0;
}

int PageWriter::room() const
{
    return static_cast<int>(std::floor((BlockLimit - y_) / lineHeight() + Slack));
}

void PageWriter::footer()
{
    // A very large font still keeps its page number on the page.
    y_ = std::min(FooterY, PageHeight - lineHeight());
    std::string number = std::to_string(pageNumber_);
    const double x = PageWidth / 2 - width(number) / 2;
    put(x, std::move(number));
    endLine();
}

void PageWriter::breakPage()
{
    const PrintFont keep = font_;
    footer();
    font_ = keep;
    const Section section = out_.pages.empty() ? Section::Test : out_.pages.back().section;
    const int copy = out_.pages.empty() ? 1 : out_.pages.back().copy;
    newPage(section, copy);
    ++pageNumber_;
}

void PageWriter::pageCheck(int needed, int room)
{
    if (needed > room)
        breakPage();
}

} // namespace print
