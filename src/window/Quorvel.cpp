// The main window's lifecycle and current file, and the commands that
// belong to the window itself: new table, exit, the row commands, the
// scheme folder, the help page and the About panel.

#include "window/Quorvel.h"

#include "adbar/AdvPanel.h"
#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Dialogs.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"
#include "table/CodeUnit.h"
#include "table/Global.h"
#include "table/GridPanel.h"
#include "table/HexEdit.h"
#include "window/software.h"

#include <algorithm>

TForm1* Form1 = nullptr;

namespace {

// N / 2 to the nearest integer, an exact half to the even neighbour (the
// platform's Round).
Integer HalfRounded(Integer N) {
    const Integer Floor = N >= 0 ? N / 2 : -((1 - N) / 2);
    if (N % 2 == 0 || Floor % 2 == 0)
        return Floor;
    return Floor + 1;
}

} // namespace

TForm1::~TForm1() {
    // A window destroyed without having been closed still releases its
    // buffer; the boxes and the bar go with their parent panels.
    if (!FReleased)
        Free(Codes);
}

// ---------------------------------------------------------------------------
// Start-up and close

void TForm1::FormCreate(TObject* Sender) {
    (void)Sender;
    AppName = "Quorvel";
    AppVersion = "20";
    ExePath = ExecutableFolder();
    OpenDialog->SetInitialDir(ExePath + "/custom");
    FCaptionPrefix = "Quorvel:";
    OpenDialog->SetFileName(ExePath + "user\\*.zqs");
    FCurFileName = "new.zqs";
    FCurFileDir = ExePath + "user\\";
    CreateGridPanel();
    // Only now, with the first table built and right before the boxes it
    // writes into, does a grid notification reach the row display.
    GridEvent->SetOnEvent([this](TObject* S) { ShowCurrentRow(S); });
    CreateHexEdits();
    DecideAdvBar();
    Codes = new TCodes;
    CallEditWindow(false);
}

void TForm1::CreateGridPanel() {
    Grid = new TGridPanel(nullptr);
    Grid->SetParent(Panel7);
    Grid->SetAlign(alClient);
    Grid->SetVisible(true);
    Grid->SetEnabled(true);
    Grid->SetRowHeight(20);
    NewFile();
}

void TForm1::NewFile() {
    Grid->SetMode(gmAnsi);
    Grid->SetCodePage(1, 0);
    Grid->SetCodePage(2, 0);
    Grid->SetRowCount(100);
    Grid->SelectRow(1);
    Grid->ClearCells();
    // The selections above showed row 1 as it was; show it emptied.
    ShowCurrentRow(Grid);
    SetCurrentFile(FCurFileDir + "new.zqs");
    Update_mn_List1(11);
    Update_mn_List2(11);
}

void TForm1::SetCurrentFile(const AnsiString& Path) {
    FCurFileName = NameOfPath(Path);
    FCurFileDir = FolderOfPath(Path);
    SetCaption(FCaptionPrefix + "[" + FCurFileName + "]");
}

Boolean TForm1::MayOverwrite(const AnsiString& FileName) {
    return !FileExists(FileName) ||
           MessageDlg(Ansi("文件已存在，是否覆盖它？"), mtInformation, {mbYes, mbNo}, 0) != mrNo;
}

void TForm1::mn_NewZqsClick(TObject* Sender) {
    (void)Sender;
    if (MessageDlg(Ansi("将清空当前内容，是否继续?"), mtInformation, {mbYes, mbNo}, 0) == mrYes)
        NewFile();
}

void TForm1::FormResize(TObject* Sender) {
    (void)Sender;
    // A header narrower than the label's 92 pixels leaves the front header
    // no room at all rather than a negative width.
    PanelA->SetWidth(std::max(0, HalfRounded(Panel_GPHead->Width() - 92)));
}

void TForm1::N4Click(TObject* Sender) {
    (void)Sender;
    Close();
}

void TForm1::FormClose(TObject* Sender, TCloseAction& Action) {
    (void)Sender;
    (void)Action;
    // Input already queued can still arrive before the loop ends (a key
    // release in a grid, a second close): the objects are released once and
    // never reached again.
    if (FReleased)
        return;
    FReleased = true;
    Free(Codes);
    Codes = nullptr;
    Free(FrontHexEdit);
    FrontHexEdit = nullptr;
    Free(BackHexEdit);
    BackHexEdit = nullptr;
    Free(SearchHexEdit);
    SearchHexEdit = nullptr;
    Free(AdvBar);
    AdvBar = nullptr;
    WakeEditWindow();
}

// ---------------------------------------------------------------------------
// Row commands, scheme folder, help, About

void TForm1::mn_GridInsertClick(TObject* Sender) {
    (void)Sender;
    Grid->InsertRow(0);
}

void TForm1::mn_GridNewClick(TObject* Sender) {
    (void)Sender;
    Grid->AppendRow();
}

void TForm1::mn_GridMoveUpClick(TObject* Sender) {
    (void)Sender;
    Grid->MoveRow(true, 0);
}

void TForm1::mn_GridMoveDownClick(TObject* Sender) {
    (void)Sender;
    Grid->MoveRow(false, 0);
}

void TForm1::mn_GridDeleteClick(TObject* Sender) {
    (void)Sender;
    if (MessageDlg(Ansi("确认删除当前行?"), mtInformation, {mbYes, mbNo}, 0) == mrYes)
        Grid->DeleteRow(0);
}

void TForm1::mn_OpenFilePathClick(TObject* Sender) {
    (void)Sender;
    RunCommand("Explorer.exe", ExePath + "user\\", "");
}

void TForm1::mn_HelpClick(TObject* Sender) {
    (void)Sender;
    ShellOpen((ExePath + "quorvel.mht").c_str());
}

void TForm1::mn_AboutClick(TObject* Sender) {
    (void)Sender;
    // Centred on the window's outer size, although its parent is Panel1.
    Panel_About->SetTop(HalfRounded(Height() - Panel_About->Height()) - 40);
    Panel_About->SetLeft(HalfRounded(Width() - Panel_About->Width()) - 5);
    Panel_About->SetVisible(true);
}

void TForm1::Button1Click(TObject* Sender) {
    (void)Sender;
    Panel_About->SetVisible(false);
}
