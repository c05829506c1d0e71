/*
 * Mirrors one game window (a Form) onto Qt widgets and sends the player's input back to it. The
 * constructor makes a slot for each control, timers included, through syncControls. present then
 * builds the outer frame for a mode (modal or tool dialog, MDI child or main window) and a widget
 * for each control. Later, sync compares the form's change and touch counters with the last values
 * seen, pushes only the controls reached since then to their widgets, and updates caption, size,
 * position, minimised state and the main menu. Widget signals, frame hooks, timers and key filters
 * hold no Form or view: they capture the window's number and serial and go through the desktop's
 * fire or record. Slots, menu bindings and the shape string stay matched by position to the form's
 * control list and menu tree.
 */
#include "form_view.h"

#include <algorithm>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QScreen>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>

#include "control_widgets.h"
#include "core/game.h"
#include "frame_widgets.h"
#include "qt_convert.h"
#include "qt_desktop.h"
#include "ui/windows.h"

namespace ink::desktop {

namespace {

// True for the border styles the player cannot drag to another size, with None counted as fixed.
// Such windows are locked to their client size in applySize, may grow in clientSize to hold their
// controls, and ignore frame resizes.
bool fixedBorder(BorderStyle b) {
    return b == BorderStyle::FixedSingle || b == BorderStyle::FixedToolWindow || b == BorderStyle::None;
}

// Painted controls sit below the ones that take the focus: shapes lowest, then images, then labels
// and lines in the order the window declares them.
int stackLayer(ControlKind k) {
    // Layer 3, the top, takes every kind not listed, buttons and text boxes among them.
    // buildControls sorts stably on this value, so controls in the same layer keep the order of
    // the form's list.
    switch (k) {
    case ControlKind::Shape:
        return 0;
    case ControlKind::Image:
        return 1;
    case ControlKind::Label:
    case ControlKind::Line:
        return 2;
    default:
        return 3;
    }
}

// Works on a copy of the palette, so every other role keeps its value; callers pass Base/Text for
// edit-like widgets and Window/WindowText for buttons and frames.
void setColours(QWidget* w, QPalette::ColorRole back, QPalette::ColorRole fore, const Control& c) {
    QPalette pal = w->palette();
    pal.setColor(back, toQColor(c.backColor));
    pal.setColor(fore, toQColor(c.foreColor));
    w->setPalette(pal);
}

// A control in a picture box with a border shows only inside the border, as the box's own drawing
// does: the ending's text scrolls through its viewing box without covering the box's edge. A null
// `inside` shows the whole control.
void showOnlyInside(QWidget* w, const QRect& inside) {
    const QRect at = w->geometry();
    // Example: a widget at (10,40) sized 50×20, in a box whose inside is (2,2,96,46), shows
    // (10,40,50,8); moved by -(10,40) this becomes the mask (0,0,50,8), so only its top 8 rows
    // show.
    const QRect shown = inside.isNull() ? at : at & inside;
    QRegion mask;    // none: the whole control
    if (shown != at) // nothing at all is a mask outside the control, as an empty one means none
        mask = shown.isEmpty() ? QRegion(-1, -1, 1, 1) : QRegion(shown.translated(-at.topLeft()));
    // Returns early when the widget already has the wanted mask, so repeated syncs leave it alone;
    // after this point an empty region means no mask.
    if (w->mask() == mask) return;
    if (mask.isEmpty())
        w->clearMask();
    else
        w->setMask(mask);
}

// Falls back to the primary screen when there is no widget or it reports no screen.
QScreen* screenOf(QWidget* w) {
    QScreen* s = w ? w->screen() : nullptr;
    return s ? s : QGuiApplication::primaryScreen();
}

// The key code the windows know for a key: letters in upper case, digits, and the keys below.
int keyCodeOf(const QKeyEvent& e) {
    // Qt's codes for A–Z, 0–9 and space equal their ASCII values, so these pass through unchanged:
    // Key_A gives 65 whether or not Shift is held.
    const int k = e.key();
    if ((k >= Qt::Key_A && k <= Qt::Key_Z) || (k >= Qt::Key_0 && k <= Qt::Key_9) || k == Qt::Key_Space)
        return k;
    switch (k) {
    case Qt::Key_Backspace:
        return 8;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return 13;
    case Qt::Key_Escape:
        return 27;
    case Qt::Key_PageUp:
        return 33;
    case Qt::Key_PageDown:
        return 34;
    case Qt::Key_End:
        return 35;
    case Qt::Key_Home:
        return 36;
    case Qt::Key_Left:
        return 37;
    case Qt::Key_Up:
        return 38;
    case Qt::Key_Right:
        return 39;
    case Qt::Key_Down:
        return 40;
    case Qt::Key_Delete:
        return 46;
    case Qt::Key_F4:
        return 115;
    default:
        // Any other key gives 0, which the event filter reads as having no key code.
        return 0;
    }
}

// Packs the modifiers into a bit mask: Shift 1, Ctrl 2, Alt 4, so Ctrl+Shift gives 3.
int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

} // namespace

// One control: its widget (or timer) and the properties the widget shows now.
struct FormView::Slot {
    // Name and index identify the control; syncControls skips a slot whose pair no longer matches
    // the control at the same position.
    std::string name;
    int index = -1;
    ControlKind kind = ControlKind::Label;
    int container = -1; // position of the container control in the form's list
    // A QPointer reads as null once the widget is deleted, and present sets it to null itself when
    // it throws the old window away.
    QPointer<QWidget> widget;
    // Set only for Timer controls, which have no widget.
    QPointer<QTimer> timer;
    Control shown; // the drawing steps are never copied here
    // True until the first syncControl after the widget was made, which then writes every property
    // whatever `shown` holds.
    bool fresh = true;
};

// One menu entry's action and the item values last written to it. menus_ keeps these in the order
// buildMenu adds them, which is the order syncMenu walks the tree.
struct FormView::MenuBinding {
    std::string name;
    QPointer<QAction> action;
    MenuItem shown;
    bool fresh = true;
};

// Focus and typed keys of the controls that take the focus. It outlives the view by a little (it
// goes with the widgets), so it finds the window again through the desktop each time.
class FormView::ControlEvents : public QObject {
  public:
    // Keeps the window's number and serial rather than the form or view, and passes them with each
    // event to the desktop's fire.
    ControlEvents(QObject* parent, QtDesktop& desk, int number, int serial)
        : QObject(parent), desk_(desk), number_(number), serial_(serial) {}
    // Installs this object as the widget's event filter and records which control the widget
    // stands for; makeWidget calls it for each widget that can take the focus.
    void watch(QWidget* w, const std::string& name, int index) {
        w->installEventFilter(this);
        names_.push_back({w, name, index});
    }

