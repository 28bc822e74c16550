#include "window/software.h"

#include "platform/vcl/Application.h"
#include "window/Quorvel.h"

int QuorvelMain() {
    Application->Initialize();
    {
        // The clean-up runs however the block ends.
        struct TFreeGridEventAtEnd {
            ~TFreeGridEventAtEnd() { FreeGridEvent(); }
        } cleanUp;
        CreateGridEvent();
        Application->SetTitle("Quorvel");
        Application->CreateForm(Form1);
        Application->Run();
    }
    // The window goes last, with its panels and their controls, the grid
    // panel among them.
    Application->DestroyComponents();
    Form1 = nullptr;
    return 0;
}
