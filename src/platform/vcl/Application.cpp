#include "platform/vcl/Application.h"

#include "platform/vcl/Dialogs.h"

#include <stdexcept>

namespace {
TApplication& DefaultApplication() {
    static TApplication app(nullptr);
    return app;
}
} // namespace

TApplication* Application = &DefaultApplication();

TApplication::TApplication(TComponent* AOwner) : TComponent(AOwner) {}

TApplication::~TApplication() {
    DestroyComponents();
}

const AnsiString& TApplication::Title() const {
    return ApplicationTitle();
}

void TApplication::SetTitle(const AnsiString& Value) {
    SetApplicationTitle(Value);
}

void TApplication::FormCreated(TForm* Form) {
    Form->AfterConstruction();
    if (!FMainForm)
        FMainForm = Form;
}

void TApplication::FormDestroyed(TForm* Form) {
    if (FMainForm == Form)
        FMainForm = nullptr;
}

void TApplication::Run() {
    if (!FMainForm)
        return;
    FMainForm->Show();
    if (FTerminated)
        return;
    if (TUIBackend* backend = UIBackend())
        backend->RunMessageLoop(*this);
}

void TApplication::Terminate() {
    if (FTerminated)
        return;
    FTerminated = true;
    if (TUIBackend* backend = UIBackend())
        backend->QuitMessageLoop();
}

void TApplication::HandleException(const std::exception& E) {
    if (auto* e = dynamic_cast<const Exception*>(&E))
        ShowMessage(e->Message);
    else
        ShowMessage(E.what());
}

void TApplication::Dispatch(const std::function<void()>& Input) {
    try {
        Input();
    } catch (const std::logic_error&) {
        throw;
    } catch (const std::exception& e) {
        HandleException(e);
    }
}

void TApplication::DestroyComponents() {
    while (ComponentCount() > 0)
        delete Components(ComponentCount() - 1);
    FMainForm = nullptr;
}
