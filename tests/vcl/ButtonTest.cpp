// Buttons, speed buttons and group boxes: clicks reach OnClick only where
// the user could click, and a group box aligns inside its frame.

#include "platform/vcl/Button.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SpeedButton.h"

#include <gtest/gtest.h>

namespace {

template <class B> void ExpectClicksOnlyWhenEnabled() {
    TPanel parent(nullptr);
    auto* b = new B(&parent);
    b->SetParent(&parent);
    int clicks = 0;
    b->OnClick = [&](TObject* s) {
        EXPECT_EQ(s, b);
        ++clicks;
    };
    b->Click();
    b->SetEnabled(false);
    b->Click();
    b->SetEnabled(true);
    parent.SetEnabled(false); // a disabled parent takes no input either
    b->Click();
    EXPECT_EQ(clicks, 1);
}

TEST(Button, ClickFiresOnlyWhenTheButtonAndItsParentsAreEnabled) {
    ExpectClicksOnlyWhenEnabled<TButton>();
    ExpectClicksOnlyWhenEnabled<TSpeedButton>();
}

TEST(GroupBox, AlignsChildrenBelowTheCaptionInsideTheFrame) {
    TGroupBox box(nullptr);
    box.SetBounds(0, 0, 224, 95);
    auto* child = new TPanel(&box);
    child->SetParent(&box);
    child->SetAlign(alClient);
    EXPECT_EQ(child->BoundsRect(), Rect(2, 15, 222, 93));
    EXPECT_EQ(box.ClientRect(), Rect(0, 0, 224, 95)); // fixed positions: the whole box

    box.Font().SetHeight(-13); // a text height of 16
    EXPECT_EQ(child->BoundsRect(), Rect(2, 18, 222, 93));
    box.SetCtl3D(false);
    box.Realign();
    EXPECT_EQ(child->BoundsRect(), Rect(1, 17, 223, 94));
}

} // namespace
