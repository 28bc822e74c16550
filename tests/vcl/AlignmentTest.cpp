// Alignment: the main window's panel tree, built of plain panels, must come
// out at the platform's pixel sizes.

#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"

#include <gtest/gtest.h>

namespace {

TRect BoundsOf(const TControl* c) {
    return c->BoundsRect();
}

// A panel placed as a stored form places it: design top and left first,
// then the parent, then the alignment.
TPanel* MakePanel(TWinControl* parent, TAlign align, Integer size, Integer designPos,
                  TBevelCut outer = bvRaised, TBevelCut inner = bvNone) {
    auto* p = new TPanel(nullptr);
    p->SetBevelOuter(outer);
    p->SetBevelInner(inner);
    if (align == alLeft || align == alRight)
        p->SetBounds(designPos, 0, size, 10);
    else
        p->SetBounds(0, designPos, 10, size);
    p->SetParent(parent);
    p->SetAlign(align);
    return p;
}

struct MainWindowTree {
    TPanel Client{nullptr}; // stands for the window's client area
    TPanel *Panel1, *Panel3, *Panel2, *Panel7, *PanelAbout, *PanelAdv;
    TPanel *Panel4, *GroupBoxHex, *Panel5, *GroupBox1, *Panel6, *GroupBox2;
    TPanel *PanelGPHead, *PanelA, *PanelB, *Panel9, *Grid;
    TLabel* Label5;

