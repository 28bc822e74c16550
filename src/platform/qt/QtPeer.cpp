#include "platform/qt/QtPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/WinControl.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMetaObject>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace {

// Peers with pending updates; a peer that goes while queued leaves nullptr.
std::vector<TQtPeer*>& Queue() {
    static std::vector<TQtPeer*> queue;
    return queue;
}
bool GFlushPosted = false;
// Peers being destroyed: Qt moves the focus away from their hidden widgets,
// which is no input of the user's, and the controls may be half destroyed.
int GRetiring = 0;

bool Destroying(const TControl* Control) {
    for (const TControl* c = Control; c; c = c->Parent())
        if (c->IsDestroying())
            return true;
    return false;
}

} // namespace

TQtPeer::TQtPeer(TControl& Control) : FControl(Control) {}

TQtPeer::~TQtPeer() {
    if (FQueued)
        for (TQtPeer*& p : Queue())
            if (p == this)
                p = nullptr;
    if (FLink)
        FLink->FPeer = nullptr;
    if (FWidget) {
        ++GRetiring;
        FWidget->hide();
        --GRetiring;
        FWidget->deleteLater();
    }
}

TQtPeer* TQtPeer::Of(const TControl* Control) {
    return Control ? dynamic_cast<TQtPeer*>(Control->Peer()) : nullptr;
}

void TQtPeer::Changed(TControl&, TChanges) {
    Schedule();
}

void TQtPeer::Schedule() {
    if (!FQueued) {
        FQueued = true;
        Queue().push_back(this);
    }
    if (!GFlushPosted && QCoreApplication::instance()) {
        GFlushPosted = true;
        QMetaObject::invokeMethod(
            QCoreApplication::instance(), [] { FlushPeerUpdates(); }, Qt::QueuedConnection);
    }
}

void FlushPeerUpdates() {
    GFlushPosted = false;
    auto& queue = Queue();
    // Indexed: a peer's update may queue more peers.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        TQtPeer* p = queue[i];
        if (!p)
            continue;
        queue[i] = nullptr;
        p->FQueued = false;
        p->Sync();
    }
    queue.clear();
}

void TQtPeer::Sync() {
    Apply(FControl.TakeChanges());
}

QPoint TQtPeer::ClientOrigin() const {
    // A windowed control's client rect lies inside its frame, which is as
    // wide on every side.
    int frame = (FControl.Width() - FControl.ClientWidth()) / 2;
    return QPoint(frame, frame);
}

void TQtPeer::Place() {
    if (!FWidget)
        return;
    QPoint origin;
    if (TQtPeer* parent = Of(FControl.Parent()))
        origin = parent->ClientOrigin();
    FWidget->setGeometry(origin.x() + FControl.Left(), origin.y() + FControl.Top(),
                         FControl.Width(), FControl.Height());
}

void TQtPeer::Attach(QWidget* Widget, TPeerLink* Link) {
    FWidget = Widget;
    FLink = Link;
    Link->FPeer = this;
    if (TQtPeer* parent = Of(FControl.Parent()))
        Widget->setParent(parent->ChildHost());
    FControl.TakeChanges();
    Apply(~TChanges{0});
    // The new widget lies above its siblings; the parent puts it in its
    // place in the z-order.
    if (TQtPeer* parent = Of(FControl.Parent()))
        parent->Restack(this);
}

void TQtPeer::Restack(const TQtPeer* Fresh) {
    // Controls() lists the children bottom to top.
    auto* w = dynamic_cast<TWinControl*>(&FControl);
    if (!w)
        return;
    for (Integer i = 0; i < w->ControlCount(); ++i) {
        TControl* c = w->Controls(i);
        const TQtPeer* child = Fresh && &Fresh->Control() == c ? Fresh : Of(c);
        if (child && child->FWidget)
            child->FWidget->raise();
    }
}

void TQtPeer::Apply(TChanges What) {
    if (!FWidget)
        return;
    if (What & chBounds)
        Place();
    if (What & (chBounds | chStyle)) {
        // The frame may have changed: the children's places move with it.
        if (auto* w = dynamic_cast<TWinControl*>(&FControl))
            for (Integer i = 0; i < w->ControlCount(); ++i)
                if (TQtPeer* child = Of(w->Controls(i)))
                    child->Place();
    }
    if (What & chVisible) {
        if (!FControl.Visible())
            HandOnFocus();
        FWidget->setVisible(FControl.Visible());
    }
    if (What & chEnabled)
        FWidget->setEnabled(FControl.Enabled());
    if (What & chHint)
        FWidget->setToolTip(FControl.ShowHint() ? ShortHint(FControl.Hint()) : QString());
    if (What & chChildren)
        Restack();
    if (What & chFocus) {
        auto* w = dynamic_cast<TWinControl*>(&FControl);
        if (w && w->Focused() && !FWidget->hasFocus())
            FWidget->setFocus(Qt::OtherFocusReason);
        // A parent may show whether the focus lies within it (a grid and its
        // in-place editor).
        if (TQtPeer* parent = Of(FControl.Parent()); parent && parent->Widget())
            parent->Widget()->update();
    }
    if (What & (chCaption | chFont | chColor | chStyle | chFocus))
        FWidget->update();
}

void TQtPeer::HandOnFocus() {
    QWidget* focus = QApplication::focusWidget();
    if (!focus || (focus != FWidget && !FWidget->isAncestorOf(focus)))
        return;
    // The model has already given the focus to another control (a grid
    // takes it back from its closing in-place editor). Qt, left alone, would
    // pass it on to the next widget in the tab chain when this one hides,
    // and that widget's focus-in would take it from the model's control.
    TWinControl* target = TWinControl::FocusedControl();
    auto* self = dynamic_cast<TWinControl*>(&FControl);
    if (!target || target == self || (self && self->ContainsControl(target)))
        return;
    TQtPeer* peer = Of(target);
    if (peer && peer->FWidget && peer->FWidget->isVisible())
        peer->FWidget->setFocus(Qt::OtherFocusReason);
}

bool PeerInput(const TPeerLink& Link, const std::function<void()>& Input) {
    if (!Link.Peer() || GRetiring > 0 || Destroying(&Link.Peer()->Control()))
        return false;
    try {
        Application->Dispatch(Input);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "quorvel: internal error: %s\n", e.what());
        std::abort();
    }
    return Link.Peer() != nullptr;
}

void PeerFocusIn(const TPeerLink& Link) {
    TQtPeer* peer = Link.Peer();
    if (!peer || GRetiring > 0 || Destroying(&peer->Control()))
        return;
    auto* w = dynamic_cast<TWinControl*>(&peer->Control());
    if (!w || w->Focused() || !w->CanFocus())
        return;
    PeerInput(Link, [w] { w->SetFocus(); });
}
