#pragma once

// The four previous-file entries of a File menu, captioned "&1 path" ...
// from the settings store. Choosing one that still exists hands its path on;
// one that has gone is said so and taken off the list.

#include <QObject>

#include <array>
#include <string>

struct Platform;
class QAction;
class QMenu;

class PreviousFilesMenu final : public QObject {
    Q_OBJECT
public:
    // Inserts the entries, and a separator after them, before `before`.
    PreviousFilesMenu(QMenu& menu, QAction* before, Platform& platform);

    // Captions the entries from the list as it is stored now.
    void refresh();

Q_SIGNALS:
    // An entry was chosen and its file is there.
    void fileChosen(const std::string& path);

private:
    void choose(int n);

    Platform& platform_;
    std::array<QAction*, 4> mnuFilePrevious{};
};