  protected:
    // Only focus-in and key presses are looked at; all other events pass through. Returning true
    // keeps a key from reaching the widget.
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() != QEvent::FocusIn && e->type() != QEvent::KeyPress) return false;
        for (const auto& n : names_) {
            if (n.widget != watched) continue;
            // Copied out, because the lambdas below capture them by value.
            const std::string name = n.name;
            const int index = n.index;
            if (e->type() == QEvent::FocusIn) {
                // The focus coming back from a list's own drop-down, or with its window becoming active
                // again (after a message box, or from another program), is no new focus.
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
                if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason) return false;
                desk_.fire(number_, serial_, [name, index](Form& f) { f.focus(name, index); });
                return false;
            }
            const auto* k = static_cast<QKeyEvent*>(e);
            // Tab and Backtab are left to Qt, which moves the focus between widgets.
            if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab) return false;
            const int code = keyCodeOf(*k);
            const int shift = shiftOf(k->modifiers());
            const QString text = k->text();
            // The first UTF-16 unit of the text the key produces, or 0 for none. Example: the left
            // arrow gives code 37 and typed 0, while 'a' gives code 65 and typed 97.
            const int typed = text.isEmpty() ? 0 : text.at(0).unicode();
            // A key with neither a code nor text is not sent to the form.
            if (code == 0 && typed == 0) return false;
            // Set through a reference inside the lambda and read once fire returns; it stays false
            // unless the lambda ran and the form discarded the key.
            bool discarded = false;
            desk_.fire(number_, serial_, [name, index, code, shift, typed, &discarded](Form& f) {
                // Enter and Esc belong to the default and cancel buttons when the window has them.
                const int reserved = code == 13 || typed == 13 ? 13 : code == 27 || typed == 27 ? 27 : 0;
                if (reserved)
                    for (const Control& c : f.controls())
                        if (c.kind == ControlKind::Button && c.visible && c.enabled &&
                            ((reserved == 13 && c.isDefault) || (reserved == 27 && c.isCancel)))
                            return;
                // A zero return from keyDown or keyPress marks the key as discarded, and either
                // call discarding swallows the event.
                if (code && f.keyDown(name, code, shift, index) == 0) discarded = true;
                // keyPress runs only while this form is still the window found under its id in the
                // game's windows; the keyDown handler may have changed that.
                if (typed && f.game().windows().find(f.id()) == &f && f.keyPress(name, typed, index) == 0)
                    discarded = true;
            });
            return discarded;
        }
        return false;
    }

  private:
    // The widget pointer is only compared with the watched object and never dereferenced.
    struct Named {
        QObject* widget;
        std::string name;
        int index;
    };
    QtDesktop& desk_;
    const int number_, serial_;
    std::vector<Named> names_;
};

// owner_ is a parentless QObject that owns the event filter, the control timers and the caption
// timer, and is handed to the desktop's retire when the view is released or destroyed.
FormView::FormView(QtDesktop& desk, Form& form, int serial)
    : desk_(desk), form_(&form), number_(form.number()), serial_(serial) {
    owner_ = new QObject();
    events_ = new ControlEvents(owner_, desk, number_, serial_);
    // The known position and state start at the form's values, so the first syncFrame neither
    // moves nor minimises a window that already matches.
    knownLeft_ = form.left;
    knownTop_ = form.top;
    knownMinimised_ = form.minimised;
    syncControls(); // the timers run while the window is loaded, shown or not
}

// The window and the owner are handed to the desktop's retire, not deleted here.
FormView::~FormView() {
    if (window_) desk_.retire(window_);
    if (owner_) desk_.retire(owner_);
}

void FormView::event(std::function<void(Form&)> f) {
    desk_.fire(number_, serial_, f);
}

QWidget* FormView::window() const {
    return window_;
}
FormDialog* FormView::dialog() const {
    // The window is a FormDialog only in Modal and Tool modes; in other modes this gives null
    // instead of a wrong cast.
    return mode_ == Mode::Modal || mode_ == Mode::Tool ? static_cast<FormDialog*>(window_.data()) : nullptr;
}
MainWindow* FormView::mainFrame() const {
    return mode_ == Mode::Main ? static_cast<MainWindow*>(window_.data()) : nullptr;
}

// Linear search by name and index; null when no slot matches or its widget is gone.
QWidget* FormView::controlWidget(const std::string& name, int index) const {
    for (const auto& s : slots_)
        if (s->name == name && s->index == index) return s->widget;
    return nullptr;
}

QTimer* FormView::timer(const std::string& name, int index) const {
    for (const auto& s : slots_)
        if (s->name == name && s->index == index) return s->timer;
    return nullptr;
}

// The frame around the client area as the windows were laid out: borders and title bar. A window's
// declared size is its outer size with this standard frame; a size stated as a client area is that
// area plus this frame. The client area is the declared size less the frame, whatever frame the
// window manager draws.
QSize FormView::frameExtra() const {
    if (!form_) return {};
    // Example: a Sizable window declared 400×300 loses 8 in width and 27 in height, leaving a
    // 392×273 client area.
    switch (form_->border) {
    case BorderStyle::FixedSingle:
        return {6, 25};
    case BorderStyle::Sizable:
        return {8, 27};
    case BorderStyle::FixedToolWindow:
        return {6, 24};
    case BorderStyle::SizableToolWindow:
        return {8, 26};
    case BorderStyle::None:
        break;
    }
    return {0, 0};
}

// The client area: the outer size less the frame. The layouts are made to fit it; only a window whose
// controls would still reach past its edge grows, to hold every control that starts inside it with
// the margin its layout keeps at its top-left, so that no button is ever cut.
QSize FormView::clientSize() const {
    const Form& f = *form_;
    const QSize extra = frameExtra();
    int w = f.outerWidth - extra.width();
    int h = f.outerHeight - extra.height();
    // Only fixed-border windows other than the main frame may grow; sizable windows and the main
    // frame keep the declared size.
    if (fixedBorder(f.border) && mode_ != Mode::Main) {
        // A control counts when it is visible, not a timer, not in a container, not docked, and
        // starts left of the outer width and above the outer height; an outer size of 0 or less
        // accepts any position.
        auto inside = [&f](const Control& c) {
            return c.kind != ControlKind::Timer && c.container.empty() && c.dock == Dock::None && c.visible &&
                   (f.outerWidth <= 0 || c.left < f.outerWidth) &&
                   (f.outerHeight <= 0 || c.top < f.outerHeight);
        };
        // The margin is the smallest left or top of any counted control, kept between 0 and 8.
        // Example: controls at (12,6) and (4,20) give min(8,12,6)=6, then min(6,4,20)=4.
        int margin = 8;
        for (const Control& c : f.controls())
            if (inside(c)) margin = std::max(0, std::min({margin, c.left, c.top}));
        for (const Control& c : f.controls())
            if (inside(c)) {
                // Example: a FixedSingle window 300 wide leaves 294; a button at left 200, width
                // 100, with margin 4 needs 304, so the width becomes 304.
                w = std::max(w, c.left + c.width + margin);
                h = std::max(h, c.top + c.height + margin);
            }
    }
    // Never less than 1×1, even when the frame is larger than the declared size.
    return {std::max(w, 1), std::max(h, 1)};
}

