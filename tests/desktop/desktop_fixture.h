#pragma once
// A game shown on the Qt desktop (offscreen), and a window whose layout and handlers a test writes.
#include <functional>
#include <string>

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include "core/game.h"
#include "qt_desktop.h"
#include "ui/windows.h"

namespace ink::desktop::testing {

// A picture of the window as the player sees it: under a window manager (xcb) with the frame it
// draws, elsewhere the window's own contents.
inline QPixmap WindowPicture(QWidget* w) {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return w->grab();
    const QRect frame = w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
}

// A window built by the test: `layout` adds its controls and sets its frame; the handlers are
// optional.
class ScriptForm : public Form {
  public:
    static constexpr FormId kId = FormId::Unused22;
    using Layout = std::function<void(ScriptForm&)>;

    ScriptForm(Game& game, const Layout& layout) : Form(game, kId) { layout(*this); }

    std::function<void(ScriptForm&, Control&)> onClick, onChange, onDblClick, onTimer;
    std::function<bool()> onQueryUnload;
    std::function<void(ScriptForm&)> onResize;

    void Click(Control& c) override {
        if (onClick) onClick(*this, c);
    }
    void Change(Control& c) override {
        if (onChange) onChange(*this, c);
    }
    void DblClick(Control& c) override {
        if (onDblClick) onDblClick(*this, c);
    }
    void Timer(Control& c) override {
        if (onTimer) onTimer(*this, c);
    }
    bool QueryUnload() override { return onQueryUnload ? onQueryUnload() : true; }
    void Resize() override {
        if (onResize) onResize(*this);
    }
};

// Runs `step` once the next modal loop has started; unloads the window after a while if the step
// did not, so that a broken loop fails the test instead of hanging it.
class WhenModal {
  public:
    WhenModal(QtDesktop& desktop, Game& game, FormId id, std::function<void()> step) {
        QTimer::singleShot(0, &guard_, std::move(step));
        guard_.setSingleShot(true);
        QObject::connect(&guard_, &QTimer::timeout, &guard_, [&desktop, &game, id] {
            if (!desktop.windowOf(id)) return;
            ADD_FAILURE() << "window " << formNumber(id) << " still open";
            game.windows().unload(id);
        });
        guard_.start(5000);
    }

  private:
    QTimer guard_;
};

class DesktopTest : public ::testing::Test {
  protected:
    DesktopTest() { desktop.attach(game); }
    ~DesktopTest() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Registers the test's own window and shows it without waiting.
    ScriptForm& showScript(const ScriptForm::Layout& layout) {
        game.windows().registerForm(ScriptForm::kId,
                                    [layout](Game& g) { return std::make_unique<ScriptForm>(g, layout); });
        game.windows().showModeless(ScriptForm::kId);
        return static_cast<ScriptForm&>(*game.windows().find(ScriptForm::kId));
    }

    template <class W> W* widget(FormId id, const std::string& name, int index = -1) {
        return dynamic_cast<W*>(desktop.controlWidget(id, name, index));
    }

    QtDesktop desktop;
    Game game{&desktop};
};

} // namespace ink::desktop::testing
