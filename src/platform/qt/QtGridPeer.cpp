#include "platform/qt/QtGridPeer.h"

#include "platform/qt/QtInput.h"
#include "platform/qt/QtLook.h"
#include "platform/qt/QtPanelPeer.h"
#include "platform/qt/QtText.h"
#include "platform/vcl/StringGrid.h"

#include <QInputMethodEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <type_traits>
#include <vector>

namespace {

// The cells of one axis in view: index, start and extent, in client pixels,
// by the model's rules (fixed cells first, then from the first scrolled
// one; each followed by the grid line).
struct TSpan {
    Integer Index;
    int Start;
    int Extent;
};

template <class F>
std::vector<TSpan> SpansInView(Integer Count, Integer Fixed, Integer First, int Line, int Room,
                               F ExtentOf) {
    std::vector<TSpan> spans;
    int pos = 0;
    for (Integer i = 0; i < Count && pos < Room; ++i) {
        if (i == Fixed && First > i)
            i = First;
        if (i >= Count)
            break;
        int e = ExtentOf(i);
        spans.push_back(TSpan{i, pos, e});
        pos += e + Line;
    }
    return spans;
}

void DrawFocusRect(QPainter& Painter, const QRect& R) {
    QPen pen(QtColor(clWindowText));
    pen.setStyle(Qt::DotLine);
    Painter.save();
    Painter.setPen(pen);
    Painter.drawRect(R.adjusted(0, 0, -1, -1));
    Painter.restore();
}

} // namespace

template <class S> TQtGridPeer<S>::TQtGridPeer(TCustomStringGrid<S>& Grid_) : TPaintedPeer(Grid_) {
    AttachWidget();
    // A click focuses the grid through the model's WM_LBUTTONDOWN.
    PeerWidget()->setFocusPolicy(Qt::TabFocus);
    PeerWidget()->setAttribute(Qt::WA_InputMethodEnabled);
}

template <class S> TCustomStringGrid<S>& TQtGridPeer<S>::Grid() const {
    return static_cast<TCustomStringGrid<S>&>(Control());
}

template <class S> void TQtGridPeer<S>::Apply(TChanges What) {
    if (What & (chCells | chCurrent | chGridLayout))
        PeerWidget()->update();
    TPaintedPeer::Apply(What);
}

template <class S> QString TQtGridPeer<S>::CellText(Integer Col, Integer Row) const {
    if constexpr (std::is_same_v<S, AnsiString>)
        return ShownBytes(Grid().Cells(Col, Row), ControlCodePage(Grid()));
    else
        return ShownWide(Grid().Cells(Col, Row));
}