void FormView::present(Mode mode) {
    // Hidden is never presented; a window that is already showing keeps it.
    if (!form_ || mode == Mode::Hidden) return;
    if (mode_ == mode && window_) return;
    if (window_) { // shown before in another way: build it again
        window_->hide();
        desk_.retire(window_);
        window_ = nullptr;
        surface_ = nullptr;
        base_ = nullptr;
        menus_.clear();
        menuShape_.clear();
    }
    // unsynced_ makes the next sync push every control and the menu, and the -1 sizes make the
    // next syncFrame call applySize.
    mode_ = mode;
    unsynced_ = true;
    captionShown_ = false;
    knownWidth_ = knownHeight_ = -1;
    knownFixedWidth_ = knownMinHeight_ = -1;
    // buildControls only makes a widget for a slot that has none, so clearing these makes it build
    // every widget again on the new window.
    for (auto& s : slots_) {
        s->fresh = true;
        s->widget = nullptr;
    }

    // The hooks capture the desktop, number and serial, never this view or form.
    QtDesktop* d = &desk_;
    const int n = number_, serial = serial_;
    FrameHooks hooks;
    // Closing goes through fire; move, resize and state changes go through record, whose callback
    // also gets this view, since they update the view's known values.
    hooks.closeRequested = [d, n, serial] { d->fire(n, serial, [](Form& f) { f.requestClose(); }); };
    hooks.moved = [d, n, serial](QPoint at) {
        d->record(n, serial, [at](Form&, FormView& v) { v.frameMoved(at); });
    };
    hooks.resized = [d, n, serial](QSize client) {
        d->record(n, serial, [client](Form&, FormView& v) { v.frameResized(client); });
    };
    hooks.stateChanged = [d, n, serial] {
        d->record(n, serial, [](Form&, FormView& v) { v.frameStateChanged(); });
    };

    const ClosePolicy policy = form_->closePolicy;
    // A close box shows only with the Kept or Greyed policy; NoControlBox also drops the system
    // menu.
    const bool closeBox = policy == ClosePolicy::Kept || policy == ClosePolicy::Greyed;
    Qt::WindowFlags hints = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (policy != ClosePolicy::NoControlBox) hints |= Qt::WindowSystemMenuHint;
    if (closeBox) hints |= Qt::WindowCloseButtonHint;
    if (form_->minButton) hints |= Qt::WindowMinimizeButtonHint;
    if (form_->maxButton) hints |= Qt::WindowMaximizeButtonHint;

    QWidget* surfaceParent = nullptr;
    switch (mode) {
    case Mode::Modal:
    case Mode::Tool: {
        // A modal dialog stands over the topmost dialog; a tool window belongs to the main frame, so
        // that it outlives the dialog that may have opened it.
        QWidget* owner = mode == Mode::Modal ? desk_.dialogOwner() : nullptr;
        if (!owner) owner = desk_.mainFrame();
        auto* dlg = new FormDialog(owner);
        // The same hint flags go on both kinds; only the Tool or Dialog type and the modality
        // differ.
        dlg->setWindowFlags((mode == Mode::Tool ? Qt::Tool : Qt::Dialog) | hints);
        dlg->setModal(mode == Mode::Modal);
        // Esc presses the cancel button; else it asks to close like the close box.
        hooks.escape = [d, n, serial] {
            d->fire(n, serial, [](Form& f) {
                for (const Control& c : f.controls())
                    if (c.kind == ControlKind::Button && c.isCancel && c.visible && c.enabled) {
                        f.click(c.name, c.index);
                        return;
                    }
                f.requestClose();
            });
        };
        dlg->hooks = hooks;
        window_ = dlg;
        surfaceParent = dlg;
        break;
    }
    case Mode::Child: {
        MainWindow* main = desk_.mainFrame();
        // Made without a parent and added to the main frame's MDI area when there is one. With
        // delete-on-close off, closing the child does not destroy it; release and present retire
        // it.
        auto* sub = new ChildFrame(nullptr);
        sub->setAttribute(Qt::WA_DeleteOnClose, false);
        sub->setWindowFlags(Qt::SubWindow | hints);
        sub->hooks = hooks;
        // Unless the policy is Kept, the system menu's close entry, found by its standard Close
        // shortcut, is disabled.
        if (policy != ClosePolicy::Kept)
            for (QAction* a : sub->systemMenu()->actions())
                if (a->shortcuts() == QKeySequence::keyBindings(QKeySequence::Close)) a->setEnabled(false);
        if (main) main->area()->addSubWindow(sub);
        window_ = sub;
        surfaceParent = nullptr;
        break;
    }
    case Mode::Main: {
        // The main window puts its controls on its own central widget rather than on a
        // FormSurface, and it alone gets a menu.
        auto* main = new MainWindow(desk_.pictures());
        main->hooks = hooks;
        window_ = main;
        surfaceParent = main->central();
        break;
    }
    case Mode::Hidden:
        break;
    }

    if (mode == Mode::Main) {
        buildControls(surfaceParent);
        buildMenu();
    } else {
        auto* surface = new FormSurface(surfaceParent, desk_.pictures());
        surface_ = surface;
        if (mode == Mode::Child) {
            static_cast<ChildFrame*>(window_.data())->setWidget(surface);
            // Enter and Esc in a child window press its default and cancel buttons.
            surface->onKey = [d, n, serial](int key) {
                bool used = false;
                d->fire(n, serial, [key, &used](Form& f) {
                    for (const Control& c : f.controls())
                        if (c.kind == ControlKind::Button && c.visible && c.enabled &&
                            ((key == 13 && c.isDefault) || (key == 27 && c.isCancel))) {
                            used = true;
                            f.click(c.name, c.index);
                            return;
                        }
                });
                // Reports whether a button took the key. It stays false when no visible, enabled
                // button matches, for example Esc in a window without a cancel button.
                return used;
            };
        }
        buildControls(surface);
    }
}

void FormView::buildControls(QWidget* base) {
    // Kept so that syncControls can give widgets to controls added while the window shows.
    base_ = base;
    auto& controls = form_->controls();
    // New widgets first, each on the client area or its strip, then into their containers.
    std::vector<QWidget*> made(controls.size(), nullptr);
    // Stops at the shorter of the two lists, so a control that has no slot yet gets no widget.
    for (std::size_t i = 0; i < controls.size() && i < slots_.size(); ++i) {
        const Control& c = controls[i];
        Slot& s = *slots_[i];
        // Timers and slots that already have a widget are skipped, so a later call only makes the
        // widgets that are missing.
        if (c.kind == ControlKind::Timer || s.widget) continue;
        QWidget* w = makeWidget(c, base);
        s.widget = w;
        s.fresh = true;
        made[i] = w;
        // On the main frame, a docked control outside any container goes into a strip at the top
        // or bottom.
        if (mode_ == Mode::Main && c.dock != Dock::None && c.container.empty())
            static_cast<MainWindow*>(window_.data())->addStrip(w, c.dock == Dock::Top);
    }
    // A container may come later in the list than the controls it holds, so parenting waits until
    // every widget exists; a widget whose container has none stays on base.
    for (std::size_t i = 0; i < made.size(); ++i) {
        if (!made[i] || slots_[i]->container < 0) continue;
        if (QWidget* parent = slots_[static_cast<std::size_t>(slots_[i]->container)]->widget)
            made[i]->setParent(parent);
    }
    // Stacking: every widget raised in turn, painted controls first.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < controls.size() && i < slots_.size(); ++i)
        if (slots_[i]->widget) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return stackLayer(controls[a].kind) < stackLayer(controls[b].kind);
    });
    // Each raise puts a widget above its siblings, so the last one raised ends on top: layer 3
    // ends above labels and lines, which end above images and shapes.
    for (std::size_t i : order) slots_[i]->widget->raise();
}

