// The main frame as the program opens it: the menu bar made from the frame's menu, the docked
// strips around the area of child windows, the main timer, and the close box that asks first.
#include <QLayout>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "control_widgets.h"
#include "core/main_window.h"
#include "desktop_fixture.h"

namespace ink::desktop::testing {
namespace {

QAction* findAction(const QList<QAction*>& actions, const QString& text) {
    for (QAction* a : actions) {
        if (a->text() == text) return a;
        if (QMenu* sub = a->menu())
            if (QAction* found = findAction(sub->actions(), text)) return found;
    }
    return nullptr;
}

class MainFrameTest : public DesktopTest {
  protected:
    void SetUp() override {
        StartProgram(game);
        frame = qobject_cast<QMainWindow*>(desktop.windowOf(FormId::MainFrame));
        ASSERT_NE(frame, nullptr);
    }
    QAction* action(const char* text) {
        return findAction(frame->menuBar()->actions(), QString::fromUtf8(text));
    }
    QMainWindow* frame = nullptr;
};

TEST_F(MainFrameTest, MenuBarShowsTheTitleScreensMenus) {
    QStringList titles;
    for (QAction* a : frame->menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles.join(u' ').toStdString(), "菜单(&M) 行动(&K) 信息(&I) 窗口(&W) 设定(&S) 帮助(&H)");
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
    ASSERT_NE(action("-"), nullptr);
    EXPECT_TRUE(action("-")->isSeparator());
}

TEST_F(MainFrameTest, ChoosingAMenuItemRunsItAndMovesTheCheckMark) {
    action("高速(&F)")->trigger();
    EXPECT_TRUE(action("高速(&F)")->isChecked());
    EXPECT_FALSE(action("正常(&M)")->isChecked());
    QTimer* mainTimer = desktop.timerOf(FormId::MainFrame, "Timer1");
    ASSERT_NE(mainTimer, nullptr);
    EXPECT_EQ(mainTimer->interval(), 10);
    EXPECT_FALSE(mainTimer->isActive()); // the title screen's clock stands still
}

TEST_F(MainFrameTest, StatusStripSpansTheFrameBelowTheArea) {
    QWidget* strip = desktop.controlWidget(FormId::MainFrame, "Picture2");
    QWidget* toolbar = desktop.controlWidget(FormId::MainFrame, "Picture1");
    auto* status = dynamic_cast<LabelWidget*>(desktop.controlWidget(FormId::MainFrame, "Label1"));
    ASSERT_TRUE(strip && toolbar && status);
    frame->centralWidget()->layout()->activate();
    EXPECT_EQ(strip->height(), 20);
    EXPECT_EQ(strip->width(), frame->centralWidget()->width());
    EXPECT_EQ(strip->geometry().bottom(), frame->centralWidget()->height() - 1);
    EXPECT_EQ(status->parentWidget(), strip);
    EXPECT_EQ(status->geometry(), QRect(4, 2, 560, 16));
    EXPECT_EQ(status->text().toStdString(), kTitleHint);
    EXPECT_FALSE(toolbar->isVisibleTo(frame)); // no toolbar on the title screen
}

TEST_F(MainFrameTest, CloseBoxAsksBeforeTheProgramEnds) {
    bool asked = false;
    WhenModal no(desktop, game, FormId::YesNoBox, [&] {
        Form* box = game.windows().find(FormId::YesNoBox);
        asked = box && box->ctl("Label1").caption == "要结束游戏吗？";
        qobject_cast<QPushButton*>(desktop.controlWidget(FormId::YesNoBox, "Command1", 1))->click();
    });
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(asked);
    EXPECT_TRUE(game.windows().isLoaded(FormId::MainFrame));
    EXPECT_FALSE(desktop.quitting());
}

} // namespace
} // namespace ink::desktop::testing
