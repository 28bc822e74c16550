// The grids' peers: cells drawn through their font's code page, typing that
// the model stores in the grid's own encoding, the cut when a row is left,
// keys and the wheel moving the current row, and cheap repaints.
#include "MainWindowGuiFixture.h"

#include "platform/qt/QtText.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/StringGrid.h"

#include <QScrollBar>
#include <QWheelEvent>

#include <memory>
#include <vector>

namespace {

template <class G> G* MakeGrid(TForm* Form, Integer Top) {
    auto* g = new G(Form);
    g->SetBounds(0, Top, 200, 80);
    g->SetColCount(2);
    g->SetRowCount(3);
    g->SetDefaultRowHeight(20);
    g->SetGridLineWidth(0);
    g->Font().SetName(Ansi("宋体"));
    g->Font().SetSize(12);
    g->SetParent(Form);
    return g;
}

QImage Shot(const TControl* Control) {
    UpdateScreen();
    return GuiTest::WidgetOf(Control)->grab().toImage();
}

struct TDecodeCase {
    TFontCharset Charset;
    const char* FontName;
    AnsiString Bytes;
    const char16_t* Shown;
    bool OtherPageDiffers; // the bytes read in another page are other characters
};

} // namespace

TEST_F(GuiTest, EightBitCellsAreDrawnThroughTheirFontsCodePage) {
    ASSERT_EQ(ShownBytes("\xA4", 950), QString(QChar(0xFFFD)));
    const TDecodeCase cases[] = {
        {CHINESEBIG5_CHARSET, "MingLiU", "\xA4\xA4", u"中", true},
        {GB2312_CHARSET, "宋体", "\xD6\xD0", u"中", true},
        {HANGEUL_CHARSET, "GulimChe", "\xC7\xD1", u"한", true},
        {SHIFTJIS_CHARSET, "MS PMincho", "\x82\xA0", u"あ", true},
        // A lead byte without its trail byte.
        {CHINESEBIG5_CHARSET, "MingLiU", "A\xA4", u"A\uFFFD", false},
    };
    TForm* form = MakeForm();
    for (const TDecodeCase& c : cases) {
        SCOPED_TRACE(c.FontName);
        auto* bytes = MakeGrid<TStringGrid>(form, 0);
        auto* wide = MakeGrid<TTntStringGrid>(form, 100);
        for (TCustomGrid* g : {static_cast<TCustomGrid*>(bytes), static_cast<TCustomGrid*>(wide)}) {
            g->Font().SetName(Ansi(c.FontName));
            g->Font().SetCharset(c.Charset);
        }
        // Row 2: away from the current cell's highlight.
        bytes->SetCells(1, 2, c.Bytes);
        wide->SetCells(1, 2, c.Shown);
        EXPECT_EQ(Shot(bytes), Shot(wide));
        if (c.OtherPageDiffers) {
            bytes->Font().SetCharset(c.Charset == GB2312_CHARSET ? CHINESEBIG5_CHARSET
                                                                 : GB2312_CHARSET);
            EXPECT_NE(Shot(bytes), Shot(wide));
        }
        delete bytes;
        delete wide;
    }
}

// The main window's grid panel, its new table as NewFile makes it, with
// GridEvent recording each sender before the row display shows the row.
class GridPanelGuiTest : public MainWindowGuiTest {
protected:
    TGridPanel* Grid = nullptr;
    std::vector<TObject*> Events;

    void SetUp() override {
        MainWindowGuiTest::SetUp();
        Grid = F->Grid;
        GridEvent->SetOnEvent([this](TObject* Sender) {
            Events.push_back(Sender);
            F->ShowCurrentRow(Sender);
        });
        UpdateScreen();
    }
};

TEST_F(GridPanelGuiTest, TypingIntoAnEightBitCellStoresTheBytesOfItsCodePage) {
    struct TCase {
        Byte CodePage;
        const char* Typed;
        AnsiString Stored;
    } cases[] = {
        {0, "中", "\xD6\xD0"},
        {1, "中", "\xA4\xA4"},
        {2, "한", "\xC7\xD1"},
        {3, "あ", "\x82\xA0"},
        {0, "a中", "a\xD6\xD0"},
        // A half-width katakana is one byte in Shift-JIS, whose lead bytes
        // are not GBK's.
        {3, "ｱ", "\xB1"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Typed);
        Grid->SetCodePage(1, c.CodePage);
        Grid->SelectRow(3);
        Click(Grid->FrontAnsi, 3);
        TypeText(QString::fromUtf8(c.Typed));
        EXPECT_TRUE(Grid->FrontAnsi->EditorMode());
        EXPECT_EQ(Grid->FrontAnsi->Cells(1, 3), c.Stored);
        PressKey(Qt::Key_Escape);
        Grid->FrontAnsi->SetEditorMode(false);
        Grid->FrontAnsi->SetCells(1, 3, "");
    }
}

