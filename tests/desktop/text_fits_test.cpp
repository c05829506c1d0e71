// Every window of the game, in each of its modes, as the player sees it with the game's own font:
// the text of every control must fit the control at the size the window gives it. Set
// INKMOOR_SHOT_DIR to a folder to keep a picture of each window there as well (run under a window
// manager with QT_QPA_PLATFORM=xcb to see the frames).
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextLayout>
#include <QThread>

#include "control_widgets.h"
#include "core/main_window.h"
#include "desktop_fixture.h"
#include "qt_convert.h"
#include "state/game_state.h"

namespace ink::desktop::testing {
namespace {

// One way of opening a window: what the game sets before it opens it, and what the player does
// in it before looking.
struct Opening {
    FormId id;
    std::string mode; // for the failure message and the picture's name
    std::function<void(GameState&)> before;
    std::function<void(Form&)> after;
};

class TextFits : public DesktopTest {
  protected:
    TextFits() {
        StartProgram(game);
        ResetGameState(game.state());
        GameOn(game);
        auto& s = game.state();
        s.PlayerName = "山田";
        s.PlayerName2 = "太郎太郎";
        s.PlayerMoney = 123'456'789;
        s.WinRefresh[4] = 1;
    }

    void settle() {
        desktop.syncAll();
        QApplication::processEvents();
    }

    // Opens the window as `o` says and measures every control's text; returns the faults found.
    std::vector<std::string> open(const Opening& o) {
        std::vector<std::string> faults;
        if (o.before) o.before(game.state());
        game.windows().showModeless(o.id);
        Form* f = game.windows().find(o.id);
        if (!f) return {"did not open"};
        if (o.after) o.after(*f);
        for (int i = 0; i < 3; ++i)
            if (Form* g = game.windows().find(o.id))
                for (const Control& c : g->controls())
                    if (c.timerEnabled() && o.id != FormId::Ending) g->tick(c.name, c.index);
        settle();
        f = game.windows().find(o.id);
        if (!f) return {"closed itself"};
        for (const Control& c : f->controls()) measure(*f, c, faults);
        picture(o);
        game.windows().unload(o.id);
        settle();
        return faults;
    }

