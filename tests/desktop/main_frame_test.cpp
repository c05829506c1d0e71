// The main frame as the program opens it: the menu bar made from the frame's menu, the docked
// strips around the area of child windows, the main timer, and the close box that asks first.
#include <QLayout>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "control_widgets.h"
#include "desktop_fixture.h"
#include "frame/main_window.h"

namespace ink::desktop::testing {
namespace {

// Searches depth first by exact text, the "&" marker included, and returns the first match, so an
// item in an earlier menu wins over one of the same text further on; nullptr when nothing matches.
QAction* findAction(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions) {
        if (a->text() == text) return a;
        // Recurses into submenus, so items at any depth are found starting from the bar's
        // top-level actions.
        if (QMenu* sub = a->menu())
            if (QAction* found = findAction(sub->actions(), text)) return found;
    }
    return nullptr;
}

// Starts the program before each test and keeps the main window as a QMainWindow; the assertion in
// SetUp ends the test if the frame's window is missing or of another type.
class MainFrameTest : public DesktopTest {
  protected:
    void SetUp() override {
        StartProgram(game);
        // qobject_cast gives nullptr when the window is missing or is not a QMainWindow, which the
        // assertion then reports.
        frame = qobject_cast<QMainWindow*>(desktop.windowOf(FormId::MainFrame));
        ASSERT_NE(frame, nullptr);
    }
    // Takes UTF-8 text, as the Chinese literals here are, and searches the whole menu tree from
    // the bar.
    QAction* action(const char* text) {
        return findAction(frame->menuBar()->actions(), QString::fromUtf8(text));
    }
    QMainWindow* frame = nullptr;
};

TEST_F(MainFrameTest, MenuBarShowsTheTitleScreensMenus) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions()) titles << a->text();
    // The six titles joined with spaces, so both the texts and their order on the bar are checked.
    EXPECT_EQ(titles.join(u' ').toStdString(), "菜单(&M) 行动(&K) 信息(&I) 窗口(&W) 设定(&S) 帮助(&H)");
    // Expected visible, enabled and checked flags for each item: the window menu is hidden and
    // disabled on the title screen, and of the two speed items only the normal one carries the
    // check.
    const struct {
        const char* text;
        bool visible, enabled, checked;
    } items[] = {
        {"窗口(&W)", false, false, false},    {"行动(&K)", true, false, false},
        {"保存游戏(&S)", true, false, false}, {"开始新游戏(&N)", true, true, false},
        {"正常(&M)", true, true, true},       {"高速(&F)", true, true, false},
    };
    for (const auto& i : items) {
        SCOPED_TRACE(i.text);
        QAction* a = action(i.text);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->isVisible(), i.visible);
        EXPECT_EQ(a->isEnabled(), i.enabled);
        EXPECT_EQ(a->isChecked(), i.checked);
    }
    // A separator's text is "-"; findAction returns the first separator it meets.
    ASSERT_NE(action("-"), nullptr);
    EXPECT_TRUE(action("-")->isSeparator());
}

TEST_F(MainFrameTest, ChoosingAMenuItemRunsItAndMovesTheCheckMark) {
    // trigger() runs the item as a click would, which must also move the check from normal speed
    // to fast.
    action("高速(&F)")->trigger();
    EXPECT_TRUE(action("高速(&F)")->isChecked());
    EXPECT_FALSE(action("正常(&M)")->isChecked());
    QTimer* mainTimer = desktop.timerOf(FormId::MainFrame, "Timer1");
    ASSERT_NE(mainTimer, nullptr);
    // QTimer counts the interval in milliseconds.
    EXPECT_EQ(mainTimer->interval(), 10);
    EXPECT_FALSE(mainTimer->isActive()); // the title screen's clock stands still
}

TEST_F(MainFrameTest, StatusStripSpansTheFrameBelowTheArea) {
    QWidget* strip = desktop.controlWidget(FormId::MainFrame, "Picture2");
    QWidget* toolbar = desktop.controlWidget(FormId::MainFrame, "Picture1");
    auto* status = dynamic_cast<LabelWidget*>(desktop.controlWidget(FormId::MainFrame, "Label1"));
    ASSERT_TRUE(strip && toolbar && status);
    // Forces the central layout to place its children now, so the geometry read below is the
    // laid-out one.
    frame->centralWidget()->layout()->activate();
    EXPECT_EQ(strip->height(), 20);
    EXPECT_EQ(strip->width(), frame->centralWidget()->width());
    // QRect::bottom() is top + height - 1, so this puts the strip's last row on the central
    // widget's last row.
    EXPECT_EQ(strip->geometry().bottom(), frame->centralWidget()->height() - 1);
    EXPECT_EQ(status->parentWidget(), strip);
    // The label's rectangle is in the strip's coordinates: 4 px in and 2 px down, and 16 px tall
    // leaves 2 px above and below in the 20 px strip.
    EXPECT_EQ(status->geometry(), QRect(4, 2, 560, 16));
    EXPECT_EQ(status->text().toStdString(), kTitleHint);
    EXPECT_FALSE(toolbar->isVisibleTo(frame)); // no toolbar on the title screen
}

