#pragma once
// The peer of a form: a top-level window with a menu bar above the client
// area. The client area is exactly the model's (626 x 394 for a 634 x 440
// form with a menu); the desktop's window manager adds its own frame, so
// the window is sized to hold the menu bar and that client area, whatever
// height the menu bar takes here.
//
// Input: the close box asks the form to close (TForm::Close: OnClose and
// the platform's close rules); a resize by the user becomes
// TForm::UserResize with the new client size; a move sets the form's
// position.

#include "platform/qt/QtMenuBar.h"
#include "platform/qt/QtPeer.h"

#include <QWidget>

#include <memory>

class QMenuBar;
class TForm;

class TFormWindow : public QWidget, public TPeerLink {
    Q_OBJECT
public:
    TFormWindow();

    QMenuBar* MenuBar() const { return FMenuBar; }
    QWidget* Client() const { return FClient; }
    // The menu bar's height in a window Width pixels wide (0 without menu).
    int MenuBarHeight(int Width) const;
    // Places the menu bar and the client area in the window.
    void LayOut();

protected:
    void closeEvent(QCloseEvent* Event) override;
    void resizeEvent(QResizeEvent* Event) override;
    void moveEvent(QMoveEvent* Event) override;

private:
    QMenuBar* FMenuBar;
    QWidget* FClient;
};

class TQtFormPeer : public TQtPeer {
public:
    explicit TQtFormPeer(TForm& Form);

    TForm& Form() const;
    TFormWindow* Window() const { return FWindow; }
    QWidget* ChildHost() const override;
    QPoint ClientOrigin() const override { return QPoint(0, 0); }
    void Place() override;

    void MenuChanged(TForm& Form, TMenuItem& Item, TChanges What) override;

protected:
    void Apply(TChanges What) override;

private:
    TFormWindow* FWindow;
    std::unique_ptr<TQtMenuBar> FMenu;
    bool FMenuDirty = true;
    bool FPlaced = false;
};
