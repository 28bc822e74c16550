// The GUI tests' main: one QApplication for the whole run, on the offscreen
// platform unless a display platform is asked for, with a state folder of
// its own.
#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window keeps its advertisement state beside the tests, never
    // in the user's state folder.
    qputenv("XDG_STATE_HOME", (std::filesystem::absolute(argv[0]).parent_path() / "state").c_str());
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
