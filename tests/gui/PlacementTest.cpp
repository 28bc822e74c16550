// Peers at the model's pixels, repaints that follow the model, and the
// screenshot facility.
#include "GuiFixture.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"

#include <QFile>
#include <QImage>
#include <QMenuBar>

#include <filesystem>

TEST_F(GuiTest, FormClientAreaIsTheModelsBelowTheMenuBar) {
    TForm* form = MakeForm();
    ASSERT_EQ(form->ClientWidth(), 626);
    ASSERT_EQ(form->ClientHeight(), 394);
    TQtPeer* peer = TQtPeer::Of(form);
    QWidget* client = peer->ChildHost();
    EXPECT_EQ(client->size(), QSize(626, 394));
    QMenuBar* bar = peer->Widget()->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(client->y(), bar->height());
    EXPECT_EQ(peer->Widget()->height(), 394 + bar->height());
}

TEST_F(GuiTest, ChildrenLieAtTheModelsPixels) {
    TForm* form = MakeForm();
    auto* outer = new TPanel(form);
    outer->SetBounds(10, 20, 300, 200);
    outer->SetBorderStyle(bsSingle); // a 2-pixel frame around the client area
    outer->SetParent(form);
    auto* top = new TPanel(form);
    top->SetHeight(30);
    top->SetAlign(alTop);
    top->SetParent(outer);
    auto* button = new TButton(form);
    button->SetBounds(7, 50, 75, 25);
    button->SetParent(outer);
    UpdateScreen();

    EXPECT_EQ(ClientPos(outer, form), QPoint(10, 20));
    EXPECT_EQ(WidgetOf(outer)->size(), QSize(300, 200));
    // Aligned in the client area inside the frame and the outer bevel.
    ASSERT_EQ(top->Left(), 1);
    ASSERT_EQ(top->Width(), 294);
    EXPECT_EQ(ClientPos(top, form), QPoint(10 + 2 + 1, 20 + 2 + 1));
    EXPECT_EQ(WidgetOf(top)->size(), QSize(294, 30));
    EXPECT_EQ(ClientPos(button, form), QPoint(10 + 2 + 7, 20 + 2 + 50));

    // The model moves it: the widget follows.
    outer->SetBounds(40, 5, 250, 150);
    UpdateScreen();
    EXPECT_EQ(ClientPos(outer, form), QPoint(40, 5));
    EXPECT_EQ(WidgetOf(top)->width(), 244);
    button->Hide();
    UpdateScreen();
    EXPECT_FALSE(WidgetOf(button)->isVisible());
}

TEST_F(GuiTest, UserResizeOfTheWindowReachesTheModel) {
    TForm* form = MakeForm();
    int resizes = 0;
    form->OnResize = [&](TObject*) { ++resizes; };
    QWidget* window = WidgetOf(form);
    int bar = window->height() - 394;
    window->resize(700, 450 + bar);
    UpdateScreen();
    EXPECT_EQ(form->ClientWidth(), 700);
    EXPECT_EQ(form->ClientHeight(), 450);
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(TQtPeer::Of(form)->ChildHost()->size(), QSize(700, 450));
}

TEST_F(GuiTest, PanelRepaintsItsCaptionWhenTheModelChangesIt) {
    TForm* form = MakeForm();
    auto* panel = new TPanel(form);
    panel->SetBounds(10, 10, 153, 16);
    panel->SetCaption(Ansi("前列"));
    panel->SetParent(form);
    UpdateScreen();
    TPeerWidget* w = PaintedOf(panel);
    ASSERT_NE(w, nullptr);
    QImage before = w->grab().toImage();
    int paints = w->PaintCount();

    panel->SetCaption(Ansi("后列"));
    UpdateScreen();
    EXPECT_GT(w->PaintCount(), paints);
    QImage after = w->grab().toImage();
    EXPECT_NE(before, after);

    // The same caption again draws the same pixels as at first.
    panel->SetCaption(Ansi("前列"));
    UpdateScreen();
    EXPECT_EQ(w->grab().toImage(), before);
}

