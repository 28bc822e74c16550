// The code panel: the hex pair form the boxes keep while the user types,
// deletes or pastes, the reading of a hex pair text, the row display and
// the write-back into the current row's cells.

#include "MainWindowFixture.h"

#include "table/CodeUnit.h"
#include "vcl/EditMarkup.h"

#include <algorithm>
#include <cstdio>
#include <random>

namespace {

// The shown grid's cell of the column as a short description: the bytes in
// hex for an 8-bit grid ("D6D0"), the units for a UTF-16 grid ("U+4E2D").
std::string ShownCell(const TGridPanel& Grid, Integer Column, Integer Row) {
    const TGridMode m = Grid.GetMode();
    const bool ansi =
        Column == 1 ? (m == gmAnsi || m == gmAnsiUnicode) : (m == gmAnsi || m == gmUnicodeAnsi);
    std::string out;
    char buf[8];
    if (ansi) {
        for (unsigned char b : (Column == 1 ? Grid.FrontAnsi : Grid.BackAnsi)->Cells(1, Row)) {
            std::snprintf(buf, sizeof buf, "%02X", b);
            out += buf;
        }
    } else {
        for (char16_t u : (Column == 1 ? Grid.FrontWide : Grid.BackWide)->Cells(1, Row)) {
            std::snprintf(buf, sizeof buf, "U+%04X", static_cast<unsigned>(u));
            out += buf;
        }
    }
    return out;
}

class CodePanelTest : public MainWindowTest {
protected:
    // Counts how deep the change handler of Box is entered.
    struct DepthProbe {
        TEdit* Box;
        TNotifyEvent Rule;
        int Depth = 0;
        int Deepest = 0;
        explicit DepthProbe(TEdit* B) : Box(B), Rule(B->OnChange) {
            Box->OnChange = [this](TObject* S) {
                Deepest = std::max(Deepest, ++Depth);
                Rule(S);
                --Depth;
            };
        }
        ~DepthProbe() { Box->OnChange = Rule; }
    };

