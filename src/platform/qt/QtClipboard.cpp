#include "platform/qt/QtClipboard.h"

#include "platform/vcl/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

namespace {
bool GLinked = false;
bool GTaking = false; // the model's change comes from the desktop
} // namespace

void LinkClipboard() {
    GLinked = true;
    Clipboard()->OnChange = [] {
        if (GTaking || !QGuiApplication::instance())
            return;
        QGuiApplication::clipboard()->setText(QString::fromStdU16String(Clipboard()->AsWideText()));
    };
}

void UnlinkClipboard() {
    GLinked = false;
    Clipboard()->OnChange = nullptr;
}

void TakeDesktopClipboard() {
    if (!GLinked || !QGuiApplication::instance())
        return;
    GTaking = true;
    Clipboard()->SetAsWideText(QGuiApplication::clipboard()->text().toStdU16String());
    GTaking = false;
}
