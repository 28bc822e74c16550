// Text and CSV export and import of the table. Both kinds of file have one
// line per row: the front field, a comma, the back field, CR LF; no header,
// no quoting, no encoding mark. The export writes the shown cells' codes
// less their outer blanks, the import appends a row per line, split at its
// first comma, with the bytes in the 8-bit grids as they are and their
// ANSI reading in the UTF-16 grids.

#include "platform/rtl/Classes.h"
#include "platform/rtl/TextFile.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "table/CodeUnit.h"
#include "table/Global.h"
#include "table/GridPanel.h"
#include "window/Quorvel.h"

#include <cstddef>
#include <vector>

namespace {

// The import reads at most this many bytes of a line into the table (a cell
// holds one character): a file of any size, even one long line, fits in
// memory.
constexpr std::size_t MaxLineBytes = 1024;

// The settings of the shared dialog by the clicked item's Tag: 1 the text
// file, any other the CSV file, proposed in the current scheme's folder.
void SetDialogFor(TOpenDialog* Dialog, TObject* Sender, const AnsiString& Folder) {
    const auto* Item = dynamic_cast<const TComponent*>(Sender);
    const bool Text = Item && Item->Tag() == 1;
    Dialog->SetFilter(Text ? Ansi("文本文件|*.txt") : Ansi("CSV文件|*.csv"));
    Dialog->SetDefaultExt(Text ? "txt" : "csv");
    Dialog->SetFileName(Folder + (Text ? "*.txt" : "*.csv"));
}

// The field the export writes for a cell code: the code less every byte up
// to 32 at either end, or one space when nothing is left.
AnsiString ExportCell(const AnsiString& Code) {
    std::size_t First = 0;
    std::size_t Last = Code.size();
    while (First < Last && static_cast<unsigned char>(Code[First]) <= 32)
        ++First;
    while (Last > First && static_cast<unsigned char>(Code[Last - 1]) <= 32)
        --Last;
    if (First == Last)
        return " ";
    return Code.substr(First, Last - First);
}

// One field of line Index of the import's lines: Side 1 the bytes before the
// first comma, any other Side the bytes after it (the whole line when it has
// none). Nothing is trimmed.
AnsiString GetLinePart(const std::vector<AnsiString>& Lines, Integer Index, Integer Side) {
    const AnsiString& Line = Lines[static_cast<std::size_t>(Index)];
    const std::size_t Comma = Line.find(',');
    if (Side == 1)
        return Comma == AnsiString::npos ? AnsiString() : Line.substr(0, Comma);
    return Comma == AnsiString::npos ? Line : Line.substr(Comma + 1);
}

} // namespace

void TForm1::mn_SaveTxtClick(TObject* Sender) {
    SetDialogFor(SaveDialog, Sender, FCurFileDir);
    if (!SaveDialog->Execute())
        return;
    const AnsiString Name = SaveDialog->FileName();
    if (!MayOverwrite(Name))
        return;
    // A file that cannot be created ends in "I/O error 103" from the close;
    // a failed line leaves the lines before it in the file. Either way the
    // file is not handed on.
    TTextFile F;
    try {
        F.Rewrite(Name);
        const Integer Count = Grid->GetRowCount();
        for (Integer r = 1; r <= Count; ++r)
            F.WriteLine(ExportCell(Grid->GetCellCode(1, r)) + "," +
                        ExportCell(Grid->GetCellCode(2, r)));
    } catch (...) {
        F.Close();
        throw;
    }
    F.Close();
    ShellOpen(Name.c_str());
}

void TForm1::mn_OpenTxtClick(TObject* Sender) {
    SetDialogFor(OpenDialog, Sender, FCurFileDir);
    if (!OpenDialog->Execute())
        return;
    // The file is read to its end before the first row is added, so that a
    // file that cannot be read adds nothing. The lines that the table has
    // no room for are counted, not kept.
    const Integer Room = MaxCodeCount - Grid->GetRowCount();
    std::vector<AnsiString> Lines;
    std::size_t Left = 0;
    {
        TLineReader Reader(OpenDialog->FileName());
        AnsiString Line;
        while (static_cast<Integer>(Lines.size()) < Room && Reader.ReadLine(Line, MaxLineBytes))
            Lines.push_back(Line);
        Left = Reader.CountLines();
    }
    // Both columns take the platform's ANSI reading of their bytes, whatever
    // encodings the table shows.
    std::vector<TGridPanel::TRowTexts> Rows;
    Rows.reserve(Lines.size());
    for (Integer i = 0; i < static_cast<Integer>(Lines.size()); ++i) {
        AnsiString Front = GetLinePart(Lines, i, 1);
        AnsiString Back = GetLinePart(Lines, i, 2);
        WideString FrontWide = AnsiToWide(Front);
        WideString BackWide = AnsiToWide(Back);
        Rows.push_back(
            {std::move(Front), std::move(Back), std::move(FrontWide), std::move(BackWide)});
    }
    Lines.clear();
    Grid->AppendRows(Rows);
    // The last row's passes ran before its cells were written: the code
    // panel would show it empty, and "确认修改" would empty it. It shows the
    // row as it is.
    if (!Rows.empty())
        ShowCurrentRow(Grid);
    if (Left > 0)
        ShowMessage(Ansi("一个方案最多只能有22001行，有") + IntToStr(static_cast<long long>(Left)) +
                    Ansi("行没有导入。"));
}
