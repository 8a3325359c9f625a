#pragma once

// The page model and its primitives: blank lines, centred and right-aligned
// lines, word-wrapped text with labels, and the page check that moves a whole
// block to the next page. Each primitive that can count does so without
// drawing or moving when `print` is false, so a block can be measured first.

#include <string>
#include <string_view>
#include <vector>

#include "orba/print/Printout.h"
#include "orba/print/TextMeasurer.h"

namespace print {

// Where the lines of a wrapped text start.
enum class LabelKind {
    Question, // numbered question: the number at the margin, text indented
    Choice,   // "(A) ..." indented further
    Blank,    // an answer blank
    Other,    // plain text between the margins
};

struct Label {
    LabelKind kind = LabelKind::Other;
    int number = 0; // of a question
};

class PageWriter {
public:
    PageWriter(const TextMeasurer &measurer, double margin, bool wrapIndent, Printout &out);

    // Starts a page of the printout.
    void newPage(Section section, int copy);

    void setFont(const PrintFont &font);
    const PrintFont &font() const { return font_; }
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    int pageNumber() const { return pageNumber_; }
    void setPageNumber(int number) { pageNumber_ = number; }

    // n empty lines of the current font, at least one. Counting returns the
    // number of lines; printing returns 0.
    int blankLines(bool print, int n);
    void centredLine(std::string_view text, const PrintFont &font);
    void rightAlignedLine(std::string_view text, const PrintFont &font);
    // Counting returns the number of lines; printing returns 0.
    int wrappedText(bool print, std::string_view text, Label label, const PrintFont &font);

    // Whole lines of the current font left between y and the block limit.
    int room() const;
    // Moves to a new page (page number at the foot first) when needed > room.
    void pageCheck(int needed, int room);
    // The page number, centred on the footer line.
    void footer();

    struct Line {
        double x;
        std::string text;
    };
    // The lines a wrapped text takes, with their x, in the current font.
    std::vector<Line> wrapLines(std::string_view text, Label label) const;

private:
    double width(std::string_view text) const { return measurer_.width(text, font_); }
    double lineHeight() const { return measurer_.lineHeight(font_); }
    void keepAboveFooter();
    void put(double x, std::string text);
    void draw(double x, std::string text);
    void endLine();
    void breakPage();
    // Characters at the start of a text that fit the room, at least one.
    size_t fittingPrefix(std::string_view text, double room) const;
    // Pieces of a text that fit `room` wide each, broken at spaces where it can.
    std::vector<std::string> fitPieces(std::string_view text, double room) const;
    void alignedLine(std::string_view text, const PrintFont &font, bool centred);

    const TextMeasurer &measurer_;
    double margin_;
    bool wrapIndent_;
    Printout &out_;
    PrintFont font_;
    double y_ = TopOfText;
    int pageNumber_ = 0;
};

} // namespace print
