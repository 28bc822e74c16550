// The character search and the code search over both columns.

#include "MainWindowFixture.h"

#include <optional>

namespace {

// One cell of a case: Ansi goes into the column's 8-bit grid, Wide into its
// UTF-16 grid (a null pointer leaves that grid alone).
struct TCell {
    Integer Row;
    Integer Column;
    const char* Ansi;
    const char16_t* Wide = nullptr;
};

class SearchTest : public MainWindowTest {
protected:
    // A table in Mode with the cells of the case (every other cell "x" when
    // Filled, else empty), the front column's 8-bit grid in FrontPage, and
    // Current as its current row; what was shown so far is forgotten.
    void Table(TGridMode Mode, std::initializer_list<TCell> Cells, Integer Current,
               bool Filled = false, Byte FrontPage = 0) {
        TGridPanel* g = F->Grid;
        g->ClearCells();
        g->SetMode(Mode);
        g->SetCodePage(1, FrontPage);
        for (Integer r = 1; Filled && r <= g->GetRowCount(); ++r) {
            for (auto* grid : {g->FrontAnsi, g->BackAnsi})
                grid->SetCells(1, r, "x");
            for (auto* grid : {g->FrontWide, g->BackWide})
                grid->SetCells(1, r, u"x");
        }
        for (const TCell& c : Cells) {
            if (c.Ansi)
                (c.Column == 1 ? g->FrontAnsi : g->BackAnsi)->SetCells(1, c.Row, c.Ansi);
            if (c.Wide)
                (c.Column == 1 ? g->FrontWide : g->BackWide)->SetCells(1, c.Row, c.Wide);
        }
        g->SelectRow(Current);
        Ui.Clear();
    }
    void SearchChar(const WideString& Text) {
        F->TntEdit_Search->SetText(Text);
        F->Button_SearchStr->Click();
    }
    void SearchCode(const AnsiString& Text) {
        F->SearchHexEdit->SetText(Text);
        F->Button_SearchHex->Click();
    }
    std::vector<AnsiString> Said(const char* Utf8) const {
        return *Utf8 ? std::vector<AnsiString>{Ansi(Utf8)} : std::vector<AnsiString>{};
    }
};

constexpr const char* NotFound = "找不到指定字符。";

TEST_F(SearchTest, BothKeysMatchCellsOfEitherKind) {
    Started();
    struct {
        const char* Name;
        TGridMode Mode;
        std::initializer_list<TCell> Cells;
        Integer Current;
        const char16_t* Char; // the character search, or
        const char* Code;     // the code search
        Integer Found;        // the current row afterwards
        const char* Message = "";
        Byte FrontPage = 0; // the front column's 8-bit encoding
    } const cases[] = {
        // clang-format off
        // 中 in GBK is D6 D0, its code 4E 2D: either key finds either kind.
        {"GBK cell", gmAnsi, {{7, 1, "\xD6\xD0"}}, 1, u"中", nullptr, 7},
        {"8-bit 4E 2D", gmAnsi, {{9, 2, "N-"}}, 1, u"中", nullptr, 9},
        {"UTF-16 cell", gmUnicode, {{4, 1, nullptr, u"中"}}, 1, u"中", nullptr, 4},
        {"UTF-16 D6D0", gmUnicode, {{6, 2, nullptr, u"\xD6D0"}}, 1, u"中", nullptr, 6},
        {"code D6 D0", gmAnsiUnicode, {{3, 2, nullptr, u"\xD6D0"}, {8, 1, "\xD6\xD0"}}, 3,
         nullptr, "D6 D0", 8},
        {"code D6 D0 wraps", gmAnsiUnicode, {{3, 2, nullptr, u"\xD6D0"}, {8, 1, "\xD6\xD0"}}, 8,
         nullptr, "D6 D0", 3},
        {"code 4e 2d", gmUnicode, {{5, 1, nullptr, u"中"}}, 1, nullptr, "4e 2d", 5},
        // A one-byte code is the byte alone: an 8-bit A, never a UTF-16 A,
        // whose code is 00 41. The character A finds both.
        {"code 00 41, 8-bit A", gmAnsi, {{12, 2, "A"}}, 1, nullptr, "00 41", 12},
        {"code 00 41, UTF-16 A", gmUnicode, {{12, 2, nullptr, u"A"}}, 1, nullptr, "00 41", 1,
         NotFound},
        {"char A, UTF-16 A", gmUnicode, {{12, 2, nullptr, u"A"}}, 1, u"A", nullptr, 12},
        {"char A, 8-bit A", gmAnsi, {{12, 2, "A"}}, 1, u"A", nullptr, 12},
        {"code 4E 00", gmAnsiUnicode, {{3, 2, nullptr, u"\u4E00"}, {5, 1, "N"}}, 1, nullptr,
         "4E 00", 5},
        {"code 4E 00 alone", gmUnicode, {{3, 2, nullptr, u"\u4E00"}}, 1, nullptr, "4E 00", 1,
         NotFound},
        // Empty keys find the next empty cell.
        {"code 00 00", gmAnsi, {{40, 2, ""}}, 10, nullptr, "00 00", 40},
        {"code 20 20", gmAnsi, {{40, 1, ""}}, 10, nullptr, "20 20", 40},
        {"code 00 20", gmUnicode, {{40, 1, nullptr, u""}}, 10, nullptr, "00 20", 40},
        // An 8-bit cell must equal the key; a UTF-16 cell counts by its first
        // unit. Only the box's first character is searched for, and of a
        // character above the basic plane its first unit.
        {"first character", gmAnsi, {{3, 1, "AB"}, {4, 1, "A"}}, 1, u"AB", nullptr, 4},
        {"UTF-16 AB", gmUnicode, {{3, 1, nullptr, u"AB"}}, 1, u"A", nullptr, 3},
        {"8-bit AB", gmAnsi, {{3, 1, "AB"}}, 1, u"A", nullptr, 1, NotFound},
        {"above the plane", gmUnicode, {{7, 2, nullptr, u"\U0001F601"}}, 1, u"\U0001F600",
         nullptr, 7},
        // That first unit alone is no character of GBK: the conversion gives
        // the default character.
        {"above the plane, 8-bit", gmAnsi, {{5, 1, "?"}}, 1, u"\U0001F600", nullptr, 5},
        // Only the shown grids are searched.
        {"hidden grid", gmAnsi, {{3, 1, nullptr, u"中"}, {4, 2, nullptr, u"中"}}, 1, u"中",
         nullptr, 1, NotFound},
        // A Big5 column is searched with the ANSI page's bytes (GBK), not
        // with its own.
        {"Big5 column", gmAnsi, {{8, 1, "\xA4\xA4"}, {9, 1, "\xD6\xD0"}}, 1, u"中", nullptr, 9,
         "", 1},
        // clang-format on
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Every other cell "x", so that empty keys meet only the case's.
        Table(c.Mode, c.Cells, c.Current, true, c.FrontPage);
        const auto before = Rows();
        if (c.Char)
            SearchChar(c.Char);
        else
            SearchCode(c.Code);
        EXPECT_EQ(F->Grid->GetCurrentRow(), c.Found);
        EXPECT_EQ(F->Panel_index->Caption(), std::to_string(c.Found));
        EXPECT_EQ(Ui.Messages(), Said(c.Message));
        EXPECT_EQ(Rows(), before); // no cell changes
    }
}

TEST_F(SearchTest, TheRowsAfterTheCurrentOneComeFirstThenFromRowOne) {
    Started();
    struct {
        const char* Name;
        std::initializer_list<TCell> Cells;
        Integer Current;
        Integer Found;
    } const cases[] = {
        {"the next match", {{60, 2, "A"}, {70, 1, "A"}, {80, 1, "A"}}, 50, 60},
        {"forward before wrap", {{20, 1, "A"}, {80, 2, "A"}}, 50, 80},
        {"from the last row", {{2, 1, "A"}, {99, 1, "A"}}, 100, 2},
        {"wrap in order", {{30, 2, "A"}, {20, 1, "A"}}, 50, 20},
        {"the current row last", {{50, 1, "A"}, {20, 1, "A"}}, 50, 20},
        {"only the current row", {{50, 2, "A"}}, 50, 50},
        {"the last row", {{100, 2, "A"}}, 1, 100},
        {"row 1 from row 1", {{1, 1, "A"}}, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Table(gmAnsi, c.Cells, c.Current);
        F->Panel_index->SetCaption("?");
        SearchChar(u"A");
        EXPECT_EQ(F->Grid->GetCurrentRow(), c.Found);
        // A match on the current row moves nothing and so shows nothing new.
        EXPECT_EQ(F->Panel_index->Caption(), c.Found == c.Current ? "?" : std::to_string(c.Found));
        EXPECT_TRUE(Ui.Shown().empty());
    }
}

TEST_F(SearchTest, BadInputAndNoMatchSayWhyAndLeaveTheRow) {
    Started();
    struct {
        const char* Name;
        const char16_t* Char;
        const char* Code;
        const char* Message;
    } const cases[] = {
        {"no character", u"", nullptr, "未输入搜索字符."},
        {"empty code box", nullptr, "", "格式错误"},
        {"short code", nullptr, "12 3", "格式错误"},
        {"space in second place", nullptr, "1 23", "格式错误"},
        {"two spaces", nullptr, "2  34", "格式错误"},
        {"not a digit", nullptr, "1G 00", "格式错误"},
        {"no such character", u"Z", nullptr, NotFound},
        {"no such code", nullptr, "5A 5A", NotFound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        Table(gmAnsi, {{30, 1, "A"}}, 30, true);
        if (c.Char)
            SearchChar(c.Char);
        else
            SearchCode(c.Code);
        EXPECT_EQ(Ui.Messages(), Said(c.Message));
        ASSERT_EQ(Ui.Shown().size(), 1u);
        EXPECT_EQ(Ui.Shown()[0].Title, "Quorvel");
        EXPECT_EQ(F->Grid->GetCurrentRow(), 30);
    }
}

TEST_F(SearchTest, TheCharacterKeyFollowsTheAnsiCodePage) {
    Started();
    // In Big5 (950) 中 is A4 A4, although both columns are GBK.
    Table(gmAnsi, {{5, 1, "\xD6\xD0"}, {8, 2, "\xA4\xA4"}}, 1);
    {
        struct TAcpScope {
            UINT Saved = GetACP();
            ~TAcpScope() { SetACP(Saved); }
        } acp;
        SetACP(950);
        SearchChar(u"中");
    }
    EXPECT_EQ(F->Grid->GetCurrentRow(), 8);
    EXPECT_TRUE(Ui.Shown().empty());
}

TEST_F(SearchTest, ACharacterTheCodePageLacksIsSearchedWithItsBestFitBytes) {
    Started();
    // GBK has no U+00A2; the platform's conversion gives its best fit A1 E9
    // (the cent sign of the full-width forms, U+FFE0).
    Table(gmAnsi, {{12, 1, "\xA1\xE9"}}, 1, true);
    SearchChar(u"\u00A2");
    EXPECT_EQ(F->Grid->GetCurrentRow(), 12);
    EXPECT_TRUE(Ui.Shown().empty());
}

} // namespace
