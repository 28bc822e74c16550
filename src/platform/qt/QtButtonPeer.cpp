#include "platform/qt/QtButtonPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/vcl/Button.h"

TButtonWidget::TButtonWidget() {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (TQtPeer* peer = Peer()) {
            TControl* c = &peer->Control();
            PeerInput(*this, [c] { c->Click(); });
        }
    });
}

void TButtonWidget::focusInEvent(QFocusEvent* Event) {
    QPushButton::focusInEvent(Event);
    PeerFocusIn(*this);
}

TQtButtonPeer::TQtButtonPeer(TButton& Button) : TQtPeer(Button), FButton(new TButtonWidget) {
    Attach(FButton, FButton);
}

void TQtButtonPeer::Apply(TChanges What) {
    TControl& c = Control();
    if (What & chCaption)
        FButton->setText(AnsiText(c.Caption()));
    if (What & chFont)
        FButton->setFont(QtFont(c.Font()));
    if (What & (chFont | chColor)) {
        QPalette p = FButton->palette();
        p.setColor(QPalette::Button, QtColor(c.Color()));
        p.setColor(QPalette::ButtonText, QtColor(c.Font().Color()));
        FButton->setPalette(p);
    }
    TQtPeer::Apply(What);
}