TEST_F(GridPanelGuiTest, TypingIntoAUtf16CellStoresUtf16AndLeavingTheRowCutsIt) {
    Grid->SetMode(gmUnicode);
    UpdateScreen();
    // The panel cuts the row that its last selection pass made current.
    Click(Grid->FrontWide, 2);
    Click(Grid->FrontWide, 1);
    Click(Grid->FrontWide, 1);
    TypeText(QString::fromUtf8("中文"));
    // Every change is in the cell at once.
    EXPECT_EQ(Grid->FrontWide->Cells(1, 1), u"中文");
    Events.clear();
    // Down in the editor leaves the row: the shown cell keeps one unit.
    PressKey(Qt::Key_Down);
    EXPECT_EQ(Grid->GetCurrentRow(), 2);
    EXPECT_EQ(Grid->FrontWide->Cells(1, 1), u"中");
    EXPECT_FALSE(Events.empty());
}

TEST_F(GridPanelGuiTest, LeavingARowByMouseCutsTheEightBitCellsToTwoBytes) {
    Click(Grid->FrontAnsi, 2);
    Click(Grid->FrontAnsi, 1);
    TypeText(QStringLiteral("abc"));
    EXPECT_EQ(Grid->FrontAnsi->Cells(1, 1), "abc");
    Click(Grid->BackAnsi, 4);
    EXPECT_EQ(Grid->GetCurrentRow(), 4);
    EXPECT_EQ(Grid->FrontAnsi->Cells(1, 1), "ab");
    // The shown front grid followed the back one.
    EXPECT_EQ(Grid->FrontAnsi->Row(), 4);
}

TEST_F(GridPanelGuiTest, KeyReleaseInTheGridOrItsEditorNotifies) {
    Click(Grid->FrontAnsi, 2);
    Events.clear();
    TypeText(QStringLiteral("x"));
    // The press opened the editor; its release reaches the grid's event.
    ASSERT_FALSE(Events.empty());
    EXPECT_EQ(Events.back(), Grid->FrontAnsi);
    Events.clear();
    PressKey(Qt::Key_Shift);
    EXPECT_EQ(Events.size(), 1u);
}

TEST_F(GuiTest, ArrowKeysAndTheWheelMoveTheCurrentRowThroughOnSelectCell) {
    TForm* form = MakeForm();
    auto* g = MakeGrid<TStringGrid>(form, 0);
    g->SetRowCount(50);
    std::vector<Integer> selected;
    g->OnSelectCell = [&](TObject*, Integer, Integer Row, bool&) { selected.push_back(Row); };
    UpdateScreen();
    QWidget* w = WidgetOf(g);
    w->setFocus();
    UpdateScreen();
    ASSERT_TRUE(g->Focused());

    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Down);
    QTest::keyClick(w, Qt::Key_Up);
    EXPECT_EQ(selected, (std::vector<Integer>{2, 3, 2}));

    auto wheel = [&](int Delta) {
        QPointF at(20, 30);
        QWheelEvent e(at, w->mapToGlobal(at), QPoint(), QPoint(0, Delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(w, &e);
    };
    selected.clear();
    wheel(-120); // towards the user: down a row
    wheel(-120);
    wheel(120);
    wheel(-60); // half a notch: nothing yet
    EXPECT_EQ(selected, (std::vector<Integer>{3, 4, 3}));
    wheel(-60);
    EXPECT_EQ(g->Row(), 4);

    // Far down, the grid scrolls so that the current row stays in view.
    for (int i = 0; i < 30; ++i)
        QTest::keyClick(w, Qt::Key_Down);
    EXPECT_EQ(g->Row(), 34);
    EXPECT_GT(g->TopRow(), 1);
    TRect cell = g->CellRect(1, 34);
    EXPECT_GT(cell.Bottom, cell.Top);
    EXPECT_LE(cell.Bottom, g->ClientHeight());
}

TEST_F(GuiTest, ChangingTwentyThousandCellsCostsFewPaints) {
    TForm* form = MakeForm();
    auto* g = MakeGrid<TStringGrid>(form, 0);
    g->SetBounds(0, 0, 200, 300);
    g->SetRowCount(20001);
    UpdateScreen();
    TPeerWidget* w = PaintedOf(g);
    QImage before = w->grab().toImage();
    int paints = w->PaintCount();
    for (Integer r = 1; r <= 20000; ++r)
        g->SetCells(1, r, "\xD6\xD0");
    UpdateScreen();
    EXPECT_LE(w->PaintCount() - paints, 2);
    EXPECT_GE(w->PaintCount() - paints, 1);
    EXPECT_NE(w->grab().toImage(), before);
}

TEST_F(GridPanelGuiTest, TheScrollBarShowsTheCurrentRowAndMovesItThroughTheModel) {
    auto* bar = qobject_cast<QScrollBar*>(WidgetOf(Grid->ScrollBar));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->orientation(), Qt::Vertical);
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), 100);
    Grid->SelectRow(50);
    UpdateScreen();
    EXPECT_EQ(bar->value(), 50);

    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    UpdateScreen();
    EXPECT_EQ(Grid->ScrollBar->Position(), 51);
    EXPECT_EQ(Grid->GetCurrentRow(), 51);
    EXPECT_EQ(Grid->FrontAnsi->Row(), 51);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    UpdateScreen();
    EXPECT_EQ(Grid->GetCurrentRow(), 100);
    EXPECT_EQ(bar->value(), 100);
    // The grid scrolled to show it.
    TRect cell = Grid->FrontAnsi->CellRect(1, 100);
    EXPECT_GT(cell.Bottom, cell.Top);
}
