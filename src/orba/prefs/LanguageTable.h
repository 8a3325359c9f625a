#pragma once

// The user-interface texts of orba in the current language, looked up by
// their English text. Adding a language is adding data to the tables in
// LanguageTable.cpp; no window changes.

#include <optional>
#include <span>
#include <string>
#include <string_view>

enum class Language { Eng, Esp, Por, Fra, Deu, Nor };

// "Esp", "Por", "Fra", "Deu" and "Nor" (exact letter case) name their
// language; anything else, the empty text included, means English.
Language languageFromCode(std::string_view code);
std::string_view languageCode(Language language);

// The English keys of the shared text table (menus, labels, messages) and of
// the quiz window's own caption table, in table order.
std::span<const std::string_view> textTableKeys();
std::span<const std::string_view> quizCaptionKeys();
// The English keys of the texts this program shows beyond those two tables.
std::span<const std::string_view> ownTextKeys();

// The entry of any of the tables in `language`; none for a key no table has.
std::optional<std::string_view> lookUpText(std::string_view english, Language language);

class LanguageTable {
public:
    explicit LanguageTable(Language language = Language::Eng) : language_(language) {}

    void setLanguage(Language language) { language_ = language; }
    Language language() const { return language_; }

    // The text of the entry named by its English text in the current
    // language, from the first table that has it; a text in none stays as
    // given (it is shown in English everywhere).
    std::string text(std::string_view english) const;

private:
    Language language_;
};
