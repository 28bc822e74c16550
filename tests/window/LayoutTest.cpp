#include "MainWindowFixture.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

// The source tree: from the test environment, else from this file's place.
std::string SourceRoot() {
    if (const char* root = std::getenv("QUORVEL_SOURCE_DIR"))
        return root;
    return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path().string();
}

TRect BoundsOf(const TControl* c) {
    return c->BoundsRect();
}

TEST_F(MainWindowTest, TheControlTreeHasItsDesignedPixels) {
    TForm1& f = Started();
    EXPECT_EQ(BoundsOf(&f), Bounds(276, 212, 634, 440));
    EXPECT_EQ(f.ClientRect(), Rect(0, 0, 626, 394));
    EXPECT_EQ(f.Menu(), f.MainMenu1);
    EXPECT_EQ(f.Color(), clBtnFace);
    EXPECT_EQ(f.Font().Name(), "MS Sans Serif");
    EXPECT_EQ(f.Font().Height(), -11);

    // The layout's pixels are those with the advertisement host shown.
    f.Panel_adv->Show();
    struct {
        const TControl* Control;
        const TWinControl* Parent;
        TRect Bounds;
    } const cases[] = {
        {f.Panel1, &f, Bounds(0, 0, 626, 394)},
        {f.Panel3, f.Panel1, Bounds(1, 1, 624, 331)},
        {f.Panel_adv, f.Panel1, Bounds(1, 332, 624, 61)},
        {f.Panel_About, f.Panel1, Bounds(48, 248, 321, 145)},
        {f.Panel2, f.Panel3, Bounds(400, 0, 224, 331)},
        {f.Panel4, f.Panel2, Bounds(6, 6, 212, 8)},
        {f.GroupBox_Hex, f.Panel2, Bounds(6, 14, 212, 95)},
        {f.Panel5, f.Panel2, Bounds(6, 109, 212, 8)},
        {f.GroupBox1, f.Panel2, Bounds(6, 117, 212, 110)},
        {f.Panel6, f.Panel2, Bounds(6, 227, 212, 8)},
        {f.GroupBox2, f.Panel2, Bounds(6, 235, 212, 90)},
        {f.Label2, f.GroupBox_Hex, Bounds(4, 29, 57, 17)},
        {f.Panel_SearchStr, f.GroupBox_Hex, Bounds(60, 24, 70, 25)},
        {f.TntEdit_Search, f.Panel_SearchStr, Bounds(0, 0, 70, 24)},
        {f.Button_SearchStr, f.GroupBox_Hex, Bounds(135, 24, 70, 25)},
        {f.Label4, f.GroupBox_Hex, Bounds(4, 61, 57, 17)},
        {f.Panel_SearchHex, f.GroupBox_Hex, Bounds(60, 56, 70, 25)},
        {f.Button_SearchHex, f.GroupBox_Hex, Bounds(135, 56, 70, 25)},
        {f.Label3, f.GroupBox1, Bounds(16, 24, 182, 17)},
        {f.Panel_index, f.GroupBox1, Bounds(5, 40, 50, 25)},
        {f.Panel_1, f.GroupBox1, Bounds(60, 40, 70, 25)},
        {f.Panel_2, f.GroupBox1, Bounds(135, 40, 70, 25)},
        {f.Button_HexDo, f.GroupBox1, Bounds(135, 72, 70, 25)},
        {f.Label6, f.GroupBox2, Bounds(16, 24, 177, 57)},
        {f.Panel7, f.Panel3, Bounds(0, 0, 400, 331)},
        {f.Panel_GPHead, f.Panel7, Bounds(1, 1, 398, 16)},
        {f.Label5, f.Panel_GPHead, Bounds(0, 0, 80, 16)},
        {f.PanelA, f.Panel_GPHead, Bounds(80, 0, 153, 16)},
        {f.PanelB, f.Panel_GPHead, Bounds(233, 0, 165, 16)},
        {f.Panel9, f.Panel7, Bounds(1, 17, 34, 313)},
        {f.Grid, f.Panel7, Bounds(35, 17, 364, 313)},
        {f.Label1, f.Panel_About, Bounds(16, 16, 289, 97)},
        {f.Button1, f.Panel_About, Bounds(120, 104, 97, 25)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.Control->Parent(), c.Parent) << c.Control->Name();
        EXPECT_EQ(BoundsOf(c.Control), c.Bounds) << c.Control->Name();
    }

    // Hiding the host gives its height to the working area: all twelve
    // speed buttons fit then.
    f.Panel_adv->Hide();
    EXPECT_EQ(BoundsOf(f.Panel3), Bounds(1, 1, 624, 392));
    EXPECT_EQ(f.Panel9->Height(), 374);
    EXPECT_EQ(f.Grid->Height(), 374);
    f.Panel_adv->Show();
    EXPECT_EQ(f.Panel9->Height(), 313);
}

