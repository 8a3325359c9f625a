/*
 * Drives QtDialogs through real modal boxes. Each test arms a WhenModalShown hook that inspects
 * and answers the QMessageBox or QInputDialog once it is on screen. It then makes the blocking
 * call and checks both the returned answer and, through acted(), that the hook ran. The hook is
 * created before the call because message and inputBox do not return until the box is closed. The
 * tests cover icon and button mapping, plain-text display of Windows-1252 input, Escape handling,
 * ownership, input conversion and wrapping around bracketed tags.
 */
#include "platform/qt/QtDialogs.h"
#include "support/WindowHelpers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QLabel>
#include <QTextLayout>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace {

TEST(QtDialogs, MessageBoxesShowTheirIconButtonsAndTitleAndReportTheAnswer)
{
    // Each row pairs the program's icon and button choice with the Qt icon and buttons the box
    // should show, the Qt button to press and the answer message must return for it.
    struct Case {
        MsgIcon icon;
        MsgButtons buttons;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButtons qtButtons;
        QMessageBox::StandardButton pressed;
        MsgAnswer answer;
    };
    // The rows use each of the four button sets, and the pressed button varies so that Ok, Cancel,
    // Yes and No each come back at least once.
    const Case cases[] = {
        {MsgIcon::None, MsgButtons::Ok, QMessageBox::NoIcon, QMessageBox::Ok, QMessageBox::Ok, MsgAnswer::Ok},
        {MsgIcon::Warning, MsgButtons::OkCancel, QMessageBox::Warning, QMessageBox::Ok | QMessageBox::Cancel,
         QMessageBox::Cancel, MsgAnswer::Cancel},
        {MsgIcon::Question, MsgButtons::YesNo, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No,
         QMessageBox::Yes, MsgAnswer::Yes},
        {MsgIcon::Critical, MsgButtons::YesNoCancel, QMessageBox::Critical,
         QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::No, MsgAnswer::No},
        {MsgIcon::Information, MsgButtons::Ok, QMessageBox::Information, QMessageBox::Ok, QMessageBox::Ok,
         MsgAnswer::Ok},
    };
    QtDialogs dialogs;
    for (const Case& c : cases) {
        // The trace is the numeric button set, which repeats for the two Ok rows; those two are
        // told apart only by their icon checks.
        SCOPED_TRACE(static_cast<int>(c.buttons));
        WhenModalShown<QMessageBox> press([&](QMessageBox* box) {
            EXPECT_EQ(box->icon(), c.qtIcon);
            EXPECT_EQ(box->standardButtons(), c.qtButtons);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("ORBA"));
            // The caller passes Windows-1252 bytes with tags; byte 0x80 must appear as U+20AC and
            // the tags must stay literal, which the plain-text format check guarantees.
            EXPECT_EQ(box->text(), QStringLiteral("<b>5 \u20ac</b>"));
            EXPECT_EQ(box->textFormat(), Qt::PlainText);
            box->button(c.pressed)->click();
        });
        // No title argument is given, so the default-constructed QtDialogs is expected to supply
        // the title checked in the hook.
        EXPECT_EQ(dialogs.message("<b>5 \x80</b>", c.icon, c.buttons), c.answer);
        EXPECT_TRUE(press.acted());
    }
}

TEST(QtDialogs, EscapeGivesTheWayOutTheBoxOffers)
{
    struct Case {
        MsgButtons buttons;
        MsgAnswer answer;
    };
    // Escape gives the least committing answer the buttons offer: Cancel when there is one, No for
    // Yes/No, and Ok when Ok is the only button.
    const Case cases[] = {
        {MsgButtons::Ok, MsgAnswer::Ok},
        {MsgButtons::OkCancel, MsgAnswer::Cancel},
        {MsgButtons::YesNo, MsgAnswer::No},
        {MsgButtons::YesNoCancel, MsgAnswer::Cancel},
    };
    // The title given to the constructor is overridden by the one passed to message, as the Keep
    // check shows.
    QtDialogs dialogs("skrib");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.buttons));
        WhenModalShown<QMessageBox> escape([](QMessageBox* box) {
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Keep"));
            QTest::keyClick(box, Qt::Key_Escape);
        });
        EXPECT_EQ(dialogs.message("Sure?", MsgIcon::None, c.buttons, "Keep"), c.answer);
        EXPECT_TRUE(escape.acted());
    }
}

