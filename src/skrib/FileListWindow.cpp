/*
 * Builds the window shared by the combine and blend commands. Drops, Add Files, Clear List and the
 * arrow buttons change files_, and showFiles then redraws the list from it, so row i always shows
 * files_[i]. The action button calls run(), which asks for a target, reads every listed file in
 * list order, checks for encrypted quizzes, hands the bytes to the subclass's build, and writes
 * the result. move() and acceptEncrypted depend on the list rows, files_ and the read contents
 * keeping the same order.
 */
#include "skrib/FileListWindow.h"

#include "platform/Platform.h"
#include "platform/qt/SafeFile.h"
#include "quizfile/Ansi.h"
#include "quizfile/Container.h"
#include "shared_ui/Accessible.h"
#include "skrib/BusyCursor.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

#include <filesystem>

using quizfile::utf8ToAnsi;

namespace {

// Shared by addFiles and askTarget, so the open and the save dialog get the same filter text.
constexpr const char* kFilter = "ORBA Quizzes & Text Files (*.qzf;*.txt)|*.qzf;*.txt";

// Keeps only the URLs that are local files. Null data, or data without URLs, gives an empty list,
// and every caller treats an empty list as a refused drag.
std::vector<std::string> localFiles(const QMimeData* data)
{
    std::vector<std::string> paths;
    if (!data || !data->hasUrls())
        return paths;
    for (const QUrl& url : data->urls())
        if (url.isLocalFile())
            paths.push_back(url.toLocalFile().toStdString());
    return paths;
}

// The copy effect for files, no effect for anything else.
template <class Event>
void answerDrag(Event* e)
{
    // Used for both enter and move events, so the copy effect holds over the list only while the
    // drag carries at least one local file.
    if (localFiles(e->mimeData()).empty()) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
}

} // namespace

FileDropList::FileDropList(QWidget* parent) : QListWidget(parent)
{
    setAcceptDrops(true);
    // DropOnly keeps items from being dragged out of the list or within it, so reordering goes
    // through move().
    setDragDropMode(QAbstractItemView::DropOnly);
    // The green base and black text are set on a copy of the current palette, so every other role
    // keeps the style's colours.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, QColor(0xC0, 0xFF, 0xC0));
    colours.setColor(QPalette::Text, Qt::black);
    setPalette(colours);
}

void FileDropList::dragEnterEvent(QDragEnterEvent* e) { answerDrag(e); }
void FileDropList::dragMoveEvent(QDragMoveEvent* e) { answerDrag(e); }

void FileDropList::dropEvent(QDropEvent* e)
{
    // Repeats the local-file check. A drop with no local files is ignored and onDrop is not
    // called. A drop is still accepted when onDrop is unset.
    const std::vector<std::string> paths = localFiles(e->mimeData());
    if (paths.empty()) {
        e->ignore();
        return;
    }
    e->setDropAction(Qt::CopyAction);
    e->accept();
    if (onDrop)
        onDrop(paths);
}

