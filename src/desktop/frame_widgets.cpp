/*
 * Each frame passes its native events to its FrameHooks, so the window code, not Qt, decides what
 * a close, move, resize or state change means. Every close event is ignored, so a frame stays open
 * until its owner removes it. A hook that is not set is skipped, so that event only gets Qt's own
 * handling.
 */
#include "frame_widgets.h"

#include <QCloseEvent>
#include <QVBoxLayout>

#include "control_widgets.h"

namespace ink::desktop {

FormDialog::FormDialog(QWidget* parent) : QDialog(parent) {
    setSizeGripEnabled(false);
}

// QDialog calls reject on Esc. Here the dialog does not close and only calls the escape hook, so
// with no hook set Esc does nothing.
void FormDialog::reject() {
    if (hooks.escape) hooks.escape();
}

void FormDialog::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (hooks.closeRequested) hooks.closeRequested();
}

// The base handler runs first, and the hook then gets the frame's current position from pos().
void FormDialog::moveEvent(QMoveEvent* e) {
    QDialog::moveEvent(e);
    if (hooks.moved) hooks.moved(pos());
}

void FormDialog::resizeEvent(QResizeEvent* e) {
    QDialog::resizeEvent(e);
    if (hooks.resized) hooks.resized(size());
}

ChildFrame::ChildFrame(QWidget* parent) : QMdiSubWindow(parent) {}

void ChildFrame::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (hooks.closeRequested) hooks.closeRequested();
}

void ChildFrame::moveEvent(QMoveEvent* e) {
    QMdiSubWindow::moveEvent(e);
    if (hooks.moved) hooks.moved(pos());
}

void ChildFrame::resizeEvent(QResizeEvent* e) {
    QMdiSubWindow::resizeEvent(e);
    // The hook gets the size inside the sub-window's margins, not the outer frame size. It is
    // called only once a widget has been set in the frame.
    if (hooks.resized && widget()) hooks.resized(contentsRect().size());
}

void ChildFrame::changeEvent(QEvent* e) {
    QMdiSubWindow::changeEvent(e);
    // Only window-state changes such as minimising or restoring reach the hook; every other change
    // event goes to the base class alone.
    if (e->type() == QEvent::WindowStateChange && hooks.stateChanged) hooks.stateChanged();
}

MainWindow::MainWindow(PictureCache& pictures) {
    central_ = new QWidget(this);
    layout_ = new QVBoxLayout(central_);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    // The area gets stretch factor 1, so it fills whatever the strips leave. Zero margins and
    // spacing keep the strips flush against it.
    area_ = new MdiBackdrop(central_, pictures);
    area_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    area_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    layout_->addWidget(area_, 1);
    setCentralWidget(central_);
}

// topStrips_ counts the top strips inserted so far, so a new top strip goes after them and above
// the area. With two top strips, the next goes in at index 2 and the area moves to index 3. Bottom
// strips are appended below everything.
void MainWindow::addStrip(QWidget* strip, bool top) {
    if (top)
        layout_->insertWidget(topStrips_++, strip);
    else
        layout_->addWidget(strip);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    e->ignore();
    if (hooks.closeRequested) hooks.closeRequested();
}

void MainWindow::moveEvent(QMoveEvent* e) {
    QMainWindow::moveEvent(e);
    if (hooks.moved) hooks.moved(pos());
}

void MainWindow::resizeEvent(QResizeEvent* e) {
    QMainWindow::resizeEvent(e);
    if (hooks.resized) hooks.resized(size());
}

void MainWindow::changeEvent(QEvent* e) {
    QMainWindow::changeEvent(e);
    if (e->type() == QEvent::WindowStateChange && hooks.stateChanged) hooks.stateChanged();
}

} // namespace ink::desktop
