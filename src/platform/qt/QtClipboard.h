#pragma once
// The model's clipboard (Clipboard.h) and the desktop's, kept in step: what
// an edit box copies goes to the desktop at once, and a paste first takes
// the desktop's text into the model.

// Links the two while a QGuiApplication exists; UnlinkClipboard undoes it.
void LinkClipboard();
void UnlinkClipboard();
// The desktop's text into the model's clipboard (before a paste).
void TakeDesktopClipboard();