TEST_F(GuiTest, PanelDrawsThePlatformsBevels) {
    TForm* form = MakeForm();
    auto* panel = new TPanel(form);
    panel->SetBounds(0, 0, 50, 25);
    panel->SetBevelOuter(bvLowered);
    panel->SetBevelInner(bvLowered);
    panel->SetColor(clWhite);
    panel->SetParent(form);
    UpdateScreen();
    QImage img = PaintedOf(panel)->grab().toImage();
    QRgb shadow = 0xFF808080, highlight = 0xFFFFFFFF;
    // Lowered: shadow on the top and left edge, highlight on the bottom and
    // right (which take the top-right and bottom-left corners).
    EXPECT_EQ(img.pixel(0, 0), shadow);
    EXPECT_EQ(img.pixel(0, 12), shadow);
    EXPECT_EQ(img.pixel(20, 0), shadow);
    EXPECT_EQ(img.pixel(49, 0), highlight);
    EXPECT_EQ(img.pixel(49, 12), highlight);
    EXPECT_EQ(img.pixel(0, 24), highlight);
    // The inner ring one pixel in; the face inside.
    EXPECT_EQ(img.pixel(1, 1), shadow);
    EXPECT_EQ(img.pixel(48, 23), highlight);
    EXPECT_EQ(img.pixel(2, 2), 0xFFFFFFFFu);
}

TEST_F(GuiTest, GroupBoxDrawsItsFrameLineAndCaption) {
    TForm* form = MakeForm();
    auto* box = new TGroupBox(form);
    box->SetBounds(0, 0, 224, 95);
    box->SetCaption(Ansi("查找"));
    box->SetParent(form);
    UpdateScreen();
    QImage img = PaintedOf(box)->grab().toImage();
    int line = box->CaptionTextHeight() / 2 - 1; // 13 / 2 - 1
    ASSERT_EQ(line, 5);
    QRgb shadow = 0xFF808080, highlight = 0xFFFFFFFF;
    // The 3-D frame: shadow, then highlight one pixel in; the caption from
    // x = 8 cuts the top line.
    EXPECT_EQ(img.pixel(4, line), shadow);
    EXPECT_EQ(img.pixel(4, line + 1), highlight);
    EXPECT_EQ(img.pixel(0, 50), shadow);
    EXPECT_EQ(img.pixel(1, 50), highlight);
    EXPECT_EQ(img.pixel(222, 50), shadow);
    EXPECT_EQ(img.pixel(223, 50), highlight);
    EXPECT_EQ(img.pixel(100, 93), shadow);
    EXPECT_EQ(img.pixel(100, 94), highlight);
    EXPECT_NE(img.pixel(9, line), shadow);
    EXPECT_EQ(img.pixel(60, line), shadow);
}

TEST_F(GuiTest, StandInsKeepTheProportionsOfThePlatformsFaces) {
    // The fixed CJK faces draw a half-width character exactly half as wide
    // as a full-width one; the Latin sans-serif face is proportional, with
    // narrow spaces, and takes its CJK characters from the fallback at full
    // width. Naming a CJK character set turns the Latin face into that
    // set's fixed face; the default set does not.
    struct TCase {
        const char* Name;
        TFontCharset Charset;
        bool Fixed;
    };
    const TCase cases[] = {
        {"宋体", DEFAULT_CHARSET, true},           {"MingLiU", CHINESEBIG5_CHARSET, true},
        {"MS Sans Serif", DEFAULT_CHARSET, false}, {"MS Sans Serif", ANSI_CHARSET, false},
        {"MS Sans Serif", GB2312_CHARSET, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Name) + " " + std::to_string(c.Charset));
        TFont font;
        font.SetName(Ansi(c.Name));
        font.SetCharset(c.Charset);
        font.SetHeight(-13);
        auto width = [&](const char* Utf8) {
            return PlatformTextWidth(QString::fromUtf8(Utf8), font);
        };
        EXPECT_EQ(width("中"), 13);
        if (c.Fixed) {
            EXPECT_EQ(width("ab中"), 6.5 * 2 + 13);
            EXPECT_EQ(width(" "), 6.5);
        } else {
            EXPECT_LT(width("i"), width("m"));
            EXPECT_GE(width(" "), 3);
            EXPECT_LE(width(" "), 4.5);
        }
    }
}

TEST_F(GuiTest, ScreenshotOfAFormIsItsWholeWindow) {
    TForm* form = MakeForm();
    auto* label = new TLabel(form);
    label->SetCaption(Ansi("输入字符:"));
    label->SetParent(form);
    auto path = std::filesystem::temp_directory_path() / "quorvel-gui-shot.png";
    std::filesystem::remove(path);
    ASSERT_TRUE(SaveScreenshot(*form, path.string()));
    QImage shot(QString::fromStdString(path.string()));
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), WidgetOf(form)->size());
    std::filesystem::remove(path);
    auto* orphan = new TLabel(nullptr);
    EXPECT_FALSE(SaveScreenshot(*orphan, path.string()));
    delete orphan;
}
