// The main window's captions in the fonts they are drawn with: headings
// over the boxes they name, captions that fit their controls, and the About
// text's three lines.
#include "MainWindowGuiFixture.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"

#include <QImage>
#include <QRegularExpression>

namespace {

class MainWindowLookTest : public MainWindowGuiTest {
protected:
    static qreal Width(const char* Utf8, const TFont& Font) {
        return PlatformTextWidth(QString::fromUtf8(Utf8), Font);
    }
};

} // namespace

TEST_F(MainWindowLookTest, CodePanelHeadingsStandOverTheirBoxes) {
    // Label3 is one caption: the headings are placed by the widths of the
    // runs of spaces between them.
    const TFont& font = F->Label3->Font();
    QString caption = AnsiText(F->Label3->Caption());
    EXPECT_LE(PlatformTextWidth(caption, font), F->Label3->Width()); // nothing cut off
    struct THeading {
        const char* Text;
        const TControl* Box;
    };
    const THeading headings[] = {
        {"序号", F->Panel_index}, {"前列", F->Panel_1}, {"后列", F->Panel_2}};
    for (const THeading& h : headings) {
        SCOPED_TRACE(h.Text);
        qsizetype at = caption.indexOf(QString::fromUtf8(h.Text));
        ASSERT_GE(at, 0);
        qreal left = F->Label3->Left() + PlatformTextWidth(caption.left(at), font);
        qreal right = left + Width(h.Text, font);
        EXPECT_GE(left, h.Box->Left());
        EXPECT_LE(right, h.Box->Left() + h.Box->Width());
        // Near the middle of the box: within a quarter of its width.
        qreal off = (left + right) / 2 - (h.Box->Left() + h.Box->Width() / 2.0);
        EXPECT_LE(std::abs(off), h.Box->Width() / 4.0) << off;
    }
    // On screen: ink in the third heading's columns.
    QImage shot = WidgetOf(F->Label3)->grab().toImage();
    qreal last = PlatformTextWidth(caption.left(caption.indexOf(QString::fromUtf8("后列"))), font);
    int ink = 0;
    for (int x = qCeil(last); x < qFloor(last + Width("后列", font)); ++x)
        for (int y = 0; y < shot.height(); ++y)
            ink += qGray(shot.pixel(x, y)) < 100;
    EXPECT_GT(ink, 20);
}

TEST_F(MainWindowLookTest, CaptionsFitTheirControls) {
    struct TCase {
        const TControl* Control;
        const char* Text;
        Integer Room; // pixels the caption may take
    };
    // A group box's caption starts 8 pixels in and must end before the
    // frame's right edge; a button keeps a few pixels for its edges.
    const TCase cases[] = {
        {F->GroupBox_Hex, "查找", F->GroupBox_Hex->Width() - 8 - 4},
        {F->GroupBox1, "16进制编辑 ( 只允许输入0～9，A～F )", F->GroupBox1->Width() - 8 - 4},
        {F->GroupBox2, "其他", F->GroupBox2->Width() - 8 - 4},
        {F->Label2, "输入字符:", F->Label2->Width()},
        {F->Label4, "输入内码:", F->Label4->Width()},
        {F->Label5, "    编辑框", F->Label5->Width()},
        {F->PanelA, "前列", F->PanelA->Width() - 2},
        {F->PanelB, "后列", F->PanelB->Width() - 2},
        {F->Button_SearchStr, "字符查找", F->Button_SearchStr->Width() - 8},
        {F->Button_SearchHex, "内码查找", F->Button_SearchHex->Width() - 8},
        {F->Button_HexDo, "确认修改", F->Button_HexDo->Width() - 8},
        {F->Button1, "关闭", F->Button1->Width() - 8},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        ASSERT_EQ(AnsiText(c.Control->Caption()), QString::fromUtf8(c.Text));
        EXPECT_LE(Width(c.Text, c.Control->Font()), c.Room);
    }
    // Label6 wraps its note into the lines its height holds, breaking
    // nowhere but inside the text (no line wider than the label).
    TTextFormat wrap;
    wrap.WordWrap = true;
    const TLabel* note = F->Label6;
    QStringList lines =
        PlatformTextLines(AnsiText(note->Caption()), note->Font(), wrap, note->Width());
    EXPECT_EQ(lines.size(), 3);
    EXPECT_LE(PlatformTextHeight(AnsiText(note->Caption()), note->Font(), wrap, note->Width()),
              note->Height());
    for (const QString& l : lines)
        EXPECT_LE(PlatformTextWidth(l.trimmed(), note->Font()), note->Width()) << l.toStdString();
}

TEST_F(MainWindowLookTest, AboutTextTakesOneLineForEachPart) {
    // The runs of spaces push each part onto a line of its own in the
    // label's width and font: the title, the rights notice, the address.
    const TLabel* about = F->Label1;
    ASSERT_TRUE(about->WordWrap());
    TTextFormat wrap;
    wrap.WordWrap = true;
    QString text = AnsiText(about->Caption());
    QStringList lines = PlatformTextLines(text, about->Font(), wrap, about->Width());
    // The parts are what the runs (three spaces or more) separate.
    QStringList parts = text.split(QRegularExpression(" {3,}"), Qt::SkipEmptyParts);
    ASSERT_EQ(parts.size(), 3) << text.toStdString();
    EXPECT_EQ(parts[0].toStdString(), "Quorvel  Ver 2.0");
    ASSERT_EQ(lines.size(), 3) << text.toStdString();
    EXPECT_TRUE(lines[0].startsWith(QString(18, QLatin1Char(' ')) + parts[0]));
    for (qsizetype i = 0; i < 3; ++i)
        EXPECT_EQ(lines[i].trimmed().toStdString(), parts[i].toStdString());
    EXPECT_EQ(lines.join(QString()), text); // no character dropped
    for (const QString& l : lines)
        EXPECT_LE(PlatformTextWidth(l.trimmed(), about->Font()), about->Width());
    // The three lines above the "关闭" button, which lies in the label's
    // lower part.
    qreal height = PlatformTextHeight(text, about->Font(), wrap, about->Width());
    EXPECT_LE(about->Top() + height, F->Button1->Top());
}
