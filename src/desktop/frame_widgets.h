#pragma once
// The frames that hold a window's client area: a dialog (modal, or a tool window owned by the main
// frame), a child window inside the main frame, and the main frame itself. None of them closes on
// its own: a close request goes to the window, and the window decides by unloading itself.
#include <functional>

#include <QDialog>
#include <QMainWindow>
#include <QMdiSubWindow>

class QVBoxLayout;

namespace ink::desktop {

class MdiBackdrop;
class PictureCache;

struct FrameHooks {
    std::function<void()> closeRequested; // close box, Alt+F4
    std::function<void()> escape;         // Esc that no control took (dialogs)
    std::function<void(QPoint)> moved;    // frame position: screen, or within the main frame's area
    std::function<void(QSize)> resized;   // client size
    std::function<void()> stateChanged;   // minimised or restored
};

class FormDialog : public QDialog {
  public:
    explicit FormDialog(QWidget* parent);
    FrameHooks hooks;

    void reject() override;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
};

class ChildFrame : public QMdiSubWindow {
  public:
    explicit ChildFrame(QWidget* parent);
    FrameHooks hooks;

  protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;
};

// The main frame: the menu bar, docked strips above and below the area of child windows.
class MainWindow : public QMainWindow {
  public:
    MainWindow(PictureCache& pictures);
    FrameHooks hooks;

    MdiBackdrop* area() const { return area_; }
    QWidget* central() const { return central_; }
    // A docked strip goes above or below the area, after the strips already there.
    void addStrip(QWidget* strip, bool top);

  protected:
    void closeEvent(QCloseEvent* e) override;
    void moveEvent(QMoveEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void changeEvent(QEvent* e) override;

  private:
    QWidget* central_;
    QVBoxLayout* layout_;
    MdiBackdrop* area_;
    int topStrips_ = 0;
};

} // namespace ink::desktop
