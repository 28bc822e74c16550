#include "platform/vcl/FileDialog.h"

#include "platform/win32/CodePages.h"

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner) {}

bool TOpenDialog::Execute() {
    TFileDialogRequest r;
    r.Kind = Kind();
    r.Title = FTitle;
    r.Filter = FFilter;
    r.FilterIndex = FFilterIndex;
    r.DefaultExt = FDefaultExt;
    r.InitialDir = FInitialDir;
    r.FileName = FFileName;
    r.Options = FOptions;
    if (!ExecuteFileDialog(r))
        return false;
    FFileName = AddDefaultExt(r.FileName, FDefaultExt);
    FFilterIndex = r.FilterIndex;
    return true;
}

AnsiString AddDefaultExt(const AnsiString& FileName, const AnsiString& DefaultExt) {
    // Scanned character by character in the ANSI code page; a trail byte is
    // never '.' there, but it can be 0x5C, which is then no backslash.
    std::size_t start = 0;
    bool dot = false;
    for (std::size_t i = 0; i < FileName.size(); ++i) {
        unsigned char b = static_cast<unsigned char>(FileName[i]);
        if (IsDBCSLeadByteEx(GetACP(), b) && i + 1 < FileName.size()) {
            ++i;
        } else if (b == '\\') {
            start = i + 1;
            dot = false;
        } else if (b == '.') {
            dot = true;
        }
    }
    if (DefaultExt.empty() || start == FileName.size() || dot)
        return FileName;
    return FileName + "." + DefaultExt;
}
