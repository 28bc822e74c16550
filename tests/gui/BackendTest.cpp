// The Qt backend's real boxes and dialogs, answered by a timer as a user
// would answer them.
#include "GuiFixture.h"

#include "platform/qt/QtBackend.h"
#include "platform/win32/Paths.h"
#include "support/TempDir.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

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

// The save dialog proposes an existing file, which Qt's dialog also selects
// in its list; the user types another name before the folder is listed (a
// folder of many files), or before the box has the focus. The name typed
// wins, and a file clicked in the list afterwards wins over it.
TEST_F(QtBackendTest, TheNameTypedWinsOverTheProposedFile) {
    MakeForm();
    TempDir dir;
    constexpr int Files = 4000;
    for (int i = 0; i < Files; ++i)
        std::ofstream(dir / ("f" + std::to_string(i) + ".zqs")) << "x";
    std::ofstream(dir / "mine.zqs") << "x";
    const struct {
        const char* Typed;
        bool WaitForTheList; // before the click on Save
        const char* Clicked; // in the list, after typing; nullptr: none
        const char* Chosen;
    } cases[] = {
        {"other", false, nullptr, "other"},
        {"other", true, nullptr, "other"},
        {"f7.zqs", false, nullptr, "f7.zqs"},
        {"other", true, "f7.zqs", "f7.zqs"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Typed + std::string(c.Clicked ? " then a click" : ""));
        TFileDialogRequest r;
        r.Kind = fdSave;
        r.Filter = "Zqs|*.zqs";
        r.FileName = ProgramPath(dir / "mine.zqs");
        int listedWhenTyped = -1;
        WhenShown<QFileDialog>([&](QFileDialog* d) {
            auto* edit = d->findChild<QLineEdit*>("fileNameEdit");
            auto* list = d->findChild<QAbstractItemView*>("listView");
            ASSERT_TRUE(edit && list);
            const auto listed = [list] { return list->model()->rowCount(list->rootIndex()); };
            // Typed over the proposed name the moment the dialog shows.
            listedWhenTyped = listed();
            edit->selectAll();
            QTest::keyClicks(edit, QString::fromLatin1(c.Typed));
            if (c.WaitForTheList)
                for (int i = 0; i < 500 && listed() < Files + 1; ++i)
                    QTest::qWait(10);
            if (c.Clicked) {
                const QModelIndexList hit = list->model()->match(
                    list->model()->index(0, 0, list->rootIndex()), Qt::DisplayRole,
                    QString::fromLatin1(c.Clicked), 1, Qt::MatchExactly);
                ASSERT_EQ(hit.size(), 1);
                list->scrollTo(hit[0]);
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                                  list->visualRect(hit[0]).center());
            }
            d->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Save)->click();
        });
        ASSERT_TRUE(UIBackend()->FileDialog(r));
        EXPECT_EQ(r.FileName, ProgramPath(dir / c.Chosen));
        EXPECT_LT(listedWhenTyped, Files + 1); // typed before the listing was complete
    }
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
