#pragma once
// Peers that draw their control themselves (panels, labels, group boxes,
// speed buttons, grids) on one kind of widget, which hands its paint and
// input events to the peer.

#include "platform/qt/QtPeer.h"

#include <QWidget>

class QPainter;

class TPaintedPeer;

class TPeerWidget : public QWidget, public TPeerLink {
    Q_OBJECT
public:
    TPeerWidget();

    // Paint events so far (a measure of how cheaply the peer syncs).
    int PaintCount() const { return FPaintCount; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void wheelEvent(QWheelEvent* Event) override;
    void keyPressEvent(QKeyEvent* Event) override;
    void keyReleaseEvent(QKeyEvent* Event) override;
    void inputMethodEvent(QInputMethodEvent* Event) override;
    void focusInEvent(QFocusEvent* Event) override;
    void enterEvent(QEnterEvent* Event) override;
    void leaveEvent(QEvent* Event) override;

private:
    TPaintedPeer* Painted() const;
    int FPaintCount = 0;
};

class TPaintedPeer : public TQtPeer {
public:
    explicit TPaintedPeer(TControl& Control) : TQtPeer(Control) {}

    TPeerWidget* PeerWidget() const { return static_cast<TPeerWidget*>(Widget()); }

    virtual void Paint(QPainter& Painter) = 0;
    // Input. The peer may be gone when an input returns (PeerInput returned
    // false): a handler then returns at once.
    virtual void MousePress(QMouseEvent&) {}
    virtual void MouseRelease(QMouseEvent&) {}
    virtual void MouseDoubleClick(QMouseEvent& Event) { MousePress(Event); }
    virtual void MouseMove(QMouseEvent&) {}
    virtual void Wheel(QWheelEvent&) {}
    virtual void KeyPress(QKeyEvent&) {}
    virtual void KeyRelease(QKeyEvent&) {}
    virtual void InputMethod(QInputMethodEvent&) {}
    virtual void Hover(bool) {}

protected:
    // Makes a new TPeerWidget the control's widget.
    void AttachWidget();
};
