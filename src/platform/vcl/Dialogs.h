#pragma once
// Everything the user sees and answers outside the window's own controls
// goes through one backend: plain messages, question boxes and the file
// dialogs. The Qt layer installs a backend that shows real modal boxes;
// tests install TTestBackend (TestBackend.h), which records and answers from
// a script. No backend installed: every box raises std::logic_error, so a
// headless run can never block on a box.

#include "platform/rtl/System.h"
#include "platform/vcl/Sets.h"

#include <vector>

class TApplication;

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn {
    mbYes,
    mbNo,
    mbOK,
    mbCancel,
    mbAbort,
    mbRetry,
    mbIgnore,
    mbAll,
    mbNoToAll,
    mbYesToAll,
    mbHelp
};
using TMsgDlgButtons = Set<TMsgDlgBtn>;

using TModalResult = Integer;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2; // also: the box was closed another way
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;
constexpr TModalResult mrAll = 8;
constexpr TModalResult mrNoToAll = 9;
constexpr TModalResult mrYesToAll = 10;

// Options of the file dialogs, as the platform names them.
enum TOpenOption {
    ofReadOnly,
    ofOverwritePrompt,
    ofHideReadOnly,
    ofNoChangeDir,
    ofShowHelp,
    ofNoValidate,
    ofAllowMultiSelect,
    ofExtensionDifferent,
    ofPathMustExist,
    ofFileMustExist,
    ofCreatePrompt,
    ofShareAware,
    ofNoReadOnlyReturn,
    ofNoTestFileCreate,
    ofNoNetworkButton,
    ofNoLongNames,
    ofOldStyleDialog,
    ofNoDereferenceLinks,
    ofEnableIncludeNotify,
    ofEnableSizing
};
using TOpenOptions = Set<TOpenOption>;

// A question box as it is shown: title, text, the buttons in the order they
// appear with their captions, and the result each one gives.
struct TMsgDlgRequest {
    TMsgDlgType DlgType = mtInformation;
    AnsiString Title;
    AnsiString Text;
    TMsgDlgButtons Buttons;
    std::vector<AnsiString> ButtonCaptions; // "&Yes", "&No", ...
    std::vector<TModalResult> ButtonResults;
};

enum TFileDialogKind { fdOpen, fdSave };

// A file dialog. Paths are in the program's form (backslashes, ANSI text);
// the display layer converts to and from host paths. On a chosen file the
// backend writes FileName (and FilterIndex) back.
struct TFileDialogRequest {
    TFileDialogKind Kind = fdOpen;
    AnsiString Title;
    // "Description|*.ext1;*.ext2|Description|*.ext", as on the platform.
    AnsiString Filter;
    Integer FilterIndex = 1; // 1-based
    AnsiString DefaultExt;   // without the dot
    AnsiString InitialDir;
    AnsiString FileName;
    TOpenOptions Options;
};

class TUIBackend {
public:
    virtual ~TUIBackend() = default;
    // The plain message box: one text and an OK button.
    virtual void ShowMessage(const AnsiString& Title, const AnsiString& Text) = 0;
    // A question box; returns the result of the chosen button, mrCancel when
    // the box is closed another way.
    virtual TModalResult MessageDlg(const TMsgDlgRequest& Request) = 0;
    // Returns true with Request.FileName set to the chosen file, or false
    // when the user cancels.
    virtual bool FileDialog(TFileDialogRequest& Request) = 0;
    // The application's message loop (TApplication::Run): handles input
    // until QuitMessageLoop is called, passing each input to the model
    // through App.Dispatch. The default returns at once: headless, there is
    // no input to wait for.
    virtual void RunMessageLoop(TApplication& App) { (void)App; }
    // Ends RunMessageLoop (TApplication::Terminate).
    virtual void QuitMessageLoop() {}
};

// Installs a backend (nullptr: none) and returns the one it replaces. The
// backend is not owned.
TUIBackend* SetUIBackend(TUIBackend* Backend);
TUIBackend* UIBackend();

// The application's title: the title of plain messages and of custom boxes.
// The application object sets it.
const AnsiString& ApplicationTitle();
void SetApplicationTitle(const AnsiString& Title);

// A plain message titled with the application title.
void ShowMessage(const AnsiString& Msg);
// A question box titled by its kind ("Warning", "Error", "Information",
// "Confirm"; the application title for mtCustom), with the buttons of
// Buttons in the platform's order and captions ("&Yes", "&No", "OK",
// "Cancel", ...). HelpCtx is accepted and unused.
TModalResult MessageDlg(const AnsiString& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons,
                        Integer HelpCtx);
// The request that MessageDlg hands to the backend.
TMsgDlgRequest MakeMsgDlgRequest(const AnsiString& Msg, TMsgDlgType DlgType,
                                 TMsgDlgButtons Buttons);
// Shows a file dialog through the backend (for TOpenDialog / TSaveDialog).
bool ExecuteFileDialog(TFileDialogRequest& Request);