template <class S> void TQtGridPeer<S>::Paint(QPainter& Painter) {
    TCustomStringGrid<S>& g = Grid();
    QRect all = PeerWidget()->rect();
    if (g.BorderStyle() != bsNone)
        PaintBorder(Painter, all, g);
    QPoint origin = ClientOrigin();
    int width = g.ClientWidth();
    int height = g.ClientHeight();
    Painter.translate(origin);
    Painter.setClipRect(QRect(0, 0, width, height));
    Painter.fillRect(QRect(0, 0, width, height), QtColor(g.Color()));

    TGridOptions options = g.Options();
    int hLine = options.Contains(goHorzLine) ? g.GridLineWidth() : 0;
    int vLine = options.Contains(goVertLine) ? g.GridLineWidth() : 0;
    auto rows = SpansInView(g.RowCount(), g.FixedRows(), g.TopRow(), hLine, height,
                            [&g](Integer i) { return g.RowHeights(i); });
    auto cols = SpansInView(g.ColCount(), g.FixedCols(), g.LeftCol(), vLine, width,
                            [&g](Integer i) { return g.ColWidths(i); });

    TWinControl* focus = TWinControl::FocusedControl();
    bool focused = focus && g.ContainsControl(focus);
    bool drawFocusSelected = options.Contains(goDrawFocusSelected) || options.Contains(goRowSelect);
    bool fixed3D =
        g.Ctl3D() && options.Contains(goFixedVertLine) && options.Contains(goFixedHorzLine);
    QColor lineColor = QtColor(clSilver);
    TFont font(g.Font());

    for (const TSpan& row : rows) {
        for (const TSpan& col : cols) {
            QRect cell(col.Start, row.Start, col.Extent, row.Extent);
            if (vLine > 0)
                Painter.fillRect(QRect(cell.right() + 1, cell.top(), vLine, row.Extent + hLine),
                                 lineColor);
            if (hLine > 0)
                Painter.fillRect(QRect(cell.left(), cell.bottom() + 1, col.Extent, hLine),
                                 lineColor);
            if (cell.width() <= 0 || cell.height() <= 0)
                continue;
            bool isFixed = row.Index < g.FixedRows() || col.Index < g.FixedCols();
            bool current = !isFixed && row.Index == g.Row() &&
                           (col.Index == g.Col() || options.Contains(goRowSelect));
            bool highlight = current && (!focused || drawFocusSelected);
            QColor back = isFixed ? QtColor(clBtnFace)
                                  : (highlight ? QtColor(clHighlight) : QtColor(g.Color()));
            Painter.fillRect(cell, back);
            font.SetColor(highlight ? clHighlightText : g.Font().Color());
            QString text = CellText(col.Index, row.Index);
            if (!text.isEmpty()) {
                Painter.save();
                Painter.setClipRect(cell, Qt::IntersectClip);
                TTextFormat format;
                format.ShowAccel = false;
                format.SingleLine = true;
                DrawPlatformText(Painter,
                                 QRectF(cell.left() + 2, cell.top() + 2, 1e6, cell.height()), text,
                                 font, format);
                Painter.restore();
            }
            if (isFixed && fixed3D) {
                QRect edge = cell;
                Frame3D(Painter, edge, QtColor(clBtnHighlight), QtColor(clBtnShadow), 1);
            }
            if (current && focused && !drawFocusSelected && !g.EditorMode())
                DrawFocusRect(Painter, cell);
        }
    }
}

template <class S> void TQtGridPeer<S>::MousePress(QMouseEvent& Event) {
    if (Event.button() != Qt::LeftButton)
        return;
    QPoint p = Event.position().toPoint() - ClientOrigin();
    TCustomStringGrid<S>* g = &Grid();
    LPARAM pos = MakeLParam(p.x(), p.y());
    PeerInput(*PeerWidget(), [g, pos] { g->Perform(WM_LBUTTONDOWN, MK_LBUTTON, pos); });
}

template <class S> void TQtGridPeer<S>::Wheel(QWheelEvent& Event) {
    int delta = Event.angleDelta().y();
    Event.accept();
    if (delta == 0)
        return;
    QPoint p = Event.position().toPoint() - ClientOrigin();
    TCustomStringGrid<S>* g = &Grid();
    WPARAM w = MakeWheelWParam(delta);
    LPARAM pos = MakeLParam(p.x(), p.y());
    PeerInput(*PeerWidget(), [g, w, pos] { g->Perform(WM_MOUSEWHEEL, w, pos); });
}

template <class S> void TQtGridPeer<S>::KeyPress(QKeyEvent& Event) {
    SendKeyPress(*PeerWidget(), Grid(), Event, CharTargetOf<S>(Grid()));
}

template <class S> void TQtGridPeer<S>::KeyRelease(QKeyEvent& Event) {
    SendKeyRelease(*PeerWidget(), Grid(), Event);
}

template <class S> void TQtGridPeer<S>::InputMethod(QInputMethodEvent& Event) {
    SendCommittedText(*PeerWidget(), Grid(), Event.commitString(), CharTargetOf<S>(Grid()));
}

template class TQtGridPeer<AnsiString>;
template class TQtGridPeer<WideString>;
