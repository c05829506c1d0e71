// Where the mouse lands: the hand pointer over the press pages' click areas, lines that leave the
// clicks to what lies below them, the lists that drop open on the focus, the window menu's list of
// child windows and a list window that opens inside the main frame.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "control_widgets.h"
#include "frame/main_window.h"
#include "desktop_fixture.h"

namespace ink::desktop::testing {
namespace {

// A left click as the player makes it, at a point of `window`: it goes to whatever widget lies there.
void clickAt(QWidget* window, QPoint at) {
    // childAt picks the topmost widget at the point, so the click lands wherever an overlay lets
    // it through.
    QWidget* target = window->childAt(at);
    ASSERT_NE(target, nullptr);
    const QPoint local = target->mapFrom(window, at);
    const QPoint global = target->mapToGlobal(local);
    // The press reports the left button held; the release reports no button held, as after a real
    // release.
    QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(target, &release);
}

QPoint centreIn(QWidget* window, QWidget* w) {
    // Gives the widget's centre in window coordinates, as clickAt and childAt expect.
    return w->mapTo(window, w->rect().center());
}

TEST_F(DesktopTest, AwardPageShowsTheHandOverThePrizeAndOpensItsArticle) {
    auto& s = game.state();
    s.ComicTitle[0] = "投稿作";
    // Each round makes area place-1 the prize, so exactly one of the three areas should show the
    // hand.
    for (int place = 1; place <= 3; ++place) {
        SCOPED_TRACE(place);
        s.ComicAwardPlace[0] = place;
        // Index 44 is NewcomerAwardPage's number and is reset so every round starts alike.
        s.WinArg[44] = 0;
        int articles = 0;
        WhenModal page(desktop, game, FormId::NewcomerAwardPage, [&] {
            QWidget* window = desktop.windowOf(FormId::NewcomerAwardPage);
            for (int area = 0; area < 3; ++area) {
                QWidget* w = desktop.controlWidget(FormId::NewcomerAwardPage, "Image2", area);
                ASSERT_NE(w, nullptr);
                EXPECT_EQ(w->cursor().shape(), area + 1 == place ? Qt::PointingHandCursor : Qt::ArrowCursor);
                // The red pointer crosses the areas, but the click reaches the area below it.
                EXPECT_EQ(window->childAt(centreIn(window, w)), w) << "area " << area;
            }
            // Each Article show is counted and unloads the window again, and the round expects
            // exactly one after the click.
            WhenModal article(desktop, game, FormId::Article, [&] {
                ++articles;
                game.windows().unload(FormId::Article);
            });
            QWidget* prize = desktop.controlWidget(FormId::NewcomerAwardPage, "Image2", place - 1);
            clickAt(window, centreIn(window, prize));
            qobject_cast<QAbstractButton*>(desktop.controlWidget(FormId::NewcomerAwardPage, "Command1"))
                ->click();
        });
        game.windows().showModal(FormId::NewcomerAwardPage);
        EXPECT_EQ(articles, 1);
    }
}

TEST_F(DesktopTest, FeaturePageShowsTheHandOverItsPicture) {
    WhenModal page(desktop, game, FormId::MagazineFeature, [&] {
        EXPECT_EQ(desktop.controlWidget(FormId::MagazineFeature, "Image1")->cursor().shape(),
                  Qt::PointingHandCursor);
        EXPECT_EQ(desktop.controlWidget(FormId::MagazineFeature, "Label1")->cursor().shape(),
                  Qt::ArrowCursor);
        game.windows().unload(FormId::MagazineFeature);
    });
    game.windows().showModal(FormId::MagazineFeature);
}

TEST_F(DesktopTest, MouseOnlyListDropsOpenOnTheFocusAndIgnoresKeys) {
    // A chooser that refuses keys and drops its list open, as the activity choosers do.
    int beeps = 0;
    // Sets the key code or character to 0 to discard it and counts one beep per discarded key
    // event.
    class Chooser : public ScriptForm {
      public:
        Chooser(Game& g, const Layout& l, int& beeps) : ScriptForm(g, l), beeps_(beeps) {}
        void KeyDown(Control& c, int& code, int) override {
            if (c.is("Combo1")) code = 0, ++beeps_;
        }
        void KeyPress(Control& c, int& key) override {
            if (c.is("Combo1")) key = 0, ++beeps_;
        }
        void GotFocus(Control& c) override {
            if (c.is("Combo1")) game().desktop().dropDown(*this, c.name, c.index);
        }

      private:
        int& beeps_;
    };
    // The factory captures beeps by reference, so the count stays readable after the window is
    // made.
    game.windows().registerForm(ScriptForm::kId, [&beeps](Game& g) {
        return std::make_unique<Chooser>(
            g,
            [](ScriptForm& f) {
                f.caption = "外出";
                f.outerWidth = 300, f.outerHeight = 120;
                Control& list = f.add(ControlKind::ComboBox, "Combo1", 0).atPx(8, 8, 150, 20);
                list.dropDownList = true;
                list.items = {"在附近散步", "去远处散步", "证券交易所"};
                list.listIndex = 0;
                f.add(ControlKind::Button, "Command1").atPx(8, 40, 80, 24).text("确定");
            },
            beeps);
    });
    game.windows().showModeless(ScriptForm::kId);
    auto* list = widget<QComboBox>(ScriptForm::kId, "Combo1", 0);
    ASSERT_NE(list, nullptr);
    // Down and End carry no text and Z carries "z", so three key downs plus one character give the
    // four beeps checked below.
    for (int key : {Qt::Key_Down, Qt::Key_End, Qt::Key_Z}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, key == Qt::Key_Z ? "z" : "");
        QCoreApplication::sendEvent(list, &press);
    }
    // Both the widget and the game's control must still show the first row.
    EXPECT_EQ(list->currentIndex(), 0) << "no key changes the list";
    EXPECT_EQ(game.windows().find(ScriptForm::kId)->ctl("Combo1", 0).listIndex, 0);
    EXPECT_EQ(beeps, 4); // the letter beeps on its key going down and on its character

