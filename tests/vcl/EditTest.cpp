// Edit boxes: the change event, typing, deleting, pasting and the caret.

#include "EditMarkup.h"

#include "platform/vcl/Clipboard.h"
#include "platform/win32/CodePages.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct EditFixture : ::testing::Test {
    TEdit Edit{nullptr};
    std::vector<std::string> Seen; // the text at each OnChange
    void SetUp() override {
        Edit.OnChange = [this](TObject*) { Seen.push_back(Edit.Text()); };
    }
};

TEST_F(EditFixture, ChangeFiresOnlyForARealChangeInsideTheCall) {
    Edit.SetText("12");
    ASSERT_EQ(Seen, (std::vector<std::string>{"12"}));
    Edit.SetText("12");
    EXPECT_EQ(Seen.size(), 1u);
    Edit.SetSelStart(1);
    Edit.SetSelLength(1);
    Edit.SetSelText("2"); // replaces "2" by "2": no change, the caret goes after it
    EXPECT_EQ(Seen.size(), 1u);
    EXPECT_EQ(markup::Show(Edit), "12|");
    Edit.SetSelText("x");
    EXPECT_EQ(Seen.back(), "12x");
}

TEST_F(EditFixture, SettingTheTextPutsTheCaretAtTheStartBeforeTheEvent) {
    Edit.SetText("abc");
    Edit.SetSelStart(3);
    int caretSeen = -1;
    Edit.OnChange = [&](TObject*) { caretSeen = Edit.SelStart(); };
    Edit.SetText("D6D0");
    EXPECT_EQ(caretSeen, 0);
    EXPECT_EQ(Edit.SelLength(), 0);
}

TEST_F(EditFixture, CaretRules) {
    Edit.SetText("abc");
    Edit.SetSelStart(10); // beyond the end: at the end
    EXPECT_EQ(markup::Show(Edit), "abc|");
    Edit.SetSel(0, -1);
    EXPECT_EQ(markup::Show(Edit), "[abc]");
    Edit.SetSelStart(1); // clears the selection
    EXPECT_EQ(markup::Show(Edit), "a|bc");
    Edit.SetSelLength(99);
    EXPECT_EQ(markup::Show(Edit), "a[bc]");
    EXPECT_EQ(Edit.SelText(), "bc");
}

struct InputCase {
    const char* before;
    const char* input;
    const char* after;
    int changes;
};

TEST_F(EditFixture, TypingDeletingAndMovingTheCaret) {
    const InputCase cases[] = {
        {"|", "abc", "abc|", 3},
        {"AB|CD", "x", "ABx|CD", 1},
        {"A[BC]D", "x", "Ax|D", 1},
        {"A]BC[D", "x", "Ax|D", 1},
        {"AB|CD", "\b", "A|CD", 1},
        {"A[BC]D", "\b", "A|D", 1},
        {"|AB", "\b", "|AB", 0},
        {"AB|CD", "<Del>", "AB|D", 1},
        {"ABCD|", "<Del>", "ABCD|", 0},
        {"A[BC]D", "<Del>", "A|D", 1},
        {"AB|CD", "<Left><Left><Left>", "|ABCD", 0},
        {"AB|CD", "<Right><Right><Right>", "ABCD|", 0},
        {"AB|CD", "<Home>x", "x|ABCD", 1},
        {"AB|CD", "<End>x", "ABCDx|", 1},
        {"AB|CD", "<S-Right><S-Right>", "AB[CD]", 0},
        {"AB|CD", "<S-Home>", "]AB[CD", 0},
        // Without Shift the caret moves from its own end and the selection
        // goes.
        {"A[BC]D", "<Left>", "AB|CD", 0},
        {"A]BC[D", "<Right>", "AB|CD", 0},
        // Control characters other than backspace insert nothing.
        {"AB|", "\t\r\x1b\x01\x7f", "AB\x7f|", 1},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.input);
        markup::Apply(Edit, c.before);
        Seen.clear();
        markup::Input(Edit, c.input);
        EXPECT_EQ(markup::Show(Edit), c.after);
        EXPECT_EQ(static_cast<int>(Seen.size()), c.changes);
    }
}

TEST_F(EditFixture, PasteTakesTheFirstLineAndHonoursMaxLength) {
    markup::Apply(Edit, "A[B]C");
    Seen.clear();
    Edit.UserPaste("12\r\n34");
    EXPECT_EQ(markup::Show(Edit), "A12|C");
    EXPECT_EQ(Seen.size(), 1u);
    Edit.SetMaxLength(5);
    Edit.UserPaste("xyz");
    EXPECT_EQ(markup::Show(Edit), "A12x|C");
    Seen.clear();
    Edit.UserChar('q'); // full: nothing fits
    EXPECT_EQ(markup::Show(Edit), "A12x|C");
    EXPECT_TRUE(Seen.empty());
    // The program's own text is not limited.
    Edit.SetText("1234567");
    EXPECT_EQ(Edit.Text(), "1234567");
}

TEST_F(EditFixture, ClipboardCommands) {
    Clipboard()->SetAsText("cd");
    markup::Apply(Edit, "ab|");
    Edit.Perform(WM_PASTE);
    EXPECT_EQ(markup::Show(Edit), "abcd|");
    Edit.UserChar(22); // Ctrl+V
    EXPECT_EQ(markup::Show(Edit), "abcdcd|");
    markup::Input(Edit, "<S-Home>");
    Edit.UserChar(3); // Ctrl+C
    EXPECT_EQ(Clipboard()->AsText(), "abcdcd");
    markup::Apply(Edit, "a[bc]d");
    markup::Input(Edit, "<S-Del>"); // cut
    EXPECT_EQ(markup::Show(Edit), "a|d");
    EXPECT_EQ(Clipboard()->AsText(), "bc");
    markup::Input(Edit, "<S-Ins>");
    EXPECT_EQ(markup::Show(Edit), "abc|d");
}

