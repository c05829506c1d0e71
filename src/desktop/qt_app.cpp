#include "qt_app.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QMainWindow>
#include <QScreen>

namespace ink::desktop {

void applyChineseFont(QApplication& app) {
    const QStringList preferred = {"Noto Sans CJK SC", "Noto Sans SC", "WenQuanYi Micro Hei", "Source Han Sans SC"};
    const QStringList families = QFontDatabase::families(QFontDatabase::SimplifiedChinese);
    for (const QString& name : preferred) {
        if (families.contains(name)) {
            QFont f(name);
            f.setPixelSize(12);
            app.setFont(f);
            return;
        }
    }
}

int runGame(QApplication& app) {
    QMainWindow frame;
    frame.setWindowTitle(QStringLiteral("Inkmoor Version1.20"));
    frame.resize(8640 / 15, 6900 / 15);
    if (QScreen* screen = app.primaryScreen())
        frame.move(screen->availableGeometry().center() - frame.rect().center());
    frame.show();
    return app.exec();
}

} // namespace ink::desktop
