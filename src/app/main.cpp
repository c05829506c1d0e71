/*
 * Sets up the Qt application's name, font and look, then returns the game's exit status.
 */
#include <QApplication>

#include "qt_app.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Inkmoor"));
    ink::desktop::applyChineseFont(app);
    ink::desktop::applyLook(app);
    return ink::desktop::runGame(app);
}
