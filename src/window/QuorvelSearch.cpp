// The character and code search.

#include "window/Quorvel.h"

void TForm1::Button_SearchStrClick(TObject* /*Sender*/) {}
