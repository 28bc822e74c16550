#include "platform/qt/QtEditPeer.h"

#include "platform/qt/QtInput.h"
#include "platform/qt/QtLook.h"
#include "platform/vcl/Edit.h"

#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <limits>
#include <type_traits>

// --- the widget ---

TEditWidget::TEditWidget() {
    setFrame(false);
    // The model limits the text (MaxLength); Qt's own limit would cut it.
    setMaxLength(std::numeric_limits<int>::max());
    setDragEnabled(false);
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::PreventContextMenu);
    // A click focuses the box through the model (its WM_LBUTTONDOWN), so
    // that a box that discards the click keeps the focus where it is.
    setFocusPolicy(Qt::TabFocus);
}

TEditPeerBase* TEditWidget::EditPeer() const {
    return static_cast<TEditPeerBase*>(Peer());
}

void TEditWidget::SetBorder(int Width, bool Ctl3D) {
    FBorder = Width;
    FCtl3D = Ctl3D;
    // The platform leaves a pixel between the frame and the text.
    int m = Width > 0 ? Width - 1 : 0;
    setTextMargins(m, m, m, m);
    update();
}

void TEditWidget::keyPressEvent(QKeyEvent* Event) {
    if (TEditPeerBase* p = EditPeer())
        p->KeyPress(*Event);
    Event->accept();
}

void TEditWidget::keyReleaseEvent(QKeyEvent* Event) {
    if (TEditPeerBase* p = EditPeer())
        p->KeyRelease(*Event);
    Event->accept();
}

void TEditWidget::inputMethodEvent(QInputMethodEvent* Event) {
    if (TEditPeerBase* p = EditPeer())
        p->InputMethod(*Event);
    Event->accept();
}

void TEditWidget::mousePressEvent(QMouseEvent* Event) {
    if (TEditPeerBase* p = EditPeer())
        p->MousePress(*Event);
}

void TEditWidget::mouseMoveEvent(QMouseEvent* Event) {
    if (TEditPeerBase* p = EditPeer())
        p->MouseMove(*Event);
}

void TEditWidget::mouseReleaseEvent(QMouseEvent* Event) {
    if (TEditPeerBase* p = EditPeer())
        p->MouseRelease(*Event);
}

void TEditWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (TEditPeerBase* p = EditPeer())
        p->MouseDoubleClick(*Event);
}

void TEditWidget::focusInEvent(QFocusEvent* Event) {
    QLineEdit::focusInEvent(Event);
    // Qt selects all on a Tab focus; the model keeps its own selection.
    if (TEditPeerBase* p = EditPeer())
        p->ShowSelection();
    PeerFocusIn(*this);
}

void TEditWidget::paintEvent(QPaintEvent* Event) {
    QLineEdit::paintEvent(Event);
    if (FBorder == 0)
        return;
    QPainter painter(this);
    QRect r = rect();
    if (FCtl3D) {
        Frame3D(painter, r, QtColor(clBtnShadow), QtColor(clBtnHighlight), 1);
        Frame3D(painter, r, QtColor(cl3DDkShadow), QtColor(cl3DLight), 1);
    } else {
        Frame3D(painter, r, QtColor(clWindowFrame), QtColor(clWindowFrame), 1);
    }
}

void TEditWidget::contextMenuEvent(QContextMenuEvent* Event) {
    Event->accept();
}

void TEditWidget::dragEnterEvent(QDragEnterEvent* Event) {
    Event->ignore();
}

// --- the peer ---

template <class S> TQtEditPeer<S>::TQtEditPeer(TCustomEdit<S>& Edit_) : TEditPeerBase(Edit_) {
    auto* w = new TEditWidget;
    Attach(w, w);
}

template <class S> TCustomEdit<S>& TQtEditPeer<S>::Edit() const {
    return static_cast<TCustomEdit<S>&>(Control());
}

template <class S> TShownText TQtEditPeer<S>::MakeShown() const {
    if constexpr (std::is_same_v<S, AnsiString>)
        return TShownText(Edit().Text(), ControlCodePage(Edit()));
    else
        return TShownText(Edit().Text());
}

template <class S> void TQtEditPeer<S>::Apply(TChanges What) {
    TCustomEdit<S>& edit = Edit();
    TEditWidget* w = EditWidget();
    if (What & (chText | chFont)) {
        FShown = MakeShown();
        if (w->text() != FShown.Text())
            w->setText(FShown.Text());
        What |= chSelection;
    }
    if (What & chSelection)
        ShowSelection();
    if (What & chFont)
        w->setFont(QtFont(edit.Font()));
    if (What & (chFont | chColor)) {
        QPalette p = w->palette();
        p.setColor(QPalette::Base, QtColor(edit.Color()));
        p.setColor(QPalette::Window, QtColor(edit.Color()));
        p.setColor(QPalette::Text, QtColor(edit.Font().Color()));
        p.setColor(QPalette::Highlight, QtColor(clHighlight));
        p.setColor(QPalette::HighlightedText, QtColor(clHighlightText));
        w->setPalette(p);
    }
    if (What & chStyle) {
        w->setReadOnly(edit.ReadOnly());
        w->SetBorder(edit.BorderStyle() == bsNone ? 0 : (edit.Ctl3D() ? 2 : 1), edit.Ctl3D());
    }
    TEditPeerBase::Apply(What);
}

