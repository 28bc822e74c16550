#pragma once
// Scroll bars: a QScrollBar showing the model's kind, range, position and
// steps. What the user does to it (arrows, track, thumb drag, ends) becomes
// TScrollBar::UserScroll with the platform's scroll code, and the bar then
// shows the position the model took, whatever Qt would have done.

#include "platform/qt/QtPeer.h"

#include <QScrollBar>

class TScrollBar;

class TScrollBarWidget : public QScrollBar, public TPeerLink {
    Q_OBJECT
public:
    TScrollBarWidget();
    // True while the peer puts the model's values on the bar.
    bool Showing = false;
};

class TQtScrollBarPeer : public TQtPeer {
public:
    explicit TQtScrollBarPeer(TScrollBar& Bar);

protected:
    void Apply(TChanges What) override;

private:
    void Action(int SliderAction);
    TScrollBarWidget* FBar;
};
