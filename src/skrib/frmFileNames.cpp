/*
 * Builds the Add File Names from Folder window. The picture button asks for a folder, and browse
 * then fills the read-only path box and the list box with the folder's file names, made into
 * picture tags by skrib::pictureTagList. The tags are converted as Windows-1252 script, so the
 * list looks the way the editor box would show it. This window never writes to the editor; its
 * list is only for copying.
 */
#include "skrib/frmFileNames.h"

#include "platform/Platform.h"
#include "quizfile/Ansi.h"
#include "skrib/ScriptBox.h"
#include "skrib/text/commands/MultiFile.h"

#include <QDir>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

frmFileNames::frmFileNames(Platform& platform, QWidget* editor) : ToolWindow(editor), platform_(platform)
{
    setObjectName(QStringLiteral("frmFileNames"));
    setWindowTitle(QStringLiteral(" Add File Names from Folder"));

    lblPath = new QLabel(QStringLiteral("PATH:"), this);
    lblPath->setObjectName(QStringLiteral("lblPath"));
    txtPath = new QLineEdit(this);
    txtPath->setObjectName(QStringLiteral("txtPath"));
    // Read-only: only browse sets this text.
    txtPath->setReadOnly(true);
    lblPath->setBuddy(txtPath);
    picBrowse = new QToolButton(this);
    picBrowse->setObjectName(QStringLiteral("picBrowse"));
    picBrowse->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
    picBrowse->setIconSize(QSize(32, 32));
    picBrowse->setToolTip(QStringLiteral("Choose the folder"));
    picBrowse->setAccessibleName(picBrowse->toolTip());

    lblList = new QLabel(QStringLiteral("FILE LIST:"), this);
    lblList->setObjectName(QStringLiteral("lblList"));
    txtList = new QPlainTextEdit(this);
    txtList->setObjectName(QStringLiteral("txtList"));
    // A list of names has no use for a tab character; Tab goes on to CLOSE.
    txtList->setTabChangesFocus(true);
    txtList->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    txtList->setMinimumSize(360, 220);
    lblList->setBuddy(txtList);

    lblNote = new QLabel(QStringLiteral(
                             "One way to build your quiz is to start with the images first.  Use this form to begin "
                             "your quiz by cutting and pasting the file names of your images into the editor, then "
                             "you can add your questions on each line in front of those file names."),
                         this);
    lblNote->setObjectName(QStringLiteral("lblNote"));
    lblNote->setWordWrap(true);

    cmdClose = new QPushButton(QStringLiteral("CLOSE"), this);
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdClose->setDefault(true);

    auto* layout = new QGridLayout(this);
    layout->addWidget(lblPath, 0, 0);
    // The browse button spans rows 0 and 1 at the top right, beside both the label and the path
    // box.
    layout->addWidget(picBrowse, 0, 1, 2, 1, Qt::AlignRight | Qt::AlignTop);
    layout->addWidget(txtPath, 1, 0);
    layout->addWidget(lblList, 2, 0, 1, 2);
    layout->addWidget(txtList, 3, 0, 1, 2);
    layout->addWidget(lblNote, 4, 0, 1, 2);
    layout->addWidget(cmdClose, 5, 0, 1, 2, Qt::AlignRight);
    layout->setColumnStretch(0, 1);
    // A fixed width, so the long note wraps within it instead of widening the window.
    setFixedWidth(420);

    connect(picBrowse, &QToolButton::clicked, this, &frmFileNames::browse);
    connect(cmdClose, &QPushButton::clicked, this, &QWidget::close);
}

void frmFileNames::browse()
{
    std::optional<std::string> folder;
    {
        // The guards end with this block, before close() may be called below.
        KeepOpen keep(*this);
        ScopedDialogOwner owner(platform_.dialogs, this);
        folder = platform_.dialogs.browseFolder("Browse to the directory with the files you want to list.");
    }
    // A cancelled folder browser, or an empty path, closes the whole window rather than leaving it
    // empty.
    if (!folder || folder->empty()) {
        close();
        return;
    }
    const QString path = QString::fromStdString(*folder);
    txtPath->setText(path + (path.endsWith(QLatin1Char('/')) ? QString() : QStringLiteral("/"))
                     + QStringLiteral("*.*"));
    std::vector<std::string> names;
    // Lists files only, not folders. NoSort leaves the order as the file system gives it, and any
    // sorting is up to pictureTagList.
    const QStringList entries = QDir(path).entryList(QDir::Files, QDir::NoSort);
    names.reserve(static_cast<std::size_t>(entries.size()));
    for (const QString& name : entries)
        names.push_back(quizfile::fromQString(name));
    txtList->setPlainText(skrib::shownFromAnsi(skrib::pictureTagList(std::move(names))));
}