    // Puts Ansi into the column's 8-bit grid and Wide into its UTF-16 grid.
    void PutCell(Integer Column, Integer Row, const AnsiString& Ansi, const WideString& Wide) {
        (Column == 1 ? F->Grid->FrontAnsi : F->Grid->BackAnsi)->SetCells(1, Row, Ansi);
        (Column == 1 ? F->Grid->FrontWide : F->Grid->BackWide)->SetCells(1, Row, Wide);
    }
};

// ---------------------------------------------------------------------------
// The change rule

TEST_F(CodePanelTest, TheChangeRuleKeepsEveryBoxInHexPairForm) {
    TForm1& f = Started();
    struct {
        const char* Before;
        const char* Typed; // EditMarkup's input script
        const char* After;
    } const cases[] = {
        // Typing A to E into an empty box: the space comes in by itself and
        // the fifth character is dropped.
        {"|", "A", "A|"},
        {"A|", "B", "AB|"},
        {"AB|", "C", "AB C|"},
        {"AB C|", "D", "AB CD|"},
        {"AB CD|", "E", "AB CD|"},
        {"|", "abcde", "AB CD|"},
        // A space typed after two digits stays.
        {"AB|", " ", "AB |"},
        // Deleting the space puts it back, the caret after it.
        {"12 |34", "\b", "12 |34"},
        {"12| 34", "<Del>", "12 |34"},
        // Deleting the first digit leaves the text alone; a digit at its
        // end then pushes the second digit behind a second space.
        {"1|2 34", "\b", "|2 34"},
        {"|2 34", "<End>5", "2  34|"},
        // Typing in front cuts the text to five characters and inserts a
        // space; typing after the space pushes the last digit out.
        {"|12 34", "9", "91| 2 "},
        {"12 |34", "9", "12 9|3"},
        {"12 34|", "9", "12 34|"},
        // Three or four characters with a space in second place, or a
        // leading space before two characters, are left as they are.
        {"1 2|", "3", "1 23|"},
        {"|", " 12", " 12|"},
        {" 12|", "3", " 1 23|"},
        // A selection typed over.
        {"[12 34]", "7", "7|"},
        {"1[2 3]4", "5", "15 |4"},
    };
    for (THexEdit* box : {f.FrontHexEdit, f.BackHexEdit, f.SearchHexEdit}) {
        DepthProbe probe(box);
        for (const auto& c : cases) {
            SCOPED_TRACE(box->Name() + std::to_string(box->Tag()) + " " + c.Before + " + " +
                         c.Typed);
            markup::Apply(*box, c.Before);
            probe.Deepest = 0;
            markup::Input(*box, c.Typed);
            EXPECT_EQ(markup::Show(*box), c.After);
            EXPECT_LE(probe.Deepest, 2); // nested once at most
        }
    }
    EXPECT_TRUE(Ui.Shown().empty());
}

TEST_F(CodePanelTest, PastedAndProgramSetTextsTakeTheSameForm) {
    TForm1& f = Started();
    THexEdit* box = f.SearchHexEdit;
    DepthProbe probe(box);
    struct {
        const char* Before;
        const char* Pasted;
        const char* After;
    } const pastes[] = {
        {"|", "123456", "12 34|"},
        {"|", "d6 d0", "d6 d0|"}, // lower case is not the filter's to change
        {"|", "D6D0", "D6 D0|"},
        {"|", "GHIJKL", "GH IJ|"}, // no digit is checked
        {"|", "\t\x01\x7f\x02", "\t\x01 \x7f\x02|"},
        {"12| 34", "ab", "12 ab|"},
        {"[12 34]", "5", "5|"},
        {"|", "12\r\n34", "12|"}, // a one-line box takes the first line
    };
    for (const auto& c : pastes) {
        SCOPED_TRACE(std::string(c.Before) + " + " + c.Pasted);
        markup::Apply(*box, c.Before);
        probe.Deepest = 0;
        box->UserPaste(c.Pasted);
        EXPECT_EQ(markup::Show(*box), c.After);
        EXPECT_LE(probe.Deepest, 2);
    }

    // Text the program sets: SetText leaves the caret at 0, the rule puts
    // it after the first character when it inserts the space.
    struct {
        const char* Set;
        const char* After;
    } const sets[] = {{"D6D0", "D|6 D0"},
                      {"00 41", "|00 41"},
                      {"123456789", "1|2 34"},
                      {"12 345", "|12 34"},
                      {"1", "|1"}};
    for (const auto& c : sets) {
        SCOPED_TRACE(c.Set);
        box->SetText("");
        probe.Deepest = 0;
        box->SetText(c.Set);
        EXPECT_EQ(markup::Show(*box), c.After);
        EXPECT_LE(probe.Deepest, 2);
    }
}

TEST_F(CodePanelTest, APasteOfAnyTextLeavesAtMostFiveCharacters) {
    TForm1& f = Started();
    THexEdit* box = f.FrontHexEdit;
    std::mt19937 random(9);
    const char* starts[] = {"|", "12 |34", "|12 34", "1|2 34", "[12 34]", "2 34|", "AB|"};
    for (int i = 0; i < 3000; ++i) {
        // Any bytes but a line break (the paste stops at one), double-byte
        // lead bytes and NUL included, 1 to 40 of them.
        AnsiString pasted(1 + random() % 40, '\0');
        for (char& b : pasted) {
            do
                b = static_cast<char>(random() % 256);
            while (b == '\n');
        }
        const char* start = starts[random() % std::size(starts)];
        markup::Apply(*box, start);
        box->UserPaste(pasted);
        const AnsiString& t = box->Text();
        ASSERT_LE(t.size(), 5u) << i;
        if (t.size() == 5) {
            ASSERT_EQ(t[2], ' ') << i;
        }
        ASSERT_LE(box->SelStart(), static_cast<Integer>(t.size()));
        ASSERT_EQ(box->SelLength(), 0);
    }
    // A very long paste, whole.
    markup::Apply(*box, "|");
    box->UserPaste(AnsiString(1 << 20, '7'));
    EXPECT_EQ(markup::Show(*box), "77 77|");
}

// ---------------------------------------------------------------------------
// Reading a hex pair text

TEST_F(CodePanelTest, HexToCharsReadsTwoDigitPairsAndDropsOuterBytesUpToTheSpace) {
    TForm1& f = Started();
    struct {
        const char* Text;
        bool Ok;
        AnsiString Code;
    } const cases[] = {
        {"D6 D0", true, "\xD6\xD0"}, {"d6 d0", true, "\xD6\xD0"}, {"4E 2D", true, "N-"},
        {"00 41", true, "A"},        {"20 41", true, "A"},        {"41 00", true, "A"},
        {"41 20", true, "A"},        {"4E 00", true, "N"},        {"21 21", true, "!!"},
        {"FF 01", true, "\xFF"},     {"00 00", true, ""},         {"20 20", true, ""},
        {"00 20", true, ""},         {"1F 1F", true, ""},         {"", false, ""},
        {"12 3", false, ""},         {"12345", false, ""},        {"12-34", false, ""},
        {"12 345", false, ""},       {"2  34", false, ""},        {"91 2 ", false, ""},
        {" 1 23", false, ""},        {"1G 00", false, ""},        {"+1 00", false, ""},
        {"-1 00", false, ""},        {"0x 12", false, ""},        {"$1 12", false, ""},
        {"12 \xD6\xD0", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        AnsiString t = c.Text;
        EXPECT_EQ(f.HexToChars(t), c.Ok);
        EXPECT_EQ(t, c.Ok ? c.Code : AnsiString(c.Text)); // untouched on failure
    }
    EXPECT_TRUE(Ui.Shown().empty());
}

// ---------------------------------------------------------------------------
// The row display

TEST_F(CodePanelTest, TheRowDisplayShowsCellCodesAndWritingThemBackKeepsOrEmptiesTheCell) {
    TForm1& f = Started();
    struct {
        TGridMode Mode;
        AnsiString Ansi;
        WideString Wide;
        const char* Shown; // in the front box, with its caret
        const char* After; // the cell once "确认修改" has written it back
    } const cases[] = {
        // clang-format off
        {gmAnsi,        "",             u"",       "|00 00", ""},
        {gmAnsi,        "A",            u"",       "|00 41", "41"},
        {gmAnsi,        " A",           u"",       "2|0 41", "41"},
        {gmAnsi,        "\xD6\xD0",     u"",       "D|6 D0", "D6D0"},
        {gmAnsi,        "\xD6\xD0Z",    u"",       "D|6 D0", "D6D0"},
        {gmUnicode,     "",             u"",       "|00 00", ""},
        // A UTF-16 A shows as '00 41', which writes no character.
        {gmUnicode,     "",             u"A",      "0|0 41", ""},
        {gmUnicode,     "",             u"AB",     "0|0 41", ""},
        {gmUnicode,     "",             u" ",      "0|0 20", ""},
        {gmUnicode,     "",             u"\u4E00", "4|E 00", ""},
        {gmUnicode,     "",             u"\u4E2D", "4|E 2D", "U+4E2D"},
        {gmUnicodeAnsi, "A",            u"\u4E2D", "4|E 2D", "U+4E2D"},
        // clang-format on
    };
    Integer row = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Shown);
        f.Grid->SetMode(c.Mode);
        PutCell(1, row, c.Ansi, c.Wide);
        f.Grid->SelectRow(row);
        EXPECT_EQ(markup::Show(*f.FrontHexEdit), c.Shown);
        EXPECT_EQ(f.Panel_index->Caption(), std::to_string(row));
        f.Button_HexDo->Click();
        EXPECT_EQ(ShownCell(*f.Grid, 1, row), c.After);
        ++row;
    }
    EXPECT_TRUE(Ui.Shown().empty());
    // The row number in plain decimal.
    f.Grid->SetRowCount(MaxCodeCount);
    f.Grid->SelectRow(MaxCodeCount);
    EXPECT_EQ(f.Panel_index->Caption(), "22001");
    EXPECT_EQ(f.SearchHexEdit->Text(), "");
}

