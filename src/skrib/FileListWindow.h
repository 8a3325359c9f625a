#pragma once

#include "shared_ui/ToolWindow.h"
#include "skrib/text/commands/MultiFile.h"

#include <QListWidget>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

struct Platform;
class QLabel;
class QPushButton;
class QToolButton;
class QVBoxLayout;

// The light-green list that takes files dragged from the file manager.
// Drags of anything but local files are refused.
class FileDropList final : public QListWidget {
public:
    explicit FileDropList(QWidget* parent);

    // Called with the dropped files' paths (native), in the order delivered.
    std::function<void(const std::vector<std::string>&)> onDrop;

protected:
    void dragEnterEvent(QDragEnterEvent* e) override;
    void dragMoveEvent(QDragMoveEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};

// What Combine Files and Blend Files share: the file list with its up, down,
// "Add Files...", "Clear List" and "Cancel" buttons, and the writing of the
// new file (save dialog, replace question, reading the listed files, the
// warning about encrypted ones, the safe write, the success message).
class FileListWindow : public ToolWindow {
public:
    QLabel* lblDrop;
    FileDropList* List1;
    QToolButton* cmdUp;
    QToolButton* cmdDown;
    QPushButton* cmdAdd;
    QPushButton* cmdAction; // "Combine Files" / "Blend Files"
    QPushButton* cmdClear;
    QPushButton* cmdCancel;

    const std::vector<skrib::FileEntry>& files() const { return files_; }
    // Replaces the list as a drop of these files would.
    void dropFiles(const std::vector<std::string>& paths);

protected:
    struct Texts {
        const char* caption;
        const char* dropLabel;
        const char* action;
        const char* saveTitle;
        const char* success;
    };
    FileListWindow(Platform& platform, QWidget* editor, std::size_t limit, const Texts& texts);

    // Room between the list and the buttons for a window's own controls.
    QVBoxLayout* extras;

    // The new file's bytes from the listed files' bytes, in list order.
    virtual std::string build(const std::vector<std::string>& contents) const = 0;

private:
    void showFiles(std::optional<std::size_t> selected);
    void move(int step);
    void addFiles();
    void run();
    std::optional<std::string> askTarget();
    std::optional<std::vector<std::string>> readListedFiles();
    bool acceptEncrypted(const std::vector<std::string>& contents);

    Platform& platform_;
    std::size_t limit_;
    Texts texts_;
    std::vector<skrib::FileEntry> files_;
};
