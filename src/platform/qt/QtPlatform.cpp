#include "platform/qt/QtPlatform.h"

#include "platform/qt/QtBackend.h"
#include "platform/qt/QtClipboard.h"
#include "platform/qt/QtPeer.h"
#include "platform/qt/QtPeerFactory.h"
#include "platform/qt/QtSpeedButtonPeer.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Peer.h"

#include <QApplication>
#include <QFont>
#include <QPixmap>
#include <QStringList>

struct TQtDisplay::TState {
    TQtBackend Backend;
    TUIBackend* Previous = nullptr;
};

TQtDisplay::TQtDisplay() : FState(std::make_unique<TState>()) {
    QApplication::setQuitOnLastWindowClosed(false);
    // Menus and boxes: the platform's CJK system font, 9 points.
    QFont font;
    font.setFamilies(QStringList{QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(12);
    QApplication::setFont(font);
    FState->Previous = SetUIBackend(&FState->Backend);
    SetPeerFactory(CreateQtPeer);
    LinkClipboard();
    // Glyphs that are not built in are looked up in the program's folder.
    SetGlyphFolder(QCoreApplication::applicationDirPath().toStdString());
}

TQtDisplay::~TQtDisplay() {
    UnlinkClipboard();
    SetPeerFactory({});
    SetUIBackend(FState->Previous);
    FlushPeerUpdates();
}

int RunWithQt(int argc, char** argv, const std::function<int()>& ProgramMain) {
    QApplication app(argc, argv);
    int result = 0;
    {
        TQtDisplay display;
        result = ProgramMain();
        // No peer may outlive Qt.
        if (Application)
            Application->DestroyComponents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return result;
}

void UpdateScreen() {
    FlushPeerUpdates();
    QCoreApplication::processEvents();
    FlushPeerUpdates();
}

bool SaveScreenshot(const TControl& Control, const std::string& HostPath) {
    UpdateScreen();
    TQtPeer* peer = TQtPeer::Of(&Control);
    if (!peer || !peer->Widget())
        return false;
    return peer->Widget()->grab().save(QString::fromStdString(HostPath), "PNG");
}
