// The main window worked with real keys and clicks: where the keyboard focus
// goes while the table is edited in place.
#include "MainWindowGuiFixture.h"

#include "platform/vcl/Edit.h"

#include <functional>

TEST_F(MainWindowGuiTest, TheTableKeepsTheFocusWhenItsInPlaceEditorCloses) {
    TStringGrid* front = F->Grid->FrontAnsi;
    struct TCase {
        const char* Name;
        Integer Start;                     // the row clicked before typing "a"
        std::function<void()> LeaveTheRow; // with the editor open on "a"
        Integer Next;                      // the row that "b" goes into
        bool Back = false;                 // ... in the back column
    };
    const TCase cases[] = {
        {"Down", 1, [] { PressKey(Qt::Key_Down); }, 2},
        {"Up", 3, [] { PressKey(Qt::Key_Up); }, 2},
        {"Return, then Down", 1,
         [] {
             PressKey(Qt::Key_Return);
             PressKey(Qt::Key_Down);
         },
         2},
        {"a click on another row", 1, [&] { Click(front, 4); }, 4},
        {"a click on the back column", 1, [&] { Click(F->Grid->BackAnsi, 5); }, 5, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        F->NewFile();
        F->TntEdit_Search->SetText(u"");
        // Row 1 is current: a click on it opens the editor; a click on
        // another row selects it, and typing opens the editor there.
        Click(front, c.Start);
        TypeText(QStringLiteral("a"));
        ASSERT_TRUE(front->EditorMode());
        c.LeaveTheRow();
        EXPECT_EQ(F->Grid->GetCurrentRow(), c.Next);
        TypeText(QStringLiteral("b"));
        EXPECT_EQ(front->Cells(1, c.Start), "a");
        EXPECT_EQ((c.Back ? F->Grid->BackAnsi : front)->Cells(1, c.Next), "b");
        EXPECT_EQ(F->TntEdit_Search->Text(), u"");
        PressKey(Qt::Key_Escape);
    }
}
