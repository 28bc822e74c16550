#pragma once
// A form's menu bar: mirrors the TMainMenu tree in a QMenuBar. Each item is
// one QAction (a QMenu's action for an item with sub-items) showing its
// Caption ('&' marks the accelerator as on the platform), Enabled, Checked
// and Visible; "-" is a separator. Choosing an item calls its Click through
// the application's dispatch.

#include "platform/vcl/Form.h"
#include "platform/vcl/Menu.h"

#include <QHash>
#include <QObject>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;
class TPeerLink;

class TQtMenuBar {
public:
    TQtMenuBar(QMenuBar* Bar, TForm& Form, const TPeerLink& Link);

    // Rebuilds the bar from the whole tree of the form's menu.
    void Rebuild();
    // Shows a change of one item's caption, state or check mark at once.
    // Returns false when the change needs a rebuild (its sub-items changed,
    // or the item is not shown yet).
    bool ItemChanged(TMenuItem& Item, TChanges What);

private:
    void AddItems(QWidget* Into, TMenuItem* Parent);
    QAction* MakeAction(TMenuItem* Item, QWidget* Into);
    void ShowState(TMenuItem& Item, QAction* Action);
    void Choose(TMenuItem* Item);
    // The item is still in the form's menu (searched from the root: an
    // action can outlive its item until the next rebuild).
    bool InTree(const TMenuItem* Item) const;

    QMenuBar* FBar;
    TForm& FForm;
    const TPeerLink& FLink;
    QHash<const TMenuItem*, QAction*> FActions;
    // The menus and actions made for the bar's top level (their sub-menus
    // and actions are their children).
    QList<QObject*> FTopLevel;
};
