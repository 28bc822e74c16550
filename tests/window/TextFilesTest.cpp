// Text and CSV export and import through the main window's commands.

#include "MainWindowFixture.h"

#include "platform/rtl/Classes.h"
#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/SmallTmpfs.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"
#include "support/WithinSeconds.h"
#include "table/CodeUnit.h"
#include "table/Global.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <functional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using namespace std::string_literals;

class TextFilesTest : public MainWindowTest {
protected:
    TempDir Dir;
    StarterSpy Spy;

    // A file in the test's folder, as a program path.
    AnsiString File(const std::string& Name, const std::string& Content) {
        return ProgramPath(Dir.Write(Name, Content));
    }
    AnsiString Path(const std::string& Name) const { return ProgramPath(Dir / Name); }

    void Import(TForm1& F, const AnsiString& Name, TMenuItem* Item = nullptr) {
        Ui.ChooseFile(Name);
        Application->Dispatch([&] { (Item ? Item : F.mn_OpenTxt)->Click(); });
    }
    void Export(TForm1& F, const AnsiString& Name, TMenuItem* Item = nullptr) {
        Ui.ChooseFile(Name);
        Application->Dispatch([&] { (Item ? Item : F.mn_SaveTxt)->Click(); });
    }
    // The host paths handed to the desktop's opener.
    std::vector<std::string> Opened() const {
        std::vector<std::string> out;
        for (const auto& s : Spy.starts)
            out.push_back(s.program + " " + (s.args.size() > 1 ? s.args[1] : ""));
        return out;
    }
    // Rows From.. of a grid's data column.
    template <class G> static auto Cells(const G* Grid, Integer From) {
        auto texts = Grid->GetColumnTexts(1);
        texts.erase(texts.begin(), texts.begin() + From);
        return texts;
    }
};

// ---------------------------------------------------------------------------
// Dialogs

TEST_F(TextFilesTest, EachItemSetsItsDialogAndCancelChangesNothing) {
    TForm1& f = Started();
    f.SetCurrentFile("\\data\\mine.zqs");
    const struct {
        TMenuItem* TForm1::*Item;
        TOpenDialog* TForm1::*Dialog;
        const char* Filter;
        const char* Ext;
    } cases[] = {
        {&TForm1::mn_SaveTxt, reinterpret_cast<TOpenDialog * TForm1::*>(&TForm1::SaveDialog),
         "文本文件|*.txt", "txt"},
        {&TForm1::mn_SaveCsv, reinterpret_cast<TOpenDialog * TForm1::*>(&TForm1::SaveDialog),
         "CSV文件|*.csv", "csv"},
        {&TForm1::mn_OpenTxt, &TForm1::OpenDialog, "文本文件|*.txt", "txt"},
        {&TForm1::mn_OpenCsv, &TForm1::OpenDialog, "CSV文件|*.csv", "csv"},
    };
    for (const auto& c : cases) {
        Ui.Clear();
        Ui.CancelFileDialog();
        (f.*c.Item)->Click();
        ASSERT_EQ(Ui.Shown().size(), 1u);
        const TFileDialogRequest& r = Ui.Shown()[0].File;
        EXPECT_EQ(r.Kind, c.Dialog == &TForm1::OpenDialog ? fdOpen : fdSave);
        EXPECT_EQ(r.Filter, Ansi(c.Filter));
        EXPECT_EQ(r.DefaultExt, c.Ext);
        EXPECT_EQ(r.FileName, AnsiString("\\data\\*.") + c.Ext);
        // The default extension stays in the dialog.
        EXPECT_EQ((f.*c.Dialog)->DefaultExt(), c.Ext);
    }
    EXPECT_EQ(f.Grid->GetRowCount(), 100);
    EXPECT_TRUE(Spy.starts.empty());
}

TEST_F(TextFilesTest, ANameWithoutExtensionGetsTheItemsExtension) {
    TForm1& f = Started();
    Export(f, Path("out"), f.mn_SaveCsv);
    EXPECT_EQ(ReadBytes(Dir / "out.csv").size(), 500u);
    File("in.txt", "a,b\r\n");
    Import(f, Path("in"), f.mn_OpenTxt);
    EXPECT_EQ(f.Grid->GetRowCount(), 101);
    EXPECT_EQ(f.Grid->BackAnsi->Cells(1, 101), "b");
}

// ---------------------------------------------------------------------------
// Export

