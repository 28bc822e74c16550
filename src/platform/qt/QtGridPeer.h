#pragma once
// String grids, drawn straight from the model on every paint: only the
// cells in view are read, so a change of any number of cells costs one
// repaint. TStringGrid's cells are bytes shown through the code page of the
// grid's font's character set (invalid bytes as U+FFFD); TTntStringGrid's
// are UTF-16. The grid's own rules (current cell, TopRow kept so that the
// current row is in view, editor) are the model's; the widget has no
// scroll bars.
//
// Input: a left click is WM_LBUTTONDOWN at the client position (the model
// selects the cell, or opens the editor on the current one), the wheel
// WM_MOUSEWHEEL, keys and typed characters as for an edit box (an 8-bit
// grid encodes them in its code page). The in-place editor is an edit box
// child of the grid with its own peer.

#include "platform/qt/QtPaintedPeer.h"

template <class S> class TCustomStringGrid;

template <class S> class TQtGridPeer : public TPaintedPeer {
public:
    explicit TQtGridPeer(TCustomStringGrid<S>& Grid);

    void Paint(QPainter& Painter) override;
    void MousePress(QMouseEvent& Event) override;
    void Wheel(QWheelEvent& Event) override;
    void KeyPress(QKeyEvent& Event) override;
    void KeyRelease(QKeyEvent& Event) override;
    void InputMethod(QInputMethodEvent& Event) override;

protected:
    void Apply(TChanges What) override;

private:
    TCustomStringGrid<S>& Grid() const;
    QString CellText(Integer Col, Integer Row) const;
};
