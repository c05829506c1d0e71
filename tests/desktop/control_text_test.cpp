// How the controls show their text: every line break the game's texts use, the edge a text box has
// or has not, and bold in the bitmap song with the strokes of dense characters kept apart.
#include <algorithm>
#include <string>
#include <vector>

#include <QApplication>
#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtMath>

#include "control_widgets.h"
#include "desktop_fixture.h"
#include "digit_cells.h"
#include "market/press_windows.h"
#include "qt_convert.h"
#include "state/game_state.h"

namespace ink::desktop::testing {
namespace {

class ControlText : public DesktopTest {
  protected:
    void settle() {
        desktop.syncAll();
        QApplication::processEvents();
    }
};

TEST_F(ControlText, EveryLineBreakOfTheGamesTextsEndsALine) {
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"甲\r\n乙", {"甲", "乙"}}, {"甲\r乙", {"甲", "乙"}}, // the press articles and the fan letter
        {"甲\n乙", {"甲", "乙"}},   {"甲\r\r乙", {"甲", "", "乙"}}, {"甲\r\n\r乙\r", {"甲", "", "乙", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString(c.text).replace(u'\r', "\\r").replace(u'\n', "\\n").toStdString());
        ScriptForm& form = showScript([&](ScriptForm& f) {
            f.caption = "换行";
            f.setSize(4000, 3000);
            f.add(ControlKind::Label, "Label1").atPx(8, 8, 200, 80).text(c.text).back(colors::White);
            Control& box = f.add(ControlKind::TextBox, "Text1").atPx(8, 96, 200, 80).text(c.text);
            box.multiLine = true;
        });
        settle();
        auto* label = widget<LabelWidget>(ScriptForm::kId, "Label1");
        auto* box = widget<QPlainTextEdit>(ScriptForm::kId, "Text1");
        ASSERT_NE(label, nullptr);
        ASSERT_NE(box, nullptr);
        std::vector<std::string> labelLines, boxLines;
        for (const QString& line : label->text().split(u'\n')) labelLines.push_back(line.toStdString());
        EXPECT_EQ(labelLines, c.lines);
        for (QTextBlock b = box->document()->begin(); b.isValid(); b = b.next())
            boxLines.push_back(b.text().toStdString());
        EXPECT_EQ(boxLines, c.lines);
        // The text stays as the game set it; what the player types comes back with the box's own
        // line break between the lines.
        EXPECT_EQ(form.ctl("Text1").caption, c.text);
        box->moveCursor(QTextCursor::End);
        box->insertPlainText(QStringLiteral("丙"));
        settle();
        std::string typed;
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            typed += (i ? "\r\n" : "") + c.lines[i] + (i + 1 == c.lines.size() ? "丙" : "");
        EXPECT_EQ(form.ctl("Text1").caption, typed);
        game.windows().unload(ScriptForm::kId);
        settle();
    }

    // The fan letter starts its second paragraph on a line of its own.
    auto& s = game.state();
    s.PlayerName = "山田";
    s.ComicTitle[0] = "星之海";
    game.windows().load(FormId::Article).ctl("Label1").caption = FanLetterText(s, 0);
    game.windows().showModeless(FormId::Article);
    settle();
    auto* letter = widget<LabelWidget>(FormId::Article, "Label1");
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->text().contains(QStringLiteral("《星之海》了。\n我创作了")))
        << letter->text().toStdString();
}

// The colour of the middle of a text box's left edge, where its frame is drawn when it has one.
QColor leftEdge(QWidget* box) {
    const QImage img = box->grab().toImage();
    return img.pixelColor(0, img.height() / 2);
}

TEST_F(ControlText, TextBoxesShowTheirEdgeOnlyWhenTheyHaveOne) {
    ScriptForm& form = showScript([](ScriptForm& f) {
        f.caption = "文字框";
        f.setSize(4000, 3000);
        for (int i = 0; i < 4; ++i) {
            Control& box =
                f.add(ControlKind::TextBox, "Text1", i).atPx(8 + 130 * (i % 2), 8 + 50 * (i / 2), 120, 40);
            box.multiLine = i < 2;
            if (i % 2) box.border = false;
        }
    });
    settle();
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        const bool framed = i % 2 == 0;
        EXPECT_EQ(form.ctl("Text1", i).border, framed); // a text box has its edge unless taken away
        QWidget* box = desktop.controlWidget(ScriptForm::kId, "Text1", i);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(leftEdge(box) != QColor(Qt::white), framed) << leftEdge(box).name().toStdString();
    }
    game.windows().unload(ScriptForm::kId);

    // The ending's text scrolls through its white viewing box without an edge; the game-over text
    // keeps its own.
    for (const FormId id : {FormId::Ending, FormId::GameOver}) {
        SCOPED_TRACE(formNumber(id));
        game.windows().showModeless(id);
        settle();
        auto* box = widget<QPlainTextEdit>(id, "Text1");
        ASSERT_NE(box, nullptr);
        const bool framed = id == FormId::GameOver;
        EXPECT_EQ(box->frameWidth() > 0, framed);
        EXPECT_EQ(leftEdge(box) != QColor(Qt::white), framed) << leftEdge(box).name().toStdString();
        game.windows().unload(id);
        settle();
    }
}

