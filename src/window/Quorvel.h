#pragma once
// TForm1: the editor's main and only window. Its controls are built in the
// constructor (QuorvelLayout.cpp), its run-time objects at creation and
// released at close (Quorvel.cpp).
//
// Ownership: every control and menu item of the layout belongs to the form.
// The run-time objects have no owner: the grid panel goes with its parent
// panel Panel7 when the window is destroyed; the scheme buffer, the three
// hexadecimal boxes and the advertisement bar are released by FormClose.

#include "platform/rtl/System.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/FileDialog.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menu.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/win32/WinTypes.h"

#include <vector>

class TAdvPanel;
class TCodes;
class TGridPanel;
class THexEdit;

// The caption of the About panel.
extern const char* const AboutText;

class TForm1 : public TForm {
public:
    explicit TForm1(TComponent* AOwner);
    ~TForm1() override;

    // --- the layout (QuorvelLayout.cpp), parents before children ---
    TPanel* Panel1 = nullptr;
    TPanel* Panel3 = nullptr;
    TPanel* Panel2 = nullptr;
    TPanel* Panel4 = nullptr;
    TGroupBox* GroupBox_Hex = nullptr;
    TLabel* Label2 = nullptr;
    TPanel* Panel_SearchStr = nullptr;
    TTntEdit* TntEdit_Search = nullptr;
    TButton* Button_SearchStr = nullptr;
    TLabel* Label4 = nullptr;
    TPanel* Panel_SearchHex = nullptr;
    TButton* Button_SearchHex = nullptr;
    TPanel* Panel5 = nullptr;
    TGroupBox* GroupBox1 = nullptr;
    TLabel* Label3 = nullptr;
    TPanel* Panel_index = nullptr;
    TPanel* Panel_1 = nullptr;
    TPanel* Panel_2 = nullptr;
    TButton* Button_HexDo = nullptr;
    TPanel* Panel6 = nullptr;
    TGroupBox* GroupBox2 = nullptr;
    TLabel* Label6 = nullptr;
    TPanel* Panel7 = nullptr;
    TPanel* Panel_GPHead = nullptr;
    TLabel* Label5 = nullptr;
    TPanel* PanelA = nullptr;
    TPanel* PanelB = nullptr;
    TPanel* Panel9 = nullptr;
    TSpeedButton* SB_RowDelete = nullptr;
    TSpeedButton* SB_RowInsert = nullptr;
    TSpeedButton* SB_RowNew = nullptr;
    TSpeedButton* SB_RowMoveup = nullptr;
    TSpeedButton* SB_RowMovedown = nullptr;
    TSpeedButton* SB_Sort = nullptr;
    TSpeedButton* SB_DelEmptyRow = nullptr;
    TSpeedButton* SB_ChangeFB = nullptr;
    TSpeedButton* SB_FindSame = nullptr;
    TSpeedButton* SB_FindUseless = nullptr;
    TSpeedButton* SB_FindSameToFile = nullptr;
    TSpeedButton* SB_FindUselessToFile = nullptr;
    TPanel* Panel_About = nullptr;
    TLabel* Label1 = nullptr;
    TButton* Button1 = nullptr;
    TPanel* Panel_adv = nullptr;
    TOpenDialog* OpenDialog = nullptr;
    TSaveDialog* SaveDialog = nullptr;

    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* mn_NewZqs = nullptr;
    TMenuItem* mn_OpenZqs = nullptr;
    TMenuItem* mn_SaveZqs = nullptr;
    TMenuItem* N2 = nullptr;
    TMenuItem* N12 = nullptr;
    TMenuItem* mn_SaveTxt = nullptr;
    TMenuItem* mn_SaveCsv = nullptr;
    TMenuItem* N11 = nullptr;
    TMenuItem* mn_OpenTxt = nullptr;
    TMenuItem* mn_OpenCsv = nullptr;
    TMenuItem* N3 = nullptr;
    TMenuItem* N4 = nullptr;
    TMenuItem* N5 = nullptr;
    TMenuItem* mn_GridInsert = nullptr;
    TMenuItem* mn_GridNew = nullptr;
    TMenuItem* mn_GridMoveUp = nullptr;
    TMenuItem* mn_GridMoveDown = nullptr;
    TMenuItem* N10 = nullptr;
    TMenuItem* mn_GridDelete = nullptr;
    TMenuItem* N6 = nullptr;
    TMenuItem* mn_OpenFilePath = nullptr;
    TMenuItem* mn_CallTamblix = nullptr;
    TMenuItem* mn_DeleteTempFile = nullptr;
    TMenuItem* mn_List1Code = nullptr;
    TMenuItem* mn_List1GB = nullptr;
    TMenuItem* mn_List1B5 = nullptr;
    TMenuItem* mn_List1KR = nullptr;
    TMenuItem* mn_List1JP = nullptr;
    TMenuItem* N8 = nullptr;
    TMenuItem* mn_List1Un = nullptr;
    TMenuItem* N13 = nullptr;
    TMenuItem* mn_List2Code = nullptr;
    TMenuItem* N14 = nullptr;
    TMenuItem* mn_List2GB = nullptr;
    TMenuItem* mn_List2B5 = nullptr;
    TMenuItem* mn_List2KR = nullptr;
    TMenuItem* mn_List2JP = nullptr;
    TMenuItem* mn_List2UN = nullptr;
    TMenuItem* N7 = nullptr;
    TMenuItem* mn_Help = nullptr;
    TMenuItem* mn_About = nullptr;

