// How shown windows behave: modal loops that end when the window unloads, close requests under each
// close policy, Esc and the cancel button, and the widgets following the form after every event.
#include <QCheckBox>
#include <QCloseEvent>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "control_widgets.h"
#include "core/conversation_box.h"
#include "core/shell.h"
#include "desktop_fixture.h"

namespace ink::desktop::testing {
namespace {

// Drives the windows of the desktop fixture through real Qt events and checks that the game's
// window table and the widgets stay in step. The modal tests arm a WhenModal callback before the
// call that blocks, so the callback acts inside the window while it is up, and the checks after
// that call see whether the window unloaded. The close and Esc tests send their events straight to
// the window widget, and pressKey sends a plain key press synchronously, so its effect is there
// when it returns. Windows built by showScript carry their handlers as lambdas that set Form
// fields, and the tests compare those fields with the widgets.
void pressKey(QWidget* w, int key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &press);
}

using ModalTest = DesktopTest;

// Each case clicks one of the two Command1 buttons, index 0 or 1, and expects AskYesNo to return
// the matching value, kYes or kNo. The callback records whether the box was both loaded and
// visible at that moment, so the answer is shown to come after a real showing and not from a box
// that never appeared.
TEST_F(ModalTest, YesNoBoxReturnsTheButtonPressedAfterItUnloads) {
    const struct {
        int button;
        int answer;
    } cases[] = {{0, kYes}, {1, kNo}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        bool openWhileAsking = false;
        // The WhenModal object has to exist before AskYesNo is called, because that call does not
        // return until the box is unloaded, and the lambda is what clicks it.
        WhenModal answer(desktop, game, FormId::YesNoBox, [&] {
            openWhileAsking =
                game.windows().isLoaded(FormId::YesNoBox) && desktop.windowOf(FormId::YesNoBox)->isVisible();
            auto* b =
                qobject_cast<QPushButton*>(desktop.controlWidget(FormId::YesNoBox, "Command1", c.button));
            ASSERT_NE(b, nullptr);
            b->click();
        });
        // Once AskYesNo returns, both sides must have let go of the box: the window table no
        // longer holds it, and windowOf gives nullptr.
        EXPECT_EQ(AskYesNo(game, "要结束游戏吗？", "Inkmoor"), c.answer);
        EXPECT_TRUE(openWhileAsking);
        EXPECT_FALSE(game.windows().isLoaded(FormId::YesNoBox));
        EXPECT_EQ(desktop.windowOf(FormId::YesNoBox), nullptr);
    }
}

// Esc goes to the window itself and not to a button, so this checks that the window passes Esc to
// whichever of its buttons acts as cancel.
TEST_F(ModalTest, EscPressesTheCancelButtonAndIsIgnoredWithoutOne) {
    // The message box's OK is its cancel button: Esc closes it.
    WhenModal esc(desktop, game, FormId::MessageBox,
                  [&] { pressKey(desktop.windowOf(FormId::MessageBox), Qt::Key_Escape); });
    ShowMessage(game, "游戏已保存。", "Inkmoor");
    EXPECT_FALSE(game.windows().isLoaded(FormId::MessageBox));

    // The conversation box has neither a cancel button nor a Close command: Esc and the close box
    // leave it open, and only its own button ends it.
    QueueTalkLine(game, "");
    // stayed is read only after ShowConversation returns. It is true only if neither Esc nor
    // close() unloaded or hid the box.
    bool stayed = false;
    WhenModal talk(desktop, game, FormId::ConversationBox, [&] {
        QWidget* window = desktop.windowOf(FormId::ConversationBox);
        pressKey(window, Qt::Key_Escape);
        // close() sends the window a close event, as the close box does, so this covers the close
        // box as well as Esc.
        window->close();
        stayed = game.windows().isLoaded(FormId::ConversationBox) && window->isVisible();
        Form& box = *game.windows().find(FormId::ConversationBox);
        box.tick("Timer1"); // the empty line is typed out
        auto* b = qobject_cast<QPushButton*>(desktop.controlWidget(FormId::ConversationBox, "Command1"));
        // This click is what unloads the box and lets ShowConversation return, after Esc and
        // close() have both failed to end it.
        b->click();
    });
    ShowConversation(game, "担当 报告");
    EXPECT_TRUE(stayed);
    EXPECT_FALSE(game.windows().isLoaded(FormId::ConversationBox));
}

// There are five cases. With Kept, onQueryUnload is asked once, and the window unloads only if it
// returns true. Removed, Greyed and NoControlBox keep the window open without asking it at all.
// asked counts the calls, so a policy that skipped the query or asked twice shows up as 0 or 2.
TEST_F(DesktopTest, CloseBoxAsksTheWindowOnlyWhenItKeepsItsCloseCommand) {
    const struct {
        ClosePolicy policy;
        bool windowAgrees;
        bool closes;
    } cases[] = {
        {ClosePolicy::Kept, true, true},          {ClosePolicy::Kept, false, false},
        {ClosePolicy::Removed, true, false},      {ClosePolicy::Greyed, true, false},
        {ClosePolicy::NoControlBox, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.policy));
        int asked = 0;
        showScript([&](ScriptForm& f) {
            f.caption = "测试";
            f.setSize(3000, 1500);
            f.closePolicy = c.policy;
            f.add(ControlKind::Button, "Command1").at(120, 120, 975, 375).text("关闭");
            f.onQueryUnload = [&] {
                ++asked;
                return c.windowAgrees;
            };
        });
        QWidget* window = desktop.windowOf(ScriptForm::kId);
        ASSERT_NE(window, nullptr);
        // A QEvent starts out accepted. The check below shows that the window ignores the event
        // under every policy, so Qt never closes the frame itself and the game's window table
        // decides.
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
        EXPECT_FALSE(close.isAccepted()); // the frame never closes itself
        // Whether the form is still loaded and whether the desktop still holds a widget must both
        // match the case's closes flag.
        EXPECT_EQ(game.windows().isLoaded(ScriptForm::kId), !c.closes);
        EXPECT_EQ(asked, c.policy == ClosePolicy::Kept ? 1 : 0);
        EXPECT_EQ(desktop.windowOf(ScriptForm::kId) != nullptr, !c.closes);
        // Unloading at the end of each pass frees ScriptForm::kId for the next case's showScript.
        game.windows().unload(ScriptForm::kId);
    }
}

