#pragma once

// The per-user settings store: text values addressed by section and key under
// the application "ORBA", kept in a QSettings INI file
// ($XDG_CONFIG_HOME/ORBA/ORBA.ini), one INI group per section.
//
// Values are Windows-1252 text at this interface, byte for byte; the file
// holds them as Unicode. Sections and keys are matched without regard to
// letter case: a key stored as "language" is read and overwritten through
// keys::Language, and no second spelling is ever created beside it.

#include "settings/Setting.h"

#include <QtCore/qglobal.h>

#include <memory>
#include <string>
#include <string_view>

QT_BEGIN_NAMESPACE
class QSettings;
class QString;
QT_END_NAMESPACE

class SettingsStore final {
public:
    // The user's store of application "ORBA".
    SettingsStore();
    // A store in the given INI file (a native path), for tests.
    explicit SettingsStore(const std::string& iniPath);
    ~SettingsStore();

    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // The INI file, as a native path.
    std::string filePath() const;

    // A declared key, read with its default and written in its form.
    bool get(const Setting<bool>& s) const { return getBool(s.section, s.key, s.def); }
    int get(const Setting<int>& s) const { return getInt(s.section, s.key, s.def); }
    double get(const Setting<double>& s) const { return getNumberWithin(s.section, s.key, s.def, s.lo, s.hi); }
    std::string get(const Setting<std::string_view>& s) const { return get(s.section, s.key, s.def); }
    bool set(const Setting<bool>& s, bool value) { return saveBool(s.section, s.key, value, s.form); }
    bool set(const Setting<int>& s, int value) { return saveInt(s.section, s.key, value); }
    bool set(const Setting<double>& s, double value) { return saveNumber(s.section, s.key, value); }
    bool set(const Setting<std::string_view>& s, std::string_view value) { return save(s.section, s.key, value); }
    // A declared key's stored text as it is, whatever its type; empty when missing.
    template <class T>
    std::string getText(const Setting<T>& s) const
    {
        return get(s.section, s.key);
    }
    template <class T>
    bool setText(const Setting<T>& s, std::string_view text)
    {
        return save(s.section, s.key, text);
    }

    // The stored text, or def when the key is missing. An emptied key reads
    // as the empty text, not as the default.
    std::string get(std::string_view section, std::string_view key, std::string_view def = {}) const;

    // Stores the text and writes the file at once. False when the file could
    // not be written.
    bool save(std::string_view section, std::string_view key, std::string_view value);

    // "True"/"False" in any letter case, or a number (true unless zero).
    // Missing, empty and unreadable values give def.
    bool getBool(std::string_view section, std::string_view key, bool def) const;
    // The leading number, rounded half to even. Missing values and values
    // without a number give def.
    int getInt(std::string_view section, std::string_view key, int def) const;
    // The leading number ("12.5 pt" is 12.5); missing values and values
    // without a number give def.
    double getNumber(std::string_view section, std::string_view key, double def) const;
    // The leading number, or def where getNumber gives def, bounded to
    // [lo, hi]. For anything that sizes or places a window: the file may
    // hold "1e308".
    double getNumberWithin(std::string_view section, std::string_view key, double def, double lo, double hi) const;

    bool saveBool(std::string_view section, std::string_view key, bool value, BoolForm form);
    bool saveInt(std::string_view section, std::string_view key, int value);
    // Single precision, decimal text with a fraction only when it has one
    // ("120", "120.5"): positions and sizes in twips, font sizes in points.
    bool saveNumber(std::string_view section, std::string_view key, double value);

    // Native file paths (UTF-8), which Windows-1252 could not hold whole.
    std::string getPath(std::string_view section, std::string_view key) const;
    bool savePath(std::string_view section, std::string_view key, const std::string& path);

private:
    bool readRaw(std::string_view section, std::string_view key, QString& value) const;
    bool writeRaw(std::string_view section, std::string_view key, const QString& value);
    QString storedKey(std::string_view section, std::string_view key) const;

    std::unique_ptr<QSettings> settings_;
};
