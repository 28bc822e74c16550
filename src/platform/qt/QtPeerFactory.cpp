#include "platform/qt/QtPeerFactory.h"

#include "platform/qt/QtButtonPeer.h"
#include "platform/qt/QtEditPeer.h"
#include "platform/qt/QtFormPeer.h"
#include "platform/qt/QtGridPeer.h"
#include "platform/qt/QtGroupBoxPeer.h"
#include "platform/qt/QtLabelPeer.h"
#include "platform/qt/QtPanelPeer.h"
#include "platform/qt/QtScrollBarPeer.h"
#include "platform/qt/QtSpeedButtonPeer.h"
#include "platform/qt/QtWebBrowserPeer.h"
#include "platform/vcl/Button.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Form.h"
#include "platform/vcl/GroupBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ScrollBar.h"
#include "platform/vcl/SpeedButton.h"
#include "platform/vcl/StringGrid.h"
#include "platform/vcl/WebBrowser.h"

std::unique_ptr<TControlPeer> CreateQtPeer(TControl& Control) {
    // A control's peer needs its parent's, except a form's.
    if (!dynamic_cast<TForm*>(&Control) && !TQtPeer::Of(Control.Parent()))
        return nullptr;
    if (auto* c = dynamic_cast<TForm*>(&Control))
        return std::make_unique<TQtFormPeer>(*c);
    if (auto* c = dynamic_cast<TCustomStringGrid<AnsiString>*>(&Control))
        return std::make_unique<TQtGridPeer<AnsiString>>(*c);
    if (auto* c = dynamic_cast<TCustomStringGrid<WideString>*>(&Control))
        return std::make_unique<TQtGridPeer<WideString>>(*c);
    if (auto* c = dynamic_cast<TCustomEdit<AnsiString>*>(&Control))
        return std::make_unique<TQtEditPeer<AnsiString>>(*c);
    if (auto* c = dynamic_cast<TCustomEdit<WideString>*>(&Control))
        return std::make_unique<TQtEditPeer<WideString>>(*c);
    if (auto* c = dynamic_cast<TScrollBar*>(&Control))
        return std::make_unique<TQtScrollBarPeer>(*c);
    if (auto* c = dynamic_cast<TButton*>(&Control))
        return std::make_unique<TQtButtonPeer>(*c);
    if (auto* c = dynamic_cast<TGroupBox*>(&Control))
        return std::make_unique<TQtGroupBoxPeer>(*c);
    if (auto* c = dynamic_cast<TPanel*>(&Control))
        return std::make_unique<TQtPanelPeer>(*c);
    if (auto* c = dynamic_cast<TLabel*>(&Control))
        return std::make_unique<TQtLabelPeer>(*c);
    if (auto* c = dynamic_cast<TSpeedButton*>(&Control))
        return std::make_unique<TQtSpeedButtonPeer>(*c);
    if (auto* c = dynamic_cast<TWebBrowser*>(&Control))
        return std::make_unique<TQtWebBrowserPeer>(*c);
    if (dynamic_cast<TWinControl*>(&Control))
        return std::make_unique<TQtContainerPeer>(Control);
    return nullptr;
}
