#include "platform/vcl/Form.h"

#include "platform/vcl/Application.h"
#include "platform/vcl/Menu.h"
#include "platform/win32/WindowCalls.h"

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace {
// The live forms, for FromHandle. The list outlives every form: forms that
// the default application object still owns go only when that object is
// destroyed at exit, which may come after other statics have gone.
std::vector<TForm*>& LiveForms() {
    static auto* forms = new std::vector<TForm*>;
    return *forms;
}

// SendMessageA to one of the program's own windows: the form's WndProc
// handles it at once, as the platform calls a window procedure of the
// sending thread directly. As for every message the platform hands to a
// form, an exception that leaves the handler is shown by the application,
// and the sender gets 0.
bool DeliverToForm(HWND Handle, UINT Msg, WPARAM WParam, LPARAM LParam, LRESULT& Result) {
    TForm* form = TForm::FromHandle(Handle);
    if (!form)
        return false;
    Result = 0;
    try {
        Result = form->Perform(Msg, WParam, LParam);
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception& e) {
        if (!Application)
            throw;
        Application->HandleException(e);
    }
    return true;
}

const bool DeliveryInstalled = (SetLocalWindowProc(&DeliverToForm), true);
} // namespace

TForm::TForm(TComponent* AOwner) : TWinControl(AOwner) {
    LiveForms().push_back(this);
    SetVisible(false);
    SetBounds(0, 0, 320, 240);
    SetColor(clBtnFace);
    SetParentFont(false);
}

TForm::~TForm() {
    Destroying();
    auto& forms = LiveForms();
    forms.erase(std::remove(forms.begin(), forms.end(), this), forms.end());
    if (FMenu)
        FMenu->FForm = nullptr;
    FMenu = nullptr;
    if (Application)
        Application->FormDestroyed(this);
}

void TForm::AfterConstruction() {
    if (FCreated)
        return;
    FCreated = true;
    if (!OnCreate)
        return;
    try {
        OnCreate(this);
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception& e) {
        // As on the platform: the handler's failure is shown and the form is
        // created all the same.
        if (Application)
            Application->HandleException(e);
        else
            throw;
    }
}

Integer TForm::NonClientHeight() const {
    return 2 * FormFrameWidth + FormCaptionHeight + (FMenu ? FormMenuBarHeight : 0);
}

TRect TForm::GetClientRect() const {
    return Rect(0, 0, std::max(0, Width() - 2 * FormFrameWidth),
                std::max(0, Height() - NonClientHeight()));
}

void TForm::SetClientWidth(Integer Value) {
    SetWidth(Value + 2 * FormFrameWidth);
}

void TForm::SetClientHeight(Integer Value) {
    SetHeight(Value + NonClientHeight());
}

void TForm::UserResize(Integer AClientWidth, Integer AClientHeight) {
    SetBounds(Left(), Top(), AClientWidth + 2 * FormFrameWidth, AClientHeight + NonClientHeight());
}

void TForm::FrameChanged() {
    Changed(chStyle);
    ClientSizeChanged();
    Resize();
}

void TForm::SetMenu(TMainMenu* Value) {
    if (Value == FMenu)
        return;
    bool hadBar = FMenu != nullptr;
    if (FMenu)
        FMenu->FForm = nullptr;
    if (Value && Value->FForm)
        Value->FForm->SetMenu(nullptr);
    FMenu = Value;
    if (FMenu)
        FMenu->FForm = this;
    if (hadBar == (FMenu != nullptr))
        Changed(chStyle);
    else
        FrameChanged();
}

void TForm::MenuDestroyed(TMainMenu* AMenu) {
    if (AMenu != FMenu)
        return;
    FMenu = nullptr;
    if (!IsDestroying())
        FrameChanged();
}

void TForm::MenuItemChanged(TMenuItem& Item, TChanges What) {
    if (IsDestroying())
        return;
    if (auto* peer = dynamic_cast<TFormPeer*>(Peer()))
        peer->MenuChanged(*this, Item, What);
}

void TForm::SetPosition(TPosition Value) {
    if (Value == FPosition)
        return;
    FPosition = Value;
    Changed(chStyle);
}

void TForm::SetVisible(bool Value) {
    if (Value)
        FClosed = false;
    TWinControl::SetVisible(Value);
    if (Value && !Peer())
        CreatePeer();
}

void TForm::DoClose(TCloseAction& Action) {
    if (OnClose)
        OnClose(this, Action);
}

void TForm::Close() {
    if (FClosing || FClosed)
        return;
    FClosing = true;
    TCloseAction action = caHide;
    try {
        DoClose(action);
    } catch (...) {
        FClosing = false;
        throw;
    }
    FClosing = false;
    if (action == caNone)
        return;
    if (Application && Application->MainForm() == this) {
        FClosed = true;
        Application->Terminate();
    } else if (action == caHide || action == caFree) {
        FClosed = true;
        Hide();
    }
}

void TForm::DefaultHandler(TMessage& Message) {
    if (Message.Msg == WM_CLOSE) {
        Close();
        return;
    }
    TWinControl::DefaultHandler(Message);
}

HWND TForm::Handle() const {
    return const_cast<TForm*>(this);
}

TForm* TForm::FromHandle(HWND Handle) {
    for (TForm* f : LiveForms())
        if (f == Handle)
            return f;
    return nullptr;
}