TEST_F(TextFilesTest, ANewTableExportsAHundredBlankLinesAndThenOpens) {
    TForm1& f = Started();
    Export(f, Path("new.txt"));
    std::string expected;
    for (int i = 0; i < 100; ++i)
        expected += " , \r\n";
    EXPECT_EQ(ReadBytes(Dir / "new.txt"), expected);
    EXPECT_EQ(Opened(), std::vector<std::string>{"xdg-open " + Dir / "new.txt"});
    EXPECT_TRUE(Ui.Messages().empty());
    EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
}

// Without a spy the export starts the opener that PATH finds: the tests'
// stand-in, which writes down the path it is handed and shows nothing.
TEST_F(MainWindowTest, TheExportedFileGoesToTheStandInOpener) {
    const std::string standIn =
        std::string(std::getenv("QUORVEL_SOURCE_DIR") ? std::getenv("QUORVEL_SOURCE_DIR") : "") +
        "/tests/support/bin";
    const char* path = std::getenv("PATH");
    if (!path || std::string(path).rfind(standIn + ":", 0) != 0)
        GTEST_SKIP() << "the stand-in opener is not first on PATH (run the tests through ctest)";
    TForm1& f = Started();
    TempDir dir;
    const std::string log = dir / "opened.txt";
    setenv("QUORVEL_OPENED", log.c_str(), 1);
    Ui.ChooseFile(ProgramPath(dir / "out.txt"));
    f.mn_SaveTxt->Click();
    std::string opened;
    for (int i = 0; i < 500 && opened.empty(); ++i) {
        usleep(10000);
        opened = ReadBytes(log);
    }
    unsetenv("QUORVEL_OPENED");
    EXPECT_EQ(opened, dir / "out.txt" + "\n");
}

TEST_F(TextFilesTest, TheExportWritesTheShownCodesLessTheirOuterBlanks) {
    TForm1& f = Started();
    TGridPanel& g = *f.Grid;
    g.SetRowCount(5);
    // 8-bit front, UTF-16 back.
    g.SetMode(gmAnsiUnicode);
    const struct {
        const char* Front;
        const char16_t* Back;
    } rows[] = {
        {" \x01"
         "a,b\t ",
         u"\u4E2D\u6587"},  // 4E 2D: 'N-'
        {"\xD6\xD0", u"A"}, // 00 41: 'A'
        {"", u"\u3000"},    // 30 00: '0'
        {"  ", u" "},       // 00 20: nothing left
        {"abc", u""},       // the current row is not cut yet
    };
    for (Integer r = 1; r <= 5; ++r) {
        g.FrontAnsi->SetCells(1, r, rows[r - 1].Front);
        g.BackWide->SetCells(1, r, rows[r - 1].Back);
    }
    g.FrontWide->SetCells(1, 1, u"hidden");
    g.SelectRow(5);
    Export(f, Path("out.csv"), f.mn_SaveCsv);
    EXPECT_EQ(ReadBytes(Dir / "out.csv"), "a,b,N-\r\n\xD6\xD0,A\r\n ,0\r\n , \r\nabc, \r\n");
    EXPECT_EQ(g.GetMode(), gmAnsiUnicode);
    EXPECT_EQ(g.GetCurrentRow(), 5);

    // Read back, the UTF-16 column's bytes land in the 8-bit grids, and a
    // code whose first byte is a comma moves the split: U+2C41 gives ",A".
    g.SetRowCount(1);
    g.SetMode(gmUnicode);
    g.FrontWide->SetCells(1, 1, u"\u2C41");
    g.BackWide->SetCells(1, 1, u"x");
    Export(f, Path("comma.txt"));
    EXPECT_EQ(ReadBytes(Dir / "comma.txt"), ",A,x\r\n");
    Import(f, Path("comma.txt"));
    EXPECT_EQ(g.FrontAnsi->Cells(1, 2), "");
    EXPECT_EQ(g.BackAnsi->Cells(1, 2), "A,x");
}