QWidget* FormView::makeWidget(const Control& c, QWidget* parent) {
    QtDesktop* d = &desk_;
    const int n = number_, serial = serial_;
    const std::string name = c.name;
    const int index = c.index;
    // Every callback goes through send with the window's number and serial; name and index are
    // copied by value into each one.
    auto send = [d, n, serial](std::function<void(Form&)> f) { d->fire(n, serial, f); };

    // Connects the mouse hooks of a painted control. Shape and Line widgets are not passed through
    // it and send no mouse events.
    auto mouse = [&](PaintedControl* w) {
        w->hooks.down = [send, name, index](const MouseArgs& a) {
            send([name, index, a](Form& f) { f.mouseDown(name, a, index); });
        };
        w->hooks.up = [send, name, index](const MouseArgs& a) {
            send([name, index, a](Form& f) { f.mouseUp(name, a, index); });
        };
        w->hooks.move = [send, name, index](const MouseArgs& a) {
            send([name, index, a](Form& f) { f.mouseMove(name, a, index); });
        };
        w->hooks.click = [send, name, index] { send([name, index](Form& f) { f.click(name, index); }); };
        w->hooks.dblClick = [send, name, index] {
            send([name, index](Form& f) { f.dblClick(name, index); });
        };
        return w;
    };

    QWidget* w = nullptr;
    switch (c.kind) {
    case ControlKind::Label:
        w = mouse(new LabelWidget(parent));
        break;
    case ControlKind::Image:
        w = mouse(new ImageWidget(parent, desk_.pictures()));
        break;
    case ControlKind::PictureBox:
        w = mouse(new PictureWidget(parent, desk_.pictures()));
        break;
    case ControlKind::Shape:
        w = new ShapeWidget(parent);
        break;
    case ControlKind::Line:
        w = new LineWidget(parent);
        break;
    case ControlKind::Button: {
        auto* b = new QPushButton(parent);
        QObject::connect(b, &QPushButton::clicked, b,
                         [send, name, index] { send([name, index](Form& f) { f.click(name, index); }); });
        w = b;
        break;
    }
    case ControlKind::TextBox:
        if (c.multiLine) {
            auto* t = new QPlainTextEdit(parent);
            // A text box's lines start one pixel inside its edge and it has no scroll bars, as the
            // windows were laid out.
            t->document()->setDocumentMargin(1);
            t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // Only the player's typing comes back (the game's own texts are set with the signals
            // blocked), with the box's line break "\r\n" between its lines.
            QObject::connect(t, &QPlainTextEdit::textChanged, t, [t, send, name, index] {
                QString text = t->toPlainText();
                // Example: two typed lines "a" and "b" come back from the editor as "a\nb" and are
                // sent as "a\r\nb".
                text.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
                const std::string s = text.toStdString();
                send([name, index, s](Form& f) { f.setText(name, s, index); });
            });
            w = t;
        } else {
            auto* t = new QLineEdit(parent);
            // textEdited, unlike textChanged, is not emitted by setText, so only the player's
            // edits are sent.
            QObject::connect(t, &QLineEdit::textEdited, t, [send, name, index](const QString& text) {
                const std::string s = text.toStdString();
                send([name, index, s](Form& f) { f.setText(name, s, index); });
            });
            w = t;
        }
        break;
    case ControlKind::ComboBox: {
        auto* cb = new QComboBox(parent);
        // Editable unless the control is a drop-down list, which only offers its entries.
        cb->setEditable(!c.dropDownList);
        QObject::connect(cb, &QComboBox::activated, cb, [send, name, index](int row) {
            send([name, index, row](Form& f) { f.select(name, row, index); });
        });
        if (!c.dropDownList)
            QObject::connect(cb, &QComboBox::editTextChanged, cb, [send, name, index](const QString& text) {
                const std::string s = text.toStdString();
                send([name, index, s](Form& f) { f.setText(name, s, index); });
            });
        w = cb;
        break;
    }
    case ControlKind::ListBox: {
        auto* l = new QListWidget(parent);
        l->setSelectionMode(QAbstractItemView::SingleSelection);
        l->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // This signal also comes from setCurrentRow and clear; syncControl blocks the widget's
        // signals while it makes those calls.
        QObject::connect(l, &QListWidget::currentRowChanged, l, [send, name, index](int row) {
            send([name, index, row](Form& f) { f.select(name, row, index); });
        });
        QObject::connect(l, &QListWidget::itemDoubleClicked, l, [send, name, index](QListWidgetItem*) {
            send([name, index](Form& f) { f.dblClick(name, index); });
        });
        w = l;
        break;
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        QAbstractButton* b = c.kind == ControlKind::OptionButton
                                 ? static_cast<QAbstractButton*>(new QRadioButton(parent))
                                 : new QCheckBox(parent);
        // Fills the background so the control's back colour shows behind the text.
        b->setAutoFillBackground(true);
        QObject::connect(b, &QAbstractButton::clicked, b,
                         [send, name, index] { send([name, index](Form& f) { f.click(name, index); }); });
        w = b;
        break;
    }
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: {
        auto* sb = new QScrollBar(c.kind == ControlKind::HScrollBar ? Qt::Horizontal : Qt::Vertical, parent);
        // Sent for both dragging and programmatic changes; syncControl blocks signals when it sets
        // the value.
        QObject::connect(sb, &QScrollBar::valueChanged, sb, [send, name, index](int v) {
            send([name, index, v](Form& f) { f.scrollTo(name, v, index); });
        });
        w = sb;
        break;
    }
    case ControlKind::Frame: {
        auto* g = new QGroupBox(parent);
        g->setAutoFillBackground(true);
        w = g;
        break;
    }
    case ControlKind::Timer:
        break;
    }
    // Only widgets that can take the focus get the key and focus filter.
    if (w && w->focusPolicy() != Qt::NoFocus) events_->watch(w, name, index);
    return w;
}

void FormView::sync() {
    if (!form_) return;
    // The game reaches a control or menu item through the form whenever it may change it, and an
    // event's own control counts as reached: only what was reached since the last look can have
    // anything new for its widgets, and a window neither reached nor fired has nothing at all.
    const bool touched =
        unsynced_ || form_->changeCount != knownChanges_ || form_->touchCount() != knownTouches_;
    // The first sync after present (unsynced_) goes through every control; later ones only through
    // those reached since the last sync.
    if (touched) syncControls(!unsynced_);
    if (window_) syncFrame(touched);
    unsynced_ = false;
    // The counters are recorded after syncFrame, which uses the old touch count to find menu
    // changes.
    knownChanges_ = form_->changeCount;
    knownTouches_ = form_->touchCount();
}

