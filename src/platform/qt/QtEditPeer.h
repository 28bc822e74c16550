#pragma once
// Edit boxes (TEdit, TTntEdit and the grids' in-place editors): a QLineEdit
// that shows the model's text, caret and selection and sends every input to
// the model instead of editing itself:
//   - keys: WM_KEYDOWN, WM_CHAR per byte (8-bit box, in the code page of its
//     font's character set) or per UTF-16 unit, WM_KEYUP (QtInput.h); so
//     Backspace is WM_CHAR 8, Ctrl+V WM_CHAR 22 (the model's paste, after
//     the desktop's clipboard text has been taken in), Delete, the arrows,
//     Home and End the model's key-down path;
//   - the left button: WM_LBUTTONDOWN (the box takes the focus), then the
//     caret or selection that the click or drag places goes to the model
//     (SetSel);
//   - the right button: WM_RBUTTONDOWN and WM_RBUTTONUP through WndProc, so
//     that a subclass can discard them; no context menu;
//   - an input method's committed text: its WM_CHAR messages.

#include "platform/qt/QtPeer.h"
#include "platform/qt/QtText.h"

#include <QLineEdit>

class TEditPeerBase;

class TEditWidget : public QLineEdit, public TPeerLink {
    Q_OBJECT
public:
    TEditWidget();

    // Qt's own mouse handling, which places the caret and the selection.
    void BaseMousePress(QMouseEvent* Event) { QLineEdit::mousePressEvent(Event); }
    void BaseMouseMove(QMouseEvent* Event) { QLineEdit::mouseMoveEvent(Event); }
    void BaseMouseRelease(QMouseEvent* Event) { QLineEdit::mouseReleaseEvent(Event); }
    void BaseMouseDoubleClick(QMouseEvent* Event) { QLineEdit::mouseDoubleClickEvent(Event); }

    // The border the widget draws around the text: 0 (none), 1 or 2 pixels.
    void SetBorder(int Width, bool Ctl3D);

protected:
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void paintEvent(QPaintEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;
    void dragEnterEvent(QDragEnterEvent* Event) override;

private:
    TEditPeerBase* EditPeer() const;
    int FBorder = 0;
    bool FCtl3D = true;
};

class TEditPeerBase : public TQtPeer {
public:
    using TQtPeer::TQtPeer;
    TEditWidget* EditWidget() const { return static_cast<TEditWidget*>(Widget()); }

    virtual void KeyPress(QKeyEvent& Event) = 0;
    virtual void KeyRelease(QKeyEvent& Event) = 0;
    virtual void InputMethod(QInputMethodEvent& Event) = 0;
    virtual void MousePress(QMouseEvent& Event) = 0;
    virtual void MouseMove(QMouseEvent& Event) = 0;
    virtual void MouseRelease(QMouseEvent& Event) = 0;
    virtual void MouseDoubleClick(QMouseEvent& Event) = 0;
    // Puts the model's caret and selection on the widget again.
    virtual void ShowSelection() = 0;
};

template <class S> class TCustomEdit;

template <class S> class TQtEditPeer : public TEditPeerBase {
public:
    explicit TQtEditPeer(TCustomEdit<S>& Edit);

    void KeyPress(QKeyEvent& Event) override;
    void KeyRelease(QKeyEvent& Event) override;
    void InputMethod(QInputMethodEvent& Event) override;
    void MousePress(QMouseEvent& Event) override;
    void MouseMove(QMouseEvent& Event) override;
    void MouseRelease(QMouseEvent& Event) override;
    void MouseDoubleClick(QMouseEvent& Event) override;
    void ShowSelection() override;

protected:
    void Apply(TChanges What) override;

private:
    TCustomEdit<S>& Edit() const;
    TShownText MakeShown() const;
    // The widget's caret and selection into the model.
    void TakeSelection();
    bool SendMouse(unsigned Msg, QMouseEvent& Event);

    TShownText FShown;
};
