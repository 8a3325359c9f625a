#pragma once

// A key of the settings store declared once: its section, its name, its type
// and the default a reader gets when the key is missing.
//
//   inline constexpr Setting<bool> AutoHelp{"Settings", "AutoHelp", true, BoolForm::MinusOneZero};
//   if (store.get(keys::AutoHelp)) ...
//
// A reader whose default differs from the usual one says so where it reads:
// store.get(keys::PposL.withDefault(0)).

#include <limits>
#include <string_view>

// The two forms in which booleans are written; readers accept both.
enum class BoolForm {
    TrueFalse,    // "True" / "False"
    MinusOneZero, // "-1" / "0"
};

template <class T>
struct Setting;

template <>
struct Setting<bool> {
    std::string_view section;
    std::string_view key;
    bool def;
    BoolForm form = BoolForm::TrueFalse;

    constexpr Setting withDefault(bool d) const { return {section, key, d, form}; }
};

// Integers are read by their leading number, rounded half to even.
template <>
struct Setting<int> {
    std::string_view section;
    std::string_view key;
    int def;

    constexpr Setting withDefault(int d) const { return {section, key, d}; }
};

// Numbers that size or place something are held to [lo, hi] when read: the
// file may hold "1e308".
template <>
struct Setting<double> {
    std::string_view section;
    std::string_view key;
    double def;
    double lo = -std::numeric_limits<double>::max();
    double hi = std::numeric_limits<double>::max();

    constexpr Setting withDefault(double d) const { return {section, key, d, lo, hi}; }
};

// Windows-1252 text.
template <>
struct Setting<std::string_view> {
    std::string_view section;
    std::string_view key;
    std::string_view def;

    constexpr Setting withDefault(std::string_view d) const { return {section, key, d}; }
};
