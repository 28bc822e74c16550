#pragma once
// The scheme table as the user sees and edits it. Each of the two columns,
// front and back, is held by two grids: an 8-bit grid whose cells are byte
// strings drawn through a code-page font, and a UTF-16 grid. The display
// mode says which grid of each column is shown; the other one is hidden and
// keeps its own cells. Data rows are 1 to the row count; row 0 of every grid
// is its header row, column 0 the row numbers, column 1 the data cell.
//
// Rules the panel keeps:
//   - at least one data row and never more than MaxCodeCount, the rows a
//     scheme record holds; every grid has the row count + 1 rows;
//   - the header cell (column 1, row 0) of each 8-bit grid is the record of
//     that column's code page ("ASCII-GBK", "ASCII-Big5", "ASCII-Korean",
//     "ASCII-JP"), read back by SetMode;
//   - whenever a grid's current row changes, the selection pass makes it
//     current, cuts the shown cells of the row that was left to two bytes or
//     one UTF-16 unit, moves the shown grid of the other column and the
//     scroll bar along, waits 10 ms and notifies GridEvent with the grid as
//     Sender;
//   - the row operations keep all four grids in one row order. They rewrite
//     whole columns, one text per grid row whatever a cell holds (line
//     breaks and NUL included), and a rewritten cell that was empty holds a
//     single space " " afterwards: saved schemes carry that space.

#include "platform/rtl/System.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/StringGrid.h"

#include <vector>

// Which grid of each column is shown.
enum TGridMode : Byte {
    gmUnicode = 0,     // both UTF-16
    gmAnsi = 1,        // both 8-bit
    gmUnicodeAnsi = 2, // front UTF-16, back 8-bit
    gmAnsiUnicode = 3  // front 8-bit, back UTF-16
};

// Encoding digits: a TypeCode is front digit * 10 + back digit; an 8-bit
// column's code page index is its digit - 1.
constexpr Integer ecGBK = 1;
constexpr Integer ecBig5 = 2;
constexpr Integer ecKorean = 3;
constexpr Integer ecJapanese = 4;
constexpr Integer ecUnicode = 5;

// The grids' column of data cells; column 0 holds the row numbers.
constexpr Integer DataCol = 1;

class TGridPanel : public TPanel {
public:
    // Two rows, current row 1, no grid shown, TypeCode 0: the owner calls
    // SetMode and SetCodePage before the table is used.
    explicit TGridPanel(TComponent* AOwner);

    // Shows the grid pair of Mode, derives the TypeCode from it and the 8-bit
    // headers, and sets the shown front grid's current row to 1 (a pass runs
    // when that grid stood elsewhere). A value outside the four modes is
    // stored and shows or hides nothing.
    void SetMode(TGridMode Mode);
    // Column 1 is the front column, any other value the back one. CodePage
    // 0 to 3 (GBK, Big5, Korean, Japanese) sets the font, character set and
    // header of that column's 8-bit grid, shown or not, and that column's
    // TypeCode digit; a CodePage above 3 does nothing.
    void SetCodePage(Integer Column, Byte CodePage);
    // Default row height of the four grids, header row included.
    void SetRowHeight(Integer Height);
    Integer GetTypeCode() const { return FTypeCode; }
    TGridMode GetMode() const { return FMode; }
    Integer GetCurrentRow() const { return FCurrentRow; }
    Integer GetRowCount() const { return FRowCount; }

    // Makes Row current: both front grids are set to it (each one that moves
    // runs a pass) and then the current row. A row outside 1..GetRowCount is
    // refused by the grid (EInvalidGridOperation) before anything changes.
    void SelectRow(Integer Row);
    // Count below 1 gives one row, above MaxCodeCount MaxCodeCount rows. New
    // rows are empty in all four grids; removed rows are gone. A grid whose
    // current row is removed moves to the new last row through a pass.
    void SetRowCount(Integer Count);
    // Empties every data cell of the four grids; nothing is notified.
    void ClearCells();

    // The cell code of row Row (the grid row: 0 is the header) of the
    // column's shown grid: an 8-bit cell's bytes as they stand, of any
    // length; a UTF-16 cell's first unit as two bytes, high byte first;
    // empty for an empty cell. Column 1 is the front, any other the back.
    AnsiString GetCellCode(Integer Column, Integer Row) const;
    // Writes Code into the shown grid's cell: an 8-bit cell takes it byte for
    // byte; a UTF-16 cell takes the one unit of its first two bytes, or
    // nothing when Code is shorter.
    void SetCellCode(Integer Column, Integer Row, const AnsiString& Code);
    // Exchanges the front and the back column with their encodings.
    void SwapColumns();

    // Row 0 stands for the current row in InsertRow, DeleteRow and MoveRow;
    // another row outside 1..GetRowCount raises EListError before anything
    // changes.
    //
    // A new row before Row, with " " in all four grids; it is selected. On a
    // table of MaxCodeCount rows raises Exception and changes nothing.
    void InsertRow(Integer Row);
    // One empty row after the last, selected; no other cell is written. On a
    // table of MaxCodeCount rows raises Exception and changes nothing.
    void AppendRow();
    // Deletes Row and selects the row that took its place, or the one above
    // when Row was one of the last two. The only row of the table is emptied
    // (" " in all four grids) instead.
    void DeleteRow(Integer Row);
    // Trades Row with the row above (Up) or below, and selects it at its new
    // place. Up from row 1 does nothing; down from the last row raises
    // EListError "List index out of bounds (%d)" with GetRowCount + 1 and
    // changes nothing.
    void MoveRow(Boolean Up, Integer Row);
    // Deletes every row whose shown cell codes, less their outer bytes up to
    // 0x20, are both empty; keeps at least one row (" " in all four grids)
    // and selects row 1. Returns the number of empty rows found; when it is
    // 0 nothing is written and the selection stays.
    Integer DeleteEmptyRows();

