#include "qt_app.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QHash>
#include <QLibraryInfo>
#include <QLocale>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTranslator>

#include "core/game.h"
#include "frame/main_window.h"
#include "qt_convert.h"
#include "qt_desktop.h"

namespace ink::desktop {

namespace {
// A song-style face for the sizes the bitmap song lacks (the 8- and 14-point texts).
const QString kScalableSong = QStringLiteral("Noto Serif CJK SC");
} // namespace

void applyChineseFont(QApplication& app) {
    // The bitmap song first: its 12-pixel ideographs and line height are those the windows were
    // laid out for. The outline fonts after it are taller at 9 points and cut the text of small
    // labels; they only stand in when it is missing.
    const QStringList preferred = {"WenQuanYi Bitmap Song", "Noto Sans CJK SC", "Noto Sans SC",
                                   "WenQuanYi Micro Hei", "Source Han Sans SC"};
    const QStringList families = QFontDatabase::families();
    for (const QString& name : preferred) {
        if (families.contains(name)) {
            QFont f(name);
            f.setPixelSize(12);
            f.setStyleStrategy(QFont::PreferBitmap);
            app.setFont(f);
            return;
        }
    }
}

QFont gameFont(int pixels, bool bold) {
    QFont f = QApplication::font();
    f.setPixelSize(pixels);
    f.setBold(bold);
    if (QFontDatabase::isScalable(f.family())) return f;
    // A bitmap face has a few sizes only; the others come from the scalable song.
    static QHash<QString, bool> hasSize;
    const QString key = f.family() + QLatin1Char('/') + QString::number(pixels);
    auto it = hasSize.find(key);
    if (it == hasSize.end()) {
        QFont probe(f.family());
        probe.setPixelSize(pixels);
        const QFontInfo info(probe);
        it = hasSize.insert(key, info.family() == f.family() && info.pixelSize() == pixels);
    }
    if (!it.value()) {
        f.setFamily(kScalableSong);
        f.setStyleStrategy(QFont::PreferDefault);
    }
    return f;
}

bool struckBold(const QFont& font) {
    return font.bold() && !QFontDatabase::isScalable(QFontInfo(font).family());
}

void applyLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Windows"))) app.setStyle(style);
    QPalette pal;
    const QColor face(0xC0, 0xC0, 0xC0);
    pal.setColor(QPalette::Window, face);
    pal.setColor(QPalette::Button, face);
    pal.setColor(QPalette::WindowText, Qt::black);
    pal.setColor(QPalette::ButtonText, Qt::black);
    pal.setColor(QPalette::Text, Qt::black);
    pal.setColor(QPalette::Base, Qt::white);
    pal.setColor(QPalette::AlternateBase, QColor(0xE0, 0xE0, 0xE0));
    pal.setColor(QPalette::Light, Qt::white);
    pal.setColor(QPalette::Midlight, QColor(0xDF, 0xDF, 0xDF));
    pal.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    pal.setColor(QPalette::Dark, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Shadow, Qt::black);
    pal.setColor(QPalette::Highlight, QColor(0x00, 0x00, 0x80));
    pal.setColor(QPalette::HighlightedText, Qt::white);
    pal.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    pal.setColor(QPalette::ToolTipText, Qt::black);
    pal.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::ButtonText, QColor(0x80, 0x80, 0x80));
    pal.setColor(QPalette::Disabled, QPalette::Text, QColor(0x80, 0x80, 0x80));
    app.setPalette(pal);
}

bool installChineseTranslations(QApplication& app) {
    // Qt's dialogs take their sizes, numbers and type names from the default locale, which must
    // speak as the translations do, whatever the machine is set to.
    QLocale::setDefault(QLocale(QLocale::Chinese, QLocale::China));
    auto* texts = new QTranslator(&app);
    if (!texts->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete texts;
        qWarning("Qt's Chinese translations are missing: its own dialogs will read English");
        return false;
    }
    app.installTranslator(texts);
    return true;
}

int runGame(QApplication& app) {
    installChineseTranslations(app);
    QtDesktop desktop;
    Game game(&desktop);
    desktop.attach(game);
    StartProgram(game);
    if (desktop.quitting()) return 0;
    return app.exec();
}

} // namespace ink::desktop