TEST_F(MainWindowTest, PanelsHaveTheirBevelsCaptionsAndLook) {
    TForm1& f = Started();
    struct {
        const TPanel* Panel;
        TBevelCut Outer, Inner;
        Integer BevelWidth, BorderWidth;
        const char* Caption; // UTF-8
    } const panels[] = {
        {f.Panel1, bvNone, bvLowered, 1, 0, ""},
        {f.Panel3, bvNone, bvNone, 1, 0, ""},
        {f.Panel2, bvRaised, bvNone, 1, 5, ""},
        {f.Panel4, bvNone, bvNone, 1, 0, ""},
        {f.Panel5, bvNone, bvNone, 1, 0, ""},
        {f.Panel6, bvNone, bvNone, 1, 0, ""},
        {f.Panel_SearchStr, bvRaised, bvNone, 1, 0, ""},
        {f.Panel_SearchHex, bvRaised, bvNone, 1, 0, ""},
        {f.Panel_index, bvLowered, bvLowered, 1, 0, "1"},
        {f.Panel_1, bvRaised, bvNone, 1, 0, ""},
        {f.Panel_2, bvRaised, bvNone, 1, 0, ""},
        {f.Panel7, bvRaised, bvNone, 1, 0, ""},
        {f.Panel_GPHead, bvNone, bvNone, 1, 0, ""},
        {f.PanelA, bvRaised, bvNone, 1, 0, "前列"},
        {f.PanelB, bvRaised, bvNone, 1, 0, "后列"},
        {f.Panel9, bvNone, bvNone, 1, 0, ""},
        {f.Panel_About, bvRaised, bvLowered, 2, 3, ""},
        {f.Panel_adv, bvRaised, bvNone, 1, 0, ""},
    };
    for (const auto& p : panels) {
        EXPECT_EQ(p.Panel->BevelOuter(), p.Outer) << p.Panel->Name();
        EXPECT_EQ(p.Panel->BevelInner(), p.Inner) << p.Panel->Name();
        EXPECT_EQ(p.Panel->BevelWidth(), p.BevelWidth) << p.Panel->Name();
        EXPECT_EQ(p.Panel->BorderWidth(), p.BorderWidth) << p.Panel->Name();
        EXPECT_EQ(p.Panel->Caption(), Ansi(p.Caption)) << p.Panel->Name();
    }
    EXPECT_FALSE(f.Panel_About->Visible());
    EXPECT_EQ(f.Panel_About->Color(), clGray);
    EXPECT_TRUE(f.Panel_About->Ctl3D());
    EXPECT_FALSE(f.Panel_About->ParentCtl3D());
    EXPECT_EQ(f.Panel_index->Color(), clCaptionText);
    EXPECT_EQ(f.Panel_index->Font().Height(), -13);
    EXPECT_EQ(f.Label1->Font().Height(), -13);

    EXPECT_EQ(f.TntEdit_Search->Font().Name(), Ansi("宋体"));
    EXPECT_EQ(f.TntEdit_Search->Font().Height(), -16);
    EXPECT_EQ(f.TntEdit_Search->Font().Charset(), ANSI_CHARSET);

    struct {
        const TControl* Control;
        const char* Caption; // UTF-8
        Integer Tag;
    } const captions[] = {
        {f.GroupBox_Hex, "查找", 0},
        {f.GroupBox1, "16进制编辑 ( 只允许输入0～9，A～F )", 0},
        {f.GroupBox2, "其他", 0},
        {f.Label2, "输入字符:", 0},
        {f.Label4, "输入内码:", 0},
        {f.Label3, "序号              前列                 后列", 0},
        {f.Label5, "    编辑框", 0},
        {f.Label6, "简单说明：执行Tamblix时，遇到前列的字符，Tamblix就会把它替换为后列的对应字符。",
         0},
        {f.Button_SearchStr, "字符查找", 1},
        {f.Button_SearchHex, "内码查找", 2},
        {f.Button_HexDo, "确认修改", 0},
        {f.Button1, "关闭", 0},
    };
    for (const auto& c : captions) {
        EXPECT_EQ(c.Control->Caption(), Ansi(c.Caption)) << c.Control->Name();
        EXPECT_EQ(c.Control->Tag(), c.Tag) << c.Control->Name();
    }
    for (const TLabel* l : {f.Label1, f.Label2, f.Label3, f.Label4})
        EXPECT_FALSE(l->AutoSize()) << l->Name();
    EXPECT_TRUE(f.Label1->WordWrap());
    EXPECT_TRUE(f.Label6->WordWrap());
    EXPECT_EQ(f.Label5->Align(), alLeft);
}

