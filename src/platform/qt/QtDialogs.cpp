/*
 * Implements Dialogs with modal Qt dialogs, each parented on parentWidget(): the owner given to
 * setOwner while it still exists, else the active window. Texts and titles arrive in Windows-1252
 * and go through quizfile::toQString and fromQString. File paths use the system's file-name
 * encoding instead. A message maps the library's icon and button choices onto QMessageBox, and
 * answerOf maps the pressed button back, also when the box was closed without one.
 */
#include "platform/qt/QtDialogs.h"

#include "platform/qt/FileFilter.h"
#include "quizfile/Ansi.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

#include <algorithm>
#include <utility>

namespace {

// MsgIcon::None gives no icon, and so does any value the switch does not list.
QMessageBox::Icon qtIcon(MsgIcon icon)
{
    switch (icon) {
    case MsgIcon::Information: return QMessageBox::Information;
    case MsgIcon::Warning: return QMessageBox::Warning;
    case MsgIcon::Critical: return QMessageBox::Critical;
    case MsgIcon::Question: return QMessageBox::Question;
    case MsgIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// The four standard buttons map one to one; any other value is settled by the buttons the box
// offered.
MsgAnswer answerOf(QMessageBox::StandardButton button, MsgButtons buttons)
{
    switch (button) {
    case QMessageBox::Ok: return MsgAnswer::Ok;
    case QMessageBox::Cancel: return MsgAnswer::Cancel;
    case QMessageBox::Yes: return MsgAnswer::Yes;
    case QMessageBox::No: return MsgAnswer::No;
    default: break;
    }
    // Closed without a button: the way out the box offers.
    switch (buttons) {
    case MsgButtons::Ok: return MsgAnswer::Ok;
    // A Yes/No box left without an answer counts as No, an Ok box as Ok, and a box offering Cancel
    // as Cancel.
    case MsgButtons::YesNo: return MsgAnswer::No;
    case MsgButtons::OkCancel:
    case MsgButtons::YesNoCancel: break;
    }
    return MsgAnswer::Cancel;
}

// Paths cross into and out of Qt as bytes in the system's file-name encoding, not as Windows-1252
// text.
QString nativePath(const std::string& path)
{
    return QFile::decodeName(QByteArray::fromStdString(path));
}

std::string nativePath(const QString& path)
{
    return QFile::encodeName(path).toStdString();
}

// A word joiner between the characters of each bracketed tag ("[/POOLA]"),
// so that a wrapped message never breaks a tag in two after its "/".
QString keepTagsWhole(const QString& text)
{
    static constexpr QChar kWordJoiner(0x2060);
    QString out;
    // A quarter extra leaves room for the joiners without the string growing again and again.
    out.reserve(text.size() + text.size() / 4);
    for (qsizetype i = 0; i < text.size(); ++i) {
        out += text[i];
        if (text[i] != QLatin1Char('['))
            continue;
        // For "[/POOLA]" at i = 0, end is 7 and the tag is "/POOLA]", so a joiner goes before each
        // of its seven characters, the "]" included, and i moves to the "]".
        const qsizetype end = text.indexOf(QLatin1Char(']'), i);
        // A "[" without a closing "]" is copied alone.
        if (end < 0)
            continue;
        const QStringView tag = QStringView(text).mid(i + 1, end - i);
        // Bracketed text containing a blank is left breakable, so it can still wrap at its blanks.
        if (std::any_of(tag.begin(), tag.end(), [](QChar c) { return c.isSpace(); }))
            continue;
        for (const QChar c : tag) {
            out += kWordJoiner;
            out += c;
        }
        i = end;
    }
    return out;
}

} // namespace

QtDialogs::QtDialogs(std::string programTitle)
    : programTitle_(std::move(programTitle))
{
}

void QtDialogs::setOwner(QWidget* owner)
{
    owner_ = owner;
}

QWidget* QtDialogs::owner() const
{
    return owner_.data();
}

QWidget* QtDialogs::parentWidget() const
{
    // The QPointer reads null once the owner widget is destroyed; the active window can be null
    // too, which leaves the dialog without a parent.
    if (owner_)
        return owner_.data();
    return QApplication::activeWindow();
}

QString QtDialogs::titleOr(const std::string& title) const
{
    // An empty title means the program title.
    return quizfile::toQString(title.empty() ? programTitle_ : title);
}

MsgAnswer QtDialogs::message(const std::string& text, MsgIcon icon, MsgButtons buttons, const std::string& title)
{
    QMessageBox box(parentWidget());
    box.setWindowTitle(titleOr(title));
    // Quiz texts are shown as written, never as rich text.
    box.setTextFormat(Qt::PlainText);
    box.setText(keepTagsWhole(quizfile::toQString(text)));
    box.setIcon(qtIcon(icon));
    // Escape gives the way out: Cancel when offered, else No, else Ok; Enter gives Ok or Yes.
    switch (buttons) {
    case MsgButtons::Ok:
        box.setStandardButtons(QMessageBox::Ok);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
        break;
    case MsgButtons::OkCancel:
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    case MsgButtons::YesNo:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        break;
    case MsgButtons::YesNoCancel:
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::Cancel);
        break;
    }
    box.exec();
    // When no standard button was pressed this gives NoButton, which answerOf settles by the
    // buttons offered.
    return answerOf(box.standardButton(box.clickedButton()), buttons);
}

std::optional<std::string> QtDialogs::inputBox(const std::string& prompt, const std::string& title,
                                               const std::string& defaultText)
{
    QInputDialog dialog(parentWidget());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(titleOr(title));
    dialog.setLabelText(quizfile::toQString(prompt));
    dialog.setTextValue(quizfile::toQString(defaultText));
    // Cancel gives nullopt, while accepting an empty field gives an empty string, so the caller
    // can tell the two apart.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return quizfile::fromQString(dialog.textValue());
}

std::string QtDialogs::openFile(const std::string& title, const std::string& filter, const std::string& startFolder)
{
    // The filters for opening match names in any letter case; their details are hidden, so the
    // user reads only the descriptions.
    const QString chosen = QFileDialog::getOpenFileName(parentWidget(), quizfile::toQString(title),
                                                        nativePath(startFolder),
                                                        qtOpenNameFilters(filter).join(QStringLiteral(";;")),
                                                        nullptr, QFileDialog::HideNameFilterDetails);
    // A cancelled dialog gives an empty QString, which comes back as an empty path.
    return nativePath(chosen);
}

std::vector<std::string> QtDialogs::openFiles(const std::string& title, const std::string& filter)
{
    // No start folder is passed, so Qt chooses the folder; a cancel gives an empty vector.
    const QStringList chosen = QFileDialog::getOpenFileNames(parentWidget(), quizfile::toQString(title), QString(),
                                                             qtOpenNameFilters(filter).join(QStringLiteral(";;")),
                                                             nullptr, QFileDialog::HideNameFilterDetails);
    std::vector<std::string> paths;
    paths.reserve(static_cast<std::size_t>(chosen.size()));
    for (const QString& path : chosen)
        paths.push_back(nativePath(path));
    return paths;
}

std::string QtDialogs::saveFile(const std::string& title, const std::string& filter, const std::string& suggestedName)
{
    // The suggested name is also the start path. The plain filters are used here because the save
    // dialog adds the filter's extension to the typed name, and the dialog asks nothing when the
    // file exists.
    const QString chosen = QFileDialog::getSaveFileName(parentWidget(), quizfile::toQString(title),
                                                        nativePath(suggestedName),
                                                        qtNameFilters(filter).join(QStringLiteral(";;")),
                                                        nullptr, QFileDialog::DontConfirmOverwrite);
    return nativePath(chosen);
}

std::optional<FontChoice> QtDialogs::pickFont(const FontChoice& initial)
{
    QFont font(quizfile::toQString(initial.name));
    // A size of zero or less keeps the font's default point size.
    if (initial.size > 0)
        font.setPointSizeF(initial.size);
    font.setBold(initial.bold);
    font.setItalic(initial.italic);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, font, parentWidget());
    if (!ok)
        return std::nullopt;
    // Only family, point size, bold and italic are returned; any other setting chosen in the
    // dialog is dropped.
    return FontChoice{quizfile::fromQString(chosen.family()), chosen.pointSizeF(), chosen.bold(), chosen.italic()};
}

std::optional<std::string> QtDialogs::browseFolder(const std::string& title)
{
    const QString folder = QFileDialog::getExistingDirectory(parentWidget(), quizfile::toQString(title));
    // Qt gives an empty path on cancel, which is returned as nullopt.
    if (folder.isEmpty())
        return std::nullopt;
    return nativePath(folder);
}
