// Properties every control shares: fonts, parent-following flags, focus,
// and the peer hook.

#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/StringGrid.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

TEST(Font, SizeAndHeightStayConsistent) {
    struct Case {
        Integer height, size;
    } fromHeight[] = {{-11, 8}, {-13, 10}, {-16, 12}, {-17, 13}, {-12, 9}, {16, -12}};
    TFont f;
    for (const Case& c : fromHeight) {
        f.SetHeight(c.height);
        EXPECT_EQ(f.Size(), c.size) << c.height;
    }
    f.SetSize(12);
    EXPECT_EQ(f.Height(), -16);
    f.SetSize(8);
    EXPECT_EQ(f.Height(), -11);
    TFont d;
    EXPECT_EQ(d.Name(), "MS Sans Serif");
    EXPECT_EQ(d.Size(), 8);
    EXPECT_EQ(d.Charset(), DEFAULT_CHARSET);
}

TEST(Control, ChildrenFollowTheParentsFontUntilTheySetTheirOwn) {
    TPanel parent(nullptr);
    parent.Font().SetHeight(-11);
    auto* a = new TLabel(&parent);
    a->SetParent(&parent);
    auto* b = new TPanel(&parent);
    b->SetParent(&parent);
    b->Font().SetHeight(-17);
    EXPECT_FALSE(b->ParentFont());
    parent.Font().SetName("\xCB\xCE\xCC\xE5");
    EXPECT_EQ(a->Font().Name(), "\xCB\xCE\xCC\xE5");
    EXPECT_TRUE(a->ParentFont());
    EXPECT_EQ(b->Font().Name(), "MS Sans Serif");
    b->SetParentFont(true);
    EXPECT_EQ(b->Font().Height(), -11);
}

TEST(Control, ShowHintFollowsTheParentUnlessSetOnTheControl) {
    TPanel parent(nullptr);
    auto* follows = new TPanel(&parent);
    follows->SetParent(&parent);
    auto* own = new TPanel(&parent);
    own->SetParent(&parent);
    own->SetShowHint(true);
    parent.SetShowHint(true);
    parent.SetShowHint(false);
    EXPECT_FALSE(follows->ShowHint());
    EXPECT_TRUE(own->ShowHint());
    EXPECT_FALSE(own->ParentShowHint());
}

TEST(Control, FocusNeedsAVisibleEnabledChainAndLeavesHiddenControls) {
    TPanel parent(nullptr);
    auto* grid = new TStringGrid(&parent);
    grid->SetParent(&parent);
    grid->SetFocus();
    EXPECT_TRUE(grid->Focused());
    parent.SetVisible(false);
    EXPECT_FALSE(grid->Focused());
    EXPECT_EQ(TWinControl::FocusedControl(), nullptr);
    EXPECT_THROW(grid->SetFocus(), EInvalidOperation);
    parent.SetVisible(true);
    grid->SetFocus();
    delete grid;
    EXPECT_EQ(TWinControl::FocusedControl(), nullptr);
}

// A peer that records what it is told; immediate or deferred.
struct TRecordingPeer : TControlPeer {
    std::vector<TChanges>& Log;
    bool Immediate;
    TRecordingPeer(std::vector<TChanges>& log, bool immediate) : Log(log), Immediate(immediate) {}
    void Changed(TControl& c, TChanges what) override {
        Log.push_back(what);
        if (Immediate)
            c.TakeChanges();
    }
};

struct PeerFixture : ::testing::Test {
    std::map<const TControl*, std::vector<TChanges>> Logs;
    std::vector<const TControl*> Created;
    bool Immediate = false;
    void SetUp() override {
        SetPeerFactory([this](TControl& c) {
            Created.push_back(&c);
            return std::make_unique<TRecordingPeer>(Logs[&c], Immediate);
        });
    }
    void TearDown() override { SetPeerFactory(nullptr); }
};

TEST_F(PeerFixture, PeersAreMadeParentFirstWhenTheTopControlAsks) {
    TPanel top(nullptr);
    auto* child = new TPanel(&top);
    child->SetParent(&top);
    EXPECT_TRUE(Created.empty()); // no peer until the top asks
    top.CreatePeer();
    EXPECT_EQ(Created, (std::vector<const TControl*>{&top, child}));
    auto* late = new TLabel(&top);
    late->SetParent(&top); // enters a parent that has a peer
    EXPECT_EQ(Created.back(), late);
    late->SetParent(nullptr);
    EXPECT_EQ(late->Peer(), nullptr);
}

TEST_F(PeerFixture, ADeferredPeerHearsOfEachKindOnceUntilItTakesThem) {
    TStringGrid grid(nullptr);
    grid.SetRowCount(20001);
    grid.CreatePeer();
    for (Integer r = 1; r < 20001; ++r)
        grid.SetCells(1, r, "x");
    grid.SetRow(5);
    grid.SetRow(6);
    std::vector<TChanges>& log = Logs[&grid];
    EXPECT_EQ(log, (std::vector<TChanges>{chCells, chCurrent}));
    EXPECT_EQ(grid.TakeChanges(), TChanges{chCells | chCurrent});
    grid.SetCells(1, 1, "y");
    EXPECT_EQ(log.back(), TChanges{chCells});
}

TEST_F(PeerFixture, AnImmediatePeerHearsEveryChange) {
    Immediate = true;
    TPanel p(nullptr);
    p.CreatePeer();
    p.SetCaption("a");
    p.SetCaption("a"); // equal: nothing
    p.SetCaption("b");
    p.SetBounds(1, 2, 3, 4);
    EXPECT_EQ(Logs[&p], (std::vector<TChanges>{chCaption, chCaption, chBounds}));
}

} // namespace
