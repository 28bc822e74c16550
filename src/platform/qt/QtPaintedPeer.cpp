#include "platform/qt/QtPaintedPeer.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

TPeerWidget::TPeerWidget() {
    setFocusPolicy(Qt::NoFocus);
}

TPaintedPeer* TPeerWidget::Painted() const {
    return static_cast<TPaintedPeer*>(Peer());
}

void TPeerWidget::paintEvent(QPaintEvent*) {
    ++FPaintCount;
    if (TPaintedPeer* p = Painted()) {
        QPainter painter(this);
        p->Paint(painter);
    }
}

void TPeerWidget::mousePressEvent(QMouseEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->MousePress(*Event);
}

void TPeerWidget::mouseReleaseEvent(QMouseEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->MouseRelease(*Event);
}

void TPeerWidget::mouseDoubleClickEvent(QMouseEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->MouseDoubleClick(*Event);
}

void TPeerWidget::mouseMoveEvent(QMouseEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->MouseMove(*Event);
}

void TPeerWidget::wheelEvent(QWheelEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->Wheel(*Event);
}

void TPeerWidget::keyPressEvent(QKeyEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->KeyPress(*Event);
}

void TPeerWidget::keyReleaseEvent(QKeyEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->KeyRelease(*Event);
}

void TPeerWidget::inputMethodEvent(QInputMethodEvent* Event) {
    if (TPaintedPeer* p = Painted())
        p->InputMethod(*Event);
}

void TPeerWidget::focusInEvent(QFocusEvent* Event) {
    QWidget::focusInEvent(Event);
    PeerFocusIn(*this);
}

void TPeerWidget::enterEvent(QEnterEvent*) {
    if (TPaintedPeer* p = Painted())
        p->Hover(true);
}

void TPeerWidget::leaveEvent(QEvent*) {
    if (TPaintedPeer* p = Painted())
        p->Hover(false);
}

void TPaintedPeer::AttachWidget() {
    auto* w = new TPeerWidget;
    Attach(w, w);
}
