#include "platform/qt/QtFormPeer.h"

#include "platform/qt/QtLook.h"
#include "platform/vcl/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>

TFormWindow::TFormWindow()
    : QWidget(nullptr), FMenuBar(new QMenuBar(this)), FClient(new QWidget(this)) {
    FClient->setAutoFillBackground(true);
}

int TFormWindow::MenuBarHeight(int Width) const {
    if (FMenuBar->isHidden())
        return 0;
    int h = FMenuBar->heightForWidth(Width);
    return h > 0 ? h : FMenuBar->sizeHint().height();
}

void TFormWindow::LayOut() {
    int bar = MenuBarHeight(width());
    FMenuBar->setGeometry(0, 0, width(), bar);
    FClient->setGeometry(0, bar, width(), height() - bar);
}

void TFormWindow::closeEvent(QCloseEvent* Event) {
    // The model decides: a form that closes hides itself, or ends the loop.
    Event->ignore();
    if (TQtPeer* peer = Peer()) {
        auto* form = static_cast<TForm*>(&peer->Control());
        PeerInput(*this, [form] { form->Close(); });
    }
}

void TFormWindow::resizeEvent(QResizeEvent*) {
    LayOut();
    TQtPeer* peer = Peer();
    if (!peer || !isVisible())
        return;
    auto* form = static_cast<TForm*>(&peer->Control());
    int w = FClient->width();
    int h = FClient->height();
    if (w != form->ClientWidth() || h != form->ClientHeight())
        PeerInput(*this, [form, w, h] { form->UserResize(w, h); });
}

void TFormWindow::moveEvent(QMoveEvent*) {
    TQtPeer* peer = Peer();
    if (!peer || !isVisible())
        return;
    auto* form = static_cast<TForm*>(&peer->Control());
    QPoint p = pos();
    if (p.x() != form->Left() || p.y() != form->Top())
        PeerInput(*this,
                  [form, p] { form->SetBounds(p.x(), p.y(), form->Width(), form->Height()); });
}

TQtFormPeer::TQtFormPeer(TForm& Form_) : TQtPeer(Form_), FWindow(new TFormWindow) {
    FMenu = std::make_unique<TQtMenuBar>(FWindow->MenuBar(), Form_, *FWindow);
    Attach(FWindow, FWindow);
}

TForm& TQtFormPeer::Form() const {
    return static_cast<TForm&>(Control());
}

QWidget* TQtFormPeer::ChildHost() const {
    return FWindow->Client();
}

void TQtFormPeer::Place() {
    TForm& form = Form();
    int bar = FWindow->MenuBarHeight(form.ClientWidth());
    QSize size(form.ClientWidth(), form.ClientHeight() + bar);
    if (FWindow->size() != size)
        FWindow->resize(size);
    FWindow->LayOut();
    QPoint at(form.Left(), form.Top());
    if (!FPlaced || FWindow->pos() != at) {
        switch (form.Position()) {
        case poScreenCenter:
        case poDesktopCenter:
        case poMainFormCenter:
        case poOwnerFormCenter:
            if (!FPlaced)
                if (QScreen* screen = QGuiApplication::primaryScreen())
                    at = screen->availableGeometry().center() -
                         QPoint(form.Width() / 2, form.Height() / 2);
            break;
        default:
            break;
        }
        FWindow->move(at);
        FPlaced = true;
    }
}

void TQtFormPeer::MenuChanged(TForm&, TMenuItem& Item, TChanges What) {
    if (FMenuDirty || !FMenu->ItemChanged(Item, What)) {
        FMenuDirty = true;
        Schedule();
    }
}

void TQtFormPeer::Apply(TChanges What) {
    TForm& form = Form();
    if (What & chStyle) {
        // The menu was set or cleared.
        FMenuDirty = true;
    }
    if (FMenuDirty) {
        FMenuDirty = false;
        FMenu->Rebuild();
        FWindow->MenuBar()->setVisible(form.Menu() != nullptr);
        What |= chBounds;
    }
    if (What & chCaption)
        FWindow->setWindowTitle(AnsiText(form.Caption()));
    if (What & (chColor | chFont)) {
        QPalette p = FWindow->Client()->palette();
        p.setColor(QPalette::Window, QtColor(form.Color()));
        FWindow->Client()->setPalette(p);
    }
    TQtPeer::Apply(What & ~chVisible);
    if (What & chVisible) {
        if (form.Visible()) {
            FWindow->show();
            FWindow->activateWindow();
        } else {
            FWindow->hide();
        }
    }
}