// A window that a modal dialog's click handler opens as modeless, just before the dialog unloads
// itself, must survive the dialog's teardown and keep the caption it was given.
TEST_F(DesktopTest, WindowOpenedFromAModalDialogOutlivesIt) {
    // The factory is registered by hand instead of through showScript, so that onClick can be set
    // on the new ScriptForm before showModal opens it.
    game.windows().registerForm(ScriptForm::kId, [](Game& g) {
        auto f = std::make_unique<ScriptForm>(g, [](ScriptForm& w) {
            w.caption = "对话";
            w.setSize(3000, 1500);
            w.add(ControlKind::Button, "Command1").at(120, 120, 975, 375).text("确定");
        });
        f->onClick = [](ScriptForm& w, Control&) {
            // The caption is set on the loaded form before showModeless, so the widget must take
            // it up when it is built.
            w.game().windows().load(FormId::MessageBox).ctl("Label1").caption = "留下";
            w.game().windows().showModeless(FormId::MessageBox);
            // unloadMe comes after the message box is open, so the dialog is torn down while the
            // new window is already showing.
            w.unloadMe();
        };
        return f;
    });
    WhenModal press(desktop, game, ScriptForm::kId, [&] {
        qobject_cast<QPushButton*>(desktop.controlWidget(ScriptForm::kId, "Command1"))->click();
    });
    game.windows().showModal(ScriptForm::kId);
    // Delivers the pending DeferredDelete events, so widgets queued for deletion are really gone
    // before the message box is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(game.windows().isLoaded(ScriptForm::kId));
    QWidget* left = desktop.windowOf(FormId::MessageBox);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(widget<LabelWidget>(FormId::MessageBox, "Label1")->text().toStdString(), "留下");
}

