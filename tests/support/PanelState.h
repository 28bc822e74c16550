#pragma once
// The whole state of a grid panel as lines of text, for the tests that hold
// a bulk operation against the row-by-row one it stands for: the rows, the
// current row and the row last left, the mode, the scroll bar, and for each
// grid its current and top row, its editor, and every cell of both columns.

#include "support/RandomText.h"
#include "table/GridPanel.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

inline std::vector<std::string> PanelState(const TGridPanel& P) {
    std::vector<std::string> out;
    out.push_back("rows " + std::to_string(P.GetRowCount()) + " current " +
                  std::to_string(P.GetCurrentRow()) + " last " + std::to_string(P.GetLastRow()) +
                  " mode " + std::to_string(P.GetMode()) + " type " +
                  std::to_string(P.GetTypeCode()));
    out.push_back("bar " + std::to_string(P.ScrollBar->Position()) + " of " +
                  std::to_string(P.ScrollBar->Min()) + ".." + std::to_string(P.ScrollBar->Max()) +
                  " hint " + P.ScrollBar->Hint());
    auto grid = [&](const char* Name, const auto* G) {
        out.push_back(std::string(Name) + " rows " + std::to_string(G->RowCount()) + " at " +
                      std::to_string(G->Row()) + "," + std::to_string(G->Col()) + " top " +
                      std::to_string(G->TopRow()) + " editor " + std::to_string(G->EditorMode()));
        for (Integer r = 0; r < G->RowCount(); ++r)
            out.push_back(std::string(Name) + " " + std::to_string(r) + ": " +
                          UnitsText(G->Cells(0, r)) + " | " + UnitsText(G->Cells(1, r)));
    };
    grid("FrontAnsi", P.FrontAnsi);
    grid("BackAnsi", P.BackAnsi);
    grid("FrontWide", P.FrontWide);
    grid("BackWide", P.BackWide);
    return out;
}

// Success when both hold the same lines; else the first line that differs.
inline ::testing::AssertionResult SameEnd(const std::vector<std::string>& RowByRow,
                                          const std::vector<std::string>& Bulk) {
    for (std::size_t i = 0; i < RowByRow.size() && i < Bulk.size(); ++i)
        if (RowByRow[i] != Bulk[i])
            return ::testing::AssertionFailure()
                   << "row by row\n  " << RowByRow[i] << "\nin bulk\n  " << Bulk[i];
    if (RowByRow.size() != Bulk.size())
        return ::testing::AssertionFailure()
               << RowByRow.size() << " lines row by row, " << Bulk.size() << " in bulk";
    return ::testing::AssertionSuccess();
}
