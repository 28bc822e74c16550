#pragma once
// Push buttons: a QPushButton showing the caption ('&' marks the
// accelerator, as on the platform) in the control's font; a click calls
// TButton::Click through the application's dispatch.

#include "platform/qt/QtPeer.h"

#include <QPushButton>

class TButton;

class TButtonWidget : public QPushButton, public TPeerLink {
    Q_OBJECT
public:
    TButtonWidget();

protected:
    void focusInEvent(QFocusEvent* Event) override;
};

class TQtButtonPeer : public TQtPeer {
public:
    explicit TQtButtonPeer(TButton& Button);

protected:
    void Apply(TChanges What) override;

private:
    TButtonWidget* FButton;
};
