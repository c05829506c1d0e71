#pragma once
// Figures as the windows were laid out for them: every digit takes the width of "0" (six pixels at
// nine points). The bitmap song draws "4" a pixel wider, which would push the unit of a figure with
// many 4s out of its cell. Labels lay out and draw their texts through these.
#include <QList>
#include <QPointF>
#include <QString>
#include <QTextLayout>
#include <QtGlobal>

class QFont;
class QPainter;

namespace ink::desktop {

// Formats for `QTextLayout::setFormats` that narrow every digit wider than "0" to the width of "0";
// every other character keeps the font's own width.
QList<QTextLayout::FormatRange> digitCells(const QString& text, const QFont& font);

// The width a label gives `text` on one row: the font's own, with every digit in the width of "0".
qreal widthInDigitCells(const QString& text, const QFont& font);

// Draws a laid-out text whose formats came from `digitCells` at `at`: a narrowed digit keeps its ink
// to the columns "0" inks, so the blank column before the next character stays blank. The lines and
// `at` lie on whole pixels, as the glyphs of the bitmap face do.
void drawInDigitCells(QPainter& p, const QTextLayout& layout, QPointF at);

} // namespace ink::desktop