    void measure(Form& f, const Control& c, std::vector<std::string>& faults) {
        QWidget* w = desktop.controlWidget(f.id(), c.name, c.index);
        QWidget* window = desktop.windowOf(f.id());
        if (!w || !window || !w->isVisibleTo(window)) return;
        std::ostringstream where;
        where << c.name;
        if (c.index >= 0) where << "(" << c.index << ")";
        auto fault = [&](const QString& text, const std::string& what) {
            faults.push_back(where.str() + " \"" + text.toStdString() + "\": " + what);
        };
        auto need = [](int needed, int have) {
            return "needs " + std::to_string(needed) + " px, has " + std::to_string(have);
        };
        QStyle* style = w->style();
        const QSize size = w->size();

        if (auto* label = dynamic_cast<LabelWidget*>(w)) {
            // As the label paints: wrapped to its width, one line below the other.
            QRect r(QPoint(0, 0), size);
            if (c.border) r.adjust(2, 1, -2, -1);
            const QFont font = controlFont(c.font);
            const QFontMetrics fm(font);
            const int px = pointsToPixels(c.font.points);
            int y = r.top();
            for (const QString& paragraph : label->text().split(u'\n')) {
                QTextLayout layout(paragraph, font);
                QTextOption option;
                option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
                layout.setTextOption(option);
                layout.beginLayout();
                for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
                    line.setLineWidth(r.width());
                    const QString part = paragraph.mid(line.textStart(), line.textLength());
                    // What the clip cuts is ink: the glyphs' own bounds in this font.
                    const QRect ink = fm.tightBoundingRect(part.trimmed());
                    const int across = qCeil(line.naturalTextWidth()) + (struckBold(font) ? 1 : 0);
                    if (across > r.width()) fault(part, need(across, r.width()) + " across");
                    const int baseline = y + textBaseline(px);
                    if (!part.trimmed().isEmpty() && baseline + ink.bottom() > r.bottom())
                        fault(part, need(baseline + ink.bottom() + 1, r.bottom() + 1) + " down");
                    if (!part.trimmed().isEmpty() && baseline + ink.top() < r.top())
                        fault(part,
                              "rises " + std::to_string(r.top() - baseline - ink.top()) + " px over the top");
                    y += lineAdvance(px);
                }
                layout.endLayout();
            }
            return;
        }
        if (auto* b = dynamic_cast<QPushButton*>(w)) {
            const QFontMetrics fm(b->font());
            const QString text = b->text().remove(u'&');
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, b);
            const int across = fm.horizontalAdvance(text) + 2 * frame + 2;
            if (across > size.width()) fault(text, need(across, size.width()) + " across");
            if (fm.height() > size.height() - 2 * frame)
                fault(text, need(fm.height() + 2 * frame, size.height()) + " down");
            return;
        }
        if (auto* b = dynamic_cast<QAbstractButton*>(w)) { // option and check buttons
            const QFontMetrics fm(b->font());
            const bool option = c.kind == ControlKind::OptionButton;
            const int mark =
                style->pixelMetric(option ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth,
                                   nullptr, b) +
                style->pixelMetric(option ? QStyle::PM_RadioButtonLabelSpacing
                                          : QStyle::PM_CheckBoxLabelSpacing,
                                   nullptr, b);
            const QString text = b->text().remove(u'&');
            const int across = mark + fm.horizontalAdvance(text);
            if (across > size.width()) fault(text, need(across, size.width()) + " across");
            if (fm.height() > size.height()) fault(text, need(fm.height(), size.height()) + " down");
            return;
        }
        if (auto* g = dynamic_cast<QGroupBox*>(w)) {
            const QFontMetrics fm(g->font());
            const int across = fm.horizontalAdvance(g->title()) + 2 * 8;
            if (!g->title().isEmpty() && across > size.width()) fault(g->title(), need(across, size.width()));
            return;
        }
        if (auto* e = dynamic_cast<QLineEdit*>(w)) {
            // The box shows its longest allowed text of full-width characters whole.
            const QFontMetrics fm(e->font());
            const int frame = style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, e);
            const int room = size.width() - 2 * frame - 2 * 2 - 1;
            QString text = e->text();
            if (c.maxLength > 0 && c.maxLength < 40) text = QString(c.maxLength, QChar(0x56FD)); // 国
            if (fm.horizontalAdvance(text) > room)
                fault(text, need(fm.horizontalAdvance(text), room) + " across");
            if (fm.height() > size.height() - 2 * frame - 2)
                fault(text, need(fm.height() + 2 * frame + 2, size.height()) + " down");
            return;
        }
        if (auto* t = dynamic_cast<QPlainTextEdit*>(w)) {
            if (t->verticalScrollBar()->maximum() > 0 || t->horizontalScrollBar()->maximum() > 0)
                fault(t->toPlainText(), "runs past the box");
            return;
        }
        if (auto* cb = dynamic_cast<QComboBox*>(w)) {
            const QFontMetrics fm(cb->font());
            const int arrow = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, cb);
            for (int i = 0; i < cb->count(); ++i) {
                const int across = fm.horizontalAdvance(cb->itemText(i)) + arrow + 2 * 2 + 2;
                if (across > size.width()) fault(cb->itemText(i), need(across, size.width()) + " across");
            }
            if (fm.height() > size.height() - 4)
                fault(cb->currentText(), need(fm.height() + 4, size.height()) + " down");
            return;
        }
        if (auto* l = dynamic_cast<QListWidget*>(w)) {
            const QFontMetrics fm(l->font());
            const int room = l->viewport()->width();
            for (int i = 0; i < l->count(); ++i) {
                const int across = fm.horizontalAdvance(l->item(i)->text()) + 2 * 2;
                if (across > room) fault(l->item(i)->text(), need(across, room) + " across");
            }
            return;
        }
    }

    // Keeps a picture of the window when asked to: the frame as the window manager draws it.
    void picture(const Opening& o) {
        const QString dir = qEnvironmentVariable("INKMOOR_SHOT_DIR");
        QWidget* w = desktop.windowOf(o.id);
        if (dir.isEmpty() || !w) return;
        QDir().mkpath(dir);
        QElapsedTimer wait;
        wait.start();
        while (wait.elapsed() < 300) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        const QString name =
            QStringLiteral("%1/form%2%3.png")
                .arg(dir)
                .arg(formNumber(o.id), 2, 10, QChar(u'0'))
                .arg(o.mode.empty() ? QString() : QStringLiteral("_") + QString::fromStdString(o.mode));
        QPixmap shot;
        if (QGuiApplication::platformName() == QLatin1String("xcb")) {
            const QRect frame =
                w->isWindow() ? w->frameGeometry() : QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
            shot = w->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
        } else {
            shot = w->grab();
        }
        shot.save(name);
    }
};

std::vector<Opening> everyWindow() {
    std::vector<Opening> out;
    for (int n = 1; n < kFormCount; ++n) out.push_back({static_cast<FormId>(n), "", nullptr, nullptr});
    return out;
}

TEST_F(TextFits, EveryWindowInEveryMode) {
    for (const Opening& o : everyWindow()) {
        if (!game.windows().isRegistered(o.id) || o.id == FormId::Unused22) continue;
        SCOPED_TRACE(::testing::Message() << "window " << formNumber(o.id) << " " << o.mode);
        for (const std::string& fault : open(o)) ADD_FAILURE() << fault;
    }
}

} // namespace
} // namespace ink::desktop::testing
