// Text and CSV export and import of the table.

#include "window/Quorvel.h"

void TForm1::mn_SaveTxtClick(TObject* /*Sender*/) {}

void TForm1::mn_OpenTxtClick(TObject* /*Sender*/) {}
