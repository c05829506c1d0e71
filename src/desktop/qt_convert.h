#pragma once
// Small conversions between the game's window model and Qt: colours, texts, fonts.
#include <string>

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QString>

#include "ui/control.h"
#include "ui/units.h"

namespace ink::desktop {

inline QColor toQColor(Bgr c) {
    return QColor(red(c), green(c), blue(c));
}

inline QString qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Fonts are given in points on a 96-dot-per-inch display.
constexpr int pointsToPixels(int points) {
    return (points * 96 + 36) / 72;
}

// The game's font at a pixel size. The windows were laid out for a 9-point song-style font whose
// ideographs are 12 pixels square: the WenQuanYi bitmap song (the application font) draws exactly
// that, crisply, at 12 to 16 pixels. Other sizes take a scalable song of the same style. The bitmap
// song has no bold face; its bold is struck a second time one pixel to the right, where that keeps
// the strokes apart (see `struckBold`, `paintStruckBold`).
QFont gameFont(int pixels, bool bold);

// Whether text in this font must be struck a second time to look bold: a bold wish on a face without
// bold. Such text is one pixel wider than its layout says.
bool struckBold(const QFont& font);

inline QFont controlFont(const FontSpec& font) {
    QFont f = gameFont(pointsToPixels(font.points > 0 ? font.points : 9), font.bold);
    f.setUnderline(font.underline);
    return f;
}

inline QFont pixelFont(int pixels, bool bold) {
    return gameFont(pixels > 0 ? pixels : 12, bold);
}

// The windows were laid out for a font whose ideographs fill the em box from the top of the line;
// text is placed on that baseline and each line starts where the em box of the one above ends (12
// pixels apart in the 12-pixel font), whatever the ascent and leading of the font in use.
constexpr double kBaselineShare = 0.88;
inline int textBaseline(int pixels) {
    return static_cast<int>(pixels * kBaselineShare + 0.5);
}
inline int lineAdvance(int pixels) {
    return pixels;
}

// A text with its line breaks as the windows show them: "\r\n", a lone "\r" (the press articles and
// the fan letter break their lines with it) and "\n" each end a line; the result breaks at "\n" only.
inline QString shownLines(const std::string& text) {
    QString s = qs(text);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(u'\r', u'\n');
    return s;
}

// A caption as a label shows it: "&" marks an access key and "&&" stands for "&"; line breaks as
// `shownLines` reads them.
inline QString labelText(const std::string& caption) {
    const QString in = shownLines(caption);
    QString out;
    out.reserve(in.size());
    for (qsizetype i = 0; i < in.size(); ++i) {
        if (in[i] == u'&' && i + 1 < in.size()) {
            ++i;
            out += in[i];
        } else if (in[i] == u'&') {
            // a lone "&" at the end shows nothing
        } else {
            out += in[i];
        }
    }
    return out;
}

} // namespace ink::desktop