TEST_F(TextFilesTest, AnExistingFileIsReplacedUnlessTheAnswerIsNo) {
    TForm1& f = Started();
    f.Grid->SetRowCount(1);
    const struct {
        TModalResult Answer;
        const char* After;
    } cases[] = {{mrNo, "old"}, {mrYes, " , \r\n"}, {mrCancel, " , \r\n"}};
    for (const auto& c : cases) {
        File("old.txt", "old");
        Spy.starts.clear();
        Ui.Clear();
        Ui.ChooseFile(Path("old.txt"));
        Ui.AnswerQuestion(c.Answer);
        f.mn_SaveTxt->Click();
        EXPECT_EQ(Ui.Questions(), std::vector<AnsiString>{Ansi("文件已存在，是否覆盖它？")});
        EXPECT_EQ(ReadBytes(Dir / "old.txt"), c.After) << c.Answer;
        EXPECT_EQ(Spy.starts.size(), c.Answer == mrNo ? 0u : 1u);
    }
}

TEST_F(TextFilesTest, AFileThatCannotBeCreatedEndsInIOError103) {
    TForm1& f = Started();
    Export(f, Path("missing/out.txt"));
    Export(f, ProgramPath(Dir.MakeDir("folder.txt")));
    EXPECT_EQ(Ui.Messages(), (std::vector<AnsiString>{"I/O error 103", "I/O error 103"}));
    EXPECT_TRUE(Spy.starts.empty());
}

TEST_F(TextFilesTest, AFullDiskKeepsTheLinesWrittenAndOpensNothing) {
    SmallTmpfs disk("64k");
    QV_REQUIRE_TMPFS(disk);
    TForm1& f = Started();
    f.Grid->SetRowCount(MaxCodeCount); // 110,005 bytes, more than the disk holds
    Export(f, ProgramPath(disk / "out.txt"));
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{"Disk full"});
    // What the disk took of the lines, up to the byte.
    const std::string written = ReadBytes(disk / "out.txt");
    std::string all;
    for (Integer r = 0; r < MaxCodeCount; ++r)
        all += " , \r\n";
    EXPECT_GT(written.size(), 0u);
    EXPECT_EQ(all.substr(0, written.size()), written);
    EXPECT_TRUE(Spy.starts.empty());
}

// ---------------------------------------------------------------------------
// Import

TEST_F(TextFilesTest, LinesSplitAtTheFirstCommaWithNothingTrimmed) {
    TForm1& f = Started();
    TGridPanel& g = *f.Grid;
    g.SetRowCount(1);
    File("in.txt", "a,b\r\na,b,c\r\nabc\r\n,x\r\nx,\r\n a , b \r\n");
    Import(f, Path("in.txt"));
    EXPECT_EQ(Cells(g.FrontWide, 2), (std::vector<WideString>{u"a", u"a", u"", u"", u"x", u" a "}));
    EXPECT_EQ(Cells(g.BackWide, 2),
              (std::vector<WideString>{u"b", u"b,c", u"abc", u"x", u"", u" b "}));
    // The shown 8-bit cells of every row but the current last one are cut.
    EXPECT_EQ(Cells(g.FrontAnsi, 2), (std::vector<AnsiString>{"a", "a", "", "", "x", " a "}));
    EXPECT_EQ(Cells(g.BackAnsi, 2), (std::vector<AnsiString>{"b", "b,", "ab", "x", "", " b "}));
    EXPECT_EQ(g.GetCurrentRow(), 7);
}

