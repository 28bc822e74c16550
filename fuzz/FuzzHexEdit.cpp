// The code panel's boxes on any input: a text with any caret and selection,
// then typed characters, a paste or a text the program sets; and the reading
// of any text as a hex pair. A box never holds more than five characters,
// its caret stays inside its text, and a text that reads as a hex pair is
// five characters "XX XX" that gives at most two bytes, none of them at its
// ends a blank or a control byte.
//
// Input: mode byte, caret byte, selection byte, then the text.
#include "platform/vcl/Application.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/Desktop.h"
#include "table/HexEdit.h"
#include "table/QuorvelEvent.h"
#include "window/Quorvel.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>

namespace {

TForm1* Window() {
    static TForm1* window = [] {
        // Whatever display the run has: the window looks for no converter.
        // Its advertisement state stays out of the user's state folder.
        setenv("XDG_STATE_HOME",
               (std::filesystem::temp_directory_path() / "quorvel-fuzz-state").c_str(), 1);
        static auto desktop = NoDisplayDesktop();
        SetDesktop(desktop.get());
        static TTestBackend ui;
        ui.AnswerQuestion(mrNo); // the offer to start the converter
        CreateGridEvent();
        Application->SetTitle("Quorvel");
        Application->CreateForm(Form1);
        return Form1;
    }();
    return window;
}

bool IsHexDigit(char C) {
    return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F') || (C >= 'a' && C <= 'f');
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
    if (Size < 3)
        return -1;
    TForm1* f = Window();
    const uint8_t mode = Data[0];
    const Integer caret = Data[1] % 8;
    const Integer selection = Data[2] % 8;
    const AnsiString text(reinterpret_cast<const char*>(Data + 3), Size - 3);

    // Reading: only the exact form passes.
    AnsiString read = text;
    if (f->HexToChars(read)) {
        if (text.size() != 5 || text[2] != ' ' || !IsHexDigit(text[0]) || !IsHexDigit(text[1]) ||
            !IsHexDigit(text[3]) || !IsHexDigit(text[4]))
            std::abort();
        if (read.size() > 2)
            std::abort();
        if (!read.empty() && (static_cast<uint8_t>(read.front()) <= 0x20 ||
                              static_cast<uint8_t>(read.back()) <= 0x20))
            std::abort();
    } else if (read != text) {
        std::abort();
    }

    THexEdit* box = (mode & 3) == 0   ? f->FrontHexEdit
                    : (mode & 3) == 1 ? f->BackHexEdit
                                      : f->SearchHexEdit;
    box->SetText(AnsiString(text, 0, std::min<size_t>(text.size(), 5)));
    box->SetSel(caret, caret + selection);
    switch ((mode >> 2) % 3) {
    case 0: // typed, each byte a character (backspace and control bytes too)
        for (char c : text)
            box->UserChar(static_cast<unsigned char>(c));
        break;
    case 1:
        box->UserPaste(text);
        break;
    default:
        box->SetText(text);
        break;
    }
    const Integer length = static_cast<Integer>(box->Text().size());
    if (length > 5 || box->SelStart() < 0 || box->SelStart() + box->SelLength() > length)
        std::abort();
    // Four or five characters hold the space in third place; four may also
    // hold it second, while the user types towards "X XX".
    const AnsiString& t = box->Text();
    if ((length == 5 && t[2] != ' ') || (length == 4 && t[2] != ' ' && t[1] != ' '))
        std::abort();
    return 0;
}
