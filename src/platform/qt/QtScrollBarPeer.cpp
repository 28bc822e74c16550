#include "platform/qt/QtScrollBarPeer.h"

#include "platform/vcl/ScrollBar.h"

TScrollBarWidget::TScrollBarWidget() {
    setFocusPolicy(Qt::NoFocus);
}

TQtScrollBarPeer::TQtScrollBarPeer(TScrollBar& Bar) : TQtPeer(Bar), FBar(new TScrollBarWidget) {
    QObject::connect(FBar, &QAbstractSlider::actionTriggered, FBar, [this](int a) { Action(a); });
    // The platform reports the thumb's release at its place as well.
    QObject::connect(FBar, &QAbstractSlider::sliderReleased, FBar, [this] {
        auto* bar = static_cast<TScrollBar*>(&Control());
        int pos = FBar->sliderPosition();
        TScrollBarWidget* w = FBar;
        if (PeerInput(*w, [bar, pos] { bar->UserScroll(scPosition, pos); }))
            w->setSliderPosition(bar->Position());
    });
    Attach(FBar, FBar);
}

void TQtScrollBarPeer::Apply(TChanges What) {
    if (What & chPosition) {
        auto& bar = static_cast<TScrollBar&>(Control());
        FBar->Showing = true;
        FBar->setOrientation(bar.Kind() == sbVertical ? Qt::Vertical : Qt::Horizontal);
        FBar->setRange(bar.Min(), bar.Max());
        FBar->setSingleStep(bar.SmallChange());
        FBar->setPageStep(bar.LargeChange());
        FBar->setValue(bar.Position());
        FBar->Showing = false;
    }
    TQtPeer::Apply(What);
}

void TQtScrollBarPeer::Action(int SliderAction) {
    if (FBar->Showing)
        return;
    TScrollCode code;
    switch (SliderAction) {
    case QAbstractSlider::SliderSingleStepAdd:
        code = scLineDown;
        break;
    case QAbstractSlider::SliderSingleStepSub:
        code = scLineUp;
        break;
    case QAbstractSlider::SliderPageStepAdd:
        code = scPageDown;
        break;
    case QAbstractSlider::SliderPageStepSub:
        code = scPageUp;
        break;
    case QAbstractSlider::SliderToMinimum:
        code = scTop;
        break;
    case QAbstractSlider::SliderToMaximum:
        code = scBottom;
        break;
    case QAbstractSlider::SliderMove:
        code = scTrack;
        break;
    default:
        return;
    }
    auto* bar = static_cast<TScrollBar*>(&Control());
    int pos = FBar->sliderPosition();
    TScrollBarWidget* w = FBar;
    if (!PeerInput(*w, [bar, code, pos] { bar->UserScroll(code, pos); }))
        return;
    // The model's position, not Qt's step, is what the bar shows.
    w->setSliderPosition(bar->Position());
}