TEST_F(MainWindowTest, TheAboutCaptionIsTheResourceText) {
    TForm1& f = Started();
    const std::string path = SourceRoot() + "/resources/about.txt";
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << path;
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(AboutText, text);
    EXPECT_EQ(f.Label1->Caption(), Ansi(text));
    // Eighteen spaces, then the program's name and version.
    EXPECT_EQ(text.substr(0, 34), std::string(18, ' ') + "Quorvel  Ver 2.0");
}

TEST_F(MainWindowTest, SpeedButtonsStackInTheButtonColumn) {
    TForm1& f = Started();
    struct {
        const TSpeedButton* Button;
        Integer Top;
        const char* Hint; // UTF-8
    } const cases[] = {
        {f.SB_RowDelete, 2, "删除1行"},
        {f.SB_RowInsert, 32, "插入1行"},
        {f.SB_RowNew, 62, "添加1行"},
        {f.SB_RowMoveup, 92, "上移1行"},
        {f.SB_RowMovedown, 122, "下移1行"},
        {f.SB_Sort, 152, "行排序"},
        {f.SB_DelEmptyRow, 182, "清除所有空行"},
        {f.SB_ChangeFB, 212, "前后列互换"},
        {f.SB_FindSame, 242, "查找前列相同的相邻行"},
        {f.SB_FindUseless, 272, "查找前列与后列相同的行"},
        {f.SB_FindSameToFile, 302, "把前列相同的相邻行抽出到csv文件中"},
        {f.SB_FindUselessToFile, 334, "把前后列相同的行抽出到csv文件中"},
    };
    ASSERT_EQ(f.Panel9->ControlCount(), 12);
    Integer i = 0;
    for (const auto& c : cases) {
        const TSpeedButton& b = *c.Button;
        EXPECT_EQ(f.Panel9->Controls(i++), &b) << b.Name();
        EXPECT_EQ(b.BoundsRect(), Bounds(4, c.Top, 26, 26)) << b.Name();
        EXPECT_EQ(b.Hint(), Ansi(c.Hint)) << b.Name();
        EXPECT_TRUE(b.ShowHint()) << b.Name();
        EXPECT_FALSE(b.ParentShowHint()) << b.Name();
        EXPECT_TRUE(b.Flat()) << b.Name();
        EXPECT_EQ(b.Glyph(), "buttons/" + b.Name() + ".bmp");
        EXPECT_TRUE(b.OnClick != nullptr) << b.Name();
        // The image is one of the program's resources.
        const std::string image = SourceRoot() + "/resources/" + b.Glyph();
        EXPECT_TRUE(std::ifstream(image).good()) << image;
    }
}

// The menu bar as a list: depth, component name, caption, Tag, enabled.
struct TMenuLine {
    int Depth;
    std::string Name;
    std::string Caption; // UTF-8
    Integer Tag;
    bool Enabled;
    bool operator==(const TMenuLine&) const = default;
};

