// An 8-bit edit box reads double-byte characters in the code page of its
// font's character set.
#include "platform/vcl/Edit.h"

#include <gtest/gtest.h>

namespace {
void Type(TEdit& e, const AnsiString& bytes) {
    for (char b : bytes)
        e.UserChar(static_cast<unsigned char>(b));
}
} // namespace

TEST(EditCodePage, DoubleByteCharactersFollowTheFontsCharacterSet) {
    struct {
        TFontCharset Charset;
        AnsiString Typed;
        AnsiString AfterBackspace;
    } cases[] = {
        // GBK (the default set on a GBK system): D6 D0 is one character.
        {DEFAULT_CHARSET, "a\xD6\xD0", "a"},
        // Shift-JIS: B1 is a half-width katakana on its own, 83 41 one
        // character (its trail byte is a letter).
        {SHIFTJIS_CHARSET,
         "\xB1"
         "b",
         "\xB1"},
        {SHIFTJIS_CHARSET, "x\x83\x41", "x"},
        // Big5: A4 A4 one character.
        {CHINESEBIG5_CHARSET, "\xA4\xA4\xA4\xA4", "\xA4\xA4"},
    };
    for (const auto& c : cases) {
        TEdit e(nullptr);
        e.Font().SetCharset(c.Charset);
        Type(e, c.Typed);
        EXPECT_EQ(e.Text(), c.Typed);
        e.UserChar(8);
        EXPECT_EQ(e.Text(), c.AfterBackspace);
    }
    // The caret steps over a whole character of the page.
    TEdit jp(nullptr);
    jp.Font().SetCharset(SHIFTJIS_CHARSET);
    jp.SetText("\x83\x41\xB1");
    jp.SetSelStart(0);
    jp.UserKeyDown(VK_RIGHT);
    EXPECT_EQ(jp.SelStart(), 2);
    jp.UserKeyDown(VK_RIGHT);
    EXPECT_EQ(jp.SelStart(), 3);
}
