#pragma once

#include "support/TestFiles.h"
#include "support/WindowHelpers.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

// A click where a person clicks a check box or option button: on its mark.
void clickMark(QWidget* button);

std::string exampleScript();