template <class S> void TQtEditPeer<S>::ShowSelection() {
    TCustomEdit<S>& edit = Edit();
    Integer caret = edit.CaretPos();
    Integer anchor =
        caret == edit.SelStart() ? edit.SelStart() + edit.SelLength() : edit.SelStart();
    int a = FShown.ToShown(anchor);
    int c = FShown.ToShown(caret);
    TEditWidget* w = EditWidget();
    if (a == c)
        w->setCursorPosition(c);
    else
        w->setSelection(a, c - a);
}

template <class S> void TQtEditPeer<S>::TakeSelection() {
    TEditWidget* w = EditWidget();
    int caret = w->cursorPosition();
    int anchor = caret;
    if (w->hasSelectedText()) {
        int start = w->selectionStart();
        int end = start + static_cast<int>(w->selectedText().size());
        anchor = caret == start ? end : start;
    }
    Integer a = FShown.ToModel(anchor);
    Integer c = FShown.ToModel(caret);
    TCustomEdit<S>& edit = Edit();
    Integer modelCaret = edit.CaretPos();
    Integer modelAnchor =
        modelCaret == edit.SelStart() ? edit.SelStart() + edit.SelLength() : edit.SelStart();
    if (a == modelAnchor && c == modelCaret)
        return;
    TCustomEdit<S>* e = &edit;
    PeerInput(*w, [e, a, c] { e->SetSel(a, c); });
}

template <class S> bool TQtEditPeer<S>::SendMouse(unsigned Msg, QMouseEvent& Event) {
    QPoint p = Event.position().toPoint() - ClientOrigin();
    WPARAM keys = 0;
    if (Event.buttons().testFlag(Qt::LeftButton))
        keys |= MK_LBUTTON;
    if (Event.buttons().testFlag(Qt::RightButton))
        keys |= MK_RBUTTON;
    if (Event.modifiers().testFlag(Qt::ShiftModifier))
        keys |= MK_SHIFT;
    if (Event.modifiers().testFlag(Qt::ControlModifier))
        keys |= MK_CONTROL;
    TCustomEdit<S>* e = &Edit();
    LPARAM pos = MakeLParam(p.x(), p.y());
    return PeerInput(*EditWidget(), [e, Msg, keys, pos] { e->Perform(Msg, keys, pos); });
}

template <class S> void TQtEditPeer<S>::KeyPress(QKeyEvent& Event) {
    SendKeyPress(*EditWidget(), Edit(), Event, CharTargetOf<S>(Edit()));
}

template <class S> void TQtEditPeer<S>::KeyRelease(QKeyEvent& Event) {
    SendKeyRelease(*EditWidget(), Edit(), Event);
}

template <class S> void TQtEditPeer<S>::InputMethod(QInputMethodEvent& Event) {
    SendCommittedText(*EditWidget(), Edit(), Event.commitString(), CharTargetOf<S>(Edit()));
}

template <class S> void TQtEditPeer<S>::MousePress(QMouseEvent& Event) {
    TEditWidget* w = EditWidget();
    if (Event.button() == Qt::RightButton) {
        SendMouse(WM_RBUTTONDOWN, Event);
        return;
    }
    if (Event.button() != Qt::LeftButton)
        return;
    if (!SendMouse(WM_LBUTTONDOWN, Event))
        return;
    w->BaseMousePress(&Event);
    TakeSelection();
}

template <class S> void TQtEditPeer<S>::MouseMove(QMouseEvent& Event) {
    if (!Event.buttons().testFlag(Qt::LeftButton))
        return;
    EditWidget()->BaseMouseMove(&Event);
    TakeSelection();
}

template <class S> void TQtEditPeer<S>::MouseRelease(QMouseEvent& Event) {
    if (Event.button() == Qt::RightButton) {
        SendMouse(WM_RBUTTONUP, Event);
        return;
    }
    if (Event.button() != Qt::LeftButton)
        return;
    EditWidget()->BaseMouseRelease(&Event);
    TakeSelection();
}

template <class S> void TQtEditPeer<S>::MouseDoubleClick(QMouseEvent& Event) {
    if (Event.button() != Qt::LeftButton)
        return;
    EditWidget()->BaseMouseDoubleClick(&Event);
    TakeSelection();
}

template class TQtEditPeer<AnsiString>;
template class TQtEditPeer<WideString>;
