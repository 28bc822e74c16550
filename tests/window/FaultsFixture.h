#pragma once
// The main window's commands under faults from outside the program. The
// window works in a program folder of the test's own (ExePath): the folder
// user holds a saved scheme and a saved text file, temp an earlier extract,
// and after (writable by everybody) takes the later save that shows the
// window goes on. The table is sorted and has no empty rows, so that a save that fails
// after cleaning and sorting it leaves it as it was, as every other failed
// command does.
//
// What a command ends with is one text: its messages, then the caption and
// the table, then whether a later save on the same window still works. A
// step worked by an unprivileged user in a child process (AsNobody) reports
// the same text. A snapshot of the program folder (every entry with its
// kind, permission bits and bytes) taken before and after shows that no
// saved file changed and nothing was left behind.

#include "MainWindowFixture.h"

#include "platform/rtl/SysUtils.h"
#include "platform/win32/Paths.h"
#include "support/FileBytes.h"
#include "support/SchemeBytes.h"
#include "support/StarterSpy.h"
#include "support/TempDir.h"

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>
#include <vector>

enum TCommand { cmOpen, cmSave, cmImport, cmExport, cmExtract, cmCleanUp };

// What a test makes of an entry of the program folder before a command, or
// between the command's test for a file and its use of it.
enum class TBecomes {
    Gone,
    Folder,
    Fifo,
    Device,     // a character device like /dev/zero (a link to it where mknod is not allowed)
    LinkLoop,   // the name and name + "~" link to each other
    Short,      // cut to 100 bytes
    ReadOnly,   // a file 0444, a folder 0555
    Writable,   // 0666
    Unreadable, // 0200
};

