/*
 * Picks the heading for a tip from its position among the tips and from words in its text, and
 * decides whether the tips window opens at start.
 */
#include "orba/prefs/TipsText.h"

#include "orba/prefs/LanguageTable.h"

#include <algorithm>

namespace tips {

namespace {

char lower(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// `needle` is given in lower case.
bool containsIgnoringCase(std::string_view text, std::string_view needle)
{
    // The predicate lowers only the text's letters, so every needle passed in must already be
    // lower case.
    return std::search(text.begin(), text.end(), needle.begin(), needle.end(),
                       [](char a, char b) { return lower(a) == b; }) != text.end();
}

} // namespace

std::string_view heading(int current, int count, std::string_view tip)
{
    // Position wins over text: with a single tip, current 1 equals count 1 and the first heading
    // is chosen.
    if (current == 1)
        return FirstHeading;
    if (current == count)
        return "Guess what???";
    if (containsIgnoringCase(tip, "creating quiz") || containsIgnoringCase(tip, "creating pools"))
        return "A Script Making Tip:";
    if (containsIgnoringCase(tip, "quiz script editor"))
        return "A Tip on Using the Quiz Script Editor:";
    return "A Quiz Taking Tip:";
}

bool shownAtStart(bool tipsSetting, std::string_view languageCode)
{
    // Languages are compared through languageFromCode, so an empty or unknown code counts as
    // English and lets the window open.
    return tipsSetting && languageFromCode(languageCode) == Language::Eng;
}

} // namespace tips
