#include "platform/qt/QtSkinEngine.h"

#include "platform/qt/SafeFile.h"

#include <QStringDecoder>
#include <QWidget>

namespace {

// Put before the skin: a skin that styles its disabled controls itself wins
// (the same selectors, later), while one that styles only "*" or whole types
// still leaves a disabled control grey, because ":disabled" is the more
// specific rule. The colours that tell right from wrong are not here: they
// sit in each control's own sheet (shared_ui/ControlLook), which beats any
// window sheet.
constexpr auto kDisabledLook = R"(
QPushButton:disabled, QToolButton:disabled, QCheckBox:disabled, QRadioButton:disabled,
QLineEdit:disabled, QComboBox:disabled, QMenu::item:disabled {
    color: #7a7a7a;
}
QPushButton:disabled, QToolButton:disabled {
    background: #d6d6d6;
    border: 1px solid #a8a8a8;
}
)";

} // namespace

bool QtSkinEngine::load(const std::string& path)
{
    const auto bytes = readFileBytes(path, FileKinds::OrdinaryOnly, kMaxSkinBytes);
    if (!bytes.ok())
        return false;
    // Style sheets are text: a file with NUL bytes or broken UTF-8 is not a skin.
    const std::string& text = bytes.value();
    if (text.find('\0') != std::string::npos)
        return false;
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString sheet = utf8(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    if (utf8.hasError())
        return false;
    sheet_ = std::move(sheet);
    loaded_ = true;
    return true;
}

void QtSkinEngine::apply(QWidget& window)
{
    if (loaded_)
        window.setStyleSheet(QString::fromLatin1(kDisabledLook) + sheet_);
}

void QtSkinEngine::remove(QWidget& window)
{
    window.setStyleSheet(QString());
    sheet_.clear();
    loaded_ = false;
}
