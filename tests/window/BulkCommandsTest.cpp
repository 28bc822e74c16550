// The import and the extracts through the main window, against the
// row-by-row algorithm they stand for (the whole file into a list of lines,
// then AppendRow and the four cells per line; the extract file line by line,
// then DeleteRow per listed row, the highest first; the current row shown
// again at the end): on the same random table and file both must leave the
// same table, code panel, messages and extract file.

#include "MainWindowFixture.h"

#include "platform/rtl/Classes.h"
#include "platform/rtl/TextFile.h"
#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/PanelState.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"
#include "table/CodeUnit.h"
#include "table/Global.h"

#include <functional>

namespace {

// 0 to 5 bytes: letters, commas, blanks, GBK characters, a lead byte alone
// and bytes that are no character of GBK.
std::string RandomField(Rng& R) {
    static const char* const Pieces[] = {"a",        ",",    " ",    "\t",   "\xD6\xD0",
                                         "\xB9\xFA", "\x81", "\xFF", "\x80", "Z"};
    std::string s;
    const auto n = static_cast<std::size_t>(Pick(R, 0, 5));
    while (s.size() < n)
        s += Pieces[Pick(R, 0, 9)];
    s.resize(n);
    return s;
}

// Thousands of lines with every kind of line end, empty lines among them,
// and now and then a NUL that ends the text early.
std::string RandomFile(Rng& R, Integer Lines) {
    static const char* const Ends[] = {"\r\n", "\r", "\n"};
    std::string text;
    for (Integer i = 0; i < Lines; ++i) {
        if (Pick(R, 0, 9) > 0)
            text += RandomField(R) + (Pick(R, 0, 4) > 0 ? "," : "") + RandomField(R);
        if (i + 1 < Lines || Pick(R, 0, 1) == 0)
            text += Ends[Pick(R, 0, 2)];
    }
    if (Pick(R, 0, 5) == 0)
        text.insert(static_cast<std::size_t>(Pick(R, 0, static_cast<Integer>(text.size()))), 1,
                    '\0');
    return text;
}

class BulkCommandsTest : public MainWindowTest {
protected:
    TempDir Program;
    StarterSpy Spy;

    // A window on a random table: a mode, cells in all four grids, a
    // current row, a back grid left elsewhere.
    TForm1& RandomWindow(Rng& R, Integer Rows, std::function<std::string(Rng&, Integer)> Front,
                         Integer SamePercent = 33) {
        TForm1& f = Started();
        ExePath = ProgramPath(Program.path()) + "\\";
        TGridPanel& g = *f.Grid;
        g.SetRowCount(Rows);
        TGridPanel::TNoPauseScope noPause(&g);
        g.SelectRow(Pick(R, 1, Rows));
        g.SetMode(static_cast<TGridMode>(Pick(R, 0, 3)));
        g.SetCodePage(1, static_cast<Byte>(Pick(R, 0, 3)));
        g.SetCodePage(2, static_cast<Byte>(Pick(R, 0, 3)));
        for (Integer r = 1; r <= Rows; ++r) {
            const std::string front = Front(R, r);
            const std::string back = Pick(R, 0, 99) < SamePercent ? front : RandomField(R);
            g.FrontAnsi->SetCells(1, r, front);
            g.BackAnsi->SetCells(1, r, back);
            g.FrontWide->SetCells(1, r, AnsiToWide(front));
            g.BackWide->SetCells(1, r, AnsiToWide(Pick(R, 0, 99) < SamePercent ? front : back));
        }
        g.SelectRow(Pick(R, 1, Rows));
        return f;
    }

    // The table, the code panel, what was shown and opened.
    std::vector<std::string> State() const {
        std::vector<std::string> out = PanelState(*F->Grid);
        out.push_back("code panel " + F->Panel_index->Caption() + " " + F->FrontHexEdit->Text() +
                      " " + F->BackHexEdit->Text());
        for (const AnsiString& m : Ui.Messages())
            out.push_back("message " + m);
        for (const auto& s : Spy.starts)
            out.push_back("opened " + (s.args.size() > 1 ? s.args[1] : ""));
        for (const auto& name : FolderNames(Program / "temp"))
            out.push_back(name + ": " + UnitsText(ReadBytes(Program / ("temp/" + name))));
        return out;
    }

    void Restart() {
        FreeGridEvent();
        Local.App.DestroyComponents();
        Form1 = nullptr;
        CreateGridEvent();
        Ui.Clear();
        Spy.starts.clear();
        std::filesystem::remove_all(Program / "temp");
        Program.MakeDir("temp");
    }

