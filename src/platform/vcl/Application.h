#pragma once
// TApplication and the program's one application object, Application.
//
// The main routine:
//   Application->Initialize();
//   Application->SetTitle("...");
//   Application->CreateForm(Form1);   // the first form becomes the main form
//   Application->Run();               // shows it, runs the loop until it closes
//
// The message loop belongs to the user-interface backend (Dialogs.h,
// RunMessageLoop): the Qt backend runs Qt's event loop; with the test
// backend, or no backend at all, Run shows the main form and returns at
// once.
//
// Every entry from a peer into the model (a click, a typed key, a close
// request, a menu choice) goes through Dispatch, so that an exception that
// escapes a handler reaches HandleException, which shows its message in a
// plain message box titled with Title, and the loop goes on:
//
//   QObject::connect(button, &QPushButton::clicked,
//                    [c] { Application->Dispatch([c] { c->Click(); }); });
//
// What Dispatch handles: every std::exception but the std::logic_error
// family. A logic error is a fault of the program or of its harness (a box
// with no backend installed, an unexpected box in a test, a broken
// invariant), never a failed command, and escapes.
//
// The model knows one application, the one Application points to: forms
// report their close and destruction to it. A test may point Application at
// an instance of its own for its duration.

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Form.h"

#include <exception>
#include <functional>
#include <type_traits>

class TApplication : public TComponent {
public:
    explicit TApplication(TComponent* AOwner);
    // Frees the forms it owns (DestroyComponents).
    ~TApplication() override;

    // Nothing needs initialising here: the display layer installs its
    // backend and peer factory before the main routine runs. Kept so that the
    // main routine reads as on the platform.
    void Initialize() {}

    // The title of every plain message box (and of the task-bar entry); it
    // is the dialogs' application title (Dialogs.h).
    const AnsiString& Title() const;
    void SetTitle(const AnsiString& Value);

    // Constructs a form of class T owned by the application, stores it in
    // Reference, fires its OnCreate (TForm::AfterConstruction) and, if the
    // application has no main form yet, makes it the main form: as on the
    // platform, MainForm is still empty while OnCreate runs, and Reference
    // is already set. An exception from T's constructor leaves Reference
    // empty and propagates; one from OnCreate goes to HandleException and
    // the form is created all the same.
    template <class T> void CreateForm(T*& Reference) {
        static_assert(std::is_base_of_v<TForm, T>, "CreateForm creates forms");
        Reference = nullptr;
        T* form = new T(this);
        Reference = form;
        FormCreated(form);
    }
    TForm* MainForm() const { return FMainForm; }

    // Shows the main form and runs the backend's message loop until
    // Terminate (the main form's close calls it). Without a main form it
    // returns at once; after Terminate it does not enter the loop.
    void Run();
    // Ends the message loop. Calling it again does nothing more.
    void Terminate();
    bool Terminated() const { return FTerminated; }

    // The default exception handler: E's message in a plain message box.
    void HandleException(const std::exception& E);
    // Runs one input from a peer, handing what it raises to HandleException
    // (see above). Nested calls (input during a modal box) are allowed.
    void Dispatch(const std::function<void()>& Input);

    // Frees every component the application owns (its forms), last created
    // first. The main routine calls it before the display layer shuts down,
    // so that no peer outlives its toolkit.
    void DestroyComponents();

private:
    friend class TForm;

    void FormCreated(TForm* Form);
    void FormDestroyed(TForm* Form);

    TForm* FMainForm = nullptr;
    bool FTerminated = false;
};

// The program's application object; it exists before main runs.
extern TApplication* Application;