void FormView::syncControls(bool reachedOnly) {
    // Read without counting as a touch: the widgets follow the controls, they do not change them.
    const Form& form = *form_;
    const auto& controls = form.controls();
    // Slots only grow, one per control past the end of slots_, so slot i stands for control i.
    if (slots_.size() < controls.size()) {
        for (std::size_t i = slots_.size(); i < controls.size(); ++i) {
            auto s = std::make_unique<Slot>();
            s->name = controls[i].name;
            s->index = controls[i].index;
            s->kind = controls[i].kind;
            // When several controls match the container's name and index, the last one wins; with
            // none, container stays -1.
            for (std::size_t k = 0; k < controls.size(); ++k)
                if (!controls[i].container.empty() && controls[k].name == controls[i].container &&
                    controls[k].index == controls[i].containerIndex)
                    s->container = static_cast<int>(k);
            if (s->kind == ControlKind::Timer) {
                QtDesktop* d = &desk_;
                const int n = number_, serial = serial_;
                const std::string name = s->name;
                const int index = s->index;
                // Owned by owner_, so the timer goes when the owner is retired. Timers are built
                // in the constructor and run whether or not the window shows.
                auto* t = new QTimer(owner_);
                t->setTimerType(Qt::PreciseTimer);
                QObject::connect(t, &QTimer::timeout, t, [d, n, serial, name, index] {
                    d->fire(n, serial, [name, index](Form& f) { f.tick(name, index); });
                });
                s->timer = t;
            }
            slots_.push_back(std::move(s));
        }
        // Controls added while the window shows get their widgets now.
        if (window_ && base_) buildControls(base_);
    }
    // Asks whether control i was reached after the touch count recorded at the last sync.
    auto reached = [&](std::size_t i) { return form.controlTouchedSince(i, knownTouches_); };
    for (std::size_t i = 0; i < controls.size(); ++i) {
        Slot& s = *slots_[i];
        // Skips a slot whose name or index no longer matches the control at its position.
        if (s.name != controls[i].name || s.index != controls[i].index) continue;
        // A control placed in a picture box sits inside the box's border: it follows the box too.
        if (reachedOnly && !s.fresh && !reached(i) &&
            !(s.container >= 0 && reached(static_cast<std::size_t>(s.container))))
            continue;
        syncControl(s, controls[i]);
    }
}

void FormView::syncTimer(Slot& s, const Control& c) {
    if (!s.timer) return;
    // An interval of 0 or less runs at 1 ms. The interval is compared first, so an unchanged one
    // is not set again.
    const int interval = std::max(c.interval, 1);
    if (s.timer->interval() != interval) s.timer->setInterval(interval);
    // Timers stop while the desktop is quitting, even when the control still enables them.
    const bool run = c.timerEnabled() && !desk_.quitting();
    if (run && !s.timer->isActive())
        s.timer->start();
    else if (!run && s.timer->isActive())
        s.timer->stop();
}

