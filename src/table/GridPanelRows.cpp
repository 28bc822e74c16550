// The grid panel's row operations. Each works on all four grids, shown and
// hidden, so that both grids of a column keep the same rows in the same
// order: it takes a grid's column texts (one entry per grid row, header
// first, so that index and row agree), edits the list and writes it back
// with the column rewrite. The grids are taken in the order FrontAnsi,
// BackAnsi, FrontWide, BackWide.

#include "platform/rtl/Classes.h"
#include "platform/win32/CodePages.h"
#include "table/CodeUnit.h"
#include "table/GridPanel.h"

#include <algorithm>
#include <cstddef>
#include <type_traits>
#include <utility>
#include <vector>

namespace {

// Calls Edit(texts) with the column texts of each grid and writes each
// edited list back.
template <class F>
void RewriteColumns(TStringGrid* FrontAnsi, TStringGrid* BackAnsi, TTntStringGrid* FrontWide,
                    TTntStringGrid* BackWide, F Edit) {
    auto rewrite = [&](auto* grid) {
        auto texts = grid->GetColumnTexts(DataCol);
        Edit(texts);
        grid->AssignColumn(DataCol, texts);
    };
    rewrite(FrontAnsi);
    rewrite(BackAnsi);
    rewrite(FrontWide);
    rewrite(BackWide);
}

// Nothing is left once every byte up to 0x20 (the space and the control
// bytes) is taken from both ends.
bool BlankCode(const AnsiString& Code) {
    return std::all_of(Code.begin(), Code.end(),
                       [](char c) { return static_cast<unsigned char>(c) <= 0x20; });
}

} // namespace

Integer TGridPanel::RowArgument(Integer Row) const {
    const Integer r = Row == 0 ? FCurrentRow : Row;
    if (r < 1 || r > FRowCount)
        throw EListError(r);
    return r;
}

void TGridPanel::CheckCapacity(Integer Rows) const {
    if (Rows > MaxCodeCount - FRowCount)
        throw Exception(Ansi("一个方案最多只能有22001行"));
}

void TGridPanel::InsertRow(Integer Row) {
    const Integer r = RowArgument(Row);
    CheckCapacity();
    // The new last row comes first, so that each list holds a text for it;
    // the rewrite then drops the one pushed past the end.
    SetRowCount(FRowCount + 1);
    RewriteColumns(FrontAnsi, BackAnsi, FrontWide, BackWide, [r](auto& texts) {
        texts.insert(texts.begin() + r, typename std::decay_t<decltype(texts)>::value_type());
    });
    SelectRow(r);
}

void TGridPanel::AppendRow() {
    CheckCapacity();
    SetRowCount(FRowCount + 1);
    SelectRow(FRowCount);
}

void TGridPanel::DeleteRow(Integer Row) {
    const Integer r = RowArgument(Row);
    const Integer n = FRowCount;
    // The table keeps one row: deleting the only one leaves it empty.
    RewriteColumns(FrontAnsi, BackAnsi, FrontWide, BackWide, [r, n](auto& texts) {
        texts.erase(texts.begin() + r);
        if (n == 1)
            texts.emplace_back();
    });
    SetRowCount(n - 1);
    // The row that took the deleted one's place, except that deleting one
    // of the last two rows selects the row above it, and never the header.
    const Integer m = FRowCount;
    const Integer next = r <= m - 1 ? r : r - 1;
    SelectRow(std::max(next, 1));
}

void TGridPanel::MoveRow(Boolean Up, Integer Row) {
    const Integer r = RowArgument(Row);
    const Integer t = Up ? r - 1 : r + 1;
    // Row 1 has only the header above it, which stays where it is.
    if (t < 1)
        return;
    if (t > FRowCount)
        throw EListError(t);
    RewriteColumns(FrontAnsi, BackAnsi, FrontWide, BackWide, [r, t](auto& texts) {
        std::swap(texts[static_cast<std::size_t>(r)], texts[static_cast<std::size_t>(t)]);
    });
    SelectRow(t);
}

Integer TGridPanel::DeleteEmptyRows() {
    const Integer n = FRowCount;
    // Only the shown grids decide, through the cell codes: a UTF-16 cell
    // whose first character is U+2020 or U+2018 is as empty as a blank one.
    std::vector<bool> blank(static_cast<std::size_t>(n) + 1, false);
    Integer k = 0;
    for (Integer r = 1; r <= n; ++r)
        if (BlankCode(GetCellCode(1, r)) && BlankCode(GetCellCode(2, r))) {
            blank[static_cast<std::size_t>(r)] = true;
            ++k;
        }
    if (k == 0)
        return 0;

    // All rows go in one pass over each list, whatever their number.
    auto keep = [&](const auto& texts) {
        std::decay_t<decltype(texts)> kept;
        kept.reserve(static_cast<std::size_t>(n - k) + 2);
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (i >= blank.size() || !blank[i])
                kept.push_back(texts[i]);
        if (k == n)
            kept.emplace_back(); // the one row that stays
        return kept;
    };
    auto frontAnsi = keep(FrontAnsi->GetColumnTexts(DataCol));
    auto backAnsi = keep(BackAnsi->GetColumnTexts(DataCol));
    auto frontWide = keep(FrontWide->GetColumnTexts(DataCol));
    auto backWide = keep(BackWide->GetColumnTexts(DataCol));

    SetRowCount(k == n ? 1 : n - k);
    FrontAnsi->AssignColumn(DataCol, frontAnsi);
    BackAnsi->AssignColumn(DataCol, backAnsi);
    FrontWide->AssignColumn(DataCol, frontWide);
    BackWide->AssignColumn(DataCol, backWide);
    SelectRow(1);
    return k;
}
