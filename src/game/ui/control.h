#pragma once
// One control of a window, with the properties the windows set and read. Controls are declared in a
// window's constructor with the chaining setters below; places and sizes are given in twips and held
// in pixels.
#include <cstdint>
#include <string>
#include <vector>

#include "ui/units.h"

namespace ink {

enum class ControlKind {
    Label,
    Button,
    TextBox,
    PictureBox,
    Image,
    Timer,
    ComboBox,
    ListBox,
    OptionButton,
    CheckBox,
    HScrollBar,
    VScrollBar,
    Shape,
    Frame,
    Line, // a straight line drawn over the window; it never takes the mouse
};

enum class Align { Left, Right, Center };

// A picture box aligned to an edge of the main frame (the toolbar strip, the status strip).
enum class Dock { None, Top, Bottom };

enum class RasterOp { Copy, And, Xor };

// The mouse pointer over a control.
enum class Cursor { Default, Hand };

// What a painted picture box shows: a list of drawing steps, replayed in order.
struct DrawOp {
    enum class Kind { Clear, Fill, Line, Frame, Text, Picture } kind = Kind::Clear;
    int x = 0, y = 0, w = 0, h = 0; // target; a line runs from (x, y) to (x + w, y + h)
    int sx = 0, sy = 0;             // source position in the picture
    Bgr color = 0;
    std::string text;    // text to write, or picture file for Picture
    int fontPixels = 12; // text height
    bool bold = false;
    RasterOp rop = RasterOp::Copy;
    bool operator==(const DrawOp&) const = default;
};

struct DrawList {
    std::vector<DrawOp> ops;
    bool operator==(const DrawList&) const = default;
    void clear(Bgr background) {
        ops.clear();
        add(DrawOp::Kind::Clear, 0, 0, 0, 0, background);
    }
    void fill(int x, int y, int w, int h, Bgr c) { add(DrawOp::Kind::Fill, x, y, w, h, c); }
    void frame(int x, int y, int w, int h, Bgr c) { add(DrawOp::Kind::Frame, x, y, w, h, c); }
    void line(int x1, int y1, int x2, int y2, Bgr c) { add(DrawOp::Kind::Line, x1, y1, x2 - x1, y2 - y1, c); }
    void text(int x, int y, std::string s, Bgr c, int fontPixels = 12, bool bold = false) {
        DrawOp& op = add(DrawOp::Kind::Text, x, y, 0, 0, c);
        op.text = std::move(s);
        op.fontPixels = fontPixels;
        op.bold = bold;
    }
    // Copies the rectangle (sx, sy, w, h) of a picture file to (x, y) with the raster operation.
    void picture(std::string file, int x, int y, int w, int h, int sx, int sy, RasterOp rop = RasterOp::Copy) {
        DrawOp& op = add(DrawOp::Kind::Picture, x, y, w, h, 0);
        op.sx = sx;
        op.sy = sy;
        op.text = std::move(file);
        op.rop = rop;
    }

private:
    DrawOp& add(DrawOp::Kind k, int x, int y, int w, int h, Bgr c) {
        DrawOp op;
        op.kind = k, op.x = x, op.y = y, op.w = w, op.h = h, op.color = c;
        ops.push_back(std::move(op));
        return ops.back();
    }
};
struct FontSpec {
    int points = 9;
    bool bold = false;
    bool underline = false;
    bool operator==(const FontSpec&) const = default;
};

struct Control {
    ControlKind kind = ControlKind::Label;
    std::string name;
    int index = -1;         // index in a control array; -1 when the control is not in one
    std::string container;  // name of the frame or picture box that holds it; empty for the window
    int containerIndex = -1;
    int left = 0, top = 0, width = 0, height = 0; // pixels, within the container
    // A line runs from (left, top) to (left + width, top + height): width and height may be negative.
    Dock dock = Dock::None; // a docked strip spans the frame's width; only its height counts

