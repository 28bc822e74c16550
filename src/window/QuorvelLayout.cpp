// The main window's control tree, menu and event bindings, as the form was
// designed: 634 x 440 at (276, 212), a client area of 626 x 394.
//
// Every control gets its designed bounds before its alignment, so that the
// platform's alignment keeps siblings of one alignment in their designed
// order (it sorts them by position).

#include "platform/win32/CodePages.h"
#include "window/Quorvel.h"

namespace {

template <class T>
T* Make(TForm1* Form, TWinControl* Parent, const char* Name, Integer Left, Integer Top,
        Integer Width, Integer Height, TAlign Align = alNone) {
    T* c = new T(Form);
    c->SetName(Name);
    c->SetBounds(Left, Top, Width, Height);
    c->SetParent(Parent);
    c->SetAlign(Align);
    return c;
}

TPanel* Gap(TForm1* Form, TWinControl* Parent, const char* Name, Integer Top) {
    TPanel* p = Make<TPanel>(Form, Parent, Name, 6, Top, 212, 8, alTop);
    p->SetBevelOuter(bvNone);
    return p;
}

// A label of fixed size.
TLabel* FixedLabel(TForm1* Form, TWinControl* Parent, const char* Name, Integer Left, Integer Top,
                   Integer Width, Integer Height, const AnsiString& Caption) {
    TLabel* l = Make<TLabel>(Form, Parent, Name, Left, Top, Width, Height);
    l->SetAutoSize(false);
    l->SetCaption(Caption);
    return l;
}

TButton* Button(TForm1* Form, TWinControl* Parent, const char* Name, Integer Left, Integer Top,
                Integer Width, const AnsiString& Caption, Integer Tag = 0) {
    TButton* b = Make<TButton>(Form, Parent, Name, Left, Top, Width, 25);
    b->SetCaption(Caption);
    b->SetTag(Tag);
    return b;
}

TMenuItem* Item(TForm1* Form, TMenuItem* Parent, const char* Name, const AnsiString& Caption,
                TNotifyEvent OnClick = {}, Integer Tag = 0) {
    TMenuItem* m = new TMenuItem(Form);
    m->SetName(Name);
    m->SetCaption(Caption);
    m->SetTag(Tag);
    m->OnClick = std::move(OnClick);
    Parent->Add(m);
    return m;
}

} // namespace

// The About caption: runs of spaces put each part on a line of its own in
// the label's width. In the label's 289 pixels of its font (13 pixels high,
// spaces 3.6 pixels wide) the first run needs 21 spaces to push the rights
// notice onto the second line, the second 16 to push the whole address onto
// the third; each has a few to spare. The text is resources/about.txt, as it
// stands.
const char* const AboutText = "                  Quorvel  Ver 2.0"
                              "                              " // 30 spaces
                              "Copyright (C) 2026 Quorvel 开发组"
                              "                      " // 22 spaces
                              "http://quorvel.example/ 欢迎访问我们的主页";

TForm1::TForm1(TComponent* AOwner) : TForm(AOwner) {
    SetName("Form1");
    SetBounds(276, 212, 634, 440);
    CreateMenu();
    CreateLayout();
    BindEvents();
}