TEST_F(TextFilesTest, LineEndsAndNulDecideTheRows) {
    TForm1& f = Started();
    const struct {
        std::string Content;
        std::vector<AnsiString> Backs;
    } cases[] = {
        {"", {}},
        {"a\r\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"a\r\n", {"a"}},
        {"a\r\n\r\n", {"a", ""}},
        {"a\nb\0c\nd"s, {"a", "b"}},
    };
    for (const auto& c : cases) {
        f.Grid->SetRowCount(1);
        f.Grid->SelectRow(1);
        Import(f, File("in.txt", c.Content));
        EXPECT_EQ(Cells(f.Grid->BackWide, 2).size(), c.Backs.size()) << c.Content;
        std::vector<AnsiString> backs;
        for (const WideString& w : Cells(f.Grid->BackWide, 2))
            backs.push_back(WideToAnsi(w));
        EXPECT_EQ(backs, c.Backs) << testing::PrintToString(c.Content);
        EXPECT_EQ(f.Grid->GetCurrentRow(), 1 + static_cast<Integer>(c.Backs.size()));
    }
    EXPECT_TRUE(Ui.Messages().empty());
}

TEST_F(TextFilesTest, FiveLinesFollowTheNewTablesHundredRows) {
    TForm1& f = Started();
    TGridPanel& g = *f.Grid;
    Import(f, File("in.txt", "abc,def\r\nx,y\r\n1,2\r\n3,4\r\n5,6\r\n"));
    EXPECT_EQ(g.GetRowCount(), 105);
    EXPECT_EQ(g.GetCurrentRow(), 105);
    EXPECT_EQ(g.FrontAnsi->Cells(1, 100), "");
    EXPECT_EQ(g.FrontAnsi->Cells(1, 101), "ab");
    EXPECT_EQ(g.BackAnsi->Cells(1, 101), "de");
    EXPECT_EQ(g.FrontWide->Cells(1, 101), u"abc");
    EXPECT_EQ(g.BackWide->Cells(1, 101), u"def");
    // The code panel showed the last row when it was appended, still
    // empty; the command shows it again as it is.
    EXPECT_EQ(f.Panel_index->Caption(), "105");
    EXPECT_EQ(f.FrontHexEdit->Text(), "00 35");
    EXPECT_EQ(f.BackHexEdit->Text(), "00 36");
    EXPECT_EQ(g.GetTypeCode(), 11);
    EXPECT_EQ(f.Caption(), "Quorvel:[new.zqs]");
    // Shown in Unicode, the first new row holds its whole texts.
    g.SetMode(gmUnicode);
    EXPECT_EQ(g.GetCellCode(1, 101), WideCharCode(u"a"));
    EXPECT_TRUE(Ui.Messages().empty());
}

TEST_F(TextFilesTest, TheUtf16GridsTakeTheAnsiCodePagesReading) {
    TForm1& f = Started();
    f.Grid->SetRowCount(1);
    const std::string gbk = "\xD6\xD0,\xB9\xFA\r\n"; // 中,国 in GBK
    Import(f, File("in.txt", gbk));
    EXPECT_EQ(f.Grid->FrontWide->Cells(1, 2), u"\u4E2D");
    EXPECT_EQ(f.Grid->BackWide->Cells(1, 2), u"\u56FD");
    const UINT saved = GetACP();
    SetACP(950);
    Import(f, File("in.txt", gbk));
    SetACP(saved);
    EXPECT_EQ(f.Grid->FrontWide->Cells(1, 3), MultiByteToWide(950, "\xD6\xD0"));
    EXPECT_EQ(f.Grid->FrontAnsi->Cells(1, 3), "\xD6\xD0");
    EXPECT_EQ(f.Grid->BackAnsi->Cells(1, 3), "\xB9\xFA");
}

TEST_F(TextFilesTest, ExportAndImportAppendACopyOfTheRows) {
    TForm1& f = Started();
    TGridPanel& g = *f.Grid;
    g.SetRowCount(3);
    g.FrontAnsi->SetCells(1, 1, "\xD6\xD0");
    g.BackAnsi->SetCells(1, 1, "a");
    g.BackAnsi->SetCells(1, 2, "b");
    Export(f, Path("copy.txt"));
    Import(f, Path("copy.txt"));
    EXPECT_EQ(Rows(),
              (std::vector<std::string>{"\xD6\xD0|a", "|b", "|", "\xD6\xD0|a", " |b", " | "}));
}

TEST_F(TextFilesTest, TheTableStopsAtItsCapacityAndSaysHowManyLinesWereLeft) {
    TForm1& f = Started();
    f.Grid->SetRowCount(MaxCodeCount - 1);
    Import(f, File("in.txt", "a,1\r\nb,2\r\nc,3\r\nd,4\r\ne,5"));
    EXPECT_EQ(f.Grid->GetRowCount(), MaxCodeCount);
    EXPECT_EQ(f.Grid->BackAnsi->Cells(1, MaxCodeCount), "1");
    EXPECT_EQ(Ui.Messages(),
              std::vector<AnsiString>{Ansi("一个方案最多只能有22001行，有4行没有导入。")});
    Ui.Clear();
    Import(f, Path("in.txt"));
    EXPECT_EQ(Ui.Messages(),
              std::vector<AnsiString>{Ansi("一个方案最多只能有22001行，有5行没有导入。")});
    EXPECT_EQ(f.Grid->GetRowCount(), MaxCodeCount);
}

TEST_F(TextFilesTest, AFileThatCannotBeReadAddsNothing) {
    TForm1& f = Started();
    // A FIFO with nobody at its other end is no file either.
    ASSERT_EQ(mkfifo((Dir / "fifo.txt").c_str(), 0600), 0);
    for (const char* name : {"missing.txt", "folder.txt", "fifo.txt"}) {
        Ui.Clear();
        if (std::string(name) == "folder.txt")
            Dir.MakeDir(name);
        // A FIFO that the import waited on would hold the window for ever.
        WithinSeconds(5, [&] { return Import(f, Path(name)); });
        ASSERT_EQ(Ui.Messages().size(), 1u) << name;
        EXPECT_EQ(Ui.Messages()[0].rfind("Cannot open file \"" + Path(name) + "\". ", 0), 0u);
    }
    EXPECT_EQ(f.Grid->GetRowCount(), 100);
    EXPECT_EQ(f.Grid->GetCurrentRow(), 1);
}

// The largest the process's resident memory has been, in kilobytes.
long PeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return 0;
}

