// The code panel and the search in the real main window: keys typed into a
// hexadecimal box, a paste from the desktop, "确认修改" and "字符查找"
// clicked with the mouse.
#include "MainWindowGuiFixture.h"

#include "platform/vcl/Button.h"
#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Panel.h"
#include "table/HexEdit.h"

#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>

namespace {

class CodePanelGuiTest : public MainWindowGuiTest {
protected:
    QString SavedClipboard;

    void SetUp() override {
        SavedClipboard = QGuiApplication::clipboard()->text();
        MainWindowGuiTest::SetUp();
    }
    void TearDown() override {
        EXPECT_TRUE(Ui.Shown().empty());
        MainWindowGuiTest::TearDown();
        QGuiApplication::clipboard()->setText(SavedClipboard);
        Clipboard()->SetAsWideText(SavedClipboard.toStdU16String());
    }

    static QLineEdit* LineOf(const TControl* Control) {
        return qobject_cast<QLineEdit*>(WidgetOf(Control));
    }
    // A click at the right end of the box: it takes the focus and the caret
    // goes to the end of its text.
    static void ClickInto(const TControl* Box) {
        QLineEdit* line = LineOf(Box);
        QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier,
                          QPoint(line->width() - 3, line->height() / 2));
        UpdateScreen();
    }
    static void ClickButton(const TControl* Button) {
        QWidget* w = WidgetOf(Button);
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
        UpdateScreen();
    }
    // What the screen shows of a box: its text and caret, "12 |34".
    static std::string Shown(const TControl* Box) {
        QLineEdit* line = LineOf(Box);
        QString s = line->text();
        s.insert(line->cursorPosition(), QLatin1Char('|'));
        return s.toStdString();
    }
};

} // namespace

TEST_F(CodePanelGuiTest, TypedKeysKeepTheHexBoxInPairForm) {
    THexEdit* box = F->SearchHexEdit;
    ClickInto(box);
    ASSERT_TRUE(box->Focused());
    struct {
        Qt::Key Key; // or, with Qt::Key_unknown, the characters typed
        const char* Typed;
        const char* Shown;
    } const steps[] = {
        {Qt::Key_unknown, "a", "A|"},
        {Qt::Key_unknown, "b", "AB|"},
        {Qt::Key_unknown, "c", "AB C|"},
        {Qt::Key_unknown, "d", "AB CD|"},
        {Qt::Key_unknown, "e", "AB CD|"},
        {Qt::Key_unknown, "x", "AB CD|"}, // not a hex digit: discarded
        {Qt::Key_Left, "", "AB C|D"},
        {Qt::Key_Left, "", "AB |CD"},
        {Qt::Key_Backspace, "", "AB |CD"}, // the space comes back
        {Qt::Key_Left, "", "AB| CD"},
        {Qt::Key_Delete, "", "AB |CD"},
        {Qt::Key_unknown, "9", "AB 9|C"},
        {Qt::Key_Home, "", "|AB 9C"},
        {Qt::Key_unknown, "1", "1A| B "},
        {Qt::Key_End, "", "1A B |"},
        {Qt::Key_Backspace, "", "1A B|"},
        {Qt::Key_Backspace, "", "1A |"},
        {Qt::Key_Backspace, "", "1A|"},
        {Qt::Key_unknown, " ", "1A |"},
        {Qt::Key_unknown, "f", "1A F|"},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.Shown);
        if (s.Key == Qt::Key_unknown)
            TypeText(QString::fromUtf8(s.Typed));
        else
            PressKey(s.Key);
        EXPECT_EQ(Shown(box), s.Shown);
    }
}