TEST(QtDialogs, MessagesBelongToTheOwnerWhileItLives)
{
    QtDialogs dialogs;
    auto owner = std::make_unique<QWidget>();
    // The owner is not handed over: the unique_ptr still deletes it below, and dialogs must notice
    // that deletion.
    dialogs.setOwner(owner.get());
    WhenModalShown<QMessageBox> check([&](QMessageBox* box) {
        EXPECT_EQ(box->parentWidget(), owner.get());
        box->button(QMessageBox::Ok)->click();
    });
    dialogs.message("Owned");
    EXPECT_TRUE(check.acted());

    owner.reset();
    // After the widget is destroyed, owner() reports null instead of the old address.
    EXPECT_EQ(dialogs.owner(), nullptr);
}

TEST(QtDialogs, InputBoxesHandBackWindows1252TextOrNothing)
{
    QtDialogs dialogs;
    {
        // The initial value arrives as byte 0xE9 and shows as U+00E9. The reply mixes U+20AC,
        // which Windows-1252 has, with U+4E2D, which it lacks.
        WhenModalShown<QInputDialog> type([](QInputDialog* box) {
            EXPECT_EQ(box->labelText(), QStringLiteral("High end of search?"));
            EXPECT_EQ(box->windowTitle(), QStringLiteral("ORBA"));
            EXPECT_EQ(box->textValue(), QStringLiteral("caf\u00e9"));
            box->setTextValue(QStringLiteral("\u20ac 12 \u4e2d"));
            box->accept();
        });
        // Going back, U+20AC becomes byte 0x80 and U+4E2D, having no Windows-1252 code, becomes
        // '?'. An empty title argument still gives the default title.
        EXPECT_EQ(dialogs.inputBox("High end of search?", "", "caf\xE9"), std::optional<std::string>("\x80 12 ?"));
    }
    {
        // Rejecting the box yields nullopt, which stays distinct from an accepted empty string.
        WhenModalShown<QInputDialog> cancel([](QInputDialog* box) { box->reject(); });
        EXPECT_EQ(dialogs.inputBox("Mark all lines with specified text:", "Mark", ""), std::nullopt);
    }
}

} // namespace

TEST(QtDialogs, ALongMessageNeverBreaksInsideABracketedTag)
{
    // The CRLF breaks and the two bracketed tags are what the wrapping check below examines.
    const std::string text = "You have a pool that needs closing.\r\n\r\n"
                             "Proper script form - Each pool must have a start: [POOLA] and an end: [/POOLA]";
    QtDialogs dialogs("Quiz Script Editor");
    WhenModalShown<QMessageBox> check([](QMessageBox* box) {
        // qt_msgbox_label is the object name QMessageBox gives its text label; the assertion stops
        // the hook if it is absent.
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        saveScreenshot(box, "pool-message");
        // Lay the text out as the label does and look where the lines end.
        QString shown = label->text();
        // Each CRLF becomes one line separator, a character QTextLayout always breaks at, so the
        // laid-out lines follow the label's line breaks.
        shown.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
        // At the box's own width and at any other the lines may take, no
        // line starts inside a tag.
        std::vector<int> widths{label->contentsRect().width()};
        // Besides the box's own width, widths 200, 207 and so on up to 697 (72 of them) let a tag
        // land on a wrap point at many sizes.
        for (int w = 200; w < 700; w += 7)
            widths.push_back(w);
        for (const int width : widths) {
            QTextLayout layout(shown, label->font());
            QTextOption option;
            // This mode may break inside a word when no boundary fits, which is the case that
            // could split a tag.
            option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
            layout.setTextOption(option);
            layout.beginLayout();
            std::vector<int> lineStarts;
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                // Setting each line's width as it is created is what lays it out; textStart then
                // gives the index of its first character in shown.
                line.setLineWidth(width);
                lineStarts.push_back(line.textStart());
            }
            layout.endLayout();
            for (int i = 0; i < shown.size(); ++i) {
                if (shown[i] != QLatin1Char('['))
                    continue;
                // A line may start at the '[' itself, but any start after it up to the ']' splits
                // the tag: for a tag at 10 with ']' at 16, starts 11 to 16 fail and 10 passes.
                const int end = shown.indexOf(QLatin1Char(']'), i);
                for (const int lineStart : lineStarts)
                    EXPECT_FALSE(lineStart > i && lineStart <= end) << "a line starts inside the tag at " << i << ", width " << width;
            }
        }
        box->button(QMessageBox::Ok)->click();
    });
    // The call blocks until the hook clicks Ok, so every check above runs while the box is up.
    dialogs.message(text);
    EXPECT_TRUE(check.acted());
}
