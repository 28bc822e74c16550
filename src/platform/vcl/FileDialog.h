#pragma once
// TOpenDialog and TSaveDialog: the file dialogs, shown through the
// user-interface backend (Dialogs.h, TUIBackend::FileDialog).
//
// Paths stay in the program's form (backslashes, ANSI text) on this side:
// the backend receives FileName and InitialDir in that form and answers the
// chosen name in it; converting to and from host paths (HostPath and
// ProgramPath, win32/Paths.h) is the backend's job.
//
// What the backend shows, by the platform's rules:
//   - the dialog opens in the folder part of FileName when it has one, else
//     in InitialDir; the name part of FileName ("*.zqs" included) is what
//     the name box proposes, a wildcard acting as the shown files' pattern;
//   - Filter is "Description|*.ext1;*.ext2|Description|*.ext", FilterIndex
//     (1-based) the pattern chosen first;
//   - the platform's default options (ofHideReadOnly, ofEnableSizing): the
//     open dialog accepts a name that does not exist (ofFileMustExist is
//     not set) and the save dialog does not ask before replacing a file
//     (ofOverwritePrompt is not set).
// The backend answers the name as the user confirmed it. Execute then
// appends "." + DefaultExt to a name whose last part has no extension, as
// the platform's dialog does; the backend must not add an extension itself.

#include "platform/vcl/Component.h"
#include "platform/vcl/Dialogs.h"

class TOpenDialog : public TComponent {
public:
    explicit TOpenDialog(TComponent* AOwner);

    const AnsiString& FileName() const { return FFileName; }
    void SetFileName(const AnsiString& Value) { FFileName = Value; }
    const AnsiString& InitialDir() const { return FInitialDir; }
    void SetInitialDir(const AnsiString& Value) { FInitialDir = Value; }
    const AnsiString& Filter() const { return FFilter; }
    void SetFilter(const AnsiString& Value) { FFilter = Value; }
    Integer FilterIndex() const { return FFilterIndex; }
    void SetFilterIndex(Integer Value) { FFilterIndex = Value; }
    // Without the dot: "zqs".
    const AnsiString& DefaultExt() const { return FDefaultExt; }
    void SetDefaultExt(const AnsiString& Value) { FDefaultExt = Value; }
    // Empty: the backend's own title for the kind of dialog.
    const AnsiString& Title() const { return FTitle; }
    void SetTitle(const AnsiString& Value) { FTitle = Value; }
    TOpenOptions Options() const { return FOptions; }
    void SetOptions(TOpenOptions Value) { FOptions = Value; }

    // Shows the dialog. True when the user confirmed a name: FileName then
    // holds it (with DefaultExt added as above) and FilterIndex the pattern
    // chosen last. False when cancelled: nothing changes.
    bool Execute();

protected:
    virtual TFileDialogKind Kind() const { return fdOpen; }

private:
    AnsiString FFileName;
    AnsiString FInitialDir;
    AnsiString FFilter;
    Integer FFilterIndex = 1;
    AnsiString FDefaultExt;
    AnsiString FTitle;
    TOpenOptions FOptions{ofHideReadOnly, ofEnableSizing};
};

class TSaveDialog : public TOpenDialog {
public:
    explicit TSaveDialog(TComponent* AOwner) : TOpenDialog(AOwner) {}

protected:
    TFileDialogKind Kind() const override { return fdSave; }
};

// The name with "." + DefaultExt appended when its last part (after the
// last backslash, read character by character in the ANSI code page) has no
// extension; an empty DefaultExt or an empty last part changes nothing.
AnsiString AddDefaultExt(const AnsiString& FileName, const AnsiString& DefaultExt);
