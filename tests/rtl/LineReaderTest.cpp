#include "platform/rtl/Classes.h"

#include "platform/win32/Paths.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <random>

namespace {

using Lines = std::vector<AnsiString>;

Lines ReadAll(const AnsiString& Name, std::size_t Buffer, std::size_t MaxBytes) {
    TLineReader reader(Name, Buffer);
    Lines lines;
    AnsiString line;
    while (reader.ReadLine(line, MaxBytes))
        lines.push_back(line);
    return lines;
}

// Random texts of line ends, NUL and a few letters, read through buffers of
// every small size: the lines are LoadFromFile's, and counting gives their
// number.
TEST(LineReader, SplitsAsTheStringListDoesWhateverTheBuffer) {
    TempDir dir;
    std::mt19937 rng(11);
    const char alphabet[] = {'\r', '\n', 'a', ',', '\0', '\r', '\n', 'b'};
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = std::uniform_int_distribution<int>(0, 90)(rng);
        for (int i = 0; i < length; ++i) {
            // NUL rarely, so that most texts run to their end.
            char c = alphabet[std::uniform_int_distribution<int>(0, 7)(rng)];
            if (c == '\0' && rng() % 4 != 0)
                c = 'c';
            text += c;
        }
        const AnsiString name = ProgramPath(dir.Write("in.txt", text));
        const Lines expected = strings_detail::SplitLines(AnsiString(text));
        for (std::size_t buffer : {1u, 2u, 3u, 7u, 9u, 16u, 64u}) {
            EXPECT_EQ(ReadAll(name, buffer, 100), expected) << testing::PrintToString(text);
            TLineReader counter(name, buffer);
            EXPECT_EQ(counter.CountLines(), expected.size()) << testing::PrintToString(text);
        }
    }
}

TEST(LineReader, KeepsTheFirstBytesOfALongLineAndCountsTheRest) {
    TempDir dir;
    const AnsiString name =
        ProgramPath(dir.Write("in.txt", std::string(10000, 'x') + "\r\nab\r\ncd\nef\rgh"));
    TLineReader reader(name, 256);
    AnsiString line;
    ASSERT_TRUE(reader.ReadLine(line, 5));
    EXPECT_EQ(line, "xxxxx");
    ASSERT_TRUE(reader.ReadLine(line, 5));
    EXPECT_EQ(line, "ab");
    EXPECT_EQ(reader.CountLines(), 3u);
    EXPECT_FALSE(reader.ReadLine(line, 5));
}

TEST(LineReader, AFileThatCannotBeOpenedRaisesTheOpenError) {
    TempDir dir;
    dir.MakeDir("folder");
    for (const char* name : {"missing.txt", "folder"}) {
        const AnsiString path = ProgramPath(dir / name);
        try {
            TLineReader reader(path);
            ADD_FAILURE() << name << " opened";
        } catch (const EFOpenError& e) {
            EXPECT_EQ(e.Message.rfind("Cannot open file \"" + path + "\". ", 0), 0u) << e.Message;
        }
    }
}

TEST(DeleteFile, RemovesAFileAndNothingElse) {
    TempDir dir;
    const AnsiString file = ProgramPath(dir.Write("a.txt", "x"));
    const AnsiString folder = ProgramPath(dir.MakeDir("sub"));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(DeleteFile(file));
    EXPECT_FALSE(DeleteFile(folder));
}

} // namespace
