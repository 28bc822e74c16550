#include "platform/qt/QtMenuBar.h"

#include "platform/qt/QtLook.h"
#include "platform/qt/QtPeer.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {
bool Holds(const TMenuItem* Parent, const TMenuItem* Item) {
    for (Integer i = 0; i < Parent->Count(); ++i) {
        const TMenuItem* child = Parent->Items(i);
        if (child == Item || Holds(child, Item))
            return true;
    }
    return false;
}
} // namespace

TQtMenuBar::TQtMenuBar(QMenuBar* Bar, TForm& Form, const TPeerLink& Link)
    : FBar(Bar), FForm(Form), FLink(Link) {}

void TQtMenuBar::Rebuild() {
    TMainMenu* Menu = FForm.Menu();
    FActions.clear();
    FBar->clear();
    // Deferred: the rebuild may come from one of these actions' handlers.
    for (QObject* old : FTopLevel)
        old->deleteLater();
    FTopLevel.clear();
    if (Menu)
        AddItems(FBar, Menu->Items());
}

void TQtMenuBar::AddItems(QWidget* Into, TMenuItem* Parent) {
    for (Integer i = 0; i < Parent->Count(); ++i) {
        TMenuItem* item = Parent->Items(i);
        QAction* action = MakeAction(item, Into);
        FActions.insert(item, action);
        ShowState(*item, action);
    }
}

QAction* TQtMenuBar::MakeAction(TMenuItem* Item, QWidget* Into) {
    QAction* action = nullptr;
    if (Item->Count() > 0) {
        auto* menu = new QMenu(Into);
        AddItems(menu, Item);
        action = menu->menuAction();
    } else {
        action = new QAction(Into);
        QObject::connect(action, &QAction::triggered, action, [this, Item] { Choose(Item); });
    }
    Into->addAction(action);
    if (Into == FBar)
        FTopLevel.push_back(action->menu() ? static_cast<QObject*>(action->menu()) : action);
    return action;
}

void TQtMenuBar::ShowState(TMenuItem& Item, QAction* Action) {
    // A "-" item is a plain line: a separator with a text would show the
    // text beside its line (a section heading).
    Action->setSeparator(Item.IsLine());
    Action->setText(Item.IsLine() ? QString() : AnsiText(Item.Caption()));
    Action->setEnabled(Item.Enabled());
    Action->setVisible(Item.Visible());
    bool isMenu = Action->menu() != nullptr;
    Action->setCheckable(!isMenu && Item.Checked());
    Action->setChecked(!isMenu && Item.Checked());
}

bool TQtMenuBar::ItemChanged(TMenuItem& Item, TChanges What) {
    if (What & chChildren)
        return false;
    QAction* action = FActions.value(&Item);
    if (!action)
        return false;
    ShowState(Item, action);
    return true;
}

bool TQtMenuBar::InTree(const TMenuItem* Item) const {
    TMainMenu* menu = FForm.Menu();
    return menu && Item && Holds(menu->Items(), Item);
}

void TQtMenuBar::Choose(TMenuItem* Item) {
    // The action may outlive its item until the next rebuild.
    if (!InTree(Item))
        return;
    if (!PeerInput(FLink, [Item] { Item->Click(); }))
        return;
    // Qt toggles a checkable action by itself; the model decides.
    if (InTree(Item))
        if (QAction* action = FActions.value(Item))
            ShowState(*Item, action);
}