TEST_F(CodePanelGuiTest, APasteFromTheDesktopTakesTheSameForm) {
    THexEdit* box = F->FrontHexEdit;
    ClickInto(box);
    PressKey(Qt::Key_Home, Qt::ShiftModifier); // "00 00" selected
    struct {
        QString Clipboard;
        const char* Shown;
    } const pastes[] = {
        {QStringLiteral("123456"), "12 34|"},
        {QStringLiteral("d6 d0"), "d6 d0|"},
        {QString(100000, QLatin1Char('7')), "77 77|"},
        {QStringLiteral("\t\x01\x02\x03\x04\x05"), "\t\x01 \x02\x03|"},
        {QString::fromUtf8("中文字"), "中 文|"}, // bytes of GBK, cut by bytes
    };
    for (const auto& p : pastes) {
        SCOPED_TRACE(p.Shown);
        PressKey(Qt::Key_End);
        PressKey(Qt::Key_Home, Qt::ShiftModifier);
        QGuiApplication::clipboard()->setText(p.Clipboard);
        PressKey(Qt::Key_Insert, Qt::ShiftModifier);
        EXPECT_EQ(Shown(box), p.Shown);
        EXPECT_LE(box->Text().size(), 5u);
    }
}

TEST_F(CodePanelGuiTest, ConfirmWritesTheCodesIntoTheShownCells) {
    F->Grid->SelectRow(3);
    UpdateScreen();
    struct {
        const TControl* Box;
        const char* Typed;
    } const boxes[] = {{F->FrontHexEdit, "d6d0"}, {F->BackHexEdit, "4142"}};
    for (const auto& b : boxes) {
        ClickInto(b.Box);
        PressKey(Qt::Key_Home, Qt::ShiftModifier);
        TypeText(QString::fromLatin1(b.Typed));
    }
    EXPECT_EQ(Shown(F->FrontHexEdit), "D6 D0|");
    EXPECT_EQ(Shown(F->BackHexEdit), "41 42|");
    const QImage before = WidgetOf(F->Grid->FrontAnsi)->grab().toImage();
    ClickButton(F->Button_HexDo);
    EXPECT_EQ(F->Grid->FrontAnsi->Cells(1, 3), "\xD6\xD0");
    EXPECT_EQ(F->Grid->BackAnsi->Cells(1, 3), "AB");
    EXPECT_NE(WidgetOf(F->Grid->FrontAnsi)->grab().toImage(), before);

    // A bad back code: the front cell is written, then the message.
    ClickInto(F->FrontHexEdit);
    PressKey(Qt::Key_Home, Qt::ShiftModifier);
    TypeText(QStringLiteral("4e2d"));
    ClickInto(F->BackHexEdit);
    PressKey(Qt::Key_Backspace);
    ClickButton(F->Button_HexDo);
    EXPECT_EQ(F->Grid->FrontAnsi->Cells(1, 3), "N-");
    EXPECT_EQ(F->Grid->BackAnsi->Cells(1, 3), "AB");
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{Ansi("2格式错误")});
    Ui.Clear();
}

TEST_F(CodePanelGuiTest, SearchMovesTheShownRowAndThePanelFollows) {
    F->Grid->FrontAnsi->SetCells(1, 60, "\xD6\xD0"); // 中 in GBK
    F->Grid->BackAnsi->SetCells(1, 80, "N-");        // its code, 4E 2D
    UpdateScreen();
    auto* bar = qobject_cast<QScrollBar*>(WidgetOf(F->Grid->ScrollBar));
    ASSERT_NE(bar, nullptr);

    ClickInto(F->TntEdit_Search);
    TypeText(QString::fromUtf8("中"));
    EXPECT_EQ(F->TntEdit_Search->Text(), u"中");
    ClickButton(F->Button_SearchStr);
    EXPECT_EQ(F->Grid->GetCurrentRow(), 60);
    EXPECT_EQ(bar->value(), 60);
    TRect cell = F->Grid->FrontAnsi->CellRect(1, 60); // scrolled into view
    EXPECT_GT(cell.Bottom, cell.Top);
    EXPECT_EQ(LineOf(F->FrontHexEdit)->text(), QStringLiteral("D6 D0"));
    EXPECT_EQ(F->Panel_index->Caption(), "60");

    ClickButton(F->Button_SearchStr);
    EXPECT_EQ(F->Grid->GetCurrentRow(), 80);
    EXPECT_EQ(LineOf(F->BackHexEdit)->text(), QStringLiteral("4E 2D"));

    // The code search wraps round to row 60.
    ClickInto(F->SearchHexEdit);
    TypeText(QStringLiteral("d6d0"));
    ClickButton(F->Button_SearchHex);
    EXPECT_EQ(F->Grid->GetCurrentRow(), 60);
    EXPECT_EQ(bar->value(), 60);
}
