// The desktop tests need a QApplication; they run on the offscreen platform.
#include <QApplication>

#include <gtest/gtest.h>

#include "qt_app.h"

namespace {
// The offscreen platform cannot stack windows and says so each time one is brought forward.
void quietHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("does not support raise()"))) return;
    qt_message_output(type, context, message);
}
} // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    qInstallMessageHandler(quietHandler);
    QApplication app(argc, argv);
    ink::desktop::applyChineseFont(app);
    ink::desktop::applyLook(app);
    return RUN_ALL_TESTS();
}