void TForm1::CreateLayout() {
    Panel1 = Make<TPanel>(this, this, "Panel1", 0, 0, 626, 394, alClient);
    Panel1->SetBevelOuter(bvNone);
    Panel1->SetBevelInner(bvLowered);

    // The working area: the right-hand column, then the table area.
    Panel3 = Make<TPanel>(this, Panel1, "Panel3", 1, 1, 624, 331, alClient);
    Panel3->SetBevelOuter(bvNone);

    Panel2 = Make<TPanel>(this, Panel3, "Panel2", 400, 0, 224, 331, alRight);
    Panel2->SetBorderWidth(5);

    Panel4 = Gap(this, Panel2, "Panel4", 6);

    GroupBox_Hex = Make<TGroupBox>(this, Panel2, "GroupBox_Hex", 6, 14, 212, 95, alTop);
    GroupBox_Hex->SetCaption(Ansi("查找"));
    Label2 = FixedLabel(this, GroupBox_Hex, "Label2", 4, 29, 57, 17, Ansi("输入字符:"));
    Panel_SearchStr = Make<TPanel>(this, GroupBox_Hex, "Panel_SearchStr", 60, 24, 70, 25);
    TntEdit_Search = Make<TTntEdit>(this, Panel_SearchStr, "TntEdit_Search", 0, 0, 70, 24);
    TntEdit_Search->Font().SetName(Ansi("宋体"));
    TntEdit_Search->Font().SetHeight(-16);
    TntEdit_Search->Font().SetCharset(ANSI_CHARSET);
    Button_SearchStr =
        Button(this, GroupBox_Hex, "Button_SearchStr", 135, 24, 70, Ansi("字符查找"), 1);
    Label4 = FixedLabel(this, GroupBox_Hex, "Label4", 4, 61, 57, 17, Ansi("输入内码:"));
    Panel_SearchHex = Make<TPanel>(this, GroupBox_Hex, "Panel_SearchHex", 60, 56, 70, 25);
    Button_SearchHex =
        Button(this, GroupBox_Hex, "Button_SearchHex", 135, 56, 70, Ansi("内码查找"), 2);

    Panel5 = Gap(this, Panel2, "Panel5", 109);

    GroupBox1 = Make<TGroupBox>(this, Panel2, "GroupBox1", 6, 117, 212, 110, alTop);
    GroupBox1->SetCaption(Ansi("16进制编辑 ( 只允许输入0～9，A～F )"));
    Label3 = FixedLabel(this, GroupBox1, "Label3", 16, 24, 182, 17,
                        Ansi("序号              前列                 后列"));
    Panel_index = Make<TPanel>(this, GroupBox1, "Panel_index", 5, 40, 50, 25);
    Panel_index->SetBevelInner(bvLowered);
    Panel_index->SetBevelOuter(bvLowered);
    Panel_index->SetColor(clCaptionText);
    Panel_index->Font().SetHeight(-13);
    Panel_index->SetCaption("1");
    Panel_1 = Make<TPanel>(this, GroupBox1, "Panel_1", 60, 40, 70, 25);
    Panel_2 = Make<TPanel>(this, GroupBox1, "Panel_2", 135, 40, 70, 25);
    Button_HexDo = Button(this, GroupBox1, "Button_HexDo", 135, 72, 70, Ansi("确认修改"));

    Panel6 = Gap(this, Panel2, "Panel6", 227);

    GroupBox2 = Make<TGroupBox>(this, Panel2, "GroupBox2", 6, 235, 212, 90, alClient);
    GroupBox2->SetCaption(Ansi("其他"));
    Label6 = Make<TLabel>(this, GroupBox2, "Label6", 16, 24, 177, 57);
    Label6->SetWordWrap(true);
    Label6->SetCaption(
        Ansi("简单说明：执行Tamblix时，遇到前列的字符，Tamblix就会把它替换为后列的对应字符。"));

    // The table area: column headers, the speed-button column, and the grid
    // panel that start-up adds.
    Panel7 = Make<TPanel>(this, Panel3, "Panel7", 0, 0, 400, 331, alClient);

    Panel_GPHead = Make<TPanel>(this, Panel7, "Panel_GPHead", 1, 1, 398, 16, alTop);
    Panel_GPHead->SetBevelOuter(bvNone);
    Label5 = Make<TLabel>(this, Panel_GPHead, "Label5", 0, 0, 80, 16, alLeft);
    Label5->SetCaption(Ansi("    编辑框"));
    PanelA = Make<TPanel>(this, Panel_GPHead, "PanelA", 80, 0, 153, 16, alLeft);
    PanelA->SetCaption(Ansi("前列"));
    PanelB = Make<TPanel>(this, Panel_GPHead, "PanelB", 233, 0, 165, 16, alClient);
    PanelB->SetCaption(Ansi("后列"));

    Panel9 = Make<TPanel>(this, Panel7, "Panel9", 1, 17, 34, 313, alLeft);
    Panel9->SetBevelOuter(bvNone);

    struct TSpeedButtonDesign {
        TSpeedButton* TForm1::*Field;
        const char* Name;
        Integer Top;
        const char* Hint; // UTF-8
        void (TForm1::*Handler)(TObject*);
    };
    static const TSpeedButtonDesign SpeedButtons[] = {
        {&TForm1::SB_RowDelete, "SB_RowDelete", 2, "删除1行", &TForm1::mn_GridDeleteClick},
        {&TForm1::SB_RowInsert, "SB_RowInsert", 32, "插入1行", &TForm1::mn_GridInsertClick},
        {&TForm1::SB_RowNew, "SB_RowNew", 62, "添加1行", &TForm1::mn_GridNewClick},
        {&TForm1::SB_RowMoveup, "SB_RowMoveup", 92, "上移1行", &TForm1::mn_GridMoveUpClick},
        {&TForm1::SB_RowMovedown, "SB_RowMovedown", 122, "下移1行", &TForm1::mn_GridMoveDownClick},
        {&TForm1::SB_Sort, "SB_Sort", 152, "行排序", &TForm1::SB_SortClick},
        {&TForm1::SB_DelEmptyRow, "SB_DelEmptyRow", 182, "清除所有空行",
         &TForm1::SB_DelEmptyRowClick},
        {&TForm1::SB_ChangeFB, "SB_ChangeFB", 212, "前后列互换", &TForm1::SB_ChangeFBClick},
        {&TForm1::SB_FindSame, "SB_FindSame", 242, "查找前列相同的相邻行",
         &TForm1::SB_FindSameClick},
        {&TForm1::SB_FindUseless, "SB_FindUseless", 272, "查找前列与后列相同的行",
         &TForm1::SB_FindUselessClick},
        {&TForm1::SB_FindSameToFile, "SB_FindSameToFile", 302, "把前列相同的相邻行抽出到csv文件中",
         &TForm1::SB_FindSameToFileClick},
        {&TForm1::SB_FindUselessToFile, "SB_FindUselessToFile", 334,
         "把前后列相同的行抽出到csv文件中", &TForm1::SB_FindUselessToFileClick},
    };
    for (const TSpeedButtonDesign& d : SpeedButtons) {
        TSpeedButton* b = Make<TSpeedButton>(this, Panel9, d.Name, 4, d.Top, 26, 26);
        b->SetFlat(true);
        // The image by its name among the resources built into the program.
        b->SetGlyph(AnsiString("buttons/") + d.Name + ".bmp");
        b->SetHint(Ansi(d.Hint));
        b->SetShowHint(true);
        b->OnClick = [this, h = d.Handler](TObject* Sender) { (this->*h)(Sender); };
        this->*d.Field = b;
    }

    // The About panel, above the working area, and the advertisement host.
    Panel_About = Make<TPanel>(this, Panel1, "Panel_About", 48, 248, 321, 145);
    Panel_About->SetVisible(false);
    Panel_About->SetBevelOuter(bvRaised);
    Panel_About->SetBevelInner(bvLowered);
    Panel_About->SetBevelWidth(2);
    Panel_About->SetBorderWidth(3);
    Panel_About->SetColor(clGray);
    Panel_About->SetParentCtl3D(false);
    Panel_About->SetCtl3D(true);
    Label1 = Make<TLabel>(this, Panel_About, "Label1", 16, 16, 289, 97);
    Label1->SetAutoSize(false);
    Label1->SetWordWrap(true);
    Label1->Font().SetHeight(-13);
    Label1->SetCaption(Ansi(AboutText));
    Button1 = Button(this, Panel_About, "Button1", 120, 104, 97, Ansi("关闭"));

    Panel_adv = Make<TPanel>(this, Panel1, "Panel_adv", 1, 332, 624, 61, alBottom);

    OpenDialog = new TOpenDialog(this);
    OpenDialog->SetName("OpenDialog");
    SaveDialog = new TSaveDialog(this);
    SaveDialog->SetName("SaveDialog");
}

