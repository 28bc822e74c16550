// The encoding menus: "编码" for the whole table, "特殊" for the back column
// after a warning, and the marks that mirror the table's TypeCode.
#include "MainWindowFixture.h"

#include "table/CodeUnit.h"

#include <algorithm>
#include <memory>
#include <utility>

namespace {

const char* const Warning =
    "替换和被替换的字符采用不同的编码有可能导致转换后的文本出现大量乱码,确认继续吗?";

class EncodingTest : public MainWindowTest {
protected:
    // The table shown as a scheme of this TypeCode shows it, marks included.
    void Show(Integer TypeCode) {
        auto codes = std::make_unique<TCodes>();
        codes->FScheme.TypeCode = TypeCode;
        codes->FScheme.Count = 100;
        codes->ToGrid(F->Grid);
        F->Update_mn_List1(TypeCode);
        F->Update_mn_List2(TypeCode);
    }
    static std::string Bare(std::string S) {
        S.erase(std::remove(S.begin(), S.end(), ' '), S.end());
        return S;
    }
    TMenuItem* FrontItem(Integer Tag) const {
        TMenuItem* items[] = {F->mn_List1GB, F->mn_List1B5, F->mn_List1KR, F->mn_List1JP,
                              F->mn_List1Un};
        return items[Tag - 1];
    }
    TMenuItem* BackItem(Integer Tag) const {
        TMenuItem* items[] = {F->mn_List2GB, F->mn_List2B5, F->mn_List2KR, F->mn_List2JP,
                              F->mn_List2UN};
        return items[Tag - 1];
    }
    // Tags of the marked items of "编码" and "特殊", 0 for none; the menus
    // never show two marks.
    std::pair<Integer, Integer> Marks() const {
        std::pair<Integer, Integer> m{0, 0};
        for (Integer t = 1; t <= 5; ++t) {
            if (FrontItem(t)->Checked()) {
                EXPECT_EQ(m.first, 0);
                m.first = t;
            }
            if (BackItem(t)->Checked()) {
                EXPECT_EQ(m.second, 0);
                m.second = t;
            }
        }
        return m;
    }
};

TEST_F(EncodingTest, TheBackColumnMenuFollowsItsTransitionTable) {
    struct TCase {
        Integer From; // TypeCode before
        Integer Tag;  // the item of "特殊"
        Integer To;   // TypeCode after
        TGridMode Mode;
        bool ToRow1; // SetMode was called: the selection went to row 1
    } const cases[] = {
        {55, 2, 52, gmUnicodeAnsi, true},  {55, 4, 54, gmUnicodeAnsi, true},
        {21, 4, 24, gmAnsi, false},        {21, 1, 21, gmAnsi, false},
        {33, 5, 35, gmAnsiUnicode, true},  {11, 5, 15, gmAnsiUnicode, true},
        {52, 3, 53, gmUnicodeAnsi, false}, {52, 5, 55, gmUnicode, true},
        {45, 1, 41, gmAnsi, true},         {15, 2, 12, gmAnsi, true},
    };
    TForm1& f = Started();
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.From) + " -> " + std::to_string(c.Tag));
        Show(c.From);
        f.Update_mn_List2(0); // so that the item acts even where it matches
        f.Grid->SelectRow(7);
        Ui.Clear();
        Ui.AnswerQuestion(mrYes);
        BackItem(c.Tag)->Click();
        EXPECT_EQ(Ui.Questions(), std::vector<AnsiString>{Ansi(Warning)});
        EXPECT_EQ(Ui.Shown()[0].Title, "Information");
        EXPECT_EQ(Ui.Shown()[0].Question.ButtonCaptions, (std::vector<AnsiString>{"&Yes", "&No"}));
        EXPECT_EQ(f.Grid->GetTypeCode(), c.To);
        EXPECT_EQ(f.Grid->GetMode(), c.Mode);
        EXPECT_EQ(f.Grid->GetCurrentRow(), c.ToRow1 ? 1 : 7);
        // "编码" is left as it was; "特殊" shows the new back digit.
        EXPECT_EQ(Marks(), std::make_pair(c.From / 10, c.To % 10));
    }
}