// ---------------------------------------------------------------------------
// The write-back

TEST_F(CodePanelTest, WriteBackPutsTheCodesIntoTheShownCellsOfTheCurrentRow) {
    TForm1& f = Started();
    struct {
        TGridMode Mode;
        const char* Front;
        const char* Back;
        const char* FrontCell;
        const char* BackCell;
        const char* Message;
    } const cases[] = {
        // 8-bit columns take the 0, 1 or 2 bytes.
        {gmAnsi, "00 41", "41 00", "41", "41", ""},
        {gmAnsi, "20 20", "00 00", "", "", ""},
        {gmAnsi, "d6 d0", "B9 FA", "D6D0", "B9FA", ""},
        {gmAnsi, "20 41", "FF 01", "41", "FF", ""},
        // UTF-16 columns take a character only when both bytes are above
        // the space.
        {gmUnicode, "00 41", "4E 00", "", "", ""},
        {gmUnicode, "4E 2D", "d6 d0", "U+4E2D", "U+D6D0", ""},
        {gmUnicode, "00 00", "20 20", "", "", ""},
        {gmUnicode, "21 21", "FF FF", "U+2121", "U+FFFF", ""},
        {gmAnsiUnicode, "4E 2D", "4E 2D", "4E2D", "U+4E2D", ""},
        {gmUnicodeAnsi, "4E 2D", "4E 2D", "U+4E2D", "4E2D", ""},
        // A bad front text writes nothing; a bad back text comes after the
        // front cell has been written.
        {gmAnsi, "", "00 41", "78", "78", "1格式错误"},
        {gmAnsi, "12 3", "00 41", "78", "78", "1格式错误"},
        {gmAnsi, "1G 00", "00 41", "78", "78", "1格式错误"},
        {gmUnicode, "91 2 ", "4E 2D", "U+0078", "U+0078", "1格式错误"},
        {gmAnsi, "00 41", "", "41", "78", "2格式错误"},
        {gmAnsi, "00 41", "2  34", "41", "78", "2格式错误"},
        {gmUnicode, "4E 2D", "1 23", "U+4E2D", "U+0078", "2格式错误"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Front) + " / " + c.Back);
        f.Grid->SetMode(c.Mode);
        f.Grid->SelectRow(5);
        for (Integer col = 1; col <= 2; ++col)
            for (Integer r = 4; r <= 6; ++r)
                PutCell(col, r, "x", u"x");
        f.FrontHexEdit->SetText(c.Front);
        f.BackHexEdit->SetText(c.Back);
        f.Panel_index->SetCaption("?");
        Ui.Clear();

        f.Button_HexDo->Click();
        EXPECT_EQ(ShownCell(*f.Grid, 1, 5), c.FrontCell);
        EXPECT_EQ(ShownCell(*f.Grid, 2, 5), c.BackCell);
        EXPECT_EQ(Ui.Messages(), *c.Message ? std::vector<AnsiString>{Ansi(c.Message)}
                                            : std::vector<AnsiString>{});
        if (*c.Message) {
            EXPECT_EQ(Ui.Shown()[0].Title, "Quorvel");
        }
        // Only the current row's shown cells change; the hidden grids keep
        // theirs, and the panel is not refreshed.
        for (Integer col = 1; col <= 2; ++col) {
            EXPECT_EQ((col == 1 ? f.Grid->FrontAnsi : f.Grid->BackAnsi)->Cells(1, 4), "x");
            EXPECT_EQ((col == 1 ? f.Grid->FrontWide : f.Grid->BackWide)->Cells(1, 6), u"x");
        }
        const bool frontAnsi = c.Mode == gmAnsi || c.Mode == gmAnsiUnicode;
        const bool backAnsi = c.Mode == gmAnsi || c.Mode == gmUnicodeAnsi;
        EXPECT_TRUE(frontAnsi ? f.Grid->FrontWide->Cells(1, 5) == u"x"
                              : f.Grid->FrontAnsi->Cells(1, 5) == "x");
        EXPECT_TRUE(backAnsi ? f.Grid->BackWide->Cells(1, 5) == u"x"
                             : f.Grid->BackAnsi->Cells(1, 5) == "x");
        EXPECT_EQ(f.FrontHexEdit->Text(), c.Front);
        EXPECT_EQ(f.BackHexEdit->Text(), c.Back);
        EXPECT_EQ(f.Panel_index->Caption(), "?");
    }
}

TEST_F(CodePanelTest, AClickQueuedBehindTheCloseReachesNothing) {
    TForm1& f = Started();
    Application->Run();
    f.N4->Click();
    ASSERT_EQ(f.FrontHexEdit, nullptr);
    f.Button_HexDo->Click();
    f.Button_SearchHex->Click();
    EXPECT_TRUE(Ui.Shown().empty());
}

} // namespace
