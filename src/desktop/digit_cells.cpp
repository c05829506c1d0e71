/*
 * Measures, per font, how much wider each digit is than "0", and uses that to make every digit
 * take the width of "0". digitCells gives layout formats with negative letter spacing on the wider
 * digits. widthInDigitCells measures text as those formats lay it out. drawInDigitCells clips away
 * the ink a narrowed digit spills past its cell. All three read the same Cells, computed once per
 * font key and cached.
 */
#include "digit_cells.h"

#include <array>
#include <cmath>

#include <QFont>
#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QRegion>
#include <QTextCharFormat>

namespace ink::desktop {

namespace {

struct Cells {
    qreal cell = 0;                 // the width of "0"
    qreal inked = 0;                // the columns of its cell "0" inks, from the left
    std::array<qreal, 10> excess{}; // how much wider each digit is than "0"
    bool any = false;               // whether some digit is
};

// Cached by font.key(), so each distinct font is measured once for the program's run.
const Cells& cellsOf(const QFont& font) {
    static QHash<QString, Cells> known;
    const QString key = font.key();
    auto it = known.constFind(key);
    if (it != known.constEnd()) return *it;
    const QFontMetricsF fm(font);
    Cells c;
    c.cell = fm.horizontalAdvance(QChar(u'0'));
    // The right edge of the ink of "0", capped at the cell. For example, a 6-pixel cell whose ink
    // ends at 5 leaves one blank column.
    c.inked = std::min(c.cell, fm.boundingRect(QChar(u'0')).right());
    for (int d = 0; d < 10; ++d) {
        const qreal wider = fm.horizontalAdvance(QChar(u'0' + d)) - c.cell;
        // Differences below 0.01 pixel are treated as rounding and ignored.
        if (wider > 0.01) {
            c.excess[static_cast<std::size_t>(d)] = wider;
            c.any = true;
        }
    }
    return *known.insert(key, c);
}

qreal excessOf(const Cells& c, QChar ch) {
    return ch >= u'0' && ch <= u'9' ? c.excess[static_cast<std::size_t>(ch.unicode() - u'0')] : 0;
}

} // namespace

QList<QTextLayout::FormatRange> digitCells(const QString& text, const QFont& font) {
    QList<QTextLayout::FormatRange> formats;
    const Cells& c = cellsOf(font);
    // No formats when no digit is wider, so the layout keeps the font's own spacing.
    if (!c.any) return formats;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const qreal wider = excessOf(c, text[i]);
        if (wider <= 0) continue;
        QTextLayout::FormatRange r;
        r.start = static_cast<int>(i);
        r.length = 1;
        r.format.setFontLetterSpacingType(QFont::AbsoluteSpacing);
        // Negative absolute spacing of the excess: a 7-pixel "4" beside a 6-pixel "0" gets -1 and
        // ends one pixel earlier.
        r.format.setFontLetterSpacing(-wider);
        formats.push_back(r);
    }
    return formats;
}

qreal widthInDigitCells(const QString& text, const QFont& font) {
    const Cells& c = cellsOf(font);
    // Subtracting each digit's excess matches the narrowed layout: "44" at 7 pixels each with a
    // 6-pixel cell measures 14 - 2 = 12.
    qreal width = QFontMetricsF(font).horizontalAdvance(text);
    if (c.any)
        for (QChar ch : text) width -= excessOf(c, ch);
    return width;
}

void drawInDigitCells(QPainter& p, const QTextLayout& layout, QPointF at) {
    const Cells& c = cellsOf(layout.font());
    QRegion overhang;
    // There is only ink to cut when some digit is narrowed and "0" leaves blank columns in its
    // cell.
    if (c.any && c.inked < c.cell) {
        const QString& text = layout.text();
        for (int n = 0; n < layout.lineCount(); ++n) {
            const QTextLine line = layout.lineAt(n);
            for (int i = line.textStart(); i < line.textStart() + line.textLength(); ++i) {
                if (excessOf(c, text[i]) <= 0) continue;
                // Each cut strip runs from where "0" stops inking to the end of the cell: it
                // starts at the digit's x plus inked and is cell minus inked wide.
                const qreal x = at.x() + line.cursorToX(i) + c.inked;
                const qreal y = at.y() + line.y();
                overhang += QRectF(x, y, c.cell - c.inked, line.height()).toAlignedRect();
            }
        }
    }
    if (overhang.isEmpty()) {
        layout.draw(&p, at);
        return;
    }
    // What the narrowed digits ink past their cells is cut; nothing else lies there.
    const int px = layout.font().pixelSize() > 0 ? layout.font().pixelSize() : 16;
    const QRect all = layout.boundingRect().translated(at).toAlignedRect().adjusted(-px, -px, px, px);
    p.save();
    // Clips to that box minus the strips, intersected with any clip already set, such as the
    // label's.
    p.setClipRegion(QRegion(all) - overhang, Qt::IntersectClip);
    layout.draw(&p, at);
    p.restore();
}

} // namespace ink::desktop