    void ExpectSameEnd(unsigned Seed, const std::function<void(Rng&, bool Slow)>& Run) {
        std::vector<std::string> ends[2];
        for (int slow = 1; slow >= 0; --slow) {
            Restart();
            Rng r(Seed);
            Run(r, slow == 1);
            ends[slow] = State();
        }
        EXPECT_TRUE(SameEnd(ends[1], ends[0])) << "seed " << Seed;
    }
};

// The import as its algorithm reads, line by line, up to the table's room.
void ImportLineByLine(TForm1& F, const AnsiString& Name) {
    TStringList lines;
    lines.LoadFromFile(Name);
    TGridPanel& g = *F.Grid;
    TGridPanel::TNoPauseScope noPause(&g);
    const Integer room = MaxCodeCount - g.GetRowCount();
    Integer i = 0;
    for (; i < lines.Count() && i < room; ++i) {
        g.AppendRow();
        const AnsiString& line = lines[i];
        const std::size_t comma = line.find(',');
        const AnsiString front = comma == AnsiString::npos ? "" : line.substr(0, comma);
        const AnsiString back = comma == AnsiString::npos ? line : line.substr(comma + 1);
        const Integer r = g.GetRowCount();
        g.FrontWide->SetCells(1, r, AnsiToWide(front));
        g.FrontAnsi->SetCells(1, r, front);
        g.BackWide->SetCells(1, r, AnsiToWide(back));
        g.BackAnsi->SetCells(1, r, back);
    }
    if (i > 0)
        F.ShowCurrentRow(&g);
    if (lines.Count() > room)
        ShowMessage(Ansi("一个方案最多只能有22001行，有") + IntToStr(lines.Count() - room) +
                    Ansi("行没有导入。"));
}

// The extract as its algorithm reads: the list, the file line by line, its
// opening, then one DeleteRow per listed row from the highest.
void ExtractRowByRow(TForm1& F, bool Same) {
    TGridPanel& g = *F.Grid;
    std::vector<Integer> rows;
    for (Integer i = 1; i <= g.GetRowCount(); ++i)
        if (Same ? i < g.GetRowCount() && g.GetCellCode(1, i) == g.GetCellCode(1, i + 1)
                 : g.GetCellCode(1, i) == g.GetCellCode(2, i)) {
            if (Same && (rows.empty() || rows.back() != i))
                rows.push_back(i);
            rows.push_back(Same ? i + 1 : i);
        }
    if (rows.empty()) {
        ShowMessage(Same ? Ansi("找不到前列相同的相邻行.") : Ansi("找不到前后列相同的行."));
        return;
    }
    const AnsiString name = UniqueFileName(ExePath + "/temp/tmp", "csv");
    TTextFile file;
    file.Rewrite(name);
    for (Integer r : rows)
        file.WriteLine(g.GetCellCode(1, r) + "," + g.GetCellCode(2, r));
    file.Close();
    ShellOpen(name.c_str());
    TGridPanel::TNoPauseScope noPause(&g);
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        g.DeleteRow(*it);
        if (g.GetRowCount() < 2)
            break;
    }
    F.ShowCurrentRow(&g);
}

TEST_F(BulkCommandsTest, TheImportEndsAsImportingLineByLine) {
    struct Case {
        Integer Rows, Lines, Seeds;
    };
    for (const Case c : {Case{1, 3000, 8}, Case{100, 2000, 8}, Case{22000, 40, 3}})
        for (unsigned seed = 1; seed <= static_cast<unsigned>(c.Seeds); ++seed)
            ExpectSameEnd(seed * 31 + static_cast<unsigned>(c.Rows), [&](Rng& r, bool Slow) {
                TForm1& f = RandomWindow(r, c.Rows, [](Rng& R, Integer) { return RandomField(R); });
                const AnsiString name =
                    ProgramPath(Program.Write("in.csv", RandomFile(r, Pick(r, 0, c.Lines))));
                Ui.Clear();
                if (Slow) {
                    ImportLineByLine(f, name);
                } else {
                    Ui.ChooseFile(name);
                    f.mn_OpenCsv->Click();
                }
            });
}

TEST_F(BulkCommandsTest, TheExtractsEndAsDeletingRowByRow) {
    // A small alphabet of fronts makes long runs; a large table gets fronts
    // that differ in either encoding (a GBK character by row) but for one
    // row in a hundred, and few rows whose back equals the front.
    struct Case {
        Integer Rows;
        const char* Fronts;
        Integer SamePercent, Seeds;
    };
    for (const Case c : {Case{100, "ab", 33, 10}, Case{100, "abcdefghij", 33, 10},
                         Case{3, "a", 50, 6}, Case{2000, "", 2, 3}, Case{22000, "", 0, 2}})
        for (unsigned seed = 1; seed <= static_cast<unsigned>(c.Seeds); ++seed)
            for (bool same : {true, false})
                ExpectSameEnd(seed * 17 + static_cast<unsigned>(c.Rows), [&](Rng& r, bool Slow) {
                    const std::string alphabet = c.Fronts;
                    auto front = [&](Rng& R, Integer Row) {
                        if (!alphabet.empty())
                            return std::string(
                                1, alphabet[static_cast<std::size_t>(
                                       Pick(R, 0, static_cast<Integer>(alphabet.size()) - 1))]);
                        if (Pick(R, 0, 99) == 0)
                            return std::string("=");
                        return RowCharacter(Row);
                    };
                    TForm1& f = RandomWindow(r, c.Rows, front, c.SamePercent);
                    if (c.Rows > 1000 && !same) // a few rows equal in every mode
                        for (Integer k = 0; k < 40; ++k) {
                            const Integer row = Pick(r, 1, c.Rows);
                            f.Grid->BackAnsi->SetCells(1, row, f.Grid->FrontAnsi->Cells(1, row));
                            f.Grid->BackWide->SetCells(1, row, f.Grid->FrontWide->Cells(1, row));
                        }
                    Ui.Clear();
                    if (Slow)
                        ExtractRowByRow(f, same);
                    else
                        (same ? f.SB_FindSameToFile : f.SB_FindUselessToFile)->Click();
                });
}

} // namespace
