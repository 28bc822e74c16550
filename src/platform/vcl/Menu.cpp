#include "platform/vcl/Menu.h"

#include "platform/vcl/Form.h"

#include <algorithm>

TMenuItem::TMenuItem(TComponent* AOwner) : TComponent(AOwner) {}

TMenuItem::~TMenuItem() {
    Destroying();
    // Each sub-item leaves this list in its own destructor.
    while (!FItems.empty())
        delete FItems.back();
    if (FParent)
        FParent->Remove(this);
}

void TMenuItem::SetCaption(const AnsiString& Value) {
    if (Value == FCaption)
        return;
    FCaption = Value;
    Changed(chCaption);
}

void TMenuItem::SetEnabled(bool Value) {
    if (Value == FEnabled)
        return;
    FEnabled = Value;
    Changed(chEnabled);
}

void TMenuItem::SetChecked(bool Value) {
    if (Value == FChecked)
        return;
    FChecked = Value;
    Changed(chStyle);
}

void TMenuItem::SetVisible(bool Value) {
    if (Value == FVisible)
        return;
    FVisible = Value;
    Changed(chVisible);
}

void TMenuItem::Click() {
    if (!FEnabled)
        return;
    if (OnClick)
        OnClick(this);
}

TMenuItem* TMenuItem::Items(Integer Index) const {
    if (Index < 0 || Index >= Count())
        throw EMenuError("Menu index out of range");
    return FItems[static_cast<std::size_t>(Index)];
}

Integer TMenuItem::IndexOf(const TMenuItem* Item) const {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    return it == FItems.end() ? -1 : static_cast<Integer>(it - FItems.begin());
}

void TMenuItem::Add(TMenuItem* Item) {
    Insert(Count(), Item);
}

void TMenuItem::Insert(Integer Index, TMenuItem* Item) {
    if (!Item)
        return;
    if (Item->FParent || Item->FMenu)
        throw EMenuError("Menu inserted twice");
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p == Item)
            throw EMenuError("A menu item cannot hold itself");
    if (Index < 0 || Index > Count())
        throw EMenuError("Menu index out of range");
    FItems.insert(FItems.begin() + Index, Item);
    Item->FParent = this;
    Changed(chChildren);
}

void TMenuItem::Remove(TMenuItem* Item) {
    auto it = std::find(FItems.begin(), FItems.end(), Item);
    if (it == FItems.end())
        return;
    FItems.erase(it);
    Item->FParent = nullptr;
    Changed(chChildren);
}

TMainMenu* TMenuItem::GetParentMenu() const {
    const TMenuItem* root = this;
    while (root->FParent)
        root = root->FParent;
    return root->FMenu;
}

void TMenuItem::Changed(TChanges What) {
    for (const TMenuItem* p = this; p; p = p->FParent)
        if (p->IsDestroying())
            return;
    if (TMainMenu* menu = GetParentMenu())
        menu->ItemChanged(*this, What);
}

TMainMenu::TMainMenu(TComponent* AOwner) : TComponent(AOwner), FItems(new TMenuItem(this)) {
    FItems->FMenu = this;
}

TMainMenu::~TMainMenu() {
    Destroying();
    if (FForm)
        FForm->MenuDestroyed(this);
    // The root item, a component of this menu, is freed with the other owned
    // components; cut off, its tree reports to no one on the way.
    FItems->FMenu = nullptr;
}

void TMainMenu::ItemChanged(TMenuItem& Item, TChanges What) {
    if (FForm && !IsDestroying())
        FForm->MenuItemChanged(Item, What);
}