    std::string caption; // caption of a label, button, option, check box or frame; text of a text or combo box
    Bgr foreColor = colors::Black;
    Bgr backColor = colors::ButtonFace;
    bool transparent = false; // label drawn without its background
    FontSpec font;
    Align align = Align::Left;
    bool wordWrap = false;
    bool border = false; // single border; a text box starts with one (Form::add)
    bool visible = true;
    bool enabled = true;
    std::string toolTip;

    std::vector<std::string> items; // list and combo boxes
    int listIndex = -1;             // selected row; -1 none
    bool dropDownList = false;      // a combo box that only offers its rows
    bool sorted = false;

    int value = 0; // scroll bar position; 1 when an option or check box is set
    int min = 0, max = 32767, smallChange = 1, largeChange = 1;

    std::string picture;  // picture file relative to the program's folder, "Graphic/..."
    bool stretch = false; // image drawn to the control's size
    DrawList draw;        // a painted picture box
    int drawVersion = 0;  // raised by the game whenever `draw` changed

    int interval = 0; // timer, milliseconds

    bool isDefault = false; // Enter presses it
    bool isCancel = false;  // Esc presses it
    int maxLength = 0;      // text box: characters; 0 unlimited
    bool multiLine = false;
    bool locked = false;

    bool filled = false;             // shape drawn filled with its back colour
    Bgr borderColor = colors::Black; // outline of a shape; colour of a line
    int borderWidth = 1;             // pixels, of a shape's outline or a line

    Cursor cursor = Cursor::Default;

    // Chaining setters for the window's layout table.
    Control& at(int leftTw, int topTw, int widthTw, int heightTw) {
        left = tw(leftTw), top = tw(topTw), width = tw(widthTw), height = tw(heightTw);
        return *this;
    }
    Control& atPx(int l, int t, int w, int h) {
        left = l, top = t, width = w, height = h;
        return *this;
    }
    // A line from (x1, y1) to (x2, y2), in pixels.
    Control& linePx(int x1, int y1, int x2, int y2) {
        left = x1, top = y1, width = x2 - x1, height = y2 - y1;
        return *this;
    }
    Control& pen(Bgr c, int widthPx = 1) {
        borderColor = c;
        borderWidth = widthPx;
        return *this;
    }
    Control& pointer(Cursor c) {
        cursor = c;
        return *this;
    }
    Control& docked(Dock d, int heightTw) {
        dock = d;
        height = tw(heightTw);
        return *this;
    }
    Control& in(std::string parent, int parentIndex = -1) {
        container = std::move(parent);
        containerIndex = parentIndex;
        return *this;
    }
    Control& text(std::string s) {
        caption = std::move(s);
        return *this;
    }
    Control& fore(Bgr c) {
        foreColor = c;
        return *this;
    }
    Control& back(Bgr c) {
        backColor = c;
        return *this;
    }
    Control& clear() {
        transparent = true;
        return *this;
    }
    Control& sized(int points, bool isBold = false) {
        font.points = points;
        font.bold = isBold;
        return *this;
    }
    Control& aligned(Align a) {
        align = a;
        return *this;
    }
    Control& wrap() {
        wordWrap = true;
        return *this;
    }
    Control& framed() {
        border = true;
        return *this;
    }
    Control& hidden() {
        visible = false;
        return *this;
    }
    Control& disabled() {
        enabled = false;
        return *this;
    }
    Control& pic(std::string file, bool stretched = false) {
        picture = std::move(file);
        stretch = stretched;
        return *this;
    }
    Control& every(int ms) {
        interval = ms;
        return *this;
    }
    Control& defaultButton() {
        isDefault = true;
        return *this;
    }
    Control& cancelButton() {
        isCancel = true;
        return *this;
    }
    Control& range(int lo, int hi, int small = 1, int large = 1) {
        min = lo, max = hi, smallChange = small, largeChange = large;
        return *this;
    }
    Control& tip(std::string s) {
        toolTip = std::move(s);
        return *this;
    }

    bool is(const char* n, int i = -1) const { return name == n && (i < 0 || index == i); }
    bool timerEnabled() const { return kind == ControlKind::Timer && enabled && interval > 0; }
    // Marks the painted picture as changed after `draw` was rewritten.
    void repainted() { ++drawVersion; }
};

} // namespace ink
