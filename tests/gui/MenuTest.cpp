// The menu bar mirrors the form's menu and chooses its items through the
// model; the close box and the end of the message loop.
#include "GuiFixture.h"

#include "platform/qt/QtBackend.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Button.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

namespace {

QMenuBar* BarOf(const TForm* Form) {
    return GuiTest::WidgetOf(Form)->findChild<QMenuBar*>();
}

// The action of the top-level menu Title's item Text.
QAction* Find(const TForm* Form, const QString& Title, const QString& Text) {
    for (QAction* top : BarOf(Form)->actions()) {
        if (top->text() != Title || !top->menu())
            continue;
        for (QAction* a : top->menu()->actions())
            if (a->text() == Text)
                return a;
    }
    return nullptr;
}

TMenuItem* Item(TForm* Form, TMenuItem* Parent, const char* Caption) {
    auto* item = new TMenuItem(Form);
    item->SetCaption(Ansi(Caption));
    Parent->Add(item);
    return item;
}

} // namespace

TEST_F(GuiTest, MenuBarMirrorsTheMenuTree) {
    TForm* form = MakeForm();
    TMenuItem* root = form->Menu()->Items();
    TMenuItem* file = root->Items(0);
    TMenuItem* open = Item(form, file, "打开方案文件");
    Item(form, file, "-");
    TMenuItem* quit = Item(form, file, "E&xit");
    TMenuItem* encoding = Item(form, root, "编码");
    TMenuItem* gbk = Item(form, encoding, "GBK");
    TMenuItem* heading = Item(form, encoding, "修改后列编码为...");
    heading->SetEnabled(false);
    gbk->SetChecked(true);
    UpdateScreen();

    QList<QAction*> fileActions = BarOf(form)->actions().value(0)->menu()->actions();
    ASSERT_EQ(fileActions.size(), 3);
    EXPECT_TRUE(fileActions[1]->isSeparator());
    EXPECT_EQ(fileActions[1]->text(), QString());               // a plain line, no "-" beside it
    EXPECT_EQ(fileActions[2]->text(), QStringLiteral("E&xit")); // the platform's accelerator
    QAction* gbkAction = Find(form, QString::fromUtf8("编码"), "GBK");
    ASSERT_NE(gbkAction, nullptr);
    EXPECT_TRUE(gbkAction->isChecked());
    EXPECT_FALSE(
        Find(form, QString::fromUtf8("编码"), QString::fromUtf8("修改后列编码为..."))->isEnabled());

    // Changes of the model show.
    gbk->SetChecked(false);
    open->SetCaption(Ansi("打开"));
    quit->SetVisible(false);
    UpdateScreen();
    EXPECT_FALSE(gbkAction->isChecked());
    QAction* opened = Find(form, "File", QString::fromUtf8("打开"));
    ASSERT_NE(opened, nullptr);
    EXPECT_FALSE(Find(form, "File", QStringLiteral("E&xit"))->isVisible());
    // A new item rebuilds the bar.
    Item(form, encoding, "Unicode");
    UpdateScreen();
    EXPECT_NE(Find(form, QString::fromUtf8("编码"), "Unicode"), nullptr);
}

TEST_F(GuiTest, ChoosingAMenuItemRunsItsClickInTheModel) {
    TForm* form = MakeForm();
    TMenuItem* file = form->Menu()->Items()->Items(0);
    TMenuItem* item = Item(form, file, "关于");
    TMenuItem* mark = Item(form, file, "GBK");
    std::vector<TObject*> clicks;
    item->OnClick = [&](TObject* Sender) { clicks.push_back(Sender); };
    mark->SetChecked(true);
    UpdateScreen();

    Find(form, "File", QString::fromUtf8("关于"))->trigger();
    EXPECT_EQ(clicks, std::vector<TObject*>{item});
    // Qt would uncheck a checked action when it is chosen; the model keeps it.
    QAction* markAction = Find(form, "File", "GBK");
    markAction->trigger();
    EXPECT_TRUE(markAction->isChecked());
    // A disabled item is not chosen.
    item->SetEnabled(false);
    UpdateScreen();
    Find(form, "File", QString::fromUtf8("关于"))->trigger();
    EXPECT_EQ(clicks.size(), 1u);
}

TEST_F(GuiTest, AnEscapedExceptionIsShownAndInputGoesOn) {
    App.App.SetTitle("Quorvel");
    TForm* form = MakeForm();
    auto* button = new TButton(form);
    button->SetCaption(Ansi("确认修改"));
    button->SetParent(form);
    int clicks = 0;
    button->OnClick = [&](TObject*) {
        if (++clicks == 1)
            throw Exception(Ansi("无效的内码"));
    };
    UpdateScreen();
    auto* push = qobject_cast<QPushButton*>(WidgetOf(button));
    ASSERT_NE(push, nullptr);
    EXPECT_EQ(push->text(), QString::fromUtf8("确认修改"));
    QTest::mouseClick(push, Qt::LeftButton);
    ASSERT_EQ(Ui.Shown().size(), 1u);
    EXPECT_EQ(Ui.Shown()[0].Kind, bkMessage);
    EXPECT_EQ(Ui.Shown()[0].Title, "Quorvel");
    EXPECT_EQ(Ui.Shown()[0].Text, Ansi("无效的内码"));
    QTest::mouseClick(push, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(Ui.Shown().size(), 1u);
}

TEST_F(GuiTest, TheCloseBoxAsksTheFormToClose) {
    TForm* main = MakeForm();
    TForm* second = nullptr;
    App.App.CreateForm(second);
    second->Show();
    UpdateScreen();
    TCloseAction answer = caNone;
    int asked = 0;
    second->OnClose = [&](TObject*, TCloseAction& Action) {
        ++asked;
        Action = answer;
    };
    WidgetOf(second)->close();
    UpdateScreen();
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(second->Visible());
    EXPECT_TRUE(WidgetOf(second)->isVisible());
    answer = caHide;
    WidgetOf(second)->close();
    UpdateScreen();
    EXPECT_EQ(asked, 2);
    EXPECT_FALSE(second->Visible());
    EXPECT_FALSE(WidgetOf(second)->isVisible());
    EXPECT_FALSE(App.App.Terminated());
    (void)main;
}

TEST_F(GuiTest, TheMessageLoopEndsWhenTheMainFormCloses) {
    TQtBackend qt;
    TUIBackend* previous = SetUIBackend(&qt);
    TForm* form = MakeForm();
    bool closed = false;
    form->OnClose = [&](TObject*, TCloseAction&) { closed = true; };
    QTimer::singleShot(0, [this, form] { WidgetOf(form)->close(); });
    // A loop that does not end fails the test instead of hanging it.
    bool timedOut = false;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] {
        timedOut = true;
        QCoreApplication::exit(1);
    });
    guard.start(5000);
    App.App.Run();
    SetUIBackend(previous);
    EXPECT_FALSE(timedOut);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(App.App.Terminated());
}
