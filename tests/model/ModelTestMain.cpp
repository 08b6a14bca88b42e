// The view tests make real windows, which need a Qt application; they run headless on the
// offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include "tests/model/ModelTestSupport.h"

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // No box may wait for a user: one a test does not answer itself takes the safe answer.
    SetMessageBoxAnswer(SafeMessageBoxAnswer);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
