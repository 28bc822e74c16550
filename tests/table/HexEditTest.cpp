#include "table/HexEdit.h"

#include "platform/vcl/Clipboard.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// Records the messages that reach the edit box's own handling.
class SpyHexEdit : public THexEdit {
public:
    using THexEdit::THexEdit;
    std::vector<Cardinal> Reached;

protected:
    void DefaultHandler(TMessage& Message) override {
        Reached.push_back(Message.Msg);
        THexEdit::DefaultHandler(Message);
    }
};

std::unique_ptr<SpyHexEdit> NewBox() {
    auto box = std::make_unique<SpyHexEdit>(nullptr);
    return box;
}

void Type(TWinControl& box, const std::string& chars) {
    for (unsigned char c : chars)
        box.UserChar(c);
}

TEST(HexEdit, IsSeventyPixelsWideInMsSansSerif) {
    auto box = NewBox();
    EXPECT_EQ(box->Width(), 70);
    EXPECT_EQ(box->Font().Height(), -17);
    EXPECT_EQ(box->Font().Name(), "MS Sans Serif");
    EXPECT_TRUE(box->Visible());
    EXPECT_TRUE(box->Enabled());
    EXPECT_EQ(box->MaxLength(), 0);
}

TEST(HexEdit, TypingLetsHexDigitsSpaceAndBackspaceThroughInUpperCase) {
    auto box = NewBox();
    int changes = 0;
    box->OnChange = [&](TObject*) { ++changes; };
    Type(*box, "abcdef 0123456789ABCDEF");
    EXPECT_EQ(box->Text(), "ABCDEF 0123456789ABCDEF"); // any length
    EXPECT_EQ(changes, 23);
    box->UserChar(8);
    EXPECT_EQ(box->Text(), "ABCDEF 0123456789ABCDE");
}

TEST(HexEdit, EveryOtherCharacterIsDiscardedBeforeTheBoxSeesIt) {
    auto box = NewBox();
    box->SetText("1F");
    Clipboard()->SetAsText("41 42");
    box->SelectAll();
    // Other letters, punctuation, bytes outside ASCII, and control
    // characters: Ctrl+V (22) and Ctrl+X (24) would paste and cut, Ctrl+A
    // (1) and Enter (13) are no text.
    Type(*box, "gGzZ,.-x\x7F\xB0\xA1");
    for (WPARAM c : {1u, 3u, 9u, 13u, 22u, 24u, 27u, 0x4E2Du})
        box->UserChar(c);
    EXPECT_EQ(box->Text(), "1F");
    EXPECT_EQ(box->SelLength(), 2);
    EXPECT_EQ(Clipboard()->AsText(), "41 42"); // Ctrl+C did not copy
    EXPECT_TRUE(box->Reached.empty());

    // Keys pass: the caret moves and Delete works.
    box->UserKeyDown(VK_END);
    box->UserKeyDown(VK_LEFT);
    box->UserKeyDown(VK_DELETE);
    EXPECT_EQ(box->Text(), "1");
    EXPECT_FALSE(box->Reached.empty());
}

TEST(HexEdit, ARightButtonPressIsDiscardedItsReleasePasses) {
    auto box = NewBox();
    box->Perform(WM_RBUTTONDOWN, MK_RBUTTON, MakeLParam(5, 5));
    EXPECT_FALSE(box->Focused()); // the edit box would take the focus
    EXPECT_TRUE(box->Reached.empty());
    box->Perform(WM_RBUTTONUP, 0, MakeLParam(5, 5));
    EXPECT_EQ(box->Reached, (std::vector<Cardinal>{WM_RBUTTONUP}));

    box->Perform(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 5));
    EXPECT_TRUE(box->Focused());
}

} // namespace