void FormView::syncControl(Slot& s, const Control& c) {
    if (s.kind == ControlKind::Timer) {
        syncTimer(s, c);
        return;
    }
    QWidget* w = s.widget;
    if (!w) return;
    // fresh is read and cleared at once, so only this call writes everything.
    const bool fresh = s.fresh;
    s.fresh = false;
    Control& o = s.shown;
    // Blocks the widget's signals until return, so text, rows and values set here are not sent
    // back to the form as the player's input.
    QSignalBlocker block(w);

    // Place and size, within the container (inside a picture box's border).
    int inset = 0;
    QRect inside;
    if (s.container >= 0) {
        const Control& box = form_->controls()[static_cast<std::size_t>(s.container)];
        if (box.kind == ControlKind::PictureBox && box.border) {
            // A bordered picture box moves its controls 2 pixels in. Example: a 100×60 box gives
            // inside (2,2,96,56).
            inset = 2;
            inside = QRect(inset, inset, box.width - 2 * inset, box.height - 2 * inset);
        }
    }
    const bool lineChanged =
        s.kind == ControlKind::Line &&
        (fresh || o.left != c.left || o.top != c.top || o.width != c.width || o.height != c.height ||
         o.borderColor != c.borderColor || o.borderWidth != c.borderWidth);
    if (s.kind == ControlKind::Line) {
        // setLine returns the line's rectangle in its container, which is moved by the inset.
        if (lineChanged) w->setGeometry(static_cast<LineWidget*>(w)->setLine(c).translated(inset, inset));
    } else if (c.dock != Dock::None && mode_ == Mode::Main && c.container.empty()) {
        // A docked control on the main frame has only its height set, never below 0.
        if (fresh || o.height != c.height) w->setFixedHeight(std::max(c.height, 0));
    } else if (fresh || o.left != c.left || o.top != c.top || o.width != c.width || o.height != c.height) {
        w->setGeometry(c.left + inset, c.top + inset, std::max(c.width, 0), std::max(c.height, 0));
    }
    // Runs on every sync but does nothing while the mask is unchanged; a null `inside` clears the
    // mask.
    showOnlyInside(w, inside);
    // Stored only after the comparisons above have used the old values.
    o.left = c.left, o.top = c.top, o.width = c.width, o.height = c.height;
    if (fresh || o.visible != c.visible) w->setVisible(c.visible);
    if (fresh || o.enabled != c.enabled) w->setEnabled(c.enabled);
    if (fresh || o.toolTip != c.toolTip) w->setToolTip(qs(c.toolTip));
    if (fresh || o.cursor != c.cursor) {
        if (c.cursor == Cursor::Hand)
            w->setCursor(Qt::PointingHandCursor);
        else
            w->unsetCursor();
    }
    o.visible = c.visible, o.enabled = c.enabled, o.toolTip = c.toolTip, o.cursor = c.cursor;

    // A change to any one of these writes the whole look again.
    const bool look = fresh || o.caption != c.caption || o.foreColor != c.foreColor ||
                      o.backColor != c.backColor || o.transparent != c.transparent || !(o.font == c.font) ||
                      o.align != c.align || o.border != c.border || o.picture != c.picture ||
                      o.stretch != c.stretch || o.filled != c.filled || o.borderColor != c.borderColor ||
                      o.borderWidth != c.borderWidth;
    const bool items = fresh || o.items != c.items;
    // New items also reset the row, since refilling the widget clears its selection.
    const bool row = fresh || items || o.listIndex != c.listIndex;

    switch (s.kind) {
    case ControlKind::Label:
        if (look) static_cast<LabelWidget*>(w)->setLook(c);
        break;
    case ControlKind::Image:
        if (look) static_cast<ImageWidget*>(w)->setLook(c);
        break;
    case ControlKind::Shape:
        if (look) static_cast<ShapeWidget*>(w)->setLook(c);
        break;
    case ControlKind::Line:
        break;
    case ControlKind::PictureBox:
        // Gets its look on every sync with no look test: the drawing steps are not kept in
        // `shown`, so a change to them would not show up in `look`.
        static_cast<PictureWidget*>(w)->setLook(c);
        break;
    case ControlKind::Button: {
        auto* b = static_cast<QPushButton*>(w);
        if (look) {
            b->setText(qs(c.caption));
            b->setFont(controlFont(c.font));
        }
        if (fresh || o.isDefault != c.isDefault) b->setDefault(c.isDefault);
        break;
    }
    case ControlKind::TextBox:
        // The widget type decides: multiLine chose the editor when the widget was made.
        if (auto* t = dynamic_cast<QPlainTextEdit*>(w)) {
            const QString text = shownLines(c.caption);
            // Set only when it differs, since setPlainText moves the cursor and clears undo while
            // the player types.
            if (t->toPlainText() != text) t->setPlainText(text);
            if (look) {
                t->setFont(controlFont(c.font));
                setColours(t, QPalette::Base, QPalette::Text, c);
                t->setFrameShape(c.border ? QFrame::StyledPanel : QFrame::NoFrame);
            }
            if (fresh || o.locked != c.locked) t->setReadOnly(c.locked);
        } else if (auto* e = dynamic_cast<QLineEdit*>(w)) {
            const QString text = qs(c.caption);
            // Set only when it differs, so the player's cursor is not moved on each sync.
            if (e->text() != text) e->setText(text);
            if (look) {
                e->setFont(controlFont(c.font));
                setColours(e, QPalette::Base, QPalette::Text, c);
                e->setFrame(c.border);
                e->setAlignment((c.align == Align::Center  ? Qt::AlignHCenter
                                 : c.align == Align::Right ? Qt::AlignRight
                                                           : Qt::AlignLeft) |
                                Qt::AlignVCenter);
            }
            // A maxLength of 0 or less means no limit and becomes 32767, QLineEdit's own default.
            if (fresh || o.maxLength != c.maxLength) e->setMaxLength(c.maxLength > 0 ? c.maxLength : 32767);
            if (fresh || o.locked != c.locked) e->setReadOnly(c.locked);
        }
        break;
    case ControlKind::ComboBox: {
        auto* cb = static_cast<QComboBox*>(w);
        if (look) {
            cb->setFont(controlFont(c.font));
            setColours(cb, QPalette::Base, QPalette::Text, c);
        }
        if (items) {
            cb->clear();
            for (const auto& item : c.items) cb->addItem(qs(item));
        }
        // Set after the items, so the row refers to the new list; -1 chooses no entry.
        if (row) cb->setCurrentIndex(c.listIndex);
        // An editable combo box always shows the caption, checked on every sync.
        if (cb->isEditable() && cb->currentText() != qs(c.caption)) cb->setEditText(qs(c.caption));
        break;
    }
    case ControlKind::ListBox: {
        auto* l = static_cast<QListWidget*>(w);
        if (look) {
            l->setFont(controlFont(c.font));
            setColours(l, QPalette::Base, QPalette::Text, c);
        }
        if (items) {
            l->clear();
            for (const auto& item : c.items) l->addItem(qs(item));
        }
        if (row) {
            l->setCurrentRow(c.listIndex);
            // For -1 the selection is cleared as well as the current row.
            if (c.listIndex < 0) l->clearSelection();
        }
        break;
    }
    case ControlKind::OptionButton:
    case ControlKind::CheckBox: {
        auto* b = static_cast<QAbstractButton*>(w);
        if (look) {
            b->setText(qs(c.caption));
            b->setFont(controlFont(c.font));
            setColours(b, QPalette::Window, QPalette::WindowText, c);
        }
        const bool on = c.value != 0;
        if (b->isChecked() != on) {
            // An option that the game clears leaves its group with none set.
            const bool exclusive = b->autoExclusive();
            // With auto-exclusive off for the moment, setChecked(false) can leave a group with no
            // button set; the old setting comes back afterwards.
            b->setAutoExclusive(false);
            b->setChecked(on);
            b->setAutoExclusive(exclusive);
        }
        break;
    }
    case ControlKind::HScrollBar:
    case ControlKind::VScrollBar: {
        auto* sb = static_cast<QScrollBar*>(w);
        // Example: min 10 and max 0 give the range 0–10, shown and driven inverted, so 10 sits at
        // the start of the bar and 0 at the end.
        const int lo = std::min(c.min, c.max), hi = std::max(c.min, c.max);
        if (sb->minimum() != lo || sb->maximum() != hi) sb->setRange(lo, hi);
        // Setting the direction repaints the bar, so only a change of it is passed on.
        if (sb->invertedAppearance() != (c.min > c.max)) sb->setInvertedAppearance(c.min > c.max);
        if (sb->invertedControls() != (c.min > c.max)) sb->setInvertedControls(c.min > c.max);
        if (sb->singleStep() != c.smallChange) sb->setSingleStep(c.smallChange);
        if (sb->pageStep() != c.largeChange) sb->setPageStep(c.largeChange);
        // The value is set last, after the range, so a value inside the new range is not clamped
        // to the old one.
        if (sb->value() != c.value) sb->setValue(c.value);
        break;
    }
    case ControlKind::Frame: {
        auto* g = static_cast<QGroupBox*>(w);
        if (look) {
            g->setTitle(qs(c.caption));
            g->setFont(controlFont(c.font));
            setColours(g, QPalette::Window, QPalette::WindowText, c);
        }
        break;
    }
    case ControlKind::Timer:
        break;
    }

    if (look) {
        // The look fields are copied only when look was true; otherwise they already match.
        o.caption = c.caption, o.foreColor = c.foreColor, o.backColor = c.backColor;
        o.transparent = c.transparent, o.font = c.font, o.align = c.align, o.border = c.border;
        o.picture = c.picture, o.stretch = c.stretch, o.filled = c.filled, o.borderColor = c.borderColor;
        o.borderWidth = c.borderWidth;
    }
    if (items) o.items = c.items;
    // These values are copied on every sync, whether or not they changed.
    o.listIndex = c.listIndex, o.isDefault = c.isDefault, o.maxLength = c.maxLength, o.locked = c.locked;
}

void FormView::applySize() {
    Form& f = *form_;
    // The known values are recorded first, so syncFrame does not apply the same size again until
    // the form changes it.
    knownWidth_ = f.outerWidth;
    knownHeight_ = f.outerHeight;
    knownFixedWidth_ = f.fixedWidth;
    knownMinHeight_ = f.minHeight;
    const QSize client = clientSize();
    const QSize extra = frameExtra();
    const bool fixed = fixedBorder(f.border);
    switch (mode_) {
    case Mode::Modal:
    case Mode::Tool:
        surface_->resize(client);
        if (fixed)
            window_->setFixedSize(client);
        else {
            // A sizable dialog's minimum is fixedWidth and minHeight less the frame, or 1.
            // Example: Sizable with minHeight 200 and fixedWidth 0 gives a minimum of 1×173.
            window_->setMinimumSize(f.fixedWidth > 0 ? f.fixedWidth - extra.width() : 1,
                                    f.minHeight > 0 ? f.minHeight - extra.height() : 1);
            window_->resize(client);
        }
        break;
    case Mode::Child: {
        auto* sub = static_cast<ChildFrame*>(window_.data());
        // The child frame's contents margins are added so that the surface inside it, not the
        // subwindow, gets the client size.
        const QMargins m = sub->contentsMargins();
        const QSize around(m.left() + m.right(), m.top() + m.bottom());
        if (fixed) {
            surface_->setFixedSize(client);
            sub->setFixedSize(client + around);
        } else {
            surface_->setMinimumSize(1, 1);
            // A positive fixedWidth pins the child's width from both sides while its height stays
            // free.
            if (f.fixedWidth > 0) {
                const int width = f.fixedWidth - extra.width() + around.width();
                sub->setMinimumWidth(width);
                sub->setMaximumWidth(width);
            }
            if (f.minHeight > 0) sub->setMinimumHeight(f.minHeight - extra.height() + around.height());
            sub->resize(client + around);
        }
        break;
    }
    case Mode::Main:
        window_->resize(client);
        break;
    case Mode::Hidden:
        break;
    }
}