    MainWindowTree() {
        Client.SetBevelOuter(bvNone);
        Client.SetBounds(0, 0, 626, 394);
        Panel1 = MakePanel(&Client, alClient, 0, 0, bvNone, bvLowered);
        Panel3 = MakePanel(Panel1, alClient, 0, 0, bvNone);
        PanelAbout = new TPanel(nullptr);
        PanelAbout->SetBounds(48, 248, 321, 145);
        PanelAbout->SetVisible(false);
        PanelAbout->SetParent(Panel1);
        PanelAdv = MakePanel(Panel1, alBottom, 61, 332);

        Panel2 = MakePanel(Panel3, alRight, 224, 400);
        Panel2->SetBorderWidth(5);
        Panel4 = MakePanel(Panel2, alTop, 8, 6, bvNone);
        GroupBoxHex = MakePanel(Panel2, alTop, 95, 14);
        Panel5 = MakePanel(Panel2, alTop, 8, 109, bvNone);
        GroupBox1 = MakePanel(Panel2, alTop, 110, 117);
        Panel6 = MakePanel(Panel2, alTop, 8, 227, bvNone);
        GroupBox2 = MakePanel(Panel2, alClient, 0, 235);

        Panel7 = MakePanel(Panel3, alClient, 0, 0);
        PanelGPHead = MakePanel(Panel7, alTop, 16, 1, bvNone);
        Label5 = new TLabel(nullptr);
        Label5->SetBounds(0, 0, 80, 16);
        Label5->SetParent(PanelGPHead);
        Label5->SetAlign(alLeft);
        PanelA = MakePanel(PanelGPHead, alLeft, 153, 80);
        PanelB = MakePanel(PanelGPHead, alClient, 0, 233);
        Panel9 = MakePanel(Panel7, alLeft, 34, 1, bvNone);
        Grid = MakePanel(Panel7, alClient, 0, 35, bvNone);
    }
};

TEST(Alignment, MainWindowTreeAtInitialSize) {
    MainWindowTree t;
    EXPECT_EQ(BoundsOf(t.Panel1), Bounds(0, 0, 626, 394));
    // A lowered inner bevel and no outer one leave 624 x 392 inside Panel1.
    EXPECT_EQ(BoundsOf(t.PanelAdv), Bounds(1, 332, 624, 61));
    EXPECT_EQ(BoundsOf(t.Panel3), Bounds(1, 1, 624, 331));
    EXPECT_EQ(BoundsOf(t.Panel2), Bounds(400, 0, 224, 331));
    EXPECT_EQ(BoundsOf(t.Panel7), Bounds(0, 0, 400, 331));
    // Raised outer bevel of 1: the table area's children see 398 x 329.
    EXPECT_EQ(BoundsOf(t.PanelGPHead), Bounds(1, 1, 398, 16));
    EXPECT_EQ(BoundsOf(t.Panel9), Bounds(1, 17, 34, 313));
    EXPECT_EQ(BoundsOf(t.Grid), Bounds(35, 17, 364, 313));
    EXPECT_EQ(BoundsOf(t.Label5), Bounds(0, 0, 80, 16));
    EXPECT_EQ(BoundsOf(t.PanelA), Bounds(80, 0, 153, 16));
    EXPECT_EQ(BoundsOf(t.PanelB), Bounds(233, 0, 165, 16));
    // Border width 5 plus the bevel: the column's stack starts at 6.
    EXPECT_EQ(BoundsOf(t.Panel4), Bounds(6, 6, 212, 8));
    EXPECT_EQ(BoundsOf(t.GroupBoxHex), Bounds(6, 14, 212, 95));
    EXPECT_EQ(BoundsOf(t.Panel5), Bounds(6, 109, 212, 8));
    EXPECT_EQ(BoundsOf(t.GroupBox1), Bounds(6, 117, 212, 110));
    EXPECT_EQ(BoundsOf(t.Panel6), Bounds(6, 227, 212, 8));
    EXPECT_EQ(BoundsOf(t.GroupBox2), Bounds(6, 235, 212, 90));
    // The hidden, unaligned About panel keeps its place.
    EXPECT_EQ(BoundsOf(t.PanelAbout), Bounds(48, 248, 321, 145));
}

TEST(Alignment, HidingTheBottomPanelGivesItsRoomToTheClientPanel) {
    MainWindowTree t;
    t.PanelAdv->SetVisible(false);
    EXPECT_EQ(BoundsOf(t.Panel3), Bounds(1, 1, 624, 392));
    EXPECT_EQ(t.Panel9->Height(), 374);
    EXPECT_EQ(t.GroupBox2->Height(), 151);
    t.PanelAdv->SetVisible(true);
    EXPECT_EQ(t.Panel9->Height(), 313);
}

TEST(Alignment, ResizingTheRootReflowsTheTree) {
    MainWindowTree t;
    int resizes = 0;
    t.Grid->OnResize = [&](TObject*) { ++resizes; };
    t.Client.SetBounds(0, 0, 726, 494);
    EXPECT_EQ(BoundsOf(t.Panel2), Bounds(500, 0, 224, 431));
    EXPECT_EQ(BoundsOf(t.Grid), Bounds(35, 17, 464, 413));
    EXPECT_EQ(resizes, 1);
    // Moving without resizing fires no OnResize.
    t.Client.SetBounds(10, 10, 726, 494);
    EXPECT_EQ(resizes, 1);
}

TEST(Alignment, PanelClientRectCountsBorderAndBothBevels) {
    TPanel p(nullptr);
    p.SetBounds(0, 0, 321, 145);
    p.SetBevelOuter(bvRaised);
    p.SetBevelInner(bvLowered);
    p.SetBevelWidth(2);
    p.SetBorderWidth(3);
    auto* child = new TPanel(nullptr);
    child->SetParent(&p);
    child->SetAlign(alClient);
    EXPECT_EQ(BoundsOf(child), Bounds(7, 7, 307, 131));
    // A single border lies in the window frame, outside the client rect.
    p.SetBorderStyle(bsSingle);
    EXPECT_EQ(p.ClientWidth(), 317);
    EXPECT_EQ(BoundsOf(child), Bounds(7, 7, 303, 127));
}

struct OrderCase {
    const char* name;
    TAlign align;
    Integer posA, posB; // design position (top or left) of the first and second child
    bool aFirst;        // the first child ends up nearer the edge it is aligned to
};

TEST(Alignment, OrderAmongSiblingsOfOneAlignment) {
    const OrderCase cases[] = {
        {"top by top edge", alTop, 50, 10, false},
        {"top ties keep child order", alTop, 10, 10, true},
        {"left by left edge", alLeft, 10, 50, true},
        {"bottom ties put the later child at the edge", alBottom, 10, 10, false},
        {"bottom by bottom edge", alBottom, 50, 10, true},
        {"right ties put the later child at the edge", alRight, 10, 10, false},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        TPanel parent(nullptr);
        parent.SetBevelOuter(bvNone);
        parent.SetBounds(0, 0, 200, 200);
        parent.DisableAlign();
        TPanel* kids[2];
        Integer pos[2] = {c.posA, c.posB};
        for (int i = 0; i < 2; ++i) {
            kids[i] = new TPanel(nullptr);
            bool horizontal = c.align == alLeft || c.align == alRight;
            kids[i]->SetBounds(horizontal ? pos[i] : 0, horizontal ? 0 : pos[i], 20, 20);
            kids[i]->SetParent(&parent);
            kids[i]->SetAlign(c.align);
        }
        parent.EnableAlign();
        auto edgeDistance = [&](TPanel* k) {
            switch (c.align) {
            case alTop:
                return k->Top();
            case alBottom:
                return 200 - (k->Top() + k->Height());
            case alLeft:
                return k->Left();
            default:
                return 200 - (k->Left() + k->Width());
            }
        };
        EXPECT_EQ(edgeDistance(kids[0]) == 0, c.aFirst);
        EXPECT_EQ(edgeDistance(kids[1]) == 0, !c.aFirst);
    }
}

TEST(Alignment, TheControlThatMovedGoesFirstAmongEquals) {
    TPanel parent(nullptr);
    parent.SetBevelOuter(bvNone);
    parent.SetBounds(0, 0, 200, 200);
    auto* a = new TPanel(&parent);
    a->SetHeight(20);
    a->SetParent(&parent);
    a->SetAlign(alTop);
    auto* b = new TPanel(&parent);
    b->SetHeight(30);
    b->SetParent(&parent);
    b->SetAlign(alTop);
    // b arrived with top 0, equal to a's: as the control being aligned it
    // goes first, as on the platform when a control is aligned in code.
    EXPECT_EQ(b->Top(), 0);
    EXPECT_EQ(a->Top(), 30);
    // Putting a at the top again moves it back above b.
    a->SetTop(0);
    EXPECT_EQ(a->Top(), 0);
    EXPECT_EQ(b->Top(), 20);
}

TEST(Alignment, SwitchingAxisSwapsWidthAndHeight) {
    TPanel parent(nullptr);
    parent.SetBevelOuter(bvNone);
    parent.SetBounds(0, 0, 300, 200);
    auto* p = new TPanel(&parent);
    p->SetBounds(0, 0, 40, 16);
    p->SetParent(&parent);
    p->SetAlign(alTop);
    EXPECT_EQ(BoundsOf(p), Bounds(0, 0, 300, 16));
    p->SetAlign(alLeft);
    // The bar's 16 pixels of height become its width.
    EXPECT_EQ(BoundsOf(p), Bounds(0, 0, 16, 200));
    p->SetAlign(alNone);
    p->SetBounds(5, 5, 40, 16);
    p->SetAlign(alClient);
    EXPECT_EQ(BoundsOf(p), Bounds(0, 0, 300, 200));
}

} // namespace
