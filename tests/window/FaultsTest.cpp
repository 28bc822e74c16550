// Faults from outside the program, each a test on the main window's
// commands: files and folders the user may not write or read, the folder
// user missing, names that are no file (a FIFO, a device, a symbolic-link
// loop, a folder), a file that changes between a command's test for it and
// its use. Each command ends with the message that the program or the
// platform gives, the window goes on, no saved file changes and nothing is
// left behind. A call that blocks (a FIFO without its other end) ends the
// test program by an alarm.
//
// Covered elsewhere: a full disk during the save
// (SchemeFilesTest.AFailedSaveShowsTheErrorAndKeepsTheOldFileAndTheCurrentFile),
// the export (TextFilesTest.AFullDiskKeepsTheLinesWrittenAndOpensNothing) and
// the extract (FindersTest.AFullDiskKeepsTheLinesWrittenAndDeletesNoRow); no
// folder temp (FindersTest.WithoutTempAnExtractEndsInIOError103AndDeletesNothing);
// a read-only temp for the clean-up
// (FindersTest.AFileThatCannotBeDeletedIsCountedApart); a folder chosen as a
// scheme (SchemeFilesTest.TheOpenDialogStartsInTheCurrentFolderAndKeepsItsDefaultExtension),
// as an import file with a FIFO (TextFilesTest.AFileThatCannotBeReadAddsNothing)
// and as an export file (TextFilesTest.AFileThatCannotBeCreatedEndsInIOError103).

#include "FaultsFixture.h"

#include "support/AsNobody.h"
#include "support/WithinSeconds.h"

#include <chrono>
#include <cstdint>
#include <fstream>

