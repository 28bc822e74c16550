// The text import on any file: whatever its bytes, the table takes one row
// per line as the string list splits the file, up to the rows a scheme
// holds; each row holds the line's first kilobyte split at its first comma,
// the hidden grids whole, the shown grids cut to one character but for the
// last row; the lines left out are counted in the one message.
//
// Input: a byte for the display mode (bits 0-1) and the table's rows before
// the import (bits 2-3: 1, 100 or 21,990), then the file's bytes.
#include "platform/rtl/Classes.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/CodePages.h"
#include "platform/win32/Desktop.h"
#include "platform/win32/Paths.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"
#include "table/QuorvelEvent.h"
#include "window/Quorvel.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

TTestBackend& Ui() {
    static TTestBackend ui;
    return ui;
}

TForm1* Window() {
    static TForm1* window = [] {
        // Whatever display the run has: the window looks for no converter.
        static auto desktop = NoDisplayDesktop();
        SetDesktop(desktop.get());
        Ui().AnswerQuestion(mrNo); // the offer to start the converter
        CreateGridEvent();
        Application->SetTitle("Quorvel");
        Application->CreateForm(Form1);
        return Form1;
    }();
    return window;
}

// The file the import reads, removed when the run ends. With its extension:
// the open dialog adds the default one to a name that has none.
struct TImportFile {
    std::string Path = "/tmp/quorvel-fuzz-import-XXXXXX.txt";
    TImportFile() {
        const int fd = mkstemps(Path.data(), 4);
        if (fd >= 0)
            close(fd);
    }
    ~TImportFile() { unlink(Path.c_str()); }
};

const std::string& FilePath() {
    static const TImportFile file;
    return file.Path;
}

void Check(bool Holds) {
    if (!Holds)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 1)
        return -1;
    TForm1* f = Window();
    TGridPanel& g = *f->Grid;
    const auto mode = static_cast<TGridMode>(Data[0] & 3);
    const Integer before = (Data[0] >> 2 & 3) == 0 ? 1 : (Data[0] >> 2 & 3) == 1 ? 100 : 21990;
    const std::string text(reinterpret_cast<const char*>(Data + 1), Size - 1);
    std::ofstream(FilePath(), std::ios::binary | std::ios::trunc) << text;

    {
        TGridPanel::TNoPauseScope noPause(&g);
        g.SetMode(mode);
        g.SetRowCount(before);
        g.SelectRow(1);
        g.ClearCells();
    }
    Ui().Clear();
    Ui().ChooseFile(ProgramPath(FilePath()));
    f->mn_OpenTxt->Click();

    const auto lines = strings_detail::SplitLines(text);
    const auto n = static_cast<Integer>(lines.size());
    const Integer room = MaxCodeCount - before;
    const Integer taken = n < room ? n : room;
    Check(g.GetRowCount() == before + taken);
    Check(g.GetCurrentRow() == (taken > 0 ? before + taken : 1));
    const bool frontAnsi = mode == gmAnsi || mode == gmAnsiUnicode;
    const bool backAnsi = mode == gmAnsi || mode == gmUnicodeAnsi;
    for (Integer i = 0; i < taken; ++i) {
        const AnsiString line = lines[static_cast<size_t>(i)].substr(0, 1024);
        const size_t comma = line.find(',');
        const AnsiString front = comma == AnsiString::npos ? AnsiString() : line.substr(0, comma);
        const AnsiString back = comma == AnsiString::npos ? line : line.substr(comma + 1);
        const Integer r = before + 1 + i;
        const bool cut = r < before + taken;
        const WideString frontWide = AnsiToWide(front);
        const WideString backWide = AnsiToWide(back);
        Check(g.FrontAnsi->Cells(1, r) == (cut && frontAnsi ? front.substr(0, 2) : front));
        Check(g.BackAnsi->Cells(1, r) == (cut && backAnsi ? back.substr(0, 2) : back));
        Check(g.FrontWide->Cells(1, r) == (cut && !frontAnsi ? frontWide.substr(0, 1) : frontWide));
        Check(g.BackWide->Cells(1, r) == (cut && !backAnsi ? backWide.substr(0, 1) : backWide));
    }
    const auto messages = Ui().Messages();
    if (n > room)
        Check(messages.size() == 1 && messages[0] == Ansi("一个方案最多只能有22001行，有") +
                                                         IntToStr(n - room) + Ansi("行没有导入。"));
    else
        Check(messages.empty());
    return 0;
}