// A file of Total bytes on disk that Produce fills a megabyte block at a
// time; removed when the object goes.
struct TBigFile {
    std::string Path;
    TBigFile(const TempDir& Dir, std::size_t Total,
             const std::function<void(std::string& Block, std::size_t Offset)>& Produce)
        : Path(Dir / "big.txt") {
        const int fd = open(Path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::string block;
        for (std::size_t sent = 0; fd >= 0 && sent < Total;) {
            block.assign(std::min<std::size_t>(1u << 20, Total - sent), '\0');
            Produce(block, sent);
            if (write(fd, block.data(), block.size()) != static_cast<ssize_t>(block.size()))
                break;
            sent += block.size();
        }
        if (fd >= 0)
            close(fd);
    }
    ~TBigFile() { unlink(Path.c_str()); }
};

constexpr std::size_t Gigabyte = std::size_t(1) << 30;

// The import of a gigabyte reads it to its end in bounded memory, keeps what
// fits and counts the rest; random bytes and one endless line too.
TEST_F(TextFilesTest, AGigabyteFileNeverFillsTheMemory) {
    TForm1& f = Started();
    const long before = PeakKilobytes();
    {
        // 2^30 / 8 lines of "中,国" and CR LF.
        std::string lines;
        while (lines.size() < (1u << 20))
            lines += "\xD6\xD0,\xB9\xFA\r\r\n";
        TBigFile big(Dir, Gigabyte, [&](std::string& Block, std::size_t) { Block.assign(lines); });
        Import(f, ProgramPath(big.Path));
    }
    EXPECT_EQ(f.Grid->GetRowCount(), MaxCodeCount);
    EXPECT_EQ(f.Grid->BackWide->Cells(1, MaxCodeCount), u"\u56FD");
    // Each line is followed by an empty one (CR, then CR LF).
    const std::size_t lines = Gigabyte / 8 * 2;
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{Ansi("一个方案最多只能有22001行，有") +
                                                     std::to_string(lines - (MaxCodeCount - 100)) +
                                                     Ansi("行没有导入。")});

    f.Grid->SetRowCount(1);
    Ui.Clear();
    {
        // 128 MB of random bytes without NUL: lines of every length and content.
        std::string noise(3u << 20, '\0');
        std::uint64_t x = 1;
        for (char& c : noise) {
            x ^= x << 13;
            x ^= x >> 7;
            x ^= x << 17;
            c = static_cast<char>((x >> 24) % 255 + 1);
        }
        TBigFile big(Dir, Gigabyte / 8, [&](std::string& Block, std::size_t Offset) {
            // A different window of the noise for each block.
            Block.assign(noise, (Offset / 4099) % (2u << 20), Block.size());
        });
        Import(f, ProgramPath(big.Path));
    }
    EXPECT_EQ(f.Grid->GetRowCount(), MaxCodeCount);
    EXPECT_EQ(Ui.Messages().size(), 1u);

    f.Grid->SetRowCount(1);
    Ui.Clear();
    {
        // One line of 128 MB: the row gets its first kilobyte.
        TBigFile big(Dir, Gigabyte / 8, [](std::string& Block, std::size_t Offset) {
            Block.assign(Block.size(), 'x');
            if (Offset == 0)
                Block[1] = ',';
        });
        Import(f, ProgramPath(big.Path));
    }
    EXPECT_EQ(f.Grid->GetRowCount(), 2);
    EXPECT_EQ(f.Grid->FrontAnsi->Cells(1, 2), "x");
    EXPECT_EQ(f.Grid->BackAnsi->Cells(1, 2), std::string(1022, 'x'));
    EXPECT_TRUE(Ui.Messages().empty());
    EXPECT_LT(PeakKilobytes() - before, 200 * 1024);
}

} // namespace
