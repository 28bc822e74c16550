// The Qt backend's real boxes and dialogs, answered by a timer as a user
// would answer them.
#include "GuiFixture.h"

#include "platform/qt/QtBackend.h"
#include "platform/win32/Paths.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <filesystem>
#include <fstream>
#include <functional>

namespace {

QAbstractButton* ButtonWithText(QMessageBox* Box, const QString& Text) {
    for (QAbstractButton* b : Box->buttons())
        if (b->text() == Text)
            return b;
    return nullptr;
}

class QtBackendTest : public GuiTest {
protected:
    TQtBackend Qt;
    TUIBackend* Previous = nullptr;
    void SetUp() override { Previous = SetUIBackend(&Qt); }
    void TearDown() override { SetUIBackend(Previous); }
};

} // namespace

TEST_F(QtBackendTest, PlainMessageIsTitledWithTheApplicationTitle) {
    App.App.SetTitle("Quorvel");
    QString title, text;
    bool onlyOk = false;
    WhenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        onlyOk =
            box->buttons().size() == 1 && box->standardButton(box->buttons()[0]) == QMessageBox::Ok;
        box->button(QMessageBox::Ok)->click();
    });
    ShowMessage(Ansi("已保存"));
    EXPECT_EQ(title, QStringLiteral("Quorvel"));
    EXPECT_EQ(text, QString::fromUtf8("已保存"));
    EXPECT_TRUE(onlyOk);
}

TEST_F(QtBackendTest, QuestionBoxShowsThePlatformsButtonsAndAnswersWithThem) {
    struct TCase {
        const char* Click; // nullptr: Escape
        TModalResult Answer;
    } cases[] = {{"&Yes", mrYes}, {"&No", mrNo}, {nullptr, mrCancel}};
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Click ? c.Click : "Escape");
        QString title;
        QStringList shown;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        WhenShown<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            icon = box->icon();
            for (QAbstractButton* b : box->buttons())
                if (b->isVisibleTo(box))
                    shown << b->text();
            if (c.Click)
                ButtonWithText(box, QString::fromLatin1(c.Click))->click();
            else
                QTest::keyClick(box, Qt::Key_Escape);
        });
        TModalResult r = MessageDlg(Ansi("确认删除当前行?"), mtInformation, {mbYes, mbNo}, 0);
        EXPECT_EQ(r, c.Answer);
        EXPECT_EQ(title, QStringLiteral("Information"));
        EXPECT_EQ(icon, QMessageBox::Information);
        EXPECT_EQ(shown, (QStringList{"&Yes", "&No"}));
    }
}

TEST_F(QtBackendTest, FileDialogOpensInTheProgramsFolderAndAnswersAProgramPath) {
    TempDir dir;
    std::filesystem::path user = std::filesystem::path(dir.path()) / "user";
    std::filesystem::create_directory(user);
    std::ofstream(user / "a.txt") << "x";
    TFileDialogRequest r;
    r.Kind = fdSave;
    r.Filter = Ansi("文本文件|*.txt|CSV文件|*.csv;*.CSV");
    r.FilterIndex = 2;
    r.InitialDir = ProgramPath(user.string());
    r.FileName = "new";
    QString directory, proposed, filter;
    QStringList filters;
    WhenShown<QFileDialog>([&](QFileDialog* d) {
        directory = d->directory().absolutePath();
        filters = d->nameFilters();
        filter = d->selectedNameFilter();
        if (auto* name = d->findChild<QLineEdit*>("fileNameEdit")) {
            proposed = name->text();
            name->setText(QString::fromUtf8("方案.csv"));
        }
        QMetaObject::invokeMethod(d, "accept");
    });
    ASSERT_TRUE(UIBackend()->FileDialog(r));
    EXPECT_EQ(directory.toStdString(), user.string());
    EXPECT_EQ(filters, (QStringList{QString::fromUtf8("文本文件 (*.txt)"),
                                    QString::fromUtf8("CSV文件 (*.csv *.CSV)")}));
    EXPECT_EQ(filter, filters.value(1));
    EXPECT_EQ(proposed, QStringLiteral("new"));
    EXPECT_EQ(r.FileName, ProgramPath((user / "方案.csv").string()));
    EXPECT_EQ(r.FilterIndex, 2);

    // Cancelled: nothing is chosen.
    WhenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(UIBackend()->FileDialog(r));
}

TEST(QtBackendParts, FiltersAndProgramPathsInQtsTerms) {
    EXPECT_EQ(QtNameFilters(Ansi("文本文件|*.txt")),
              QStringList{QString::fromUtf8("文本文件 (*.txt)")});
    EXPECT_EQ(QtNameFilters("A|*.a;*.b|All|*.*"), (QStringList{"A (*.a *.b)", "All (*.*)"}));
    EXPECT_EQ(QtNameFilters(""), QStringList{});
    struct {
        AnsiString Path, Folder, Name;
    } cases[] = {
        {"\\opt\\quorvel\\user\\a.zqs", "\\opt\\quorvel\\user", "a.zqs"},
        {"*.zqs", "", "*.zqs"},
        {"\\a.txt", "\\", "a.txt"},
        // A trail byte 0x5C is no separator: "\x95\x5C" is one double-byte
        // character in GBK.
        {"\\d\\\x95\\x.txt", "\\d", "\x95\\x.txt"},
    };
    for (const auto& c : cases) {
        AnsiString folder, name;
        SplitProgramPath(c.Path, folder, name);
        EXPECT_EQ(folder, c.Folder) << c.Path;
        EXPECT_EQ(name, c.Name) << c.Path;
    }
}