    QFocusEvent focus(QEvent::FocusIn, Qt::TabFocusReason);
    // The focus event is sent directly; processEvents then lets a queued drop-down open before the
    // check.
    QCoreApplication::sendEvent(list, &focus);
    QCoreApplication::processEvents();
    EXPECT_TRUE(list->view()->isVisible()) << "the list dropped open";
    // Closes the open list so it does not stay up for later tests.
    list->hidePopup();
}

class FrameClicksTest : public DesktopTest {
  protected:
    void SetUp() override {
        StartProgram(game);
        frame = qobject_cast<QMainWindow*>(desktop.windowOf(FormId::MainFrame));
        ASSERT_NE(frame, nullptr);
    }
    // Walks every menu on the bar for the entry with the window list submenu; nullptr when none
    // has it.
    QMenu* windowList() {
        for (QAction* top : frame->menuBar()->actions())
            if (QMenu* menu = top->menu())
                for (QAction* a : menu->actions())
                    if (a->text() == QString::fromUtf8("其他窗口(&O)...")) return a->menu();
        return nullptr;
    }
    QMainWindow* frame = nullptr;
};

TEST_F(FrameClicksTest, WindowMenuListsTheChildWindowsAndActivatesTheOneChosen) {
    game.windows().showModeless(FormId::Scene);
    game.windows().showModeless(FormId::Status);
    Form& scene = *game.windows().find(FormId::Scene);
    Form& status = *game.windows().find(FormId::Status);
    // The scene is minimised and another child is active, so choosing it must both restore and
    // activate it.
    desktop.setChildState(scene, Desktop::ChildState::Minimised);
    desktop.activate(status);
    ASSERT_EQ(desktop.activeChild(), &status);

    QMenu* list = windowList();
    ASSERT_NE(list, nullptr);
    // Emitting aboutToShow fills the list without opening the menu.
    emit list->aboutToShow();
    QStringList entries;
    QAction* sceneEntry = nullptr;
    for (QAction* a : list->actions()) {
        entries << a->text();
        // Matched on the ending, since an entry's text may hold more before the caption.
        if (a->text().endsWith(QString::fromStdString(scene.caption))) sceneEntry = a;
    }
    // Two entries, one for each open child window.
    EXPECT_EQ(entries.size(), 2) << entries.join(u'|').toStdString();
    ASSERT_NE(sceneEntry, nullptr) << entries.join(u'|').toStdString();
    sceneEntry->trigger();
    EXPECT_EQ(desktop.activeChild(), &scene);
    EXPECT_EQ(desktop.childState(scene), Desktop::ChildState::Normal) << "a minimised window comes back";
}

TEST_F(FrameClicksTest, ListWindowOpensInsideTheWorkArea) {
    auto& s = game.state();
    s.GameRunning = 1;
    s.ComicCount = 1;
    s.ComicTitle[0] = "长篇";
    frame->resize(640, 420); // a work area lower than the list's designed height
    // Lets the resize settle before the list window is placed.
    QCoreApplication::processEvents();
    game.windows().showModeless(FormId::ComicsList);
    auto* sub = qobject_cast<QMdiSubWindow*>(desktop.windowOf(FormId::ComicsList));
    ASSERT_NE(sub, nullptr);
    // The viewport rect and the subwindow's geometry share the viewport's coordinates, so contains
    // checks that the whole window fits.
    const QRect area = sub->mdiArea()->viewport()->rect();
    EXPECT_TRUE(area.contains(sub->geometry()))
        << "area " << area.height() << ", window at " << sub->y() << " of height " << sub->height();
}

} // namespace
} // namespace ink::desktop::testing
