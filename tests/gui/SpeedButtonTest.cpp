// Speed buttons: the built-in images with the platform's transparent
// colour, the hint as tooltip, and clicks.
#include "GuiFixture.h"

#include "platform/qt/QtSpeedButtonPeer.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"

#include <QDir>

TEST(Glyphs, BuiltInImagesTakeTheBottomLeftPixelAsTransparent) {
    QDir buttons(QStringLiteral(":/buttons"));
    QStringList names = buttons.entryList();
    ASSERT_EQ(names.size(), 12);
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        QImage raw(QStringLiteral(":/buttons/") + name);
        QImage glyph = LoadGlyph(("buttons/" + name).toStdString());
        ASSERT_FALSE(glyph.isNull());
        EXPECT_TRUE(glyph.width() == 21 || glyph.width() == 22);
        EXPECT_EQ(qAlpha(glyph.pixel(0, glyph.height() - 1)), 0);
        // Every pixel of the key colour is clear, every other one opaque.
        QRgb key = raw.pixel(0, raw.height() - 1);
        int clear = 0;
        for (int y = 0; y < raw.height(); ++y)
            for (int x = 0; x < raw.width(); ++x) {
                bool isKey = raw.pixel(x, y) == key;
                EXPECT_EQ(qAlpha(glyph.pixel(x, y)), isKey ? 0 : 255);
                clear += isKey;
            }
        EXPECT_LT(clear, raw.width() * raw.height());
    }
    EXPECT_TRUE(LoadGlyph("buttons/none.bmp").isNull());
}

TEST_F(GuiTest, SpeedButtonShowsItsImageAndHintAndClicks) {
    TForm* form = MakeForm();
    auto* column = new TPanel(form);
    column->SetBounds(0, 0, 34, 300);
    column->SetParent(form);
    auto* button = new TSpeedButton(form);
    button->SetBounds(4, 2, 26, 26);
    button->SetFlat(true);
    button->SetGlyph("buttons/SB_Sort.bmp");
    button->SetHint(Ansi("行排序"));
    button->SetShowHint(true);
    button->SetParent(column);
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    UpdateScreen();
    QWidget* w = WidgetOf(button);
    EXPECT_EQ(w->toolTip(), QString::fromUtf8("行排序"));
    // Relative to the panel's client area, which the bevel lies in.
    EXPECT_EQ(ClientPos(button, form), QPoint(4, 2));

    // The image lies centred, its transparent pixels showing the panel.
    QImage shot = w->grab().toImage();
    QImage glyph = LoadGlyph("buttons/SB_Sort.bmp");
    int left = 1 + (24 - glyph.width() + 1) / 2;
    int top = 1 + (24 - glyph.height() + 1) / 2;
    int opaque = 0;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255) {
                ++opaque;
                EXPECT_EQ(shot.pixel(left + x, top + y), glyph.pixel(x, y));
            }
    EXPECT_GT(opaque, 0);

    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);
    // Let go outside: no click.
    QTest::mousePress(w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    QMouseEvent move(QEvent::MouseMove, QPointF(40, 40), w->mapToGlobal(QPointF(40, 40)),
                     Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    QTest::mouseRelease(w, Qt::LeftButton, Qt::NoModifier, QPoint(40, 40));
    EXPECT_EQ(clicks, 1);
    // Disabled (here through its parent): no click.
    column->SetEnabled(false);
    UpdateScreen();
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
    EXPECT_EQ(clicks, 1);

    button->SetShowHint(false);
    UpdateScreen();
    EXPECT_TRUE(w->toolTip().isEmpty());
}
