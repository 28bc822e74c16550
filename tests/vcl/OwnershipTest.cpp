// Ownership and parenthood: who frees whom.

#include "platform/vcl/Panel.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Records its own destruction.
class TTracked : public TComponent {
public:
    TTracked(TComponent* owner, std::vector<int>& log, int id)
        : TComponent(owner), FLog(log), FId(id) {}
    ~TTracked() override { FLog.push_back(FId); }

private:
    std::vector<int>& FLog;
    int FId;
};

class TTrackedPanel : public TPanel {
public:
    TTrackedPanel(TComponent* owner, std::vector<int>& log, int id)
        : TPanel(owner), FLog(log), FId(id) {}
    ~TTrackedPanel() override { FLog.push_back(FId); }

private:
    std::vector<int>& FLog;
    int FId;
};

TEST(Ownership, OwnerFreesWhatItOwnsLastFirst) {
    std::vector<int> log;
    auto* owner = new TComponent(nullptr);
    new TTracked(owner, log, 1);
    auto* two = new TTracked(owner, log, 2);
    new TTracked(two, log, 21);
    new TTracked(owner, log, 3);
    EXPECT_EQ(owner->ComponentCount(), 3);
    delete owner;
    EXPECT_EQ(log, (std::vector<int>{3, 2, 21, 1}));
}

TEST(Ownership, ComponentFreedAloneLeavesItsOwner) {
    std::vector<int> log;
    TComponent owner(nullptr);
    auto* a = new TTracked(&owner, log, 1);
    auto* b = new TTracked(&owner, log, 2);
    Free(a);
    ASSERT_EQ(owner.ComponentCount(), 1);
    EXPECT_EQ(owner.Components(0), b);
    Free<TComponent>(nullptr); // does nothing
    EXPECT_EQ(log, (std::vector<int>{1}));
}

TEST(Ownership, ParentFreesItsChildrenWhoeverOwnsThem) {
    std::vector<int> log;
    TComponent owner(nullptr);
    auto* parent = new TTrackedPanel(nullptr, log, 1);
    auto* owned = new TTrackedPanel(&owner, log, 2);
    owned->SetParent(parent);
    auto* unowned = new TTrackedPanel(nullptr, log, 3);
    unowned->SetParent(parent);
    delete parent;
    EXPECT_EQ(log, (std::vector<int>{1, 3, 2}));
    EXPECT_EQ(owner.ComponentCount(), 0);
}

TEST(Ownership, ChildFreedAloneLeavesItsParentWhichRealigns) {
    TPanel parent(nullptr);
    parent.SetBevelOuter(bvNone);
    parent.SetBounds(0, 0, 100, 100);
    auto* top = new TPanel(&parent);
    top->SetHeight(30);
    top->SetParent(&parent);
    top->SetAlign(alTop);
    auto* rest = new TPanel(&parent);
    rest->SetParent(&parent);
    rest->SetAlign(alClient);
    EXPECT_EQ(rest->Height(), 70);
    delete top;
    EXPECT_EQ(parent.ControlCount(), 1);
    EXPECT_EQ(parent.ComponentCount(), 1);
    EXPECT_EQ(rest->Height(), 100);
}

TEST(Ownership, NamesAreUniqueWithinTheOwner) {
    TComponent owner(nullptr);
    auto* a = new TComponent(&owner);
    a->SetName("Panel1");
    auto* b = new TComponent(&owner);
    EXPECT_THROW(b->SetName("PANEL1"), EComponentError);
    EXPECT_THROW(b->SetName("1Panel"), EComponentError);
    b->SetName("Panel2");
    EXPECT_EQ(owner.FindComponent("panel2"), b);
    EXPECT_EQ(owner.FindComponent("Panel3"), nullptr);
}

TEST(Ownership, AControlCannotBecomeItsOwnAncestor) {
    TPanel outer(nullptr);
    auto* inner = new TPanel(nullptr);
    inner->SetParent(&outer);
    EXPECT_THROW(outer.SetParent(inner), EInvalidOperation);
    EXPECT_THROW(outer.SetParent(&outer), EInvalidOperation);
    EXPECT_EQ(outer.Parent(), nullptr);
}

} // namespace
