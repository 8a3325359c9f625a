#pragma once

// The tip-of-the-day files of both programs: one tip a line, and the
// stepping through them that decides what number the store keeps.

#include <string>
#include <string_view>
#include <vector>

namespace quizfile {

// The tips of a file, one a line, with every "~" turned into CR LF. CR LF
// and LF line ends are both read; blank lines are no tips. A file saved as
// UTF-8 is read as such.
std::vector<std::string> tipLines(std::string_view bytes);

// Every "~" of one tip line as CR LF.
std::string tipWithLineBreaks(std::string_view line);

// Which tip is on show, which buttons a person may press, and the number
// the settings store keeps as the tip to show at the next start.
class TipNavigator final {
public:
    // storedTipNum is the number as read: one outside 1..tipCount, as a
    // tips file that has since grown shorter leaves it, starts over at 1.
    TipNavigator(int tipCount, int storedTipNum);

    int tipCount() const { return count_; }
    bool hasTips() const { return count_ > 0; }
    // 1-based; 0 when there are no tips.
    int current() const { return current_; }
    int lastViewed() const { return lastViewed_; }

    bool canGoNext() const { return current_ < count_; }
    bool canGoPrevious() const { return current_ > 1; }
    bool canMark() const { return hasTips() && current_ != lastViewed_; }

    // Out-of-range steps are ignored; true when the tip changed.
    bool next();
    bool previous();
    // The tip on show becomes the last one viewed; returns numberToStore().
    int markAsLastViewed();

    // The tip after the last one viewed, 1 after the last tip.
    int numberToStore() const;

private:
    int count_;
    int current_;
    int lastViewed_;
};

} // namespace quizfile
