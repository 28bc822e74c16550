#pragma once
// The seam between the headless control model and what shows it on screen.
//
// The model is the truth: every control keeps its whole state (geometry,
// text, cells, current row, ...) and implements the platform's behaviour
// itself. A peer only mirrors that state, and turns the user's input into the
// same model calls that tests make (Perform with WM_CHAR, UserKeyDown,
// MouseSelectCell, UserScroll, UserPaste, ...).
//
// Creation. The display layer installs one factory (SetPeerFactory). A
// control gets its peer
//   - when it is inserted into a parent that has a peer, or
//   - when its parent's peer is created (children after their parent, in
//     Controls() order), or
//   - when CreatePeer() is called on it: a top-level control (a form) does
//     this when it is first shown.
// So a peer's parent peer always exists first, and the control is fully
// constructed when the factory sees it (controls are given a parent after
// construction). The factory may return nullptr for a control it does not
// show. A control's peer is destroyed when the control leaves its parent or
// is destroyed (children's peers first). The peer's destructor must not call
// back into the control: its derived parts may already be gone.
//
// Notification. When a property that a peer shows changes, the control calls
// Changed(control, what) on its peer, synchronously, inside the call that
// made the change. `what` is a mask of TChange bits. To keep bulk changes
// cheap, a control reports each kind of change once and then stays quiet
// about that kind until the peer takes its pending changes with
// control.TakeChanges(): writing 20,000 cells costs one chCells call, not
// 20,000. A peer therefore works in one of two ways:
//   - deferred: in Changed, schedule one update (e.g. QWidget::update() or a
//     zero-time timer); in the update call TakeChanges() and re-read the
//     state it names;
//   - immediate: in Changed, call TakeChanges() at once and mirror what it
//     names; every later change is then reported again.
// No notification is sent while the control is being destroyed. A peer must
// not change model state from inside Changed.

#include <functional>
#include <memory>

class TControl;

// What changed. Which bits a class sends is listed with the class.
enum TChange : unsigned {
    chBounds = 1u << 0,      // Left, Top, Width, Height
    chVisible = 1u << 1,     // Visible
    chEnabled = 1u << 2,     // Enabled
    chCaption = 1u << 3,     // Caption
    chFont = 1u << 4,        // Font (name, height, charset, colour)
    chColor = 1u << 5,       // Color
    chHint = 1u << 6,        // Hint, ShowHint
    chChildren = 1u << 7,    // the child list or its order (z-order)
    chStyle = 1u << 8,       // appearance properties of the class (bevels, border, alignment, ...)
    chFocus = 1u << 9,       // the control gained or lost the keyboard focus
    chText = 1u << 10,       // an edit box's Text
    chSelection = 1u << 11,  // an edit box's caret and selection
    chCells = 1u << 12,      // a grid's cell texts
    chCurrent = 1u << 13,    // a grid's Row, Col, TopRow, LeftCol, EditorMode
    chGridLayout = 1u << 14, // a grid's ColCount, RowCount, fixed counts, widths, heights, options
    chPosition = 1u << 15,   // a scroll bar's Position, Min, Max, Kind, steps
    chNavigate = 1u << 16,   // a web browser's navigation request
};
using TChanges = unsigned;

class TControlPeer {
public:
    virtual ~TControlPeer() = default;
    virtual void Changed(TControl& Control, TChanges What) = 0;
};

using TPeerFactory = std::function<std::unique_ptr<TControlPeer>(TControl& Control)>;

// Installs the factory for controls that get their peer from now on; an
// empty factory (the default) gives no peers: the model runs headless.
void SetPeerFactory(TPeerFactory Factory);
const TPeerFactory& PeerFactory();
