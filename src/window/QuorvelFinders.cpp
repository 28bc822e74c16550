// The finders of adjacent rows with equal fronts and of rows whose front
// equals their back, the extracts that move such rows out of the table into
// numbered CSV files under temp, and the removal of the temporary files.
//
// Cells are equal when their cell codes in the shown grids are the same
// bytes: two empty cells are equal, one space is not empty.
//
// An extract's last deletion may leave the current row where it was while
// another row moved into it, so that no pass tells the code panel: the
// extracts show the current row again when they are done, so that "确认修改"
// never writes back the codes of a row that has gone.

#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/TextFile.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "table/Global.h"
#include "table/GridPanel.h"
#include "window/Quorvel.h"

#include <algorithm>
#include <cstddef>
#include <string>

void TForm1::SB_FindSameClick(TObject* /*Sender*/) {
    const Integer Count = Grid->GetRowCount();
    if (Count < 2)
        return;
    // From the current row itself; from the last row (or none) at row 1.
    const Integer Current = Grid->GetCurrentRow();
    Integer i = Current >= 1 && Current < Count ? Current : 1;
    for (; i < Count; ++i)
        if (Grid->GetCellCode(1, i) == Grid->GetCellCode(1, i + 1)) {
            Grid->SelectRow(i);
            return;
        }
    ShowMessage(Current >= 2 ? Ansi("找不到字首相同的相邻行.请尝试从头搜索。")
                             : Ansi("找不到字首相同的相邻行."));
}

void TForm1::SB_FindUselessClick(TObject* /*Sender*/) {
    const Integer Count = Grid->GetRowCount();
    const Integer Current = Grid->GetCurrentRow();
    for (Integer i = Current >= 1 ? Current : 1; i <= Count; ++i)
        if (Grid->GetCellCode(1, i) == Grid->GetCellCode(2, i)) {
            Grid->SelectRow(i);
            return;
        }
    ShowMessage(Current >= 2 ? Ansi("找不到字首字尾相同的行.请尝试从头搜索。")
                             : Ansi("找不到字首字尾相同的行."));
}

void TForm1::SB_FindSameToFileClick(TObject* /*Sender*/) {
    const Integer Count = Grid->GetRowCount();
    if (Count == 1)
        return;
    // Every row of a run of two or more equal fronts, once, in order.
    std::vector<Word> Rows;
    AnsiString Next = Grid->GetCellCode(1, 1);
    for (Integer i = 1; i < Count; ++i) {
        AnsiString Front = std::move(Next);
        Next = Grid->GetCellCode(1, i + 1);
        if (Front == Next) {
            if (Rows.empty() || Rows.back() != i)
                Rows.push_back(static_cast<Word>(i));
            Rows.push_back(static_cast<Word>(i + 1));
        }
    }
    if (Rows.empty()) {
        ShowMessage(Ansi("找不到前列相同的相邻行."));
        return;
    }
    SavetoTempFile("csv", Rows, static_cast<Integer>(Rows.size()));
    GP_RowDelete(Rows, static_cast<Integer>(Rows.size()));
    ShowCurrentRow(Grid);
}

void TForm1::SB_FindUselessToFileClick(TObject* /*Sender*/) {
    const Integer Count = Grid->GetRowCount();
    if (Count == 1)
        return;
    std::vector<Word> Rows;
    for (Integer i = 1; i <= Count; ++i)
        if (Grid->GetCellCode(1, i) == Grid->GetCellCode(2, i))
            Rows.push_back(static_cast<Word>(i));
    if (Rows.empty()) {
        ShowMessage(Ansi("找不到前后列相同的行."));
        return;
    }
    SavetoTempFile("csv", Rows, static_cast<Integer>(Rows.size()));
    GP_RowDelete(Rows, static_cast<Integer>(Rows.size()));
    ShowCurrentRow(Grid);
}

namespace {

// Creates the extract file F under the first free number, the one that
// UniqueFileName gives. A name found free can still be taken before the file
// is made (another editor's extract of the same moment), and a name with no
// file behind it can be a dangling link or a folder: the file is made only
// where nothing has its name, else under the next free number, so that an
// extract never empties another file, nor writes through a link.
AnsiString CreateExtractFile(TTextFile& F, const AnsiString& Base, const AnsiString& Ext) {
    for (unsigned long long N = 1;; ++N) {
        const AnsiString Name = Base + "_" + std::to_string(N) + "." + Ext;
        if (FileExists(Name))
            continue;
        try {
            F.RewriteNew(Name);
            return Name;
        } catch (const EInOutError& e) {
            if (e.ErrorCode != ioFileExists)
                throw;
        }
    }
}

} // namespace

void TForm1::SavetoTempFile(const AnsiString& Ext, const std::vector<Word>& Rows, Integer Count) {
    // The codes go out as they are: not trimmed, nothing for an empty cell,
    // the zero bytes and line ends of a UTF-16 code included. A file that
    // cannot be created ends in "I/O error 103" from the close; a failed
    // line leaves the lines before it. Either way nothing is opened, and
    // the caller deletes no row.
    TTextFile F;
    AnsiString Name;
    try {
        // The program folder with its backslash, then "/temp/tmp": the
        // name keeps both separators, as it is built.
        Name = CreateExtractFile(F, ExePath + "/temp/tmp", Ext);
        for (Integer i = 0; i < Count; ++i) {
            const Integer Row = Rows[static_cast<std::size_t>(i)];
            F.WriteLine(Grid->GetCellCode(1, Row) + "," + Grid->GetCellCode(2, Row));
        }
    } catch (...) {
        F.Close();
        throw;
    }
    F.Close();
    ShellOpen(Name.c_str());
}

void TForm1::GP_RowDelete(const std::vector<Word>& Rows, Integer Count) {
    // The panel deletes them all at once to the state that deleting one row
    // after the other leaves, the highest first: the rows still to come keep
    // their numbers, and at least one row stays.
    const auto Listed = static_cast<std::ptrdiff_t>(
        std::min(static_cast<std::size_t>(std::max(Count, 0)), Rows.size()));
    Grid->DeleteRows(std::vector<Integer>(Rows.begin(), Rows.begin() + Listed));
}

void TForm1::mn_DeleteTempFileClick(TObject* /*Sender*/) {
    // Every text and CSV file directly in temp, not only the extracts.
    Integer Deleted = 0;
    Integer Failed = 0;
    TStringList List;
    for (const char* Mask : {"*.txt", "*.csv"}) {
        ListFiles(ExePath + "temp", Mask, &List);
        for (Integer i = 0; i < List.Count(); ++i)
            if (FileExists(List[i])) {
                // A file that another program removed meanwhile is gone as
                // a listed path with no file any more is: counted in
                // neither, never as one that could not be deleted.
                if (DeleteFile(List[i]))
                    ++Deleted;
                else if (FileExists(List[i]))
                    ++Failed;
            }
    }
    if (Deleted + Failed == 0)
        ShowMessage(Ansi("没有发现临时文件"));
    else if (Failed == 0)
        ShowMessage(Ansi("已删除临时文件") + IntToStr(Deleted) + Ansi("个"));
    else
        ShowMessage(Ansi("已删除临时文件") + IntToStr(Deleted) + Ansi("个,") + IntToStr(Failed) +
                    Ansi("个文件未能删除."));
}
