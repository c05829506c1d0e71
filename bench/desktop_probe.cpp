// The desktop probe: the real program's start-up and windows, measured from outside the game.
//
//   inkmoor_probe title
//       starts as the program does and exits once the title screen has been painted, printing the
//       wall clock (CLOCK_REALTIME, nanoseconds) of that moment as `title_shown_ns: N`, for the
//       caller to subtract the time it started the process, and the time since main() began (the
//       program's own part, without loading the libraries) as `main_to_title_ns: N`.
//   inkmoor_probe idle still|windows|fastest SECONDS
//       starts a new game on the name window's path and leaves it: time standing still with the
//       scene and status windows open (still), with every information window open too (windows),
//       or with time advancing at the fastest speed (fastest). After a second to settle it measures
//       the processor time of the whole process over SECONDS and prints `idle_cpu_<case>: P %`.
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include <QApplication>
#include <QEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <QWidget>

#include "core/game.h"
#include "frame/main_window.h"
#include "qt_app.h"
#include "qt_desktop.h"
#include "ui/windows.h"

namespace {

double Seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

long long RealtimeNs() {
    timespec t{};
    clock_gettime(CLOCK_REALTIME, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

long long mainEntered = 0;

// Quits after the first paint of the watched widget has been handled.
class FirstPaint : public QObject {
  public:
    QWidget* watched = nullptr;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (watched && o == watched && e->type() == QEvent::Paint && !done_) {
            done_ = true;
            QTimer::singleShot(0, [] {
                const long long now = RealtimeNs();
                std::printf("title_shown_ns: %lld\nmain_to_title_ns: %lld\n", now, now - mainEntered);
                std::fflush(stdout);
                std::_Exit(0);
            });
        }
        return false;
    }

  private:
    bool done_ = false;
};

int Usage() {
    std::fprintf(stderr, "usage: inkmoor_probe title | idle still|windows|fastest SECONDS\n");
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    mainEntered = RealtimeNs();
    if (argc < 2) return Usage();
    const std::string mode = argv[1];
    const std::string scenario = argc > 2 ? argv[2] : "still";
    const double seconds = argc > 3 ? std::atof(argv[3]) : 20.0;
    if (mode != "title" && mode != "idle") return Usage();

    // The program's own start, as src/app/main.cpp and runGame do it.
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Inkmoor"));
    ink::desktop::applyChineseFont(app);
    ink::desktop::applyLook(app);
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"), QStringLiteral("_"),
                     QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        app.installTranslator(&qtTexts);
    ink::desktop::QtDesktop desktop;
    ink::Game game(&desktop);
    desktop.attach(game);
    FirstPaint paint;
    if (mode == "title") app.installEventFilter(&paint);
    ink::StartProgram(game);
    if (mode == "title") {
        paint.watched = desktop.windowOf(ink::FormId::MainFrame);
        return app.exec();
    }

    // A new game on the name window's path.
    ink::Form& name = game.windows().load(ink::FormId::NewGameName);
    name.setText("Text1", "林晓风");
    name.click("Command1");
    ink::Form& main = *game.windows().find(ink::FormId::MainFrame);
    if (scenario == "windows") {
        for (const char* item : {"MKozinRanc", "MComicRank", "MTiPoint", "MImamadeZuvra", "MKanseido"})
            main.menuClick(item);
    } else if (scenario == "fastest") {
        main.menuClick("MSFast");
        main.menuClick("MSigotosuru");
    } else if (scenario != "still") {
        return Usage();
    }
    desktop.syncAll();

    double cpu0 = 0, wall0 = 0;
    QTimer::singleShot(1000, [&] {
        cpu0 = Seconds(CLOCK_PROCESS_CPUTIME_ID);
        wall0 = Seconds(CLOCK_MONOTONIC);
        QTimer::singleShot(static_cast<int>(seconds * 1000), [&] {
            const double cpu = Seconds(CLOCK_PROCESS_CPUTIME_ID) - cpu0;
            const double wall = Seconds(CLOCK_MONOTONIC) - wall0;
            std::printf("idle_cpu_%s: %.2f %%\n", scenario.c_str(), 100.0 * cpu / wall);
            std::fflush(stdout);
            std::_Exit(0);
        });
    });
    return app.exec();
}