void FormView::showCaption() {
    if (!form_ || !window_) return;
    // A pending delayed caption is stopped, since this call shows the current one.
    if (captionTimer_) captionTimer_->stop();
    window_->setWindowTitle(qs(form_->caption));
    shownCaption_ = form_->caption;
    captionShown_ = true;
    captionShownAt_.start();
}

void FormView::syncFrame(bool touched) {
    Form& f = *form_;
    if (!captionShown_ || shownCaption_ != f.caption) {
        // The main frame's caption carries the clock and changes with every tick at the fastest
        // speed: it goes to the window system at most once a gap, the latest one when the gap ends.
        const qint64 since = captionShownAt_.isValid() ? captionShownAt_.elapsed() : kCaptionGapMs;
        // Example: a caption change soon after the last one starts the single-shot timer for the
        // rest of the gap; later changes find it running and wait, and showCaption then shows
        // whatever caption is current. Without an owner the caption is shown at once.
        if (!captionShown_ || since >= kCaptionGapMs || !owner_) {
            showCaption();
        } else {
            if (!captionTimer_) {
                captionTimer_ = new QTimer(owner_);
                captionTimer_->setSingleShot(true);
                QtDesktop* d = &desk_;
                const int n = number_, serial = serial_;
                QObject::connect(captionTimer_, &QTimer::timeout, captionTimer_, [d, n, serial] {
                    d->record(n, serial, [](Form&, FormView& v) { v.showCaption(); });
                });
            }
            if (!captionTimer_->isActive()) captionTimer_->start(static_cast<int>(kCaptionGapMs - since));
        }
    }
    // The background colour and picture go to the surface or the MDI area on every sync.
    if (surface_) surface_->setLook(f.backColor, f.picture);
    if (MainWindow* main = mainFrame()) main->area()->setLook(f.backColor, f.picture);
    // Any one of the four size values differing from what applySize last used applies the size
    // again.
    if (f.outerWidth != knownWidth_ || f.outerHeight != knownHeight_ || f.fixedWidth != knownFixedWidth_ ||
        f.minHeight != knownMinHeight_)
        applySize();
    if (f.left != knownLeft_ || f.top != knownTop_) {
        knownLeft_ = f.left;
        knownTop_ = f.top;
        window_->move(f.left, f.top);
    }
    // Minimising is followed only for the main frame and child windows, not for dialogs.
    if (f.minimised != knownMinimised_ && (mode_ == Mode::Main || mode_ == Mode::Child)) {
        knownMinimised_ = f.minimised;
        if (f.minimised)
            window_->showMinimized();
        else
            window_->showNormal();
    }
    // The menu is looked at only on the main frame, and only when the form was reached and either
    // this is the first sync or a menu item was reached.
    if (mode_ == Mode::Main && touched && (unsynced_ || f.menuTouchedSince(knownTouches_))) syncMenu();
}

void FormView::place() {
    if (!form_ || !window_) return;
    Form& f = *form_;
    const QSize outer = clientSize() + frameExtra();
    QPoint at = window_->pos();
    bool move = true;
    // Example: a 400×300 window in a 1920×1040 area at (0,0) goes to (760,370).
    auto centreIn = [&outer](const QRect& r) {
        return QPoint(r.left() + (r.width() - outer.width()) / 2,
                      r.top() + (r.height() - outer.height()) / 2);
    };
    if (mode_ == Mode::Child) {
        auto* sub = static_cast<ChildFrame*>(window_.data());
        const QSize frame = sub->size();
        QWidget* area = sub->mdiArea() ? sub->mdiArea()->viewport() : nullptr;
        switch (f.placement) {
        case Placement::Explicit:
            at = QPoint(f.left, f.top);
            break;
        case Placement::CenterOnMain:
        case Placement::CenterScreen:
            // In the MDI viewport the offsets are clamped to 0, so a child larger than the area
            // starts at its top-left.
            if (area)
                at = QPoint(std::max(0, (area->width() - frame.width()) / 2),
                            std::max(0, (area->height() - frame.height()) / 2));
            break;
        case Placement::Default:
            // Where the area puts a new child, pulled back inside the area as far as it fits. A child
            // the player may make lower opens no taller than the area, so that all of it shows.
            if (area) {
                if (!fixedBorder(f.border) && sub->height() > area->height())
                    sub->resize(sub->width(), std::max(area->height(), sub->minimumHeight()));
                // Showing the child lets the MDI area choose its position, which is then read back
                // and clamped.
                sub->show();
                at = sub->pos();
                // Example: a 300-wide child placed at x 600 in an 800-wide area moves to min(600,
                // 500) = 500.
                at.setX(std::max(0, std::min(at.x(), area->width() - sub->width())));
                at.setY(std::max(0, std::min(at.y(), area->height() - sub->height())));
            }
            break;
        }
    } else {
        const QRect screen = screenOf(window_)->availableGeometry();
        MainWindow* main = desk_.mainFrame();
        switch (f.placement) {
        case Placement::Explicit:
            at = QPoint(f.left, f.top);
            break;
        case Placement::CenterOnMain:
            // Centres on the main frame only when it shows and is not minimised, otherwise on the
            // screen.
            if (mode_ != Mode::Main && main && main->isVisible() && !main->isMinimized())
                at = centreIn(main->frameGeometry());
            else
                at = centreIn(screen);
            break;
        case Placement::CenterScreen:
            at = centreIn(screen);
            break;
        case Placement::Default:
            // Default moves only the main frame; other windows stay where the window system put
            // them.
            move = mode_ == Mode::Main;
            at = centreIn(screen);
            break;
        }
    }
    if (move) window_->move(at);
    // The form takes the window's real position, moved or not, and the known values match it, so
    // syncFrame does not move the window again.
    knownLeft_ = f.left = window_->pos().x();
    knownTop_ = f.top = window_->pos().y();
}

void FormView::showFrame() {
    if (!window_) return;
    if (!window_->isVisible()) window_->show();
    window_->raise();
    // Top-level windows are activated; a child is made the MDI area's active subwindow instead.
    if (mode_ != Mode::Child)
        window_->activateWindow();
    else if (auto* sub = static_cast<ChildFrame*>(window_.data()); sub->mdiArea())
        sub->mdiArea()->setActiveSubWindow(sub);
}

void FormView::stopTimers() {
    for (auto& s : slots_)
        if (s->timer) s->timer->stop();
}

void FormView::release() {
    // Cleared first: each method that starts with a form check returns early from now on.
    form_ = nullptr;
    stopTimers();
    if (owner_) {
        // Retiring the owner takes the control timers, the caption timer and the event filter with
        // it.
        desk_.retire(owner_);
        owner_ = nullptr;
    }
    if (!window_) return;
    if (inExec) {
        // The modal loop ends; the dialog goes once its loop has returned.
        static_cast<FormDialog*>(window_.data())->done(0);
        window_ = nullptr;
        return;
    }
    QMdiArea* area = mode_ == Mode::Child ? static_cast<ChildFrame*>(window_.data())->mdiArea() : nullptr;
    // Read before hiding, since hiding the current child may make the area pick another.
    const bool wasCurrent = area && area->currentSubWindow() == window_;
    window_->hide();
    if (wasCurrent) {
        // The child behind the one that went becomes the active child.
        const auto order = area->subWindowList(QMdiArea::ActivationHistoryOrder);
        // The activation history is walked from its end, skipping the closing child and hidden
        // ones; the first that qualifies becomes active.
        for (auto it = order.rbegin(); it != order.rend(); ++it)
            if (*it != window_ && (*it)->isVisible()) {
                area->setActiveSubWindow(*it);
                break;
            }
    }
    desk_.retire(window_);
    window_ = nullptr;
}

