// The finders of equal neighbours and of rows whose front equals their
// back, their extract files and the removal of the temporary files.

#include "window/Quorvel.h"

void TForm1::SB_FindSameClick(TObject* /*Sender*/) {}

void TForm1::SB_FindUselessClick(TObject* /*Sender*/) {}

void TForm1::SB_FindSameToFileClick(TObject* /*Sender*/) {}

void TForm1::SB_FindUselessToFileClick(TObject* /*Sender*/) {}

void TForm1::mn_DeleteTempFileClick(TObject* /*Sender*/) {}