TEST_F(EncodingTest, OnlyNoToTheWarningKeepsTheBackColumn) {
    TForm1& f = Started();
    for (TModalResult answer : {mrNo, mrCancel}) {
        SCOPED_TRACE(answer);
        Show(21);
        f.Grid->SelectRow(7);
        Ui.AnswerQuestion(answer);
        f.mn_List2UN->Click();
        if (answer == mrNo) {
            EXPECT_EQ(f.Grid->GetTypeCode(), 21);
            EXPECT_EQ(f.Grid->GetMode(), gmAnsi);
            EXPECT_EQ(f.Grid->GetCurrentRow(), 7);
            EXPECT_EQ(Marks(), std::make_pair(2, 1));
        } else { // the box closed another way goes on
            EXPECT_EQ(f.Grid->GetTypeCode(), 25);
            EXPECT_EQ(Marks(), std::make_pair(2, 5));
        }
    }
    EXPECT_TRUE(Ui.ScriptDone());
}

TEST_F(EncodingTest, AClickOnTheMarkedItemDoesNothing) {
    TForm1& f = Started();
    Show(15);
    f.Grid->SelectRow(7);
    // No warning either: the backend fails the test on an unscripted box.
    f.mn_List2UN->Click();
    f.mn_List1GB->Click();
    EXPECT_EQ(f.Grid->GetTypeCode(), 15);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 7);
    EXPECT_EQ(Marks(), std::make_pair(1, 5));
    EXPECT_TRUE(Ui.Shown().empty());

    // Marks that do not match the table: "特殊" → "Unicode" while the back
    // column is UTF-16 already changes nothing but the marks.
    f.Update_mn_List2(11);
    Ui.AnswerQuestion(mrYes);
    f.mn_List2UN->Click();
    EXPECT_EQ(f.Grid->GetTypeCode(), 15);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 7);
    EXPECT_EQ(Marks(), std::make_pair(1, 5));
}

TEST_F(EncodingTest, TheWholeTableMenuSetsBothColumnsWithoutConvertingACell) {
    TForm1& f = Started();
    f.Grid->FrontAnsi->SetCells(1, 1, "\xA4\xA4");
    f.Grid->FrontWide->SetCells(1, 1, u"\u4E2D");
    struct TCase {
        Integer Tag;
        Integer To;
        TGridMode Mode;
        const char* Header; // of both 8-bit grids
    } const cases[] = {
        {5, 55, gmUnicode, "ASCII-GBK"}, {2, 22, gmAnsi, "ASCII-Big5"},
        {3, 33, gmAnsi, "ASCII-Korean"}, {4, 44, gmAnsi, "ASCII-JP"},
        {1, 11, gmAnsi, "ASCII-GBK"},    {5, 55, gmUnicode, "ASCII-GBK"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Tag);
        // From row 1 no selection pass runs to show the row.
        f.Grid->SelectRow(c.Tag % 2 ? 7 : 1);
        FrontItem(c.Tag)->Click();
        EXPECT_EQ(f.Grid->GetTypeCode(), c.To);
        EXPECT_EQ(f.Grid->GetMode(), c.Mode);
        EXPECT_EQ(f.Grid->FrontAnsi->Cells(1, 0), c.Header);
        EXPECT_EQ(f.Grid->BackAnsi->Cells(1, 0), c.Header);
        EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
        EXPECT_EQ(Marks(), std::make_pair(c.Tag, c.Tag));
        EXPECT_EQ(f.Grid->FrontAnsi->Cells(1, 1), "\xA4\xA4");
        EXPECT_EQ(f.Grid->FrontWide->Cells(1, 1), u"\u4E2D");
        // The code panel shows row 1 as its shown grid holds it.
        EXPECT_EQ(Bare(f.FrontHexEdit->Text()), c.Mode == gmUnicode ? "4E2D" : "A4A4");
    }
    // From Unicode back to 8-bit, "Big5" shows the Big5 page again.
    f.mn_List1B5->Click();
    EXPECT_EQ(f.Grid->FrontAnsi->Cells(1, 0), "ASCII-Big5");
    EXPECT_TRUE(Ui.Shown().empty());
}

TEST_F(EncodingTest, AMixedTableActsOnlyOnTheUnmarkedItems) {
    TForm1& f = Started();
    Show(15);
    f.mn_List1GB->Click(); // marked: nothing
    EXPECT_EQ(f.Grid->GetTypeCode(), 15);
    f.mn_List1Un->Click();
    EXPECT_EQ(f.Grid->GetTypeCode(), 55);
    EXPECT_EQ(Marks(), std::make_pair(5, 5));

    // Without any mark every item acts, the one matching the table too.
    f.Update_mn_List1(0);
    f.Update_mn_List2(0);
    EXPECT_EQ(Marks(), std::make_pair(0, 0));
    f.mn_List1Un->Click();
    EXPECT_EQ(Marks(), std::make_pair(5, 5));
    EXPECT_TRUE(Ui.Shown().empty());
}

} // namespace
