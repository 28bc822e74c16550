// The encoding menus: the check marks that mirror the table's TypeCode, and
// the choice of an encoding for the whole table or for the back column.

#include "window/Quorvel.h"

void TForm1::Update_mn_List1(Integer Code) {
    TMenuItem* Items[] = {mn_List1GB, mn_List1B5, mn_List1KR, mn_List1JP, mn_List1Un};
    for (TMenuItem* m : Items)
        m->SetChecked(false);
    const Integer Digit = Code / 10;
    for (TMenuItem* m : Items)
        if (m->Tag() == Digit)
            m->SetChecked(true);
}

void TForm1::Update_mn_List2(Integer Code) {
    TMenuItem* Items[] = {mn_List2GB, mn_List2B5, mn_List2KR, mn_List2JP, mn_List2UN};
    for (TMenuItem* m : Items)
        m->SetChecked(false);
    const Integer Digit = Code % 10;
    for (TMenuItem* m : Items)
        if (m->Tag() == Digit)
            m->SetChecked(true);
}

void TForm1::mn_List1GBClick(TObject* /*Sender*/) {}

void TForm1::mn_List2GBClick(TObject* /*Sender*/) {}
