// The scheme file commands: open and save a scheme, and the table's sort,
// removal of empty rows and exchange of the columns.

#include "window/Quorvel.h"

void TForm1::mn_OpenZqsClick(TObject* /*Sender*/) {}

void TForm1::mn_SaveZqsClick(TObject* /*Sender*/) {}

void TForm1::SB_SortClick(TObject* /*Sender*/) {}

void TForm1::SB_DelEmptyRowClick(TObject* /*Sender*/) {}

void TForm1::SB_ChangeFBClick(TObject* /*Sender*/) {}