    // --- bulk row operations (GridPanelBulk.cpp) ---
    // A command that adds or deletes thousands of rows cannot afford a
    // selection pass (10 ms, a notification, a repaint) and a rewrite of
    // four columns for each row. These two reach exactly the state that the
    // row-by-row operation leaves (every cell of the four grids, the rows,
    // each grid's current and top row, the current row, the row last left,
    // the scroll bar and its hint), and GridEvent hears what it hears last
    // in that operation: the passes of the last row appended, or of the
    // last two rows deleted, run as usual but without their pause.

    // The texts that one new row gets in column 1 of the four grids.
    struct TRowTexts {
        AnsiString FrontAnsi;
        AnsiString BackAnsi;
        WideString FrontWide;
        WideString BackWide;
    };
    // For each entry, in order: AppendRow, then the entry's texts into the
    // new row (FrontWide, FrontAnsi, BackWide, BackAnsi). Every row but the
    // last is cut when the next one is appended, as the passes cut it; the
    // last stays whole and current. More rows than the table has room for
    // (MaxCodeCount) raise Exception and change nothing.
    void AppendRows(const std::vector<TRowTexts>& Rows);
    // DeleteRow for each listed row, the highest first, stopping as soon as
    // fewer than two rows remain; the table's only row is emptied as
    // DeleteRow empties it. Rows are ascending, each once; a row outside
    // 1..GetRowCount or out of order raises EListError before anything
    // changes.
    void DeleteRows(const std::vector<Integer>& Rows);
    // The row of the last selection pass, whose shown cells the next pass
    // to another row cuts; 0 before the first pass.
    Integer GetLastRow() const { return FLastRow; }

    // Bulk commands (text import, extracts) select a row per line and must
    // not pay the selection pass's 10 ms pause for each. While BeginNoPause
    // calls outnumber EndNoPause calls, a pass skips its pause and does
    // everything else as usual.
    void BeginNoPause() { ++FNoPause; }
    void EndNoPause() {
        if (FNoPause > 0)
            --FNoPause;
    }
    // BeginNoPause for its lifetime.
    class TNoPauseScope {
    public:
        explicit TNoPauseScope(TGridPanel* Panel) : FPanel(Panel) { FPanel->BeginNoPause(); }
        ~TNoPauseScope() { FPanel->EndNoPause(); }
        TNoPauseScope(const TNoPauseScope&) = delete;
        TNoPauseScope& operator=(const TNoPauseScope&) = delete;

    private:
        TGridPanel* FPanel;
    };

protected:
    // Column 1 of every grid takes half of what the scroll bar and the
    // number column leave of the panel's width.
    void Resize() override;

private:
    Integer FTypeCode = 0;
    Boolean FBusy = false; // a selection pass runs
    Integer FCurrentRow = 0;
    Integer FLastRow = 0; // the row of the last pass, cut when left; 0 = none
    Integer FRowCount = 0;
    TGridMode FMode = gmUnicode;

public:
    // The grids are the table: the transfer to and from the scheme buffer
    // and the text import read and write their cells directly.
    TTntStringGrid* FrontWide = nullptr; // Tag 2
    TStringGrid* FrontAnsi = nullptr;    // Tag 1
    TTntStringGrid* BackWide = nullptr;  // Tag 4
    TStringGrid* BackAnsi = nullptr;     // Tag 3
    TScrollBar* ScrollBar = nullptr;

private:
    Integer FNoPause = 0;

    void CreateGrids();
    void InitAnsiGrid(TStringGrid* Grid);
    void InitWideGrid(TTntStringGrid* Grid);
    template <class G> void InitGrid(G* Grid);
    static Integer HeaderCode(const AnsiString& Text);
    void UpdateHint();
    void TrimLastRow();
    void TrimRow(Integer Row);

    bool FrontShowsAnsi() const { return FMode == gmAnsi || FMode == gmAnsiUnicode; }
    bool BackShowsAnsi() const { return FMode == gmAnsi || FMode == gmUnicodeAnsi; }
    TCustomGrid* ShownFront() const;
    TCustomGrid* ShownBack() const;

    void GridSelectCell(TObject* Sender, Integer ACol, Integer ARow, bool& CanSelect);
    void GridKeyUp(TObject* Sender, Word& Key, TShiftState Shift);
    void ScrollBarChange(TObject* Sender);

    // The row operations' common steps (GridPanelRows.cpp).
    Integer RowArgument(Integer Row) const;
    // Raises the capacity error unless Rows more rows fit.
    void CheckCapacity(Integer Rows = 1) const;

    // The bulk operations' steps (GridPanelBulk.cpp).
    class TDeletionTrace;
    void WriteRowTexts(Integer Row, const TRowTexts& Texts, bool Cut);
    void ApplyDeletions(const TDeletionTrace& Trace);
    // What the cut of a row that loses the selection leaves of a cell.
    static AnsiString CutCell(const AnsiString& Text) { return Text.substr(0, 2); }
    static WideString CutCell(const WideString& Text) { return Text.substr(0, 1); }
};