FileListWindow::FileListWindow(Platform& platform, QWidget* editor, std::size_t limit, const Texts& texts)
    : ToolWindow(editor), platform_(platform), limit_(limit), texts_(texts)
{
    setWindowTitle(QString::fromLatin1(texts.caption));

    lblDrop = new QLabel(QString::fromLatin1(texts.dropLabel), this);
    lblDrop->setObjectName(QStringLiteral("lblDrop"));
    List1 = new FileDropList(this);
    List1->setObjectName(QStringLiteral("List1"));
    List1->setMinimumSize(420, 150);
    // Drops go through dropFiles, which replaces files_ rather than adding to it.
    List1->onDrop = [this](const std::vector<std::string>& paths) { dropFiles(paths); };
    lblDrop->setBuddy(List1);
    accessible::nameAfter(List1, lblDrop);

    cmdUp = new QToolButton(this);
    cmdUp->setObjectName(QStringLiteral("cmdUp"));
    cmdUp->setArrowType(Qt::UpArrow);
    cmdUp->setToolTip(QStringLiteral("Move Up"));
    cmdUp->setAccessibleName(cmdUp->toolTip());
    cmdDown = new QToolButton(this);
    cmdDown->setObjectName(QStringLiteral("cmdDown"));
    cmdDown->setArrowType(Qt::DownArrow);
    cmdDown->setToolTip(QStringLiteral("Move Down"));
    cmdDown->setAccessibleName(cmdDown->toolTip());

    cmdAdd = new QPushButton(QStringLiteral("&Add Files..."), this);
    cmdAdd->setObjectName(QStringLiteral("cmdAdd"));
    cmdAction = new QPushButton(QString::fromLatin1(texts.action), this);
    // Stays disabled until the list holds a file; showFiles enables it whenever files_ is
    // non-empty.
    cmdAction->setEnabled(false);
    cmdClear = new QPushButton(QStringLiteral("Clear List"), this);
    cmdClear->setObjectName(QStringLiteral("cmdClear"));
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* listRow = new QGridLayout;
    // The list spans three grid rows, and row 2 takes the stretch, so the two arrow buttons stay
    // at the top beside the list.
    listRow->addWidget(List1, 0, 0, 3, 1);
    listRow->addWidget(cmdUp, 0, 1);
    listRow->addWidget(cmdDown, 1, 1);
    listRow->setRowStretch(2, 1);

    // Placed in the layout below before any subclass fills it, so controls added later still
    // appear between the list and the buttons.
    extras = new QVBoxLayout;

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(cmdAdd);
    buttons->addStretch(1);
    buttons->addWidget(cmdAction);
    buttons->addWidget(cmdClear);
    buttons->addWidget(cmdCancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(lblDrop);
    layout->addLayout(listRow);
    layout->addLayout(extras);
    layout->addLayout(buttons);

    connect(cmdUp, &QToolButton::clicked, this, [this] { move(-1); });
    connect(cmdDown, &QToolButton::clicked, this, [this] { move(+1); });
    connect(cmdAdd, &QPushButton::clicked, this, &FileListWindow::addFiles);
    connect(cmdAction, &QPushButton::clicked, this, &FileListWindow::run);
    connect(cmdClear, &QPushButton::clicked, this, [this] {
        // Clear List empties files_ and redraws with no selection, which also disables the action
        // button.
        files_.clear();
        showFiles(std::nullopt);
    });
    // Files are dragged here from the file manager, which is then the active
    // window: only another window of this program closes the list.
    disconnect(UnloadTimer, &QTimer::timeout, this, &ToolWindow::UnloadTimer_Timer);
    connect(UnloadTimer, &QTimer::timeout, this, [this] {
        if (QApplication::activeWindow())
            UnloadTimer_Timer();
    });
    // Closing at once is what the person pressing Cancel expects.
    connect(cmdCancel, &QPushButton::clicked, this, &QWidget::close);
}

void FileListWindow::dropFiles(const std::vector<std::string>& paths)
{
    // The dropped paths and limit_ go to droppedEntries, and the result replaces the whole list;
    // the redraw leaves no row selected.
    files_ = skrib::droppedEntries(paths, limit_);
    showFiles(std::nullopt);
}

void FileListWindow::showFiles(std::optional<std::size_t> selected)
{
    // Rebuilds every row from files_. An index past the end is not selected: with 3 files, a
    // selected value of 3 selects nothing.
    List1->clear();
    for (const skrib::FileEntry& entry : files_)
        List1->addItem(QString::fromStdString(skrib::shownEntry(entry)));
    if (selected && *selected < files_.size())
        List1->setCurrentRow(static_cast<int>(*selected));
    cmdAction->setEnabled(!files_.empty());
}

void FileListWindow::move(int step)
{
    const int row = List1->currentRow();
    // A current row of -1 means no row is selected, so there is nothing to move.
    if (row < 0)
        return;
    // moveEntry returns the entry's new index, which is selected again so repeated clicks keep
    // moving the same file.
    const std::size_t moved = skrib::moveEntry(files_, static_cast<std::size_t>(row), step);
    showFiles(moved);
}

void FileListWindow::addFiles()
{
    // Both guards last until addFiles returns, so they span the open dialog.
    KeepOpen keep(*this);
    ScopedDialogOwner owner(platform_.dialogs, this);
    const std::vector<std::string> chosen = platform_.dialogs.openFiles("Add Files", kFilter);
    // A cancelled dialog gives no paths and leaves the list as it was.
    if (chosen.empty())
        return;
    files_ = skrib::addedEntries(std::move(files_), chosen, limit_);
    // The last row is selected after adding; if addedEntries leaves the list empty, nothing is
    // selected.
    showFiles(files_.empty() ? std::nullopt : std::optional<std::size_t>(files_.size() - 1));
}

std::optional<std::string> FileListWindow::askTarget()
{
    // Returns nothing when the save dialog is cancelled, or when the replace question gets No or
    // Cancel. Because exists() is given an error_code, a path that cannot be checked counts as
    // absent and is not asked about.
    const std::string path = platform_.dialogs.saveFile(texts_.saveTitle, kFilter);
    if (path.empty())
        return std::nullopt;
    std::error_code ec;
    if (std::filesystem::exists(path, ec)) {
        const MsgAnswer answer = platform_.dialogs.message(
            utf8ToAnsi(path) + " already exists.\r\n\r\nDo you want to replace it?", MsgIcon::Warning,
            MsgButtons::YesNoCancel);
        if (answer != MsgAnswer::Yes)
            return std::nullopt;
    }
    return path;
}

std::optional<std::vector<std::string>> FileListWindow::readListedFiles()
{
    // Reads in list order, so contents[i] matches files_[i]. The first read that fails shows its
    // error and abandons the run, so build never sees a partial set. The busy cursor covers each
    // read only, not the error message.
    std::vector<std::string> contents;
    contents.reserve(files_.size());
    for (const skrib::FileEntry& entry : files_) {
        quizfile::Result<std::string> bytes = [&] {
            BusyCursor busy;
            return readFileBytes(entry.path);
        }();
        if (!bytes) {
            platform_.dialogs.message("The file " + utf8ToAnsi(entry.path) + " could not be read.\r\n\r\n"
                                          + utf8ToAnsi(bytes.error()),
                                      MsgIcon::Critical);
            return std::nullopt;
        }
        contents.push_back(std::move(bytes.value()));
    }
    return contents;
}

bool FileListWindow::acceptEncrypted(const std::vector<std::string>& contents)
{
    std::string names;
    // Depends on contents lining up with files_ by index. Returns true at once when no file is
    // encrypted; otherwise it returns true only if the warning is answered with OK.
    for (std::size_t i = 0; i < contents.size(); ++i)
        if (quizfile::isEncrypted(contents[i]))
            names += utf8ToAnsi(files_[i].path) + "\r\n";
    if (names.empty())
        return true;
    return platform_.dialogs.message("These files are encrypted quiz files:\r\n" + names
                                         + "\r\nThey are copied as they are stored, so the new file will not "
                                           "open as one quiz.",
                                     MsgIcon::Warning, MsgButtons::OkCancel)
        == MsgAnswer::Ok;
}

void FileListWindow::run()
{
    // The button is disabled on an empty list, but run still checks for one.
    if (files_.empty())
        return;
    KeepOpen keep(*this);
    ScopedDialogOwner owner(platform_.dialogs, this);
    // The steps run in this order: ask for the target before reading anything, stop reading at the
    // first failure, warn about encrypted files before building, and close only after the write
    // succeeds and its message is shown.
    const std::optional<std::string> target = askTarget();
    if (!target)
        return;
    const std::optional<std::vector<std::string>> contents = readListedFiles();
    if (!contents || !acceptEncrypted(*contents))
        return;
    // Starts as success so it can be assigned inside the busy-cursor block; the cursor covers
    // build and the write, not the error message.
    quizfile::Status written = quizfile::success();
    {
        BusyCursor busy;
        written = writeFileSafely(*target, build(*contents));
    }
    if (!written) {
        platform_.dialogs.message("The file " + utf8ToAnsi(*target) + " could not be saved.\r\n\r\n"
                                      + utf8ToAnsi(written.error()),
                                  MsgIcon::Critical);
        return;
    }
    platform_.dialogs.message(texts_.success);
    close();
}
