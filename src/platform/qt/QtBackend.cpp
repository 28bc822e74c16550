#include "platform/qt/QtBackend.h"

#include "platform/qt/QtLook.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtText.h"
#include "platform/vcl/Application.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Paths.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFileDialog>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

namespace {

// The window a box belongs to: the active one, else the main form's.
QWidget* BoxParent() {
    if (QWidget* w = QApplication::activeWindow())
        return w;
    if (Application && Application->MainForm())
        if (TQtPeer* p = TQtPeer::Of(Application->MainForm()))
            return p->Widget();
    return nullptr;
}

QMessageBox::Icon IconOf(TMsgDlgType Type) {
    switch (Type) {
    case mtWarning:
        return QMessageBox::Warning;
    case mtError:
        return QMessageBox::Critical;
    case mtInformation:
        return QMessageBox::Information;
    case mtConfirmation:
        return QMessageBox::Question;
    default:
        return QMessageBox::NoIcon;
    }
}

} // namespace

QStringList QtNameFilters(const AnsiString& Filter) {
    QStringList parts = AnsiText(Filter).split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        filters << parts[i] + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
    }
    return filters;
}

void SplitProgramPath(const AnsiString& Path, AnsiString& Folder, AnsiString& Name) {
    std::size_t slash = AnsiString::npos;
    UINT acp = GetACP();
    for (std::size_t i = 0; i < Path.size(); ++i) {
        auto b = static_cast<unsigned char>(Path[i]);
        if (IsDBCSLeadByteEx(acp, static_cast<Byte>(b)) && i + 1 < Path.size())
            ++i;
        else if (b == '\\')
            slash = i;
    }
    if (slash == AnsiString::npos) {
        Folder.clear();
        Name = Path;
        return;
    }
    Folder = Path.substr(0, slash == 0 ? 1 : slash);
    Name = Path.substr(slash + 1);
}

void TQtBackend::ShowMessage(const AnsiString& Title, const AnsiString& Text) {
    FlushPeerUpdates();
    QMessageBox box(QMessageBox::NoIcon, AnsiText(Title), AnsiText(Text), QMessageBox::Ok,
                    BoxParent());
    box.exec();
}

TModalResult TQtBackend::MessageDlg(const TMsgDlgRequest& Request) {
    FlushPeerUpdates();
    QMessageBox box(IconOf(Request.DlgType), AnsiText(Request.Title), AnsiText(Request.Text),
                    QMessageBox::NoButton, BoxParent());
    std::vector<QPushButton*> buttons;
    for (const AnsiString& caption : Request.ButtonCaptions) {
        // ActionRole: Qt makes no button the answer to Escape by itself.
        QPushButton* b = box.addButton(AnsiText(caption), QMessageBox::ActionRole);
        buttons.push_back(b);
    }
    if (!buttons.empty())
        box.setDefaultButton(buttons.front());
    // Escape and the close box answer through a button that is not shown.
    QPushButton* closed = box.addButton(QStringLiteral("Cancel"), QMessageBox::RejectRole);
    closed->hide();
    box.setEscapeButton(closed);
    box.exec();
    QAbstractButton* chosen = box.clickedButton();
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (chosen == buttons[i] && i < Request.ButtonResults.size())
            return Request.ButtonResults[i];
    return mrCancel;
}

bool TQtBackend::FileDialog(TFileDialogRequest& Request) {
    FlushPeerUpdates();
    QFileDialog dialog(BoxParent());
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    bool save = Request.Kind == fdSave;
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    if (save)
        dialog.setFileMode(QFileDialog::AnyFile);
    else if (Request.Options.Contains(ofAllowMultiSelect))
        dialog.setFileMode(QFileDialog::ExistingFiles);
    else
        dialog.setFileMode(Request.Options.Contains(ofFileMustExist) ? QFileDialog::ExistingFile
                                                                     : QFileDialog::AnyFile);
    if (save && !Request.Options.Contains(ofOverwritePrompt))
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!Request.Title.empty())
        dialog.setWindowTitle(AnsiText(Request.Title));
    QStringList filters = QtNameFilters(Request.Filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        qsizetype index = Request.FilterIndex - 1;
        if (index < 0 || index >= filters.size())
            index = 0;
        dialog.selectNameFilter(filters[index]);
    }
    AnsiString folder, name;
    SplitProgramPath(Request.FileName, folder, name);
    if (folder.empty())
        folder = Request.InitialDir;
    if (!folder.empty())
        dialog.setDirectory(QString::fromStdString(HostPath(folder)));
    if (!name.empty())
        dialog.selectFile(QString::fromStdString(HostPath(name)));
    // The proposed name is also selected in the folder's list, and Qt's
    // dialog answers the list's selection before the name box. A name that
    // the user types while the box has no focus yet, or before the folder
    // is listed, would leave the proposed file selected, and the save would
    // silently choose it instead. What the user types clears the list's
    // selection: the dialog then answers the name box, and it selects a
    // typed name that exists again by itself. A click in the list still
    // writes the clicked name into the box.
    if (auto* edit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        if (auto* list = dialog.findChild<QAbstractItemView*>(QStringLiteral("listView")))
            QObject::connect(edit, &QLineEdit::textEdited, list, [list] {
                if (QItemSelectionModel* selection = list->selectionModel())
                    selection->clearSelection();
            });
    if (dialog.exec() != QDialog::Accepted)
        return false;
    QStringList chosen = dialog.selectedFiles();
    if (chosen.isEmpty())
        return false;
    Request.FileName = ProgramPath(chosen.front().toStdString());
    if (!filters.isEmpty()) {
        qsizetype index = filters.indexOf(dialog.selectedNameFilter());
        Request.FilterIndex = index < 0 ? 1 : static_cast<Integer>(index + 1);
    }
    return true;
}

void TQtBackend::RunMessageLoop(TApplication& App) {
    FlushPeerUpdates();
    if (App.Terminated())
        return;
    QApplication::exec();
}

void TQtBackend::QuitMessageLoop() {
    QCoreApplication::exit(0);
}