std::ostream& operator<<(std::ostream& os, const TMenuLine& l) {
    return os << l.Depth << " " << l.Name << " " << l.Caption << " " << l.Tag
              << (l.Enabled ? "" : " disabled");
}

void Walk(const TMenuItem* Item, int Depth, std::vector<TMenuLine>& Out) {
    for (Integer i = 0; i < Item->Count(); ++i) {
        const TMenuItem* m = Item->Items(i);
        Out.push_back({Depth, m->Name(), AnsiToUtf8(m->Caption()), m->Tag(), m->Enabled()});
        Walk(m, Depth + 1, Out);
    }
}

TEST_F(MainWindowTest, TheMainMenuHasEveryItemInItsPlace) {
    TForm1& f = Started();
    std::vector<TMenuLine> lines;
    Walk(f.MainMenu1->Items(), 0, lines);
    const std::vector<TMenuLine> expected = {
        {0, "N1", "文件", 0, true},
        {1, "mn_NewZqs", "新建方案文件", 0, true},
        {1, "mn_OpenZqs", "打开方案文件", 0, true},
        {1, "mn_SaveZqs", "保存方案文件", 0, true},
        {1, "N2", "-", 0, true},
        {1, "N12", "数据导出", 0, true},
        {2, "mn_SaveTxt", "导出文本文件(*.txt)", 1, true},
        {2, "mn_SaveCsv", "导出CSV文件(*.csv)", 2, true},
        {1, "N11", "数据导入", 0, true},
        {2, "mn_OpenTxt", "导入文本文件(*.txt)", 1, true},
        {2, "mn_OpenCsv", "导入CSV文件(*.csv)", 2, true},
        {1, "N3", "-", 0, true},
        {1, "N4", "退出", 0, true},
        {0, "N5", "编辑", 0, true},
        {1, "mn_GridInsert", "在当前位置插入行", 0, true},
        {1, "mn_GridNew", "添加新行", 0, true},
        {1, "mn_GridMoveUp", "上移当前行", 0, true},
        {1, "mn_GridMoveDown", "下移当前行", 0, true},
        {1, "N10", "-", 0, true},
        {1, "mn_GridDelete", "删除行", 0, true},
        {0, "N6", "工具", 0, true},
        {1, "mn_OpenFilePath", "打开方案文件夹", 0, true},
        {1, "mn_CallTamblix", "运行\"Tamblix\"", 0, true},
        {1, "mn_DeleteTempFile", "清除临时文件", 0, true},
        {0, "mn_List1Code", "编码", 0, true},
        {1, "mn_List1GB", "GBK", 1, true},
        {1, "mn_List1B5", "Big5", 2, true},
        {1, "mn_List1KR", "韩码", 3, true},
        {1, "mn_List1JP", "日码", 4, true},
        {1, "N8", "-", 0, true},
        {1, "mn_List1Un", "Unicode", 5, true},
        {1, "N13", "-", 0, true},
        {1, "mn_List2Code", "特殊", 0, true},
        {2, "N14", "修改后列编码为...", 0, false},
        {2, "mn_List2GB", "GBK", 1, true},
        {2, "mn_List2B5", "Big5", 2, true},
        {2, "mn_List2KR", "韩码", 3, true},
        {2, "mn_List2JP", "日码", 4, true},
        {2, "mn_List2UN", "Unicode", 5, true},
        {0, "N7", "说明", 0, true},
        {1, "mn_Help", "帮助", 0, true},
        {1, "mn_About", "关于", 0, true},
    };
    EXPECT_EQ(lines, expected);

    // Every command item is bound; the submenus, separators and the
    // heading are not.
    for (Integer i = 0; i < f.ComponentCount(); ++i) {
        auto* m = dynamic_cast<TMenuItem*>(f.Components(i));
        if (!m)
            continue;
        const bool command = m->Count() == 0 && !m->IsLine() && m != f.N14;
        EXPECT_EQ(m->OnClick != nullptr, command) << m->Name();
    }
    // The disabled heading cannot be chosen.
    f.N14->OnClick = [](TObject*) { FAIL() << "a disabled item was chosen"; };
    f.N14->Click();
}

} // namespace
