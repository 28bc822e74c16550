#pragma once
// TForm: a top-level window with a caption bar, a sizing frame and an
// optional main menu.
//
// Geometry. Left, Top, Width and Height are the outer rectangle on the
// screen, frame included. The client area, in which the children are
// aligned and placed (their coordinates are relative to it, below the menu
// bar), is what the platform's frame leaves:
//   FormFrameWidth     4  sizing frame on the left, right and bottom, and
//                         above the caption bar
//   FormCaptionHeight 19  caption bar, its lower edge line included
//   FormMenuBarHeight 19  one row of menu bar, while Menu is set
// So a 634 x 440 window with a menu has a 626 x 394 client area, and
// SetClientWidth / SetClientHeight change the outer size by the frame. The
// menu bar is taken to be one row at every width; it counts as soon as Menu
// is set, whatever items it holds. Setting or clearing Menu changes the
// client height: the children re-align and OnResize fires, as the
// platform's WM_SIZE does. OnResize fires on every change of the outer size
// too.
//
// Lifecycle.
//   - construction: hidden, 320 x 240, colour clBtnFace, ParentFont off;
//     the program's form class builds its controls in its constructor;
//   - AfterConstruction(): fires OnCreate once (the application's
//     CreateForm calls it; C++ cannot run the program's handler from the
//     base constructor). An exception that leaves OnCreate goes to
//     Application->HandleException, and the form goes on as if OnCreate had
//     ended there;
//   - Show() / SetVisible(true): the first showing creates the form's peer
//     and, through it, its children's (Peer.h);
//   - Close(): what the close box does (WM_CLOSE comes here too). OnClose
//     runs with Action caHide (the main form: the same, and the application
//     then ends its loop). caNone refuses the close; caHide and caFree hide
//     a form that is not the main form; caMinimize leaves it shown (no
//     window states are modelled). A close request while OnClose runs, or
//     after the form has closed, does nothing: Closed() tells. Showing the
//     form again makes it closable again.
//
// Messages. Perform / WndProc as for every control; WM_CLOSE ends in
// Close(). The program's form class handles its own messages (WM_USER + n)
// by overriding WndProc, the platform's message map:
//
//   void WndProc(TMessage& m) override {
//       if (m.Msg == WM_ADVCLICKED) { WMAdvClicked(m); return; }
//       TForm::WndProc(m);
//   }
//
// Handle() identifies the form as a window; FromHandle turns a handle back
// into the form while the form lives. SendMessageA (WindowCalls.h) to a
// form's Handle() goes through it to the form's WndProc, the same entry as
// Perform, and returns the message's Result; a handler that raises is shown
// by the application and the sender gets 0. So a message of the program's
// own, such as WM_ADVCLICKED to the main form, is sent with
//
//   SendMessageA(Form->Handle(), WM_ADVCLICKED, 1, 0);
//
// and handled by the form class's WndProc override above.
//
// Peer notifications: those of TWinControl, plus chStyle for Menu and
// Position. A form's peer that implements TFormPeer also receives the menu
// changes (Menu.h).

#include "platform/vcl/WinControl.h"
#include "platform/win32/WinTypes.h"

class TMainMenu;
class TMenuItem;
class TForm;

constexpr Integer FormFrameWidth = 4;
constexpr Integer FormCaptionHeight = 19;
constexpr Integer FormMenuBarHeight = 19;

enum TCloseAction { caNone, caHide, caFree, caMinimize };
using TCloseEvent = std::function<void(TObject* Sender, TCloseAction& Action)>;

// Where the window first appears. poDesigned: at Left, Top; the others are
// the window manager's placements of the platform (the peer applies them).
enum TPosition {
    poDesigned,
    poDefault,
    poDefaultPosOnly,
    poDefaultSizeOnly,
    poScreenCenter,
    poDesktopCenter,
    poMainFormCenter,
    poOwnerFormCenter
};

// The peer of a form, which mirrors the form's menu in its menu bar.
class TFormPeer : public TControlPeer {
public:
    // A change of an item of the form's menu (see Menu.h for the bits).
    virtual void MenuChanged(TForm& Form, TMenuItem& Item, TChanges What) = 0;
};

class TForm : public TWinControl {
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;

    // Fires OnCreate, the first time only.
    void AfterConstruction();

    // Client area: the outer size less the frame (see above).
    TRect GetClientRect() const override;
    void SetClientWidth(Integer Value);
    void SetClientHeight(Integer Value);
    // Input method: the user resized the window to this client size (one
    // size change, one OnResize).
    void UserResize(Integer AClientWidth, Integer AClientHeight);

    // The menu bar's menu, or nullptr. The form forgets a menu that is
    // destroyed; a menu is shown by one form at a time (setting it on a
    // second form takes it from the first).
    TMainMenu* Menu() const { return FMenu; }
    void SetMenu(TMainMenu* Value);

    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition Value);

    void SetVisible(bool Value) override;

    // The close box (see above).
    void Close();
    // A close went through, and the form has not been shown since.
    bool Closed() const { return FClosed; }

    HWND Handle() const;
    // The live form with that handle, or nullptr.
    static TForm* FromHandle(HWND Handle);

    TNotifyEvent OnCreate;
    TCloseEvent OnClose;

protected:
    // Runs OnClose with Action.
    virtual void DoClose(TCloseAction& Action);
    // WM_CLOSE closes the form.
    void DefaultHandler(TMessage& Message) override;

private:
    friend class TMainMenu;

    void MenuItemChanged(TMenuItem& Item, TChanges What);
    void MenuDestroyed(TMainMenu* AMenu);
    // The client area changed without a change of the outer size.
    void FrameChanged();
    Integer NonClientHeight() const;

    TMainMenu* FMenu = nullptr;
    TPosition FPosition = poDesigned;
    bool FCreated = false;
    bool FClosing = false;
    bool FClosed = false;
};
