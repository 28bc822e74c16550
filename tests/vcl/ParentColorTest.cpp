// Edit boxes and grids are drawn in the window colour whatever their
// parent's colour, as on the platform.
#include "platform/vcl/Edit.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/StringGrid.h"

#include <gtest/gtest.h>

TEST(ParentColor, EditBoxesAndGridsKeepTheWindowColourOnAColouredParent) {
    TPanel parent(nullptr);
    parent.SetColor(clGray);
    auto* edit = new TEdit(&parent);
    edit->SetParent(&parent);
    auto* grid = new TStringGrid(&parent);
    grid->SetParent(&parent);
    EXPECT_EQ(edit->Color(), clWindow);
    EXPECT_FALSE(edit->ParentColor());
    EXPECT_EQ(grid->Color(), clWindow);
    EXPECT_FALSE(grid->ParentColor());
    // A panel still follows its parent.
    auto* inner = new TPanel(&parent);
    inner->SetParentColor(true);
    inner->SetParent(&parent);
    EXPECT_EQ(inner->Color(), clGray);
}
