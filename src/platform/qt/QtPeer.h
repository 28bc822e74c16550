#pragma once
// The base of every Qt peer: a widget that mirrors one control of the model.
//
// Updates are deferred: Changed() only queues the peer; the queue is served
// once per pass of the event loop (or by FlushPeerUpdates), where each peer
// takes its control's pending changes (TakeChanges) and shows what they
// name. So a command that changes thousands of cells costs one update.
//
// Input goes the other way, through PeerInput: every mouse, keyboard and
// window event becomes a call of the model's input methods inside the
// application's Dispatch, so an escaped exception is shown in a plain
// message box and the loop goes on.
//
// A widget keeps a link to its peer (TPeerLink). The peer clears it when it
// goes and hands the widget to Qt for a deferred delete, since it may go in
// the middle of one of the widget's own event handlers (a click that frees
// the panel the button lies on); handlers check the link after each input.

#include "platform/vcl/Form.h"
#include "platform/vcl/Peer.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

#include <functional>

class TQtPeer;

class TPeerLink {
public:
    TQtPeer* Peer() const { return FPeer; }

private:
    friend class TQtPeer;
    TQtPeer* FPeer = nullptr;
};

// Every peer is a TFormPeer, so that a form's peer receives its menu's
// changes; the others never do.
class TQtPeer : public TFormPeer {
public:
    explicit TQtPeer(TControl& Control);
    ~TQtPeer() override;
    TQtPeer(const TQtPeer&) = delete;
    TQtPeer& operator=(const TQtPeer&) = delete;

    TControl& Control() const { return FControl; }
    QWidget* Widget() const { return FWidget; }
    // The peer of a control, if it has a Qt peer.
    static TQtPeer* Of(const TControl* Control);

    void Changed(TControl& Control, TChanges What) override;
    void MenuChanged(TForm&, TMenuItem&, TChanges) override {}

    // Queues the peer for the next update.
    void Schedule();
    // Takes the control's pending changes and shows them.
    void Sync();

    // The widget the children's widgets lie in, and where the control's
    // client area starts in it (a windowed control's frame lies around it).
    virtual QWidget* ChildHost() const { return FWidget; }
    virtual QPoint ClientOrigin() const;
    // Puts the widget at the model's pixels within the parent's client area.
    virtual void Place();

protected:
    // Makes Widget the control's widget: parents it into the parent peer's
    // host, links it and shows the control's whole state. The derived
    // constructor calls it last.
    void Attach(QWidget* Widget, TPeerLink* Link);
    // Shows what What names. Overrides handle their class's properties and
    // call the inherited Apply for the common ones (bounds, visibility,
    // enabled state, hint, z-order of the children, focus).
    virtual void Apply(TChanges What);

private:
    // Before the widget hides: gives the Qt focus that lies in it to the
    // control that has the model's focus.
    void HandOnFocus();
    // Puts the children's widgets in the model's z-order. Fresh is a peer
    // still being made, which its control does not know yet.
    void Restack(const TQtPeer* Fresh = nullptr);

    friend void FlushPeerUpdates();

    TControl& FControl;
    QPointer<QWidget> FWidget;
    TPeerLink* FLink = nullptr;
    bool FQueued = false;
};

// Serves the update queue now (tests, screenshots).
void FlushPeerUpdates();

// Runs one input into the model through Application->Dispatch. Returns
// false when the link's peer went away meanwhile (the caller then stops
// touching the control). A std::logic_error is a fault of the program, not
// a failed command: it is reported and ends the program.
bool PeerInput(const TPeerLink& Link, const std::function<void()>& Input);

// Mirrors a widget's keyboard focus into the model (focus-in handlers call
// it): the control takes the focus unless it has it already.
void PeerFocusIn(const TPeerLink& Link);
