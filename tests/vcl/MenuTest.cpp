// Main menu: choosing items, the item tree and its ownership, and the
// change reports that reach the form's peer.

#include "LocalApplication.h"

#include "platform/vcl/Form.h"
#include "platform/vcl/Menu.h"

#include <gtest/gtest.h>

namespace {

TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const char* name, const char* caption) {
    auto* item = new TMenuItem(owner);
    item->SetName(name);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

TEST(Menu, ClickFiresOnlyOnEnabledItems) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    TMenuItem* file = AddItem(&form, menu->Items(), "N1", "文件");
    TMenuItem* item = AddItem(&form, file, "mn_NewZqs", "新建方案文件");
    TMenuItem* heading = AddItem(&form, file, "N14", "修改后列编码为...");
    heading->SetEnabled(false);
    std::vector<TObject*> senders;
    item->OnClick = heading->OnClick = [&](TObject* s) { senders.push_back(s); };

    heading->Click();
    item->Click();
    EXPECT_EQ(senders, (std::vector<TObject*>{item}));
    item->SetEnabled(false);
    item->Click();
    heading->SetEnabled(true);
    heading->Click();
    EXPECT_EQ(senders, (std::vector<TObject*>{item, heading}));
}

TEST(Menu, TreeKeepsOrderAndRefusesAnItemTwice) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    TMenuItem* file = AddItem(&form, menu->Items(), "N1", "文件");
    TMenuItem* open = AddItem(&form, file, "mn_OpenZqs", "打开方案文件");
    TMenuItem* line = AddItem(&form, file, "N2", "-");
    auto* first = new TMenuItem(&form);
    file->Insert(0, first);

    EXPECT_EQ(file->Count(), 3);
    EXPECT_EQ(file->Items(0), first);
    EXPECT_EQ(file->IndexOf(line), 2);
    EXPECT_TRUE(line->IsLine());
    EXPECT_FALSE(open->IsLine());
    EXPECT_EQ(open->Parent(), file);
    EXPECT_EQ(open->GetParentMenu(), menu);
    EXPECT_THROW(menu->Items()->Add(open), EMenuError);
    EXPECT_THROW(open->Add(file), EMenuError);
    EXPECT_THROW(file->Items(3), EMenuError);
}

TEST(Menu, DestroyedItemTakesItsSubItemsAndLeavesItsParent) {
    TForm form(nullptr);
    auto* menu = new TMainMenu(&form);
    TMenuItem* file = AddItem(&form, menu->Items(), "N1", "文件");
    TMenuItem* exports = AddItem(&form, file, "N12", "数据导出");
    AddItem(&form, exports, "mn_SaveTxt", "导出文本文件(*.txt)");
    AddItem(&form, exports, "mn_SaveCsv", "导出CSV文件(*.csv)");
    Integer components = form.ComponentCount();

    delete exports;
    EXPECT_EQ(file->Count(), 0);
    EXPECT_EQ(form.ComponentCount(), components - 3);
    EXPECT_EQ(form.FindComponent("mn_SaveTxt"), nullptr);
}

TEST(Menu, ChangesReachTheShowingFormsPeer) {
    TRecordingPeers peers;
    TForm form(nullptr);
    form.SetName("Form1");
    auto* menu = new TMainMenu(&form);
    TMenuItem* code = AddItem(&form, menu->Items(), "mn_List1Code", "编码");
    TMenuItem* gbk = AddItem(&form, code, "mn_List1GB", "GBK");
    gbk->SetChecked(true); // no form shows the menu yet
    form.SetMenu(menu);
    form.Show();
    peers.Log.Lines.clear();

    gbk->SetChecked(false);
    gbk->SetChecked(false); // unchanged: no report
    gbk->SetEnabled(false);
    gbk->SetCaption("Big5");
    gbk->SetVisible(false);
    AddItem(&form, code, "mn_List1B5", "Big5");
    EXPECT_EQ(peers.Matching("menu"), (std::vector<std::string>{
                                          "menu mn_List1GB " + std::to_string(chStyle),
                                          "menu mn_List1GB " + std::to_string(chEnabled),
                                          "menu mn_List1GB " + std::to_string(chCaption),
                                          "menu mn_List1GB " + std::to_string(chVisible),
                                          "menu mn_List1Code " + std::to_string(chChildren),
                                      }));

    peers.Log.Lines.clear();
    form.SetMenu(nullptr);
    gbk->SetChecked(true); // the menu is no longer shown
    EXPECT_TRUE(peers.Matching("menu").empty());
    EXPECT_EQ(peers.Matching("changed Form1").size(), 1u); // the form's chStyle
}

} // namespace