TEST_F(DesktopTest, WidgetsFollowTheFormAfterEveryEvent) {
    ScriptForm& form = showScript([](ScriptForm& f) {
        f.caption = "面板";
        f.setSize(6000, 4000);
        f.add(ControlKind::Label, "Label1").at(120, 120, 2400, 255).text("等待");
        f.add(ControlKind::Label, "Label2").at(120, 480, 2400, 255).text("可见");
        f.add(ControlKind::ListBox, "List1").at(120, 840, 2400, 1200).items = {"甲", "乙"};
        f.add(ControlKind::TextBox, "Text1").at(2700, 120, 1500, 285);
        f.add(ControlKind::CheckBox, "Check1").at(2700, 480, 1500, 255).text("选项");
        f.add(ControlKind::OptionButton, "Option1", 0).at(2700, 840, 1500, 255).text("一").value = 1;
        f.add(ControlKind::OptionButton, "Option1", 1).at(2700, 1200, 1500, 255).text("二");
        f.add(ControlKind::Button, "Command1").at(2700, 2400, 1200, 375).text("执行");
        // The timer starts disabled, so its QTimer must be inactive until Command1 enables it and
        // changes its interval from 100 to 30.
        f.add(ControlKind::Timer, "Timer1").every(100).enabled = false;
        f.onClick = [](ScriptForm& w, Control& c) {
            if (c.is("Command1")) {
                w.ctl("Label1").caption = "完成";
                w.ctl("Label2").visible = false;
                w.ctl("List1").items.push_back("丙");
                // Row 2 is "丙", which was pushed as the third item on the line above.
                w.ctl("List1").listIndex = 2;
                w.ctl("Text1").caption = "新的";
                w.ctl("Check1").value = 1;
                // The two Option1 buttons share a name and differ by index. Both values are set,
                // so only the second one ends up checked.
                w.ctl("Option1", 0).value = 0;
                w.ctl("Option1", 1).value = 1;
                w.ctl("Command1").enabled = false;
                w.ctl("Timer1").enabled = true;
                w.ctl("Timer1").interval = 30;
            } else if (c.is("List1")) {
                // Takes the item text by the row the list reports. For example, row 1 of {"甲",
                // "乙"} gives "选了 乙".
                w.ctl("Label1").caption =
                    "选了 " + w.ctl("List1").items[static_cast<std::size_t>(c.listIndex)];
            }
        };
        f.onChange = [](ScriptForm& w, Control& c) {
            if (c.is("Text1")) w.ctl("Label2").caption = "输入 " + c.caption;
        };
    });
    auto* list = widget<QListWidget>(ScriptForm::kId, "List1");
    auto* text = widget<QLineEdit>(ScriptForm::kId, "Text1");
    ASSERT_TRUE(list && text);
    QTimer* timer = desktop.timerOf(ScriptForm::kId, "Timer1");
    ASSERT_NE(timer, nullptr);
    EXPECT_FALSE(timer->isActive());

    // The player picks a row: the list's Click sees it and the label follows.
    list->setCurrentRow(1);
    // setCurrentRow stands in for the player picking a row. The Click handler ran with listIndex 1
    // and set Label1 from that row.
    EXPECT_EQ(form.ctl("List1").listIndex, 1);
    EXPECT_EQ(widget<LabelWidget>(ScriptForm::kId, "Label1")->text().toStdString(), "选了 乙");

    // The player types: Change runs with the text.
    text->setFocus();
    // The event carries the text "a", and QLineEdit inserts the event's text. A key event without
    // text would type nothing.
    QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QCoreApplication::sendEvent(text, &key);
    EXPECT_EQ(form.ctl("Text1").caption, "a");
    EXPECT_EQ(widget<LabelWidget>(ScriptForm::kId, "Label2")->text().toStdString(), "输入 a");

    // A button whose handler changes everything at once.
    qobject_cast<QPushButton*>(desktop.controlWidget(ScriptForm::kId, "Command1"))->click();
    EXPECT_EQ(widget<LabelWidget>(ScriptForm::kId, "Label1")->text().toStdString(), "完成");
    // isVisibleTo the window tests the label's own hidden state, whatever the window's own
    // visibility on screen.
    EXPECT_FALSE(
        desktop.controlWidget(ScriptForm::kId, "Label2")->isVisibleTo(desktop.windowOf(ScriptForm::kId)));
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text().toStdString(), "丙");
    EXPECT_EQ(list->currentRow(), 2);
    EXPECT_EQ(form.ctl("Label1").caption, "完成"); // setting the row from code fired no Click
    EXPECT_EQ(text->text().toStdString(), "新的");
    EXPECT_TRUE(widget<QCheckBox>(ScriptForm::kId, "Check1")->isChecked());
    EXPECT_FALSE(widget<QRadioButton>(ScriptForm::kId, "Option1", 0)->isChecked());
    EXPECT_TRUE(widget<QRadioButton>(ScriptForm::kId, "Option1", 1)->isChecked());
    EXPECT_FALSE(desktop.controlWidget(ScriptForm::kId, "Command1")->isEnabled());
    EXPECT_TRUE(timer->isActive());
    EXPECT_EQ(timer->interval(), 30);
}

