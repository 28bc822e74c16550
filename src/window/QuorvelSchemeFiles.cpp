// The scheme file commands: open and save a scheme, and the table's sort,
// removal of empty rows and exchange of the columns.
//
// The table lives in the grid panel; Codes is only the buffer that a
// command fills (from a file or from the panel) right before it uses it.
// The two file dialogs are shared with the text import and export, so each
// command writes the settings it relies on into its dialog before showing
// it. Both dialogs keep the platform's default options: the open dialog
// accepts a name that does not exist and the save dialog does not ask
// before replacing a file; the commands make both tests themselves.
//
// A failure of reading or writing the file is raised and not caught: the
// application's handler shows its message and the command stops there.
//
// A command that rewrites the cells without moving the current row raises
// no selection pass, so the code panel would go on showing the codes the
// row held before, and "确认修改" would write them back over the new ones:
// such a command shows the current row again when it is done.

#include "window/Quorvel.h"

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"

void TForm1::mn_OpenZqsClick(TObject* Sender) {
    (void)Sender;
    // The default extension stays as the last text or CSV import left it.
    OpenDialog->SetFilter("Zqs|*.zqs");
    OpenDialog->SetFileName(FCurFileDir + "*.zqs");
    if (!OpenDialog->Execute())
        return;
    const AnsiString name = OpenDialog->FileName();
    if (!FileExists(name))
        return;
    // A file that cannot be read as one whole record stops here: the
    // table, the current file and the menu marks stay as they were.
    Codes->LoadFromFile(name);
    Codes->ToGrid(Grid);
    ShowCurrentRow(Grid);
    SetCurrentFile(name);
    const Integer t = Grid->GetTypeCode();
    Update_mn_List1(t);
    Update_mn_List2(t);
}

void TForm1::mn_SaveZqsClick(TObject* Sender) {
    (void)Sender;
    SaveDialog->SetFilter(Ansi("Zqs文件|*.zqs"));
    SaveDialog->SetDefaultExt("zqs");
    SaveDialog->SetFileName(FCurFileDir + FCurFileName);
    if (!SaveDialog->Execute())
        return;
    const AnsiString name = SaveDialog->FileName();
    if (!MayOverwrite(name))
        return;
    Grid->DeleteEmptyRows();
    SB_SortClick(SB_Sort);
    // The file is replaced only once the whole record is on the disk: a
    // failed save leaves the old file as it was, and the current file
    // stays the old one.
    Codes->SaveToFile(name);
    SetCurrentFile(name);
}

void TForm1::SB_SortClick(TObject* Sender) {
    (void)Sender;
    Codes->FromGrid(Grid);
    Codes->Sort();
    Codes->ToGrid(Grid);
    ShowCurrentRow(Grid);
}

void TForm1::SB_DelEmptyRowClick(TObject* Sender) {
    (void)Sender;
    const Integer n = Grid->DeleteEmptyRows();
    if (n == 0)
        ShowMessage(Ansi("没有发现空行."));
    else
        ShowMessage(Ansi("删除") + IntToStr(n) + Ansi("行."));
}

void TForm1::SB_ChangeFBClick(TObject* Sender) {
    (void)Sender;
    Grid->SwapColumns();
    ShowCurrentRow(Grid);
    // The columns traded their encodings: the marks follow, so that a click
    // on the item that sets a column's former encoding back is not taken
    // for a click on the marked item.
    const Integer t = Grid->GetTypeCode();
    Update_mn_List1(t);
    Update_mn_List2(t);
}