namespace {

using enum TBecomes;

struct TFault {
    const char* Name;
    TCommand Command;
    std::string Target; // the name chosen in the dialog, under the program folder
    // Made before the command, on entries under the program folder.
    std::vector<std::pair<TBecomes, const char*>> Changes;
    bool AsNobody;
    std::vector<std::string> Messages; // "{}": the target as a program path
};

void PrintTo(const TFault& c, std::ostream* os) {
    *os << c.Name;
}

class Faults : public FaultsTest, public ::testing::WithParamInterface<TFault> {};

TEST_P(Faults, EndWithTheirMessageAndChangeNoFile) {
    const TFault& c = GetParam();
    for (const auto& [change, entry] : c.Changes)
        Make(change, Host(entry));
    const AnsiString target = c.Target.empty() ? AnsiString() : Named(c.Target);
    const auto before = Snapshot();
    const std::string expected = Said(c.Messages, target) + State() + GoesOn;
    const std::string outcome = WithinSeconds(5, [&] {
        return c.AsNobody ? AsNobody([&] { return Outcome(c.Command, target); })
                          : Outcome(c.Command, target);
    });
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_TRUE(Spy.starts.empty());
}

const TFault kFaults[] = {
    // Read-only files and folders, and a file that may not be read.
    {"SaveOverAReadOnlyScheme",
     cmSave,
     "user/kept.zqs",
     {{ReadOnly, "user/kept.zqs"}},
     true,
     {"File access denied"}},
    {"SaveIntoAReadOnlyFolder",
     cmSave,
     "user/new.zqs",
     {{ReadOnly, "user"}},
     true,
     {"File access denied"}},
    // The save writes a new file beside the old one and renames it over.
    {"SaveOverAWritableSchemeInAReadOnlyFolder",
     cmSave,
     "user/kept.zqs",
     {{Writable, "user/kept.zqs"}, {ReadOnly, "user"}},
     true,
     {"File access denied"}},
    {"ExportOverAReadOnlyFile",
     cmExport,
     "user/kept.txt",
     {{ReadOnly, "user/kept.txt"}},
     true,
     {"I/O error 103"}},
    {"ExportIntoAReadOnlyFolder",
     cmExport,
     "user/new.txt",
     {{ReadOnly, "user"}},
     true,
     {"I/O error 103"}},
    {"ExtractIntoAReadOnlyTemp", cmExtract, "", {{ReadOnly, "temp"}}, true, {"I/O error 103"}},
    {"OpenAnUnreadableScheme",
     cmOpen,
     "user/kept.zqs",
     {{Unreadable, "user/kept.zqs"}},
     true,
     {"File access denied"}},
    {"ImportAnUnreadableFile",
     cmImport,
     "user/kept.txt",
     {{Unreadable, "user/kept.txt"}},
     true,
     {"Cannot open file \"{}\". Permission denied"}},

    // No folder user: the dialogs propose names in it.
    {"SaveIntoAMissingUserFolder",
     cmSave,
     "user/kept.zqs",
     {{Gone, "user"}},
     false,
     {"Invalid filename"}},
    {"ExportIntoAMissingUserFolder",
     cmExport,
     "user/new.txt",
     {{Gone, "user"}},
     false,
     {"I/O error 103"}},
    // No file of that name: the open ends without a word.
    {"OpenFromAMissingUserFolder", cmOpen, "user/kept.zqs", {{Gone, "user"}}, false, {}},
    {"ImportFromAMissingUserFolder",
     cmImport,
     "user/kept.txt",
     {{Gone, "user"}},
     false,
     {"Cannot open file \"{}\". No such file or directory"}},

    // A name longer than the host's 255 bytes: the save's temporary file
    // beside it, of a shorter name, goes again.
    {"SaveUnderANameTooLong",
     cmSave,
     "user/" + std::string(260, 'n') + ".zqs",
     {},
     false,
     {"I/O error 206"}},
    {"ExportUnderANameTooLong",
     cmExport,
     "user/" + std::string(260, 'n') + ".txt",
     {},
     false,
     {"I/O error 103"}},

    // Names that are no file. A FIFO or a device "exists" to the commands'
    // test, so the save and the export ask whether to replace it; a link
    // loop and a folder do not.
    {"OpenAFifo", cmOpen, "user/s.zqs", {{Fifo, "user/s.zqs"}}, false, {"File access denied"}},
    {"OpenADevice", cmOpen, "user/s.zqs", {{Device, "user/s.zqs"}}, false, {"File access denied"}},
    {"OpenALinkLoop", cmOpen, "user/s.zqs", {{LinkLoop, "user/s.zqs"}}, false, {}},
    {"SaveOverAFifo", cmSave, "user/s.zqs", {{Fifo, "user/s.zqs"}}, false, {"File access denied"}},
    {"SaveOverADevice",
     cmSave,
     "user/s.zqs",
     {{Device, "user/s.zqs"}},
     false,
     {"File access denied"}},
    {"SaveOverALinkLoop",
     cmSave,
     "user/s.zqs",
     {{LinkLoop, "user/s.zqs"}},
     false,
     {"Invalid filename"}},
    {"SaveOverAFolder",
     cmSave,
     "user/s.zqs",
     {{Folder, "user/s.zqs"}},
     false,
     {"File access denied"}},
    {"ImportADevice",
     cmImport,
     "user/s.txt",
     {{Device, "user/s.txt"}},
     false,
     {"Cannot open file \"{}\". Permission denied"}},
    {"ImportALinkLoop",
     cmImport,
     "user/s.txt",
     {{LinkLoop, "user/s.txt"}},
     false,
     {"Cannot open file \"{}\". Too many levels of symbolic links"}},
    {"ExportOverAFifo", cmExport, "user/s.txt", {{Fifo, "user/s.txt"}}, false, {"I/O error 103"}},
    {"ExportOverADevice",
     cmExport,
     "user/s.txt",
     {{Device, "user/s.txt"}},
     false,
     {"I/O error 103"}},
    {"ExportOverALinkLoop",
     cmExport,
     "user/s.txt",
     {{LinkLoop, "user/s.txt"}},
     false,
     {"I/O error 103"}},
};

INSTANTIATE_TEST_SUITE_P(Window, Faults, ::testing::ValuesIn(kFaults),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// ---------------------------------------------------------------------------
// A file that changes between the command's test for it and its use

struct TRace {
    const char* Name;
    TCommand Command;
    const char* Target;
    int Test; // the command's test for the file after which it changes
    TBecomes Change;
    std::vector<std::string> Messages;
};

void PrintTo(const TRace& c, std::ostream* os) {
    *os << c.Name;
}

class Races : public FaultsTest, public ::testing::WithParamInterface<TRace> {};

TEST_P(Races, EndWithTheirMessageAndChangeNoFile) {
    const TRace& c = GetParam();
    const AnsiString target = Named(c.Target);
    std::map<std::string, std::string> before;
    TChangeAfterTest watch(target, c.Test, [&] {
        Make(c.Change, Host(c.Target));
        before = Snapshot();
    });
    const std::string unchanged = State();
    const std::string outcome = WithinSeconds(5, [&] { return Outcome(c.Command, target); });
    EXPECT_GE(watch.Seen(), c.Test);
    EXPECT_EQ(outcome, Said(c.Messages, target) + unchanged + GoesOn);
    EXPECT_EQ(Snapshot(), before);
}

const TRace kRaces[] = {
    // The open tests the name, and the load tests it once more.
    {"OpenOfASchemeDeletedAfterTheCommandsTest", cmOpen, "user/kept.zqs", 1, Gone, {"{}不存在"}},
    {"OpenOfASchemeDeletedAfterTheLoadsTest", cmOpen, "user/kept.zqs", 2, Gone, {"File not found"}},
    {"OpenOfASchemeReplacedByAFolder", cmOpen, "user/kept.zqs", 2, Folder, {"File access denied"}},
    {"OpenOfASchemeReplacedByAFifo", cmOpen, "user/kept.zqs", 2, Fifo, {"File access denied"}},
    {"OpenOfASchemeReplacedByALinkLoop",
     cmOpen,
     "user/kept.zqs",
     2,
     LinkLoop,
     {"Invalid filename"}},
    {"OpenOfASchemeCutShort", cmOpen, "user/kept.zqs", 2, Short, {"Read beyond end of file"}},
    // Replaced while the overwrite question is open.
    {"SaveOverASchemeReplacedByAFolder",
     cmSave,
     "user/kept.zqs",
     1,
     Folder,
     {"File access denied"}},
    {"SaveOverASchemeReplacedByAFifo", cmSave, "user/kept.zqs", 1, Fifo, {"File access denied"}},
    {"SaveOverASchemeReplacedByALinkLoop",
     cmSave,
     "user/kept.zqs",
     1,
     LinkLoop,
     {"Invalid filename"}},
    {"ExportOverAFileReplacedByAFolder", cmExport, "user/kept.txt", 1, Folder, {"I/O error 103"}},
    {"ExportOverAFileReplacedByAFifo", cmExport, "user/kept.txt", 1, Fifo, {"I/O error 103"}},
};

INSTANTIATE_TEST_SUITE_P(Window, Races, ::testing::ValuesIn(kRaces),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The extract's name was free when it was tested, but something holds it
// when the file is made: another editor's extract of the same moment, a
// dangling link, a folder. The extract goes to the next free number and
// leaves that alone.
TEST_F(FaultsTest, AnExtractNeverReplacesWhatHoldsItsName) {
    const struct {
        const char* Holder;
        std::function<void(const std::string& Host)> Make;
        bool BeforeTheTest; // else between the test and the creation
    } cases[] = {
        {"another extract", [](const std::string& h) { std::ofstream(h) << "theirs\r\n"; }, false},
        {"a dangling link",
         [this](const std::string& h) { symlink(Host("outside.csv").c_str(), h.c_str()); }, true},
        {"a folder", [](const std::string& h) { mkdir(h.c_str(), 0755); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Holder);
        const std::string held = Host("temp/tmp_2.csv");
        std::filesystem::remove_all(held);
        unlink(Host("temp/tmp_3.csv").c_str());
        F->Grid->SetRowCount(2);
        for (Integer r : {1, 2}) {
            F->Grid->FrontAnsi->SetCells(1, r, r == 1 ? "a" : "b");
            F->Grid->BackAnsi->SetCells(1, r, r == 1 ? "a" : "B");
        }
        std::map<std::string, std::string> before;
        {
            if (c.BeforeTheTest)
                c.Make(held);
            TChangeAfterTest watch(Named("temp/tmp_2.csv"), 1, [&] {
                if (!c.BeforeTheTest)
                    c.Make(held);
                before = Snapshot();
            });
            Ui.Clear();
            Run(cmExtract);
        }
        EXPECT_TRUE(Ui.Messages().empty());
        EXPECT_EQ(ReadBytes(Host("temp/tmp_3.csv")), "a,a\r\n");
        before["/temp/tmp_3.csv"] = Snapshot()["/temp/tmp_3.csv"];
        EXPECT_EQ(Snapshot(), before);
        EXPECT_FALSE(std::filesystem::exists(Host("outside.csv")));
        EXPECT_EQ(Rows(), std::vector<std::string>{"b|B"});
        ASSERT_EQ(Spy.starts.size(), 1u);
        EXPECT_EQ(SameFile(ProgramPath(Spy.starts.back().args.back())), Host("temp/tmp_3.csv"));
        Spy.starts.clear();
    }
}

// Another program removes a file of temp between the clean-up's test for
// it and the deletion: it is gone, not a file that could not be deleted.
TEST_F(FaultsTest, AFileThatGoesDuringTheCleanUpIsNoFailure) {
    Program.Write("temp/b.txt");
    TChangeAfterTest watch(Named("temp/tmp_1.csv"), 1,
                           [this] { unlink(Host("temp/tmp_1.csv").c_str()); });
    EXPECT_EQ(Outcome(cmCleanUp), Said({"已删除临时文件1个"}, "") + State() + GoesOn);
    EXPECT_EQ(FolderNames(Host("temp")), std::vector<std::string>{});
}

// ---------------------------------------------------------------------------
// A scheme of 2 GB, on a sparse file

TEST_F(FaultsTest, ASchemeOfTwoGigabytesOpensItsFirstRecordAtOnce) {
    TempDir big;
    const std::string host = big / "big.zqs";
    { std::ofstream(host, std::ios::binary) << KeptScheme; }
    ASSERT_EQ(truncate(host.c_str(), std::int64_t(1) << 31), 0);
    struct stat st {};
    stat(host.c_str(), &st);
    const auto blocks = st.st_blocks;
    const auto start = std::chrono::steady_clock::now();
    // The scheme, then the same file taken for a text file: its text ends
    // at the record's first zero byte, one line.
    WithinSeconds(5, [&] {
        Run(cmOpen, ProgramPath(host));
        Run(cmImport, ProgramPath(host));
        return 0;
    });
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_TRUE(Ui.Messages().empty());
    EXPECT_EQ(F->Caption(), "Quorvel:[big.zqs]");
    EXPECT_EQ(Rows(), (std::vector<std::string>{"x|X", "y|Y", "|\x0B"}));
    stat(host.c_str(), &st);
    EXPECT_EQ(st.st_size, std::int64_t(1) << 31);
    EXPECT_EQ(st.st_blocks, blocks);
    std::ifstream in(host, std::ios::binary);
    std::string head(KeptScheme.size(), '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    EXPECT_TRUE(head == KeptScheme);
}

// ---------------------------------------------------------------------------
// Names outside GBK

// Host names with characters that GBK lacks, or bytes that are no UTF-8,
// reach their own files through every command, and the program folder may
// have such a name too.
TEST_F(FaultsTest, NamesOutsideGbkReachTheirFiles) {
    for (const std::string name : {"한글😀", "\xFF\xFE", "ü€中"}) {
        SCOPED_TRACE(name);
        Ui.Clear();
        Run(cmSave, Named("user/" + name + ".zqs"));
        EXPECT_TRUE(ReadBytes(Host("user/" + name + ".zqs")) ==
                    SchemeBytes(11, 3, {{0x2061, 0x2061}, {0x2062, 0x2042}, {0x2063, 0x2043}}));
        EXPECT_EQ(F->Caption(), "Quorvel:[" + ProgramPath(name) + ".zqs]");
        Run(cmExport, Named("user/" + name + ".txt"));
        EXPECT_EQ(ReadBytes(Host("user/" + name + ".txt")), "a,a\r\nb,B\r\nc,C\r\n");
        F->Grid->SetRowCount(1);
        Run(cmOpen, Named("user/" + name + ".zqs"));
        Run(cmImport, Named("user/" + name + ".txt"));
        EXPECT_EQ(Rows(), (std::vector<std::string>{"a|a", "b|B", "c|C", "a|a", "b|B", "c|C"}));
        EXPECT_TRUE(Ui.Messages().empty());
        EXPECT_TRUE(Ui.ScriptDone());
        F->Grid->SetRowCount(3);
    }
    EXPECT_EQ(FolderNames(Host("user")),
              (std::vector<std::string>{"kept.txt", "kept.zqs", "ü€中.txt", "ü€中.zqs", "한글😀.txt",
                                        "한글😀.zqs", "\xFF\xFE.txt", "\xFF\xFE.zqs"}));

    // The extract into temp of a program folder named so, and the clean-up.
    const std::string folder = Program.MakeDir("程序😀");
    Program.MakeDir("程序😀/temp");
    ExePath = ProgramPath(folder) + "\\";
    Run(cmExtract);
    EXPECT_EQ(ReadBytes(folder + "/temp/tmp_1.csv"), "a,a\r\n");
    ASSERT_EQ(Spy.starts.size(), 4u); // the three exports, the extract
    EXPECT_EQ(SameFile(ProgramPath(Spy.starts.back().args.back())), folder + "/temp/tmp_1.csv");
    Run(cmCleanUp);
    EXPECT_EQ(Ui.Messages(), std::vector<AnsiString>{Ansi("已删除临时文件1个")});
    EXPECT_EQ(FolderNames(folder + "/temp"), std::vector<std::string>{});
}

} // namespace