// Only what an event reached is brought in step: the control it was fired on, what it found by
// name, and everything when it took the whole list.
TEST_F(DesktopTest, WidgetsFollowEveryWayAnEventReachesAControl) {
    showScript([](ScriptForm& f) {
        f.caption = "面板";
        f.setSize(6000, 3000);
        f.add(ControlKind::Label, "Label1").at(120, 120, 2400, 255).text("一");
        f.add(ControlKind::Label, "Label2").at(120, 480, 2400, 255).text("二");
        f.add(ControlKind::Button, "Command1").at(2700, 120, 1200, 375).text("按");
        f.add(ControlKind::Timer, "Timer1").every(100);
        f.onClick = [](ScriptForm& w, Control& c) {
            c.caption = "再按"; // the control the event came to, changed without looking it up
            w.ctl("Label1").caption = "找到";
        };
        f.onTimer = [](ScriptForm& w, Control& c) {
            // c is the timer control the event came to, so this interval has to reach the QTimer
            // without a lookup by name.
            c.interval = 40;
            for (Control& each : w.controls())
                if (each.kind == ControlKind::Label) each.caption = "全部";
        };
    });
    auto* button = qobject_cast<QPushButton*>(desktop.controlWidget(ScriptForm::kId, "Command1"));
    ASSERT_NE(button, nullptr);
    button->click();
    EXPECT_EQ(button->text().toStdString(), "再按");
    EXPECT_EQ(widget<LabelWidget>(ScriptForm::kId, "Label1")->text().toStdString(), "找到");
    EXPECT_EQ(widget<LabelWidget>(ScriptForm::kId, "Label2")->text().toStdString(), "二");

    QTimer* timer = desktop.timerOf(ScriptForm::kId, "Timer1");
    ASSERT_NE(timer, nullptr);
    // Invokes the timeout signal directly, so the onTimer handler runs now instead of after the
    // interval.
    ASSERT_TRUE(QMetaObject::invokeMethod(timer, "timeout"));
    EXPECT_EQ(timer->interval(), 40);
    EXPECT_EQ(widget<LabelWidget>(ScriptForm::kId, "Label1")->text().toStdString(), "全部");
    // Label2 was left alone by the click. It changes here only because the timer handler walked
    // every control of the form.
    EXPECT_EQ(widget<LabelWidget>(ScriptForm::kId, "Label2")->text().toStdString(), "全部");
}

// The sound effects are a module of their own beside the program, loaded with the first sound.
// Run by hand: on a machine without sound the multimedia backend can wait for good once it plays.
TEST_F(DesktopTest, DISABLED_FirstSoundLoadsTheSoundEffects) {
    // /proc/self/maps lists the files mapped into this process on Linux. The test passes once the
    // sound module's shared object appears there.
    desktop.playSound("Sound/Gold.wav");
    QFile maps(QStringLiteral("/proc/self/maps"));
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    EXPECT_TRUE(maps.readAll().contains("/inkmoor_sound.so"));
}

// The handler unloads its own window on the first tick. ticks must end at exactly 1, so no second
// tick may run once the window is gone.
TEST_F(DesktopTest, WindowThatUnloadsItselfFromItsTimerGoesQuietly) {
    int ticks = 0;
    showScript([&](ScriptForm& f) {
        f.caption = "计时";
        f.setSize(3000, 1500);
        f.add(ControlKind::Timer, "Timer1").every(10);
        f.onTimer = [&](ScriptForm& w, Control&) {
            ++ticks;
            w.unloadMe();
        };
    });
    QTimer* timer = desktop.timerOf(ScriptForm::kId, "Timer1");
    ASSERT_TRUE(timer && timer->isActive());
    // Wait for the tick itself: the timer's own signal runs the handler that unloads the window.
    QElapsedTimer waited;
    waited.start();
    // Waits for events up to 50 ms at a time, until the form unloads or 5000 ms have passed, so a
    // timer that never fires cannot hang the test.
    while (game.windows().isLoaded(ScriptForm::kId) && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
    // Pending deferred deletes are delivered before windowOf is asked, so it can report nullptr.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(game.windows().isLoaded(ScriptForm::kId));
    EXPECT_EQ(desktop.windowOf(ScriptForm::kId), nullptr);
}

} // namespace
} // namespace ink::desktop::testing