TEST_F(EditFixture, DoubleByteCharacterArrivesAsTwoBytesAndMovesAsOne) {
    SetACP(936);
    markup::Apply(Edit, "a|b");
    Seen.clear();
    Edit.UserChar(0xD6);
    EXPECT_TRUE(Seen.empty()); // the lead byte waits for its trail byte
    Edit.UserChar(0xD0);
    EXPECT_EQ(Edit.Text(), "a\xD6\xD0"
                           "b");
    EXPECT_EQ(Edit.SelStart(), 3);
    EXPECT_EQ(Seen.size(), 1u);
    markup::Input(Edit, "<Left>");
    EXPECT_EQ(Edit.SelStart(), 1);
    markup::Input(Edit, "<Del>");
    EXPECT_EQ(Edit.Text(), "ab");
    Edit.SetText("\xD6\xD0\xCE\xC4");
    Edit.SetSelStart(4);
    Edit.UserChar('\b');
    EXPECT_EQ(Edit.Text(), "\xD6\xD0");
}

TEST(TntEdit, TypesUtf16UnitsAndDeletesSurrogatePairsWhole) {
    TTntEdit edit(nullptr);
    edit.UserChar(0x4E2D);
    edit.UserChar(0x1F600); // above the basic plane: one pair
    EXPECT_EQ(edit.Text(), (WideString{0x4E2D, 0xD83D, 0xDE00}));
    EXPECT_EQ(edit.SelStart(), 3);
    edit.UserChar('\b');
    EXPECT_EQ(edit.Text(), WideString{0x4E2D});
    Clipboard()->SetAsWideText(u"\u6587x");
    edit.Perform(WM_PASTE);
    EXPECT_EQ(edit.Text(), u"\u4E2D\u6587x");
}

// The code panel's rule on the edit box: at most five characters with a
// space in third place, set again from inside the change event.
struct HexRuleFixture : EditFixture {
    void SetUp() override {
        Edit.OnChange = [this](TObject*) {
            std::string t = Edit.Text();
            int p = Edit.SelStart();
            Seen.push_back(t);
            if (t.size() < 3 || (t.size() == 3 && t[0] == ' ') || (t.size() <= 4 && t[1] == ' '))
                return;
            if (t.size() > 5)
                t.resize(5);
            if (t[2] == ' ') {
                Edit.SetText(t);
                Edit.SetSelStart(p);
                return;
            }
            t = t.substr(0, 2) + " " + t.substr(2);
            if (t.size() > 5)
                t.resize(5);
            Edit.SetText(t);
            Edit.SetSelStart(p + 1);
        };
    }
};

TEST_F(HexRuleFixture, NestedChangeFiresForTheNewTextInsideTheCall) {
    markup::Input(Edit, "ABC");
    EXPECT_EQ(markup::Show(Edit), "AB C|");
    // Typing C: the outer run sees "ABC", the nested run "AB C".
    EXPECT_EQ(Seen, (std::vector<std::string>{"A", "AB", "ABC", "AB C"}));
    markup::Input(Edit, "DE");
    EXPECT_EQ(markup::Show(Edit), "AB CD|");
}

TEST_F(HexRuleFixture, EditsOfTheCodePanelBox) {
    const InputCase cases[] = {
        {"12 |34", "\b", "12 |34", 0}, {"12| 34", "<Del>", "12 |34", 0},
        {"|12 34", "9", "91| 2 ", 0},  {"12 |34", "9", "12 9|3", 0},
        {"1|2 34", "\b", "|2 34", 0},
    };
    for (const InputCase& c : cases) {
        SCOPED_TRACE(std::string(c.before) + " + " + c.input);
        markup::Apply(Edit, c.before);
        markup::Input(Edit, c.input);
        EXPECT_EQ(markup::Show(Edit), c.after);
    }
    Edit.SetText("");
    Edit.UserPaste("123456");
    EXPECT_EQ(Edit.Text(), "12 34");
    Edit.SetText("D6D0");
    EXPECT_EQ(Edit.Text(), "D6 D0");
}

// A subclass filters input in its WndProc before the inherited one.
class TFilterEdit : public TEdit {
public:
    using TEdit::TEdit;
    void WndProc(TMessage& Message) override {
        if (Message.Msg == WM_RBUTTONDOWN)
            return;
        if (Message.Msg == WM_CHAR && Message.WParam >= 'a' && Message.WParam <= 'f')
            Message.WParam -= 32;
        TEdit::WndProc(Message);
    }
};

TEST(EditWndProc, ASubclassSeesEveryInputMessageFirst) {
    TFilterEdit edit(nullptr);
    edit.UserChar('a');
    edit.UserChar('z');
    EXPECT_EQ(edit.Text(), "Az");
    edit.Perform(WM_RBUTTONDOWN);
    EXPECT_FALSE(edit.Focused());
    edit.Perform(WM_RBUTTONUP);
    edit.Perform(WM_LBUTTONDOWN);
    EXPECT_TRUE(edit.Focused());
}

} // namespace