TEST_F(ControlText, TheEndingsTextScrollsWithinTheEdgeOfItsViewingBox) {
    game.windows().showModeless(FormId::Ending);
    Form& ending = *game.windows().find(FormId::Ending);
    // At first the text reaches below the box, later above it: the box's sunken edge shows all round.
    for (const int ticks : {0, 120}) {
        SCOPED_TRACE(ticks);
        for (int k = 0; k < ticks; ++k) ending.tick();
        settle();
        QWidget* box = desktop.controlWidget(FormId::Ending, "Picture1");
        ASSERT_NE(box, nullptr);
        const QImage img = box->grab().toImage();
        const int middle = img.width() / 2, h = img.height();
        const struct {
            int y;
            QColor edge;
        } rows[] = {{0, QColor(0x80, 0x80, 0x80)},
                    {1, Qt::black},
                    {h - 2, QColor(0xC0, 0xC0, 0xC0)},
                    {h - 1, Qt::white}};
        for (const auto& r : rows)
            EXPECT_EQ(img.pixelColor(middle, r.y).name().toStdString(), r.edge.name().toStdString())
                << "row " << r.y;
    }
    game.windows().unload(FormId::Ending);
}

// Dark pixels of a picture of black text on white.
struct Ink {
    int pixels = 0;
    int pieces = 0; // runs of pixels that touch, also at a corner: the strokes that stand apart
    int right = -1; // the rightmost inked column
    int left = -1;  // the leftmost
};

Ink inkOf(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const int w = img.width(), h = img.height();
    std::vector<char> dark(static_cast<std::size_t>(w * h)), seen(dark.size());
    Ink ink;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (qGray(img.pixel(x, y)) < 128) {
                dark[static_cast<std::size_t>(y * w + x)] = 1;
                ++ink.pixels;
                ink.right = std::max(ink.right, x);
                if (ink.left < 0 || x < ink.left) ink.left = x;
            }
    std::vector<int> todo;
    for (int start = 0; start < w * h; ++start) {
        if (!dark[static_cast<std::size_t>(start)] || seen[static_cast<std::size_t>(start)]) continue;
        ++ink.pieces;
        todo.push_back(start);
        seen[static_cast<std::size_t>(start)] = 1;
        while (!todo.empty()) {
            const int at = todo.back();
            todo.pop_back();
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int x = at % w + dx, y = at / w + dy;
                    if (x < 0 || y < 0 || x >= w || y >= h) continue;
                    const auto next = static_cast<std::size_t>(y * w + x);
                    if (dark[next] && !seen[next]) {
                        seen[next] = 1;
                        todo.push_back(y * w + x);
                    }
                }
        }
    }
    return ink;
}

