// Edit boxes on screen: the model's text, caret and selection shown, and
// every key, character, click and paste sent to the model through its
// message procedure.
#include "GuiFixture.h"

#include "platform/vcl/Clipboard.h"
#include "platform/vcl/Edit.h"
#include "table/HexEdit.h"

#include <QClipboard>
#include <QLineEdit>

namespace {

template <class E> E* MakeEdit(TForm* Form, Integer Top) {
    auto* e = new E(Form);
    e->SetBounds(10, Top, 150, 21);
    e->SetParent(Form);
    return e;
}

QLineEdit* LineOf(const TControl* Control) {
    return qobject_cast<QLineEdit*>(GuiTest::WidgetOf(Control));
}

void Focus(TWinControl* Control) {
    Control->SetFocus();
    UpdateScreen();
}

} // namespace

TEST_F(GuiTest, EditShowsTheModelsTextCaretAndSelection) {
    TForm* form = MakeForm();
    auto* edit = MakeEdit<TEdit>(form, 10);
    Focus(edit);
    QLineEdit* line = LineOf(edit);
    edit->SetText("hello");
    edit->SetSel(1, 3);
    UpdateScreen();
    EXPECT_EQ(line->text(), QStringLiteral("hello"));
    EXPECT_EQ(line->selectedText(), QStringLiteral("el"));
    EXPECT_EQ(line->cursorPosition(), 3);
    // The caret at the start of the selection.
    edit->SetSel(4, 2);
    UpdateScreen();
    EXPECT_EQ(line->selectedText(), QStringLiteral("ll"));
    EXPECT_EQ(line->cursorPosition(), 2);

    // An 8-bit box counts bytes; the screen counts characters.
    edit->SetText("\xD6\xD0"
                  "ab");
    edit->SetSelStart(2);
    UpdateScreen();
    EXPECT_EQ(line->text(), QString::fromUtf8("中ab"));
    EXPECT_EQ(line->cursorPosition(), 1);

    // The model's text whole, however long.
    edit->SetText(AnsiString(40000, 'x'));
    UpdateScreen();
    EXPECT_EQ(line->text().size(), 40000);
}

TEST_F(GuiTest, KeysAndTypedCharactersGoToTheModel) {
    TForm* form = MakeForm();
    auto* edit = MakeEdit<TEdit>(form, 10);
    auto* wide = MakeEdit<TTntEdit>(form, 40);
    int changes = 0;
    edit->OnChange = [&](TObject*) { ++changes; };
    Focus(edit);
    TypeText(QString::fromUtf8("ab中"));
    // One WM_CHAR per byte of GBK.
    EXPECT_EQ(edit->Text(), "ab\xD6\xD0");
    EXPECT_EQ(changes, 3);
    PressKey(Qt::Key_Backspace); // WM_CHAR 8: the whole double-byte character
    EXPECT_EQ(edit->Text(), "ab");
    PressKey(Qt::Key_Home);
    PressKey(Qt::Key_Right);
    EXPECT_EQ(edit->SelStart(), 1);
    PressKey(Qt::Key_End, Qt::ShiftModifier);
    EXPECT_EQ(edit->SelLength(), 1);
    PressKey(Qt::Key_Delete);
    EXPECT_EQ(edit->Text(), "a");
    EXPECT_EQ(LineOf(edit)->text(), QStringLiteral("a"));

    Focus(wide);
    TypeText(QString::fromUtf8("中한"));
    EXPECT_EQ(wide->Text(), u"中한");
}

TEST_F(GuiTest, PasteTakesTheDesktopsClipboardAndCopyGivesItBack) {
    TForm* form = MakeForm();
    auto* edit = MakeEdit<TEdit>(form, 10);
    Focus(edit);
    QGuiApplication::clipboard()->setText(QString::fromUtf8("x中"));
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit->Text(), "x\xD6\xD0");
    edit->SetSel(0, -1);
    PressKey(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("x中"));
    EXPECT_EQ(Clipboard()->AsWideText(), u"x中");
}

TEST_F(GuiTest, HexEditFiltersTypedCharactersAndTheRightButtonThroughItsWndProc) {
    TForm* form = MakeForm();
    auto* hex = MakeEdit<THexEdit>(form, 10);
    auto* plain = MakeEdit<TEdit>(form, 40);
    auto* other = MakeEdit<TEdit>(form, 70);
    Focus(hex);
    TypeText(QStringLiteral("d6 g0z"));
    EXPECT_EQ(hex->Text(), "D6 0");
    // Ctrl+V types character 22, which the filter discards as the platform
    // does; Shift+Insert is a key and pastes.
    QGuiApplication::clipboard()->setText(QStringLiteral("12"));
    PressKey(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(hex->Text(), "D6 0");
    PressKey(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(hex->Text(), "D6 012");

    // The right button takes the focus in a plain box, not in the hex box,
    // which discards its press.
    struct {
        TEdit* Box;
        bool TakesFocus;
    } cases[] = {{hex, false}, {plain, true}};
    for (const auto& c : cases) {
        Focus(other);
        QTest::mousePress(LineOf(c.Box), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        QTest::mouseRelease(LineOf(c.Box), Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
        UpdateScreen();
        EXPECT_EQ(c.Box->Focused(), c.TakesFocus);
    }
}

TEST_F(GuiTest, AClickPlacesTheModelsCaret) {
    TForm* form = MakeForm();
    auto* edit = MakeEdit<TEdit>(form, 10);
    auto* other = MakeEdit<TEdit>(form, 40);
    edit->SetText("abcdef");
    Focus(other);
    QLineEdit* line = LineOf(edit);
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(line->width() - 5, 10));
    UpdateScreen();
    EXPECT_TRUE(edit->Focused());
    EXPECT_EQ(edit->SelStart(), 6);
    QTest::mouseClick(line, Qt::LeftButton, Qt::NoModifier, QPoint(3, 10));
    UpdateScreen();
    EXPECT_EQ(edit->SelStart(), 0);
    EXPECT_EQ(edit->SelLength(), 0);
}
