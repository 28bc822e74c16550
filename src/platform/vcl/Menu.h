#pragma once
// The main menu: TMainMenu, a component that holds a tree of TMenuItem.
//
// Menus are components, not controls: they have no geometry and no peer of
// their own. The form that shows a menu (TForm::SetMenu) mirrors it in its
// menu bar, and every change of the tree reaches that form's peer:
//
//   item change ──> the menu of the item's tree ──> its form
//                 ──> TFormPeer::MenuChanged(form, item, what)
//
// What is reported, on every real change (menus change rarely, so there is
// no once-per-kind rule here: each change is one call):
//   chCaption   Caption of `item`
//   chEnabled   Enabled of `item`
//   chVisible   Visible of `item`
//   chStyle     Checked of `item`
//   chChildren  `item`'s list of sub-items (Add, Insert, Remove, an item
//               destroyed); `item` is the menu's root (Items()) for the top
//               level, i.e. the menu bar itself
// An item outside a menu's tree, or in a menu that no form shows, reports
// nothing; the form's peer reads the whole tree when the form's Menu is set.
// A peer must not change the menu from inside MenuChanged.
//
// Ownership as on the platform: the items are components of the owner given
// at construction (the form), and an item also frees its sub-items when it
// is destroyed; a destroyed item leaves its parent's list first. The root
// item belongs to the menu.
//
// User input: the peer calls Click() (through Application->Dispatch) when
// the user chooses an item.

#include "platform/rtl/SysUtils.h"
#include "platform/vcl/Component.h"
#include "platform/vcl/Peer.h"

#include <vector>

class TForm;
class TMainMenu;

// Raised for an item inserted twice or into its own sub-tree, and for an
// index outside the list.
class EMenuError : public Exception {
public:
    using Exception::Exception;
};

class TMenuItem : public TComponent {
public:
    explicit TMenuItem(TComponent* AOwner);
    ~TMenuItem() override;

    // "-" makes the item a separator line.
    const AnsiString& Caption() const { return FCaption; }
    void SetCaption(const AnsiString& Value);
    bool IsLine() const { return FCaption == "-"; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool Value);
    // The check mark in front of the caption.
    bool Checked() const { return FChecked; }
    void SetChecked(bool Value);
    bool Visible() const { return FVisible; }
    void SetVisible(bool Value);

    TNotifyEvent OnClick;
    // The user chose the item: fires OnClick, and does nothing when the item
    // is disabled.
    virtual void Click();

    // --- sub-items ---
    Integer Count() const { return static_cast<Integer>(FItems.size()); }
    TMenuItem* Items(Integer Index) const;
    Integer IndexOf(const TMenuItem* Item) const;
    // Appends Item at the end; same as Insert(Count(), Item).
    void Add(TMenuItem* Item);
    // Item must not have a parent yet and must not contain this item.
    void Insert(Integer Index, TMenuItem* Item);
    // Takes Item out of the list without freeing it.
    void Remove(TMenuItem* Item);
    TMenuItem* Parent() const { return FParent; }
    // The menu whose tree holds this item, or nullptr.
    TMainMenu* GetParentMenu() const;

private:
    friend class TMainMenu;

    void Changed(TChanges What);

    AnsiString FCaption;
    bool FEnabled = true;
    bool FChecked = false;
    bool FVisible = true;
    TMenuItem* FParent = nullptr;
    std::vector<TMenuItem*> FItems;
    TMainMenu* FMenu = nullptr; // set on the root item only
};

class TMainMenu : public TComponent {
public:
    explicit TMainMenu(TComponent* AOwner);
    ~TMainMenu() override;

    // The root: its sub-items are the menu bar's menus.
    TMenuItem* Items() const { return FItems; }

    // The form that shows this menu, or nullptr (kept by TForm::SetMenu).
    TForm* Form() const { return FForm; }

private:
    friend class TForm;
    friend class TMenuItem;

    void ItemChanged(TMenuItem& Item, TChanges What);

    TMenuItem* FItems;
    TForm* FForm = nullptr;
};
