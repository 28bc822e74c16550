#pragma once
// The user-interface backend on Qt: real modal boxes and the Qt event loop.
//   - plain message: a box with the text and an OK button, titled with the
//     application title;
//   - question box: the kind's icon, the request's title ("Information" for
//     the information kind) and its buttons with the platform's captions
//     ("&Yes", "&No"; the first is the default); closing the box any other
//     way (Escape, the close box) answers mrCancel;
//   - file dialogs: Qt's own dialog (the same on every desktop) with the
//     platform's filter turned into Qt's, opened in the folder of FileName
//     or else InitialDir with FileName's name part proposed; paths cross
//     through HostPath and ProgramPath; the open dialog accepts a name that
//     does not exist and the save dialog does not ask before replacing a
//     file, unless the options ask for it; a name the user types wins over
//     the proposed file that the dialog selects in its list;
//   - the message loop: QApplication::exec until the main form closes.

#include "platform/vcl/Dialogs.h"

#include <QString>
#include <QStringList>

class QWidget;

class TQtBackend : public TUIBackend {
public:
    void ShowMessage(const AnsiString& Title, const AnsiString& Text) override;
    TModalResult MessageDlg(const TMsgDlgRequest& Request) override;
    bool FileDialog(TFileDialogRequest& Request) override;
    void RunMessageLoop(TApplication& App) override;
    void QuitMessageLoop() override;
};

// "Text files|*.txt;*.text|All|*.*" as Qt's name filters:
// "Text files (*.txt *.text)", "All (*.*)".
QStringList QtNameFilters(const AnsiString& Filter);
// A program path split at its last backslash (read character by character
// in the ANSI code page): the folder part, with no trailing backslash, and
// the name part.
void SplitProgramPath(const AnsiString& Path, AnsiString& Folder, AnsiString& Name);