TEST_F(MainFrameTest, CloseBoxAsksBeforeTheProgramEnds) {
    bool asked = false;
    // Runs once the yes/no box is up modally: it records whether the question was the quit
    // question and clicks button 1 of the Command1 array, the answer that keeps the frame open.
    WhenModal no(desktop, game, FormId::YesNoBox, [&] {
        Form* box = game.windows().find(FormId::YesNoBox);
        asked = box && box->ctl("Label1").caption == "要结束游戏吗？";
        qobject_cast<QPushButton*>(desktop.controlWidget(FormId::YesNoBox, "Command1", 1))->click();
    });
    // close() returns false when the close is refused.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(game.windows().isLoaded(FormId::MainFrame));
    EXPECT_FALSE(desktop.quitting());
}

TEST_F(MainFrameTest, ChildWindowsAreActivatedMinimisedAndRestored) {
    // Shown in this order so that status, shown last, is the one in front.
    game.windows().showModeless(FormId::Scene);
    game.windows().showModeless(FormId::Status);
    Form& scene = *game.windows().find(FormId::Scene);
    Form& status = *game.windows().find(FormId::Status);
    EXPECT_EQ(desktop.activeChild(), &status); // the last shown comes to the front

    desktop.activate(scene);
    EXPECT_EQ(desktop.activeChild(), &scene);

    // Minimised, then maximised, then normal, so the child ends in its normal state; after each
    // step the form's minimised flag must agree with the desktop.
    const Desktop::ChildState states[] = {Desktop::ChildState::Minimised, Desktop::ChildState::Maximised,
                                          Desktop::ChildState::Normal};
    for (auto state : states) {
        desktop.setChildState(scene, state);
        EXPECT_EQ(desktop.childState(scene), state);
        EXPECT_EQ(scene.minimised, state == Desktop::ChildState::Minimised);
    }

    // When the active child goes, the one behind it becomes active.
    game.windows().unload(FormId::Scene);
    // Status is the only other child, so it takes over when the scene is unloaded.
    EXPECT_EQ(desktop.activeChild(), &status);
}

TEST_F(MainFrameTest, ListWindowCanOnlyBeMadeTaller) {
    int resized = 0;
    // A sizable child of the frame's area with a fixed width of 428, a least height of 86, and a
    // resize handler that keeps the list 27 short of the outer height.
    showScript([&](ScriptForm& f) {
        f.caption = "列表";
        f.kind = WindowKind::MdiChild;
        f.border = BorderStyle::Sizable;
        f.closePolicy = ClosePolicy::Kept;
        f.placement = Placement::Explicit;
        f.outerWidth = f.fixedWidth = 428;
        f.outerHeight = 200;
        f.minHeight = 86;
        f.add(ControlKind::ListBox, "List1").atPx(0, 0, 420, 173);
        f.onResize = [&](ScriptForm& w) {
            ++resized;
            // 27 is the starting difference between the outer height and the list: 200 - 173 = 27.
            w.ctl("List1").height = w.outerHeight - 27;
        };
    });
    auto* sub = qobject_cast<QMdiSubWindow*>(desktop.windowOf(ScriptForm::kId));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(sub->mdiArea(), frame->findChild<QMdiArea*>());
    EXPECT_EQ(sub->widget()->size(), QSize(420, 173));
    // Equal least and greatest widths are what keep the width fixed.
    EXPECT_EQ(sub->minimumWidth(), sub->maximumWidth());

    // The player drags the frame wider and taller: only the height follows, and the window hears of it.
    sub->resize(sub->width() + 50, sub->height() + 100);
    Form& form = *game.windows().find(ScriptForm::kId);
    EXPECT_EQ(form.outerWidth, 428);
    // 200 + 100 = 300, while the width stays at 428.
    EXPECT_EQ(form.outerHeight, 300);
    EXPECT_EQ(resized, 1);
    // From the resize handler: 300 - 27 = 273.
    EXPECT_EQ(desktop.controlWidget(ScriptForm::kId, "List1")->height(), 273);

    // It cannot be made lower than its least height.
    sub->resize(sub->width(), 10);
    // The request for 10 stops at the least height of 86.
    EXPECT_EQ(form.outerHeight, 86);
}

} // namespace
} // namespace ink::desktop::testing