void TForm1::CreateMenu() {
    MainMenu1 = new TMainMenu(this);
    MainMenu1->SetName("MainMenu1");
    TMenuItem* Bar = MainMenu1->Items();
    auto On = [this](void (TForm1::*Handler)(TObject*)) -> TNotifyEvent {
        return [this, Handler](TObject* Sender) { (this->*Handler)(Sender); };
    };

    N1 = Item(this, Bar, "N1", Ansi("文件"));
    mn_NewZqs = Item(this, N1, "mn_NewZqs", Ansi("新建方案文件"), On(&TForm1::mn_NewZqsClick));
    mn_OpenZqs = Item(this, N1, "mn_OpenZqs", Ansi("打开方案文件"), On(&TForm1::mn_OpenZqsClick));
    mn_SaveZqs = Item(this, N1, "mn_SaveZqs", Ansi("保存方案文件"), On(&TForm1::mn_SaveZqsClick));
    N2 = Item(this, N1, "N2", "-");
    N12 = Item(this, N1, "N12", Ansi("数据导出"));
    mn_SaveTxt =
        Item(this, N12, "mn_SaveTxt", Ansi("导出文本文件(*.txt)"), On(&TForm1::mn_SaveTxtClick), 1);
    mn_SaveCsv =
        Item(this, N12, "mn_SaveCsv", Ansi("导出CSV文件(*.csv)"), On(&TForm1::mn_SaveTxtClick), 2);
    N11 = Item(this, N1, "N11", Ansi("数据导入"));
    mn_OpenTxt =
        Item(this, N11, "mn_OpenTxt", Ansi("导入文本文件(*.txt)"), On(&TForm1::mn_OpenTxtClick), 1);
    mn_OpenCsv =
        Item(this, N11, "mn_OpenCsv", Ansi("导入CSV文件(*.csv)"), On(&TForm1::mn_OpenTxtClick), 2);
    N3 = Item(this, N1, "N3", "-");
    N4 = Item(this, N1, "N4", Ansi("退出"), On(&TForm1::N4Click));

    N5 = Item(this, Bar, "N5", Ansi("编辑"));
    mn_GridInsert =
        Item(this, N5, "mn_GridInsert", Ansi("在当前位置插入行"), On(&TForm1::mn_GridInsertClick));
    mn_GridNew = Item(this, N5, "mn_GridNew", Ansi("添加新行"), On(&TForm1::mn_GridNewClick));
    mn_GridMoveUp =
        Item(this, N5, "mn_GridMoveUp", Ansi("上移当前行"), On(&TForm1::mn_GridMoveUpClick));
    mn_GridMoveDown =
        Item(this, N5, "mn_GridMoveDown", Ansi("下移当前行"), On(&TForm1::mn_GridMoveDownClick));
    N10 = Item(this, N5, "N10", "-");
    mn_GridDelete =
        Item(this, N5, "mn_GridDelete", Ansi("删除行"), On(&TForm1::mn_GridDeleteClick));

    N6 = Item(this, Bar, "N6", Ansi("工具"));
    mn_OpenFilePath = Item(this, N6, "mn_OpenFilePath", Ansi("打开方案文件夹"),
                           On(&TForm1::mn_OpenFilePathClick));
    mn_CallTamblix =
        Item(this, N6, "mn_CallTamblix", Ansi("运行\"Tamblix\""), On(&TForm1::mn_CallTamblixClick));
    mn_DeleteTempFile = Item(this, N6, "mn_DeleteTempFile", Ansi("清除临时文件"),
                             On(&TForm1::mn_DeleteTempFileClick));

    // The encoding items carry their encoding digit (ecGBK 1 to ecUnicode 5)
    // as Tag.
    mn_List1Code = Item(this, Bar, "mn_List1Code", Ansi("编码"));
    mn_List1GB = Item(this, mn_List1Code, "mn_List1GB", "GBK", On(&TForm1::mn_List1GBClick), 1);
    mn_List1B5 = Item(this, mn_List1Code, "mn_List1B5", "Big5", On(&TForm1::mn_List1GBClick), 2);
    mn_List1KR =
        Item(this, mn_List1Code, "mn_List1KR", Ansi("韩码"), On(&TForm1::mn_List1GBClick), 3);
    mn_List1JP =
        Item(this, mn_List1Code, "mn_List1JP", Ansi("日码"), On(&TForm1::mn_List1GBClick), 4);
    N8 = Item(this, mn_List1Code, "N8", "-");
    mn_List1Un = Item(this, mn_List1Code, "mn_List1Un", "Unicode", On(&TForm1::mn_List1GBClick), 5);
    N13 = Item(this, mn_List1Code, "N13", "-");
    mn_List2Code = Item(this, mn_List1Code, "mn_List2Code", Ansi("特殊"));
    N14 = Item(this, mn_List2Code, "N14", Ansi("修改后列编码为..."));
    N14->SetEnabled(false);
    mn_List2GB = Item(this, mn_List2Code, "mn_List2GB", "GBK", On(&TForm1::mn_List2GBClick), 1);
    mn_List2B5 = Item(this, mn_List2Code, "mn_List2B5", "Big5", On(&TForm1::mn_List2GBClick), 2);
    mn_List2KR =
        Item(this, mn_List2Code, "mn_List2KR", Ansi("韩码"), On(&TForm1::mn_List2GBClick), 3);
    mn_List2JP =
        Item(this, mn_List2Code, "mn_List2JP", Ansi("日码"), On(&TForm1::mn_List2GBClick), 4);
    mn_List2UN = Item(this, mn_List2Code, "mn_List2UN", "Unicode", On(&TForm1::mn_List2GBClick), 5);

    N7 = Item(this, Bar, "N7", Ansi("说明"));
    mn_Help = Item(this, N7, "mn_Help", Ansi("帮助"), On(&TForm1::mn_HelpClick));
    mn_About = Item(this, N7, "mn_About", Ansi("关于"), On(&TForm1::mn_AboutClick));

    SetMenu(MainMenu1);
}

void TForm1::BindEvents() {
    auto On = [this](void (TForm1::*Handler)(TObject*)) -> TNotifyEvent {
        return [this, Handler](TObject* Sender) { (this->*Handler)(Sender); };
    };
    Button_SearchStr->OnClick = On(&TForm1::Button_SearchStrClick);
    Button_SearchHex->OnClick = On(&TForm1::Button_SearchStrClick);
    Button_HexDo->OnClick = On(&TForm1::Button_HexDoClick);
    Button1->OnClick = On(&TForm1::Button1Click);

    OnCreate = On(&TForm1::FormCreate);
    OnClose = [this](TObject* Sender, TCloseAction& Action) { FormClose(Sender, Action); };
    OnResize = On(&TForm1::FormResize);
}
