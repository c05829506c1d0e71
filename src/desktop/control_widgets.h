#pragma once
// The widgets that draw the game's own controls: labels, images, painted picture boxes, shapes,
// the window's client area and the main frame's backdrop behind its child windows.
#include <functional>
#include <string>

#include <QImage>
#include <QMdiArea>
#include <QTextLayout>
#include <QWidget>

#include "ui/control.h"
#include "ui/form.h"

namespace ink::desktop {

class PictureCache;

// Mouse events of a control, handed on to the window's handlers.
struct MouseHooks {
    std::function<void(const MouseArgs&)> down, up, move;
    std::function<void()> click, dblClick;
};

// A control painted by the desktop itself, with the window's mouse events.
class PaintedControl : public QWidget {
  public:
    explicit PaintedControl(QWidget* parent);
    MouseHooks hooks;
    int inset = 0; // border width: mouse positions count from inside it

  protected:
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

  private:
    bool pressedLeft_ = false;
};

// The rows in which a label shows one line of its text, as the windows were laid out: a row takes
// characters while they fit `width`, and may end between any two characters but inside a word of
// Latin letters and digits, which goes to the next row whole unless it is wider than a row. The
// spaces where a row ends are shown neither at its end nor at the start of the next row.
QStringList labelRows(const QString& line, const QFont& font, int width);

// Lays out `layout` (one of those rows, in the label's font) as the label draws it: aligned within
// `width` with the row on a whole pixel, digits in their cells, on one line whose em box starts at
// `top`.
QTextLine layOutLabelRow(QTextLayout& layout, Align align, int width, int top);

// A label: wrapped text in the window's line spacing, with its own background unless transparent.
class LabelWidget : public PaintedControl {
  public:
    explicit LabelWidget(QWidget* parent);
    void setLook(const Control& c); // caption, colours, font, alignment, border, background
    const QString& text() const { return text_; }

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QString text_;
    Control look_;
};

// An image control: a picture at its natural size or stretched to the control, and its border.
class ImageWidget : public PaintedControl {
  public:
    ImageWidget(QWidget* parent, PictureCache& pictures);
    void setLook(const Control& c);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    PictureCache& pictures_;
    std::string picture_;
    bool stretch_ = false, border_ = false;
};

// A picture box: its background colour and picture, then the drawing steps the game gave it.
// Controls placed in the box are child widgets over the drawing.
class PictureWidget : public PaintedControl {
  public:
    PictureWidget(QWidget* parent, PictureCache& pictures);
    // Takes the box's look and drawing; the canvas is painted again only when something changed.
    void setLook(const Control& c);
    const QImage& canvas();

  protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;

  private:
    void render();
    PictureCache& pictures_;
    Control look_; // without its drawing steps
    DrawList draw_;
    QImage canvas_;
    bool dirty_ = true; // the whole canvas is to be painted again
    QRect stale_;       // else the part of it that is
};

// A rectangle shape, outlined in its border colour and filled with its back colour when filled.
class ShapeWidget : public PaintedControl {
  public:
    explicit ShapeWidget(QWidget* parent);
    void setLook(const Control& c);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    Bgr fill_ = 0, border_ = 0;
    bool filled_ = false;
    int borderWidth_ = 1;
};

// A line control: drawn over the window's painted controls, invisible to the mouse.
class LineWidget : public QWidget {
  public:
    explicit LineWidget(QWidget* parent);
    // Takes the line's ends and pen; returns the rectangle (in the container) the widget must cover.
    QRect setLine(const Control& c);

  protected:
    void paintEvent(QPaintEvent*) override;

  private:
    QPoint from_, to_;
    Bgr color_ = 0;
    int width_ = 1;
};

// The client area of a window: its back colour and background picture; keys that press the
// window's default and cancel buttons.
class FormSurface : public QWidget {
  public:
    FormSurface(QWidget* parent, PictureCache& pictures);
    void setLook(Bgr back, const std::string& picture);
    // Enter and Esc that no control took; returns whether the window used the key.
    std::function<bool(int key)> onKey;

  protected:
    void paintEvent(QPaintEvent*) override;
    void keyPressEvent(QKeyEvent* e) override;

  private:
    PictureCache& pictures_;
    Bgr back_ = colors::ButtonFace;
    std::string picture_;
};

// The area of the main frame that holds the child windows, with the frame's picture behind them.
class MdiBackdrop : public QMdiArea {
  public:
    MdiBackdrop(QWidget* parent, PictureCache& pictures);
    void setLook(Bgr back, const std::string& picture);

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    PictureCache& pictures_;
    Bgr back_ = 0x808080;
    std::string picture_;
};

} // namespace ink::desktop
