// The shell's own windows built from their layout tables: every control at its pixel place, in its
// container, with its caption, and the window large enough to hold it.
#include <QPushButton>
#include <QRect>

#include "control_widgets.h"
#include "core/shell.h"
#include "desktop_fixture.h"

namespace ink::desktop::testing {
namespace {

// One expected control: its form, name and index as controlWidget takes them, and its rectangle in
// pixels relative to its container.
struct Placed {
    FormId form;
    const char* name;
    int index;
    QRect place;           // within the container
    const char* container; // "" for the client area
    const char* caption;   // button caption or label text; nullptr when not checked
};

class ShellWindowLayout : public DesktopTest {
  protected:
    // The three windows as their callers open them, shown without waiting so that they stay.
    void openAll() {
        // Each text is set on the loaded form before showModeless, as the callers do, so the
        // layout is checked with real captions in place. showModeless returns at once, so all
        // three windows stay open together.
        Form& box = game.windows().load(FormId::MessageBox);
        box.ctl("Label1").caption = "游戏已保存。";
        game.windows().showModeless(FormId::MessageBox);
        Form& ask = game.windows().load(FormId::YesNoBox);
        ask.ctl("Label1").caption = "要结束游戏吗？";
        game.windows().showModeless(FormId::YesNoBox);
        // Queues the line that the conversation box shows when it opens.
        QueueTalkLine(game, "你好。");
        game.windows().load(FormId::ConversationBox).caption = "担当 报告";
        game.windows().showModeless(FormId::ConversationBox);
    }
};

TEST_F(ShellWindowLayout, ControlsStandWhereTheLayoutPutsThem) {
    openAll();
    const Placed table[] = {
        {FormId::MessageBox, "Image1", -1, {12, 10, 32, 32}, "", nullptr},
        {FormId::MessageBox, "Label1", -1, {52, 10, 273, 25}, "", "游戏已保存。"},
        {FormId::MessageBox, "Command1", 0, {127, 40, 73, 21}, "", "确定"},
        {FormId::YesNoBox, "Label1", -1, {64, 8, 241, 25}, "", "要结束游戏吗？"},
        {FormId::YesNoBox, "Command1", 0, {88, 40, 73, 22}, "", "是(&Y)"},
        {FormId::YesNoBox, "Command1", 1, {172, 40, 73, 22}, "", "否(&N)"},
        {FormId::ConversationBox, "Picture1", -1, {8, 8, 125, 73}, "", nullptr},
        {FormId::ConversationBox, "Label1", 0, {8, 8, 97, 65}, "Picture1", ""},
        {FormId::ConversationBox, "Image1", 0, {144, 16, 65, 65}, "", nullptr},
        {FormId::ConversationBox, "Image1", 3, {8, 208, 65, 65}, "", nullptr},
        {FormId::ConversationBox, "Command1", -1, {144, 88, 65, 25}, "", "关闭"},
    };
    for (const Placed& p : table) {
        SCOPED_TRACE(::testing::Message()
                     << "window " << formNumber(p.form) << " " << p.name << "(" << p.index << ")");
        QWidget* w = desktop.controlWidget(p.form, p.name, p.index);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->geometry(), p.place);
        // An empty container means the client area, and then only the top-level window is
        // compared, not the direct parent. For Label1 in Picture1, the parent must be the Picture1
        // widget itself.
        QWidget* expectedParent = *p.container ? desktop.controlWidget(p.form, p.container) : nullptr;
        if (expectedParent)
            EXPECT_EQ(w->parentWidget(), expectedParent);
        else
            EXPECT_EQ(w->window(), desktop.windowOf(p.form));
        // A nullptr caption skips the text check. An empty string is still compared, as for the
        // conversation label inside Picture1.
        if (!p.caption) continue;
        // The caption is read from a push button or a LabelWidget. Any other widget kind with a
        // caption in the table fails the test.
        if (auto* b = dynamic_cast<QPushButton*>(w))
            EXPECT_EQ(b->text().toStdString(), p.caption);
        else if (auto* l = dynamic_cast<LabelWidget*>(w))
            EXPECT_EQ(l->text().toStdString(), p.caption);
        else
            ADD_FAILURE() << "no caption to compare";
    }
}

TEST_F(ShellWindowLayout, EveryButtonFitsInsideItsWindow) {
    openAll();
    // Index 0 and 1 are the two YesNoBox buttons. The conversation box's single Command1 is looked
    // up with index -1, as in the layout table.
    const std::pair<FormId, int> buttons[] = {
        {FormId::MessageBox, 0}, {FormId::YesNoBox, 0}, {FormId::YesNoBox, 1}, {FormId::ConversationBox, -1}};
    for (const auto& [id, index] : buttons) {
        SCOPED_TRACE(formNumber(id));
        QWidget* window = desktop.windowOf(id);
        QWidget* button = desktop.controlWidget(id, "Command1", index);
        ASSERT_TRUE(window && button);
        // mapTo turns the button's origin into window coordinates, so a button inside another
        // widget is placed right. The whole rectangle must lie within window->rect().
        const QRect inWindow(button->mapTo(window, QPoint(0, 0)), button->size());
        EXPECT_TRUE(window->rect().contains(inWindow))
            << inWindow.x() << "," << inWindow.y() << " in " << window->width() << "x" << window->height();
        // A button can lie within the window's bounds and still be hidden. This also requires that
        // it is visible relative to the window.
        EXPECT_TRUE(button->isVisibleTo(window));
    }
}

} // namespace
} // namespace ink::desktop::testing