inline void Make(TBecomes C, const std::string& Host) {
    std::error_code ec;
    struct stat st {};
    const bool folder = stat(Host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    switch (C) {
    case TBecomes::Short:
        truncate(Host.c_str(), 100);
        return;
    case TBecomes::ReadOnly:
        chmod(Host.c_str(), folder ? 0555 : 0444);
        return;
    case TBecomes::Writable:
        chmod(Host.c_str(), 0666);
        return;
    case TBecomes::Unreadable:
        chmod(Host.c_str(), 0200);
        return;
    default:
        break;
    }
    std::filesystem::remove_all(Host, ec);
    if (C == TBecomes::Folder)
        mkdir(Host.c_str(), 0755);
    else if (C == TBecomes::Fifo)
        mkfifo(Host.c_str(), 0666);
    else if (C == TBecomes::Device) {
        if (mknod(Host.c_str(), S_IFCHR | 0666, makedev(1, 5)) != 0)
            symlink("/dev/zero", Host.c_str());
    } else if (C == TBecomes::LinkLoop) {
        symlink((Host + "~").c_str(), Host.c_str());
        symlink(Host.c_str(), (Host + "~").c_str());
    }
}

class FaultsTest : public MainWindowTest {
protected:
    TempDir Program;
    StarterSpy Spy;
    // x|X, y|Y.
    const std::string KeptScheme = SchemeBytes(11, 2, {{0x2078, 0x2058}, {0x2079, 0x2059}});

    void SetUp() override {
        MainWindowTest::SetUp();
        chmod(Program.path().c_str(), 0755);
        Program.Write("user/kept.zqs", KeptScheme);
        Program.Write("user/kept.txt", "x,X\r\ny,Y\r\n");
        Program.Write("temp/tmp_1.csv", "z,z\r\n");
        Program.MakeDir("after");
        chmod((Program / "after").c_str(), 0777);
        Started();
        ExePath = ProgramPath(Program.path()) + "\\";
        F->SetCurrentFile(ExePath + "user\\kept.zqs");
        F->Grid->SetRowCount(3);
        const char* rows[][2] = {{"a", "a"}, {"b", "B"}, {"c", "C"}};
        for (Integer r = 1; r <= 3; ++r) {
            F->Grid->FrontAnsi->SetCells(1, r, rows[r - 1][0]);
            F->Grid->BackAnsi->SetCells(1, r, rows[r - 1][1]);
        }
        F->Grid->SelectRow(1);
        Ui.Clear();
    }
    void TearDown() override {
        // Folders a test locked must open again for the clean-up of a user
        // without root's rights.
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(Program.path(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->symlink_status().type() == std::filesystem::file_type::directory)
                chmod(it->path().c_str(), 0755);
        chmod(Program.path().c_str(), 0755);
        MainWindowTest::TearDown();
    }

    // A name under the program folder: host path and program path.
    std::string Host(const std::string& Name) const { return Program / Name; }
    AnsiString Named(const std::string& Name) const { return ProgramPath(Host(Name)); }

    // Runs the command as the user does: its dialog answered with Name, the
    // question whether to replace an existing file answered Yes.
    void Run(TCommand C, const AnsiString& Name = "") {
        if (C == cmOpen || C == cmSave || C == cmImport || C == cmExport)
            Ui.ChooseFile(Name);
        struct stat st {};
        if ((C == cmSave || C == cmExport) && stat(HostPath(Name).c_str(), &st) == 0 &&
            !S_ISDIR(st.st_mode))
            Ui.AnswerQuestion(mrYes);
        Application->Dispatch([this, C] {
            switch (C) {
            case cmOpen:
                F->mn_OpenZqs->Click();
                break;
            case cmSave:
                F->mn_SaveZqs->Click();
                break;
            case cmImport:
                F->mn_OpenTxt->Click();
                break;
            case cmExport:
                F->mn_SaveTxt->Click();
                break;
            case cmExtract:
                F->SB_FindUselessToFile->Click(); // row 1, a|a
                break;
            case cmCleanUp:
                F->mn_DeleteTempFile->Click();
                break;
            }
        });
    }

    // The caption and the table's 8-bit rows.
    std::string State() const {
        std::string rows;
        for (const std::string& r : Rows())
            rows += " " + r;
        return "caption " + AnsiToUtf8(F->Caption()) + "\nrows" + rows + "\n";
    }
    // The messages as Outcome() lists them (UTF-8); "{}" in a text stands
    // for Name.
    static std::string Said(const std::vector<std::string>& Texts, const AnsiString& Name) {
        std::string out;
        for (std::string t : Texts) {
            const auto at = t.find("{}");
            if (at != std::string::npos)
                t.replace(at, 2, AnsiToUtf8(Name));
            out += "message " + t + "\n";
        }
        return out;
    }
    static constexpr const char* GoesOn = "a later save works\n";

    // Runs the command, then a later save of the table under a new name.
    std::string Outcome(TCommand C, const AnsiString& Name = "") {
        Ui.Clear();
        Run(C, Name);
        std::vector<std::string> texts;
        for (const AnsiString& m : Ui.Messages())
            texts.push_back(AnsiToUtf8(m));
        std::string out = Said(texts, "");
        if (!Ui.ScriptDone())
            out += "an answer was not asked for\n";
        out += State();
        const std::string later = Host("after/later.zqs");
        Ui.Clear();
        Ui.ChooseFile(ProgramPath(later));
        Application->Dispatch([this] { F->mn_SaveZqs->Click(); });
        const bool saved = Ui.Messages().empty() && ReadBytes(later).size() == 88012;
        unlink(later.c_str());
        Ui.Clear();
        return out + (saved ? GoesOn : "a later save fails\n");
    }

    // Every entry under the program folder: kind, permission bits and, for
    // a file, its size and a hash of its bytes; a link's target.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> out;
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(Program.path(), ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            const std::string host = it->path().string();
            struct stat st {};
            if (lstat(host.c_str(), &st) != 0)
                continue;
            std::string what = std::to_string(st.st_mode & 07777) + " ";
            if (S_ISREG(st.st_mode)) {
                const std::string bytes = ReadBytes(host);
                what += "file of " + std::to_string(st.st_size) + " bytes #" +
                        std::to_string(std::hash<std::string>()(bytes));
            } else if (S_ISLNK(st.st_mode)) {
                what = "link to " + std::filesystem::read_symlink(host, ec).string();
            } else {
                what += S_ISDIR(st.st_mode) ? "folder" : S_ISFIFO(st.st_mode) ? "fifo" : "other";
            }
            out[host.substr(Program.path().size())] = what;
        }
        return out;
    }
};

// The host file a program path names, without doubled or trailing
// separators: the program builds names such as ExePath + "/temp/tmp_1.csv".
inline std::string SameFile(const AnsiString& Name) {
    return std::filesystem::path(HostPath(Name)).lexically_normal().string();
}

// Runs Change right after the Nth time a command tests whether the file
// Name exists, as another program can change the file between a command's
// test and its use of it.
class TChangeAfterTest {
public:
    TChangeAfterTest(const AnsiString& Name, int Nth, std::function<void()> Change)
        : FPrevious(
              SetFileExistsWatch([this, File = SameFile(Name), Nth,
                                  Change = std::move(Change)](const AnsiString& Tested, Boolean) {
                  if (SameFile(Tested) == File && ++FSeen == Nth)
                      Change();
              })) {}
    ~TChangeAfterTest() { SetFileExistsWatch(std::move(FPrevious)); }
    TChangeAfterTest(const TChangeAfterTest&) = delete;
    TChangeAfterTest& operator=(const TChangeAfterTest&) = delete;

    // How often the name was tested.
    int Seen() const { return FSeen; }

private:
    int FSeen = 0;
    TFileExistsWatch FPrevious;
};
