#include "platform/rtl/TntClasses.h"

#include "platform/win32/CodePages.h"

void TTntWideStringList::LoadFromFile(const AnsiString& FileName) {
    const AnsiString bytes = strings_detail::ReadWholeFile(FileName);
    if (bytes.size() >= 2 && static_cast<Byte>(bytes[0]) == 0xFF &&
        static_cast<Byte>(bytes[1]) == 0xFE) {
        // An odd last byte is half a unit and dropped.
        WideString text((bytes.size() - 2) / 2, u'\0');
        for (size_t i = 0; i < text.size(); ++i)
            text[i] = static_cast<char16_t>(static_cast<Byte>(bytes[2 + 2 * i]) |
                                            static_cast<Byte>(bytes[3 + 2 * i]) << 8);
        FItems = strings_detail::SplitLines(text);
        return;
    }
    // Split first, then convert line by line: no line end or NUL byte can be
    // part of a double-byte character, and a broken character at the end of
    // one line then cannot swallow the next line's first byte.
    std::vector<WideString> lines;
    for (const AnsiString& line : strings_detail::SplitLines(bytes))
        lines.push_back(AnsiToWide(line));
    FItems = std::move(lines);
}