TEST_F(ControlText, BoldKeepsTheStrokesOfDenseCharactersApart) {
    // The bold headings and names are drawn in the bitmap song, which has no bold of its own.
    const QFont bold = controlFont(FontSpec{9, true, false});
    ASSERT_EQ(QFontInfo(bold).family(), QStringLiteral("WenQuanYi Bitmap Song"))
        << "the program font (xfonts-wqy) is missing";
    ASSERT_TRUE(struckBold(bold));

    const char* heading = "== 选择剽窃哪部漫画？ == 无期限 漫画销售额排名";
    showScript([&](ScriptForm& f) {
        f.caption = "粗体";
        f.setSize(6000, 3000);
        for (int i = 0; i < 2; ++i)
            f.add(ControlKind::Label, "Label1", i)
                .atPx(8, 8 + 20 * i, 340, 16)
                .text(heading)
                .back(colors::White)
                .sized(9, i == 1);
        Control& picture = f.add(ControlKind::PictureBox, "Picture1").atPx(8, 56, 340, 40);
        picture.draw.clear(colors::White);
        picture.draw.text(0, 2, heading, colors::Black, 12, false);
        picture.draw.text(0, 22, heading, colors::Black, 12, true);
    });
    settle();
    auto* picture = widget<PictureWidget>(ScriptForm::kId, "Picture1");
    ASSERT_NE(picture, nullptr);
    const QImage sheet = picture->canvas();
    const struct {
        const char* where;
        QImage regular, bold;
    } drawn[] = {
        {"label", desktop.controlWidget(ScriptForm::kId, "Label1", 0)->grab().toImage(),
         desktop.controlWidget(ScriptForm::kId, "Label1", 1)->grab().toImage()},
        {"picture box", sheet.copy(0, 0, sheet.width(), 20), sheet.copy(0, 20, sheet.width(), 20)},
    };
    for (const auto& d : drawn) {
        SCOPED_TRACE(d.where);
        const Ink regular = inkOf(d.regular), thick = inkOf(d.bold);
        ASSERT_GT(regular.pixels, 0);
        // No two strokes that stand apart in the regular text touch in the bold one...
        EXPECT_EQ(thick.pieces, regular.pieces);
        // ...which still reads as bold, and is one pixel wider at most, as the fit of a text counts it.
        EXPECT_GT(thick.pixels, regular.pixels + regular.pixels / 10);
        EXPECT_LE(thick.right, regular.right + 1);
    }
}

// Figures: the windows were laid out for digits of one width, which the bitmap song draws for all
// but "4", a pixel wider. A label draws a figure of 4s as wide as one of 0s, each digit apart.
TEST_F(ControlText, FiguresDrawEveryDigitAtOneWidth) {
    const QFont font = controlFont(FontSpec{});
    ASSERT_EQ(QFontInfo(font).family(), QStringLiteral("WenQuanYi Bitmap Song"))
        << "the program font (xfonts-wqy) is missing";
    const char* figures[] = {"4444444444", "0000000000"};
    const Align aligns[] = {Align::Left, Align::Right, Align::Center};
    showScript([&](ScriptForm& f) {
        f.caption = "数字";
        f.setSize(6000, 3000);
        int i = 0;
        for (Align align : aligns)
            for (bool bold : {false, true})
                for (const char* figure : figures) {
                    f.add(ControlKind::Label, "Label1", i)
                        .atPx(8, 8 + 16 * i, 75, 14)
                        .text(figure)
                        .back(colors::White)
                        .aligned(align)
                        .sized(9, bold);
                    ++i;
                }
    });
    settle();
    int i = 0;
    for (Align align : aligns)
        for (bool bold : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "align " << static_cast<int>(align) << " bold " << bold);
            const Ink fours = inkOf(desktop.controlWidget(ScriptForm::kId, "Label1", i++)->grab().toImage());
            const Ink zeros = inkOf(desktop.controlWidget(ScriptForm::kId, "Label1", i++)->grab().toImage());
            EXPECT_EQ(fours.pieces, 10); // no 4 touches the next
            EXPECT_EQ(fours.left, zeros.left);
            EXPECT_EQ(fours.right, zeros.right);
        }
}

// What a picture of dark text on a plain ground inks, cut to the box of its inked pixels.
QImage inkedBox(const QImage& picture) {
    const QImage img = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb ground = img.pixel(0, 0);
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (img.pixel(x, y) != ground) box |= QRect(x, y, 1, 1);
    return img.copy(box);
}

