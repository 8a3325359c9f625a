#include "WindowTestSupport.h"

#include "support/TestFiles.h"

#include <QTest>
#include <QWidget>

std::string exampleScript()
{
    return readAll(ORBA_SOURCE_DIR "/examples/earth-science.txt");
}

void clickMark(QWidget* button)
{
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(8, button->height() / 2));
}