    // --- the window's run-time objects and current file ---
    THexEdit* FrontHexEdit = nullptr;
    THexEdit* BackHexEdit = nullptr;
    THexEdit* SearchHexEdit = nullptr;
    TCodes* Codes = nullptr;
    TGridPanel* Grid = nullptr;
    TAdvPanel* AdvBar = nullptr; // only while the advertisement bar is shown
    AnsiString FCaptionPrefix;
    AnsiString FCurFileName; // without folder
    AnsiString FCurFileDir;  // with its trailing backslash

    // --- lifecycle and the current file ---
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormResize(TObject* Sender);
    void CreateGridPanel();
    void NewFile();
    void SetCurrentFile(const AnsiString& Path);
    // Whether a save may write FileName: false only when a file of that name
    // exists and the question "文件已存在，是否覆盖它？" is answered No; any
    // other way of closing the box goes on.
    Boolean MayOverwrite(const AnsiString& FileName);
    void mn_NewZqsClick(TObject* Sender);
    void N4Click(TObject* Sender);

    // --- row commands, scheme folder, help, About ---
    void mn_GridInsertClick(TObject* Sender);
    void mn_GridNewClick(TObject* Sender);
    void mn_GridMoveUpClick(TObject* Sender);
    void mn_GridMoveDownClick(TObject* Sender);
    void mn_GridDeleteClick(TObject* Sender);
    void mn_OpenFilePathClick(TObject* Sender);
    void mn_HelpClick(TObject* Sender);
    void mn_AboutClick(TObject* Sender);
    void Button1Click(TObject* Sender);

    // --- code panel ---
    void CreateHexEdits();
    void ShowCurrentRow(TObject* Sender);
    void HexEditChange(TObject* Sender);
    // A hex pair text ("D6 D0", digits of either case) into the cell code it
    // stands for, less its outer bytes up to 0x20, in place; false, with
    // Text untouched, for any other text. Shows nothing.
    Boolean HexToChars(AnsiString& Text);
    void Button_HexDoClick(TObject* Sender);

    // --- encoding menus ---
    void Update_mn_List1(Integer Code);
    void Update_mn_List2(Integer Code);
    void mn_List1GBClick(TObject* Sender);
    void mn_List2GBClick(TObject* Sender);

    // --- scheme files, text import and export, finders, search ---
    void mn_OpenZqsClick(TObject* Sender);
    void mn_SaveZqsClick(TObject* Sender);
    void mn_SaveTxtClick(TObject* Sender);
    void mn_OpenTxtClick(TObject* Sender);
    void SB_SortClick(TObject* Sender);
    void SB_DelEmptyRowClick(TObject* Sender);
    void SB_ChangeFBClick(TObject* Sender);
    void SB_FindSameClick(TObject* Sender);
    void SB_FindUselessClick(TObject* Sender);
    void SB_FindSameToFileClick(TObject* Sender);
    void SB_FindUselessToFileClick(TObject* Sender);
    void mn_DeleteTempFileClick(TObject* Sender);
    void Button_SearchStrClick(TObject* Sender);

    // --- extract files (QuorvelFinders.cpp) ---
    // Writes the first Count listed rows (ascending row numbers) into the
    // next free ExePath + "/temp/tmp_N." + Ext, front code, ",", back code
    // and CR LF each, and opens it once it is written whole.
    void SavetoTempFile(const AnsiString& Ext, const std::vector<Word>& Rows, Integer Count);
    // Deletes the first Count listed rows, the highest first, until fewer
    // than two rows remain.
    void GP_RowDelete(const std::vector<Word>& Rows, Integer Count);

    // --- the converter Tamblix ---
    HWND RunTamblix();
    void CallEditWindow(Boolean FromMenu);
    void WakeEditWindow();
    void mn_CallTamblixClick(TObject* Sender);

    // --- the advertisement bar ---
    void DecideAdvBar();
    void CreateAdvPanel();
    void WMAdvClicked(TMessage& Message);

    // The window's own messages.
    void WndProc(TMessage& Message) override;

private:
    void CreateLayout();
    void CreateMenu();
    void BindEvents();

    // FormClose has released the run-time objects.
    bool FReleased = false;
};

// The program's main window, made by the main routine.
extern TForm1* Form1;
