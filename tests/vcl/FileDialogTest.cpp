// File dialogs: what reaches the backend, the scripted answers, and the
// default extension added to a name typed without one.

#include "platform/vcl/FileDialog.h"
#include "platform/vcl/TestBackend.h"
#include "platform/win32/CodePages.h"

#include <gtest/gtest.h>

namespace {

TEST(FileDialog, ExecuteShowsTheSettingsAndTakesTheChosenName) {
    TTestBackend ui;
    TSaveDialog save(nullptr);
    save.SetFilter("Zqs文件|*.zqs");
    save.SetDefaultExt("zqs");
    save.SetInitialDir("\\opt\\quorvel\\/custom");
    save.SetFileName("\\opt\\quorvel\\user\\new.zqs");
    ui.ChooseFile("\\home\\u\\方案");
    ui.CancelFileDialog();

    ASSERT_TRUE(save.Execute());
    EXPECT_EQ(save.FileName(), "\\home\\u\\方案.zqs");
    const TFileDialogRequest& shown = ui.Shown().at(0).File;
    EXPECT_EQ(shown.Kind, fdSave);
    EXPECT_EQ(shown.Filter, "Zqs文件|*.zqs");
    EXPECT_EQ(shown.DefaultExt, "zqs");
    EXPECT_EQ(shown.InitialDir, "\\opt\\quorvel\\/custom");
    EXPECT_EQ(shown.FileName, "\\opt\\quorvel\\user\\new.zqs");
    // The platform's defaults: no overwrite question, no existence test.
    EXPECT_FALSE(shown.Options.Contains(ofOverwritePrompt));
    EXPECT_FALSE(shown.Options.Contains(ofFileMustExist));

    EXPECT_FALSE(save.Execute()); // cancelled: the name stays
    EXPECT_EQ(save.FileName(), "\\home\\u\\方案.zqs");
    EXPECT_TRUE(ui.ScriptDone());
}

TEST(FileDialog, OpenDialogKeepsTheDefaultExtensionItWasLeftWith) {
    TTestBackend ui;
    TOpenDialog open(nullptr);
    open.SetFilter("Zqs|*.zqs");
    ui.ChooseFile("\\d\\a");
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "\\d\\a"); // no default extension yet
    open.SetDefaultExt("csv");
    ui.ChooseFile("\\d\\b");
    ASSERT_TRUE(open.Execute());
    EXPECT_EQ(open.FileName(), "\\d\\b.csv");
    EXPECT_EQ(ui.Shown().at(1).File.Kind, fdOpen);
}

struct ExtCase {
    const char* Name;
    const char* Expected;
};

TEST(FileDialog, DefaultExtGoesOnlyOnALastPartWithoutExtension) {
    SetACP(936);
    const ExtCase cases[] = {
        {"\\d\\a", "\\d\\a.txt"},
        {"\\d\\a.csv", "\\d\\a.csv"},
        {"\\d.x\\a", "\\d.x\\a.txt"}, // a dot in the folder does not count
        {"a", "a.txt"},               // no folder
        {"\\d\\", "\\d\\"},           // no name
        // 0x5C after a lead byte is a trail byte, no separator.
        {"\\d\\a.b\xB1\x5C"
         "c",
         "\\d\\a.b\xB1\x5C"
         "c"},
        {"\\d\\\xB1\x5C"
         "c",
         "\\d\\\xB1\x5C"
         "c.txt"},
    };
    for (const ExtCase& c : cases)
        EXPECT_EQ(AddDefaultExt(c.Name, "txt"), c.Expected) << c.Name;
    EXPECT_EQ(AddDefaultExt("\\d\\a", ""), "\\d\\a");
}

} // namespace