// A text draws the same ink wherever its alignment puts it in its label: a centred row lands on a
// half pixel whenever the label's width and the text's differ by an odd number, and a narrowed digit
// must then keep its own columns and the next character's.
TEST_F(ControlText, ATextInksTheSameInEveryAlignment) {
    ASSERT_EQ(QFontInfo(controlFont(FontSpec{})).family(), QStringLiteral("WenQuanYi Bitmap Song"))
        << "the program font (xfonts-wqy) is missing";
    // Every digit after every digit, figures with their units and titles with figures, and a
    // narrowed digit before punctuation.
    QString pairs;
    for (int a = 0; a < 10; ++a)
        for (int b = 0; b < 10; ++b) pairs += QString::number(a) + QString::number(b);
    const QString texts[] = {
        QStringLiteral("作品140"),          QStringLiteral("1～40卷"),
        QStringLiteral("全42卷"),           QStringLiteral("1～4卷"),
        QStringLiteral("4亿4444万4444册"),  QStringLiteral("44円 4位 4话"),
        QStringLiteral("4，4。4）4、4：4"), pairs,
    };
    const Align aligns[] = {Align::Center, Align::Right};
    struct Case {
        QString text;
        Align align;
        bool bold;
        int width;
    };
    std::vector<Case> cases;
    for (const QString& text : texts)
        for (Align align : aligns)
            for (bool bold : {false, true}) {
                const int across = qCeil(widthInDigitCells(text, controlFont(FontSpec{9, bold, false})));
                for (int room : {7, 8, 9, 10}) cases.push_back({text, align, bold, across + room});
            }
    cases.push_back({QStringLiteral("作品140"), Align::Center, false, 57}); // the length a heading has
    showScript([&](ScriptForm& f) {
        f.caption = "对齐";
        f.setSize(12000, 9000);
        int i = 0;
        for (const Case& c : cases) {
            for (Align align : {c.align, Align::Left})
                f.add(ControlKind::Label, "Label1", i++)
                    .atPx(0, 0, c.width, 14)
                    .text(c.text.toStdString())
                    .back(colors::White)
                    .aligned(align)
                    .sized(9, c.bold);
        }
    });
    settle();
    int i = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.text.toStdString() << " align " << static_cast<int>(c.align)
                                          << (c.bold ? " bold" : "") << " in " << c.width << " px");
        const QImage aligned =
            inkedBox(desktop.controlWidget(ScriptForm::kId, "Label1", i++)->grab().toImage());
        const QImage left = inkedBox(desktop.controlWidget(ScriptForm::kId, "Label1", i++)->grab().toImage());
        ASSERT_FALSE(left.isNull());
        EXPECT_TRUE(aligned == left) << "inked " << aligned.width() << " px across, left-aligned "
                                     << left.width();
    }
}

// A label fills each row to its width as the windows were laid out, in rows of eight ideographs for
// the conversation box's 97 pixels: a row may end between any two characters of Chinese text but not
// inside a word or number of Latin letters and digits, and the spaces where it ends are not shown.
// Its rows stand 12 pixels apart, the height of the font's ideographs.
TEST_F(ControlText, LabelsFillTheirRowsAndSetThemTwelvePixelsApart) {
    const struct {
        const char* text;
        const char* rows;
    } cases[] = {
        {"一二三四五六七八。", "一二三四五六七八\n。"}, // a stop may start a row
        {"  您好，又见面啦。周刊新芽长期以来", "  您好，又见面啦\n。周刊新芽长期以\n来"},
        {"一二三四五六七123", "一二三四五六七\n123"}, // a number goes to the next row whole
        {"甲乙丙丁戊己 Inkmoor", "甲乙丙丁戊己\nInkmoor"},
        {"  一二三四五六七   八", "  一二三四五六七\n八"},  // leading spaces stay, breaking ones go
        {"00000000000000000000", "0000000000000000\n0000"}, // a number wider than a row
        {"4444444444444444", "4444444444444444"},           // each digit in its six-pixel cell
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(labelRows(QString::fromUtf8(c.text), controlFont(FontSpec{}), 97).join(u'\n'),
                  QString::fromUtf8(c.rows));
        // Drawn as those rows.
        showScript([&](ScriptForm& f) {
            f.caption = "换行";
            f.setSize(4000, 3000);
            f.add(ControlKind::Label, "Label1", 0).atPx(8, 8, 97, 65).text(c.text).back(colors::White);
            f.add(ControlKind::Label, "Label1", 1).atPx(120, 8, 97, 65).text(c.rows).back(colors::White);
        });
        settle();
        EXPECT_TRUE(desktop.controlWidget(ScriptForm::kId, "Label1", 0)->grab().toImage() ==
                    desktop.controlWidget(ScriptForm::kId, "Label1", 1)->grab().toImage())
            << "drawn in other rows";
        game.windows().unload(ScriptForm::kId);
    }

    showScript([&](ScriptForm& f) {
        f.caption = "行距";
        f.setSize(4000, 3000);
        f.add(ControlKind::Label, "Label1", 0).atPx(8, 8, 97, 65).text("国").back(colors::White);
        f.add(ControlKind::Label, "Label1", 1).atPx(120, 8, 97, 65).text("国\n国").back(colors::White);
    });
    settle();
    const QImage one = desktop.controlWidget(ScriptForm::kId, "Label1", 0)->grab().toImage();
    const QImage two = desktop.controlWidget(ScriptForm::kId, "Label1", 1)->grab().toImage();
    // The second row is the first, 12 pixels lower.
    EXPECT_TRUE(two.copy(0, 12, 97, 12) == one.copy(0, 0, 97, 12));
}

} // namespace
} // namespace ink::desktop::testing
