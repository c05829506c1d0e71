// The desktop tests need a QApplication; they run on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include "qt_app.h"

namespace {
// The offscreen platform cannot stack windows or take size hints, and says so each time.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.startsWith(QLatin1String("This plugin does not support"))) return;
    qt_message_output(type, context, message);
}
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(quietHandler);
    // The tests look at pixels and never need a screen: the offscreen platform unless told otherwise
    // (test discovery runs the program without the test's environment).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ink::desktop::applyChineseFont(app);
    ink::desktop::applyLook(app);
    ink::desktop::installChineseTranslations(app);
    return RUN_ALL_TESTS();
}
