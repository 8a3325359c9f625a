/*
 * Shows one quiz picture in a fixed-size tool dialog, or a placeholder that names the file and the
 * reason it cannot be shown. open() rejects a name that leaves the picture folder, a missing file,
 * a picture whose decoded size exceeds Qt's image allocation limit, and one that fails to decode.
 * A shown picture sizes the window and goes to the saved position, or beside the quiz window when
 * none is saved. The placeholder takes a fixed design size placed by missingPicturePlace. Closing,
 * including by Escape, saves the position under the subclass's two setting keys and emits closed.
 */
#include "orba/runner/PictureForm.h"

#include "orba/runner/logic/Checking.h"
#include "orba/runner/logic/QuizLayout.h"
#include "platform/Platform.h"
#include "platform/units.h"
#include "quizfile/Ansi.h"
#include "settings/Keys.h"
#include "shared_ui/WindowPlace.h"

#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>

namespace {
// The placeholder window's size, in twips.
constexpr int kDesignWidth = 8910;
constexpr int kDesignHeight = 6030;

// What the decoded picture would take in memory, four bytes a pixel.
qint64 pictureBytes(const QSize& size) { return qint64{size.width()} * size.height() * 4; }

TwipsRect toTwips(const QRect& r)
{
    return {static_cast<int>(pixelsToTwips(r.x())), static_cast<int>(pixelsToTwips(r.y())),
            static_cast<int>(pixelsToTwips(r.width())), static_cast<int>(pixelsToTwips(r.height()))};
}
} // namespace

PictureForm::PictureForm(Platform& platform, const Setting<double>& leftKey, const Setting<double>& topKey, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      platform_(platform), leftKey_(leftKey), topKey_(topKey)
{
    // Closing only hides the dialog, so the same object is reopened by the next open() and stays
    // with whoever owns it.
    setAttribute(Qt::WA_DeleteOnClose, false);
    Picture1 = new QLabel(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->move(0, 0);
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setWordWrap(true);
    QFont f1(QStringLiteral("Courier New"));
    f1.setPointSize(12);
    f1.setBold(true);
    Label1->setFont(f1);
    Label2 = new QLabel(QStringLiteral("FILE NOT FOUND."), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setAlignment(Qt::AlignCenter);
    QFont f2 = font();
    f2.setPointSize(18);
    f2.setBold(true);
    Label2->setFont(f2);
    Label1->hide();
    Label2->hide();
}

void PictureForm::open(const std::string& folder, const std::string& tagName, const QRect& quizWindow, bool onTop)
{
    // Changing a window flag can hide a shown window; the show() at the end makes it visible
    // again.
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    // File names are UTF-8 here; the tag's name is Windows-1252 like the script.
    const QString file = QFile::decodeName(QByteArray::fromStdString(folder)) + quizfile::toQString(tagName);
    QImage picture;
    QString problem;
    QString detail;
    // The folder check comes first, so a name reaching outside the folder is never looked up on
    // disk.
    if (!pictureNameStaysInFolder(tagName)) {
        problem = QStringLiteral("NOT IN THE PICTURE FOLDER.");
    } else if (!QFileInfo(file).isFile()) {
        problem = QStringLiteral("FILE NOT FOUND.");
    } else {
        QImageReader reader(file);
        const QSize size = reader.size();
        // The limit is in megabytes. With a limit of 256 it is 268435456 bytes, so a 9000 x 8000
        // picture, needing 288000000, is refused from its header size without being decoded. A
        // picture whose size is unknown is read anyway.
        const qint64 limit = qint64{QImageReader::allocationLimit()} * 1024 * 1024; // 0: no limit
        if (size.isValid() && limit > 0 && pictureBytes(size) > limit) {
            detail = QStringLiteral("(too large to show: %1 x %2 pixels)").arg(size.width()).arg(size.height());
        } else {
            picture = reader.read();
            if (picture.isNull())
                detail = QStringLiteral("(damaged, or not a picture)");
        }
        if (picture.isNull())
            problem = QStringLiteral("CANNOT SHOW THIS PICTURE.");
    }
    const bool found = problem.isEmpty();
    const TwipsRect quiz = toTwips(quizWindow);
    if (found) {
        Picture1->setPixmap(QPixmap::fromImage(picture));
        Picture1->resize(picture.size());
        Picture1->show();
        Label1->hide();
        Label2->hide();
        setFixedSize(picture.size());
        const double left = platform_.settings.get(leftKey_);
        const double top = platform_.settings.get(topKey_);
        // -1 marks that no position is saved; saved positions are in twips.
        if (left == -1) {
            const TwipsPoint at = firstPicturePlace(quiz, static_cast<int>(pixelsToTwips(width())));
            move(twipsToPoint(at.left, at.top));
        } else {
            windowplace::moveTo(*this, twipsToPoint(left, top));
        }
    } else {
        Picture1->hide();
        const QSize design(twipsToPixels(kDesignWidth), twipsToPixels(kDesignHeight));
        setFixedSize(design);
        Label1->setText(QStringLiteral("Quiz points to \n\n") + file
                        + (detail.isEmpty() ? QString() : QStringLiteral("\n\n") + detail));
        Label2->setText(problem);
        // The labels use pixels of the design size. The path starts a sixth of the height down and
        // is a third tall; the reason starts just below the middle and is a fifth tall; both sit
        // 20 pixels in from each side.
        Label1->setGeometry(20, design.height() / 6, design.width() - 40, design.height() / 3);
        Label2->setGeometry(20, design.height() / 2 + 20, design.width() - 40, design.height() / 5);
        Label1->show();
        Label2->show();
        const TwipsPoint at = missingPicturePlace(quiz, kDesignWidth);
        move(twipsToPoint(at.left, at.top));
    }
    // The title is the text after the last '/', or the whole path when there is none.
    setWindowTitle(file.section(QLatin1Char('/'), -1));
    show();
}

void PictureForm::closeEvent(QCloseEvent* event)
{
    windowplace::savePosition(*this, platform_.settings, leftKey_, topKey_);
    QDialog::closeEvent(event);
    Q_EMIT closed();
}

// Escape goes through close(), so the position is saved and closed is sent; QDialog's own Escape
// handling calls reject(), which hides the dialog without a close event.
void PictureForm::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(event);
}

frmPicForm::frmPicForm(Platform& platform, QWidget* parent)
    : PictureForm(platform, keys::PicLeft, keys::PicTop, parent)
{
    setObjectName(QStringLiteral("frmPicForm"));
}

frmHelpPicForm::frmHelpPicForm(Platform& platform, QWidget* parent)
    : PictureForm(platform, keys::HelpPicLeft, keys::HelpPicTop, parent)
{
    setObjectName(QStringLiteral("frmHelpPicForm"));
}