void FormView::frameMoved(QPoint at) {
    if (!form_) return;
    // The known values follow, so the next syncFrame does not move the window back.
    form_->left = knownLeft_ = at.x();
    form_->top = knownTop_ = at.y();
}

void FormView::frameResized(QSize client) {
    // Ignored for fixed borders, and before applySize has run after present (knownWidth_ is -1
    // until then).
    if (!form_ || fixedBorder(form_->border) || knownWidth_ < 0) return;
    // Example: a Sizable window resized to a 392×273 client area gives an outer size of 400×300.
    const QSize outer = client + frameExtra();
    if (outer.width() == knownWidth_ && outer.height() == knownHeight_) return;
    form_->outerWidth = knownWidth_ = outer.width();
    form_->outerHeight = knownHeight_ = outer.height();
    // The form's Resize runs inside an event scope, and changeCount is raised so the next sync
    // goes over the controls again.
    event([](Form& f) {
        Windows::EventScope scope(f.game().windows());
        f.Resize();
        ++f.changeCount;
    });
}

void FormView::frameStateChanged() {
    if (!form_ || !window_) return;
    form_->minimised = knownMinimised_ = window_->isMinimized();
}

namespace {
// Example: a File menu holding Open and Quit, plus a Help menu, gives "File(Open()Quit())Help()".
// Captions and flags are not part of it, so only added, removed, renamed or moved items rebuild
// the menu.
void shapeOf(const std::vector<MenuItem>& items, std::string& out) {
    for (const auto& m : items) {
        out += m.name;
        out += '(';
        shapeOf(m.children, out);
        out += ')';
    }
}
} // namespace

namespace {
// Fills the window list: one entry per open child window of the main frame, the active one checked;
// choosing one brings it forward (restored when it was minimised).
void listChildWindows(QMenu& list, MainWindow& main) {
    list.clear();
    QMdiArea* area = main.area();
    int number = 1;
    for (QMdiSubWindow* sub : area->subWindowList(QMdiArea::CreationOrder)) {
        // Hidden children are listed only when they are minimised.
        if (!sub->isVisible() && !sub->isMinimized()) continue;
        // The first nine entries get a number with an & before it as their access key; later ones
        // get a plain number.
        const QString prefix =
            number < 10 ? QStringLiteral("&%1 ").arg(number) : QStringLiteral("%1 ").arg(number);
        ++number;
        QAction* a = list.addAction(prefix + sub->windowTitle());
        a->setCheckable(true);
        a->setChecked(sub == area->activeSubWindow());
        // A QPointer, so choosing an entry whose child has gone since the list was built does
        // nothing.
        QPointer<QMdiSubWindow> target = sub;
        QObject::connect(a, &QAction::triggered, &list, [target, area] {
            if (!target) return;
            if (target->isMinimized()) target->showNormal();
            area->setActiveSubWindow(target);
        });
    }
}
} // namespace

void FormView::buildMenu() {
    auto* main = static_cast<MainWindow*>(window_.data());
    QMenuBar* bar = main->menuBar();
    // The bar, the bindings and the shape are all rebuilt, so every new binding starts fresh.
    bar->clear();
    menus_.clear();
    menuShape_.clear();
    shapeOf(form_->menu, menuShape_);
    QtDesktop* d = &desk_;
    const int n = number_, serial = serial_;

    // A std::function so that the lambda can call itself for submenus.
    std::function<void(QWidget*, const std::vector<MenuItem>&)> add =
        [&](QWidget* into, const std::vector<MenuItem>& items) {
            for (const MenuItem& m : items) {
                // Bindings follow the tree in the order syncMenu walks it: an item, then its children.
                if (m.windowList) {
                    // The open child windows, listed afresh each time the item opens.
                    auto* list = new QMenu(into);
                    into->addAction(list->menuAction());
                    // A window list's binding holds its submenu's action, as does that of any item
                    // with children.
                    menus_.push_back({m.name, list->menuAction(), {}, true});
                    QObject::connect(list, &QMenu::aboutToShow, list,
                                     [list, main] { listChildWindows(*list, *main); });
                } else if (!m.children.empty()) {
                    auto* sub = new QMenu(into);
                    into->addAction(sub->menuAction());
                    menus_.push_back({m.name, sub->menuAction(), {}, true});
                    add(sub, m.children);
                } else {
                    auto* action = new QAction(into);
                    into->addAction(action);
                    menus_.push_back({m.name, action, {}, true});
                    const std::string name = m.name;
                    QObject::connect(action, &QAction::triggered, action, [d, n, serial, name] {
                        d->fire(n, serial, [name](Form& f) { f.menuClick(name); });
                    });
                }
            }
        };
    add(bar, form_->menu);
}

void FormView::syncMenu() {
    std::string shape;
    shapeOf(form_->menu, shape);
    // A changed shape rebuilds the menu, which resets the bindings that the walk below reads.
    if (shape != menuShape_) buildMenu();
    std::size_t k = 0;
    std::function<void(const std::vector<MenuItem>&)> walk = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& m : items) {
            // The walk stops when the bindings run out.
            if (k >= menus_.size()) return;
            MenuBinding& b = menus_[k++];
            QAction* a = b.action;
            if (a) {
                const bool fresh = b.fresh;
                b.fresh = false;
                if (fresh || b.shown.caption != m.caption) {
                    // Whether an item is a separator is decided together with its caption.
                    a->setSeparator(m.separator());
                    a->setText(qs(m.caption));
                }
                if (fresh || b.shown.shortcut != m.shortcut)
                    a->setShortcut(QKeySequence::fromString(qs(m.shortcut), QKeySequence::PortableText));
                // The action's own state is checked too: clicking a checkable action ticks it in
                // Qt, so it is put back to the form's value.
                if (fresh || b.shown.checked != m.checked || a->isChecked() != m.checked) {
                    QSignalBlocker block(a);
                    // An item that is not checked is made not checkable, so a click does not tick
                    // it.
                    a->setCheckable(m.checked);
                    a->setChecked(m.checked);
                }
                if (fresh || b.shown.enabled != m.enabled) a->setEnabled(m.enabled);
                if (fresh || b.shown.visible != m.visible) a->setVisible(m.visible);
                b.shown.caption = m.caption, b.shown.shortcut = m.shortcut, b.shown.checked = m.checked;
                b.shown.enabled = m.enabled, b.shown.visible = m.visible;
            }
            // Children are walked even when the action is gone, so k keeps counting in step with
            // the bindings.
            walk(m.children);
        }
    };
    walk(form_->menu);
}

} // namespace ink::desktop
