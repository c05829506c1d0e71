#pragma once
// One loaded window as the player sees it: its frame, a widget for every control built from the
// form's layout, its timers and (for the main frame) its menu bar. The view never decides anything:
// it shows the form and hands the player's actions to the form's own event functions.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <QElapsedTimer>
#include <QPointer>
#include <QSize>

#include "ui/form.h"

class QAction;
class QMenu;
class QObject;
class QTimer;
class QWidget;

namespace ink::desktop {

class ChildFrame;
class FormDialog;
class FormSurface;
class MainWindow;
class QtDesktop;

class FormView {
  public:
    enum class Mode {
        Hidden, // loaded, not shown: only its timers run
        Modal,  // a dialog with its own event loop
        Tool,   // a dialog owned by the main frame, without waiting
        Child,  // a child window inside the main frame
        Main,   // the main frame
    };

    FormView(QtDesktop& desk, Form& form, int serial);
    ~FormView();
    FormView(const FormView&) = delete;
    FormView& operator=(const FormView&) = delete;

    Form* form() const { return form_; }
    int number() const { return number_; }
    int serial() const { return serial_; }
    Mode mode() const { return mode_; }

    // Builds the frame and the controls' widgets for the mode; a view shown before in another mode
    // is built again.
    void present(Mode mode);
    // Puts the frame where the window's placement says; called once, before the frame shows.
    void place();
    // Shows a frame that does not wait (tool window, child, main frame) and brings it forward.
    void showFrame();
    // Brings the widgets in step with the form.
    void sync();
    // The window was unloaded: timers stop, the frame goes, no event reaches the form any more.
    void release();
    void stopTimers();

    QWidget* window() const;
    FormDialog* dialog() const;
    MainWindow* mainFrame() const;
    QWidget* controlWidget(const std::string& name, int index) const;
    QTimer* timer(const std::string& name, int index) const;
    bool inExec = false; // a modal loop runs for this window

    // What the player did to the frame.
    void frameMoved(QPoint at);
    void frameResized(QSize client);
    void frameStateChanged();

  private:
    struct Slot;
    struct MenuBinding;
    class ControlEvents;

    QSize frameExtra() const;
    QSize clientSize() const;
    void buildControls(QWidget* base);
    QWidget* makeWidget(const Control& c, QWidget* parent);
    void hookEvents(QWidget* w, const Control& c);
    // Every control, or only those the game reached since the last look.
    void syncControls(bool reachedOnly = false);
    void syncControl(Slot& s, const Control& c);
    void syncTimer(Slot& s, const Control& c);
    void syncFrame(bool touched);
    void showCaption();
    static constexpr qint64 kCaptionGapMs = 50;
    void applySize();
    void buildMenu();
    void syncMenu();
    void event(std::function<void(Form&)> f);

    QtDesktop& desk_;
    Form* form_;
    const int number_;
    const int serial_;
    Mode mode_ = Mode::Hidden;

    QPointer<QWidget> window_;
    QPointer<FormSurface> surface_;
    QPointer<QWidget> base_;  // what holds the controls that have no container
    QPointer<QObject> owner_; // parent of the timers and the event filter
    ControlEvents* events_ = nullptr;
    std::vector<std::unique_ptr<Slot>> slots_;
    std::vector<MenuBinding> menus_;
    std::string menuShape_;

    // What the form's counters read when the widgets were last brought in step with it.
    bool unsynced_ = true;
    int knownChanges_ = 0;
    uint64_t knownTouches_ = 0;

    std::string shownCaption_;
    bool captionShown_ = false;
    QElapsedTimer captionShownAt_;
    QPointer<QTimer> captionTimer_; // shows the latest caption when the gap after the last is over
    int knownLeft_ = 0, knownTop_ = 0;
    int knownWidth_ = -1, knownHeight_ = -1;
    int knownFixedWidth_ = -1, knownMinHeight_ = -1;
    bool knownMinimised_ = false;
};

} // namespace ink::desktop
