// The web-browser peer's tests' main: one QApplication for the run, on the
// offscreen platform unless another is asked for, prepared for the web
// engine, whose library this program links.
#include "platform/qt/QtWebView.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <filesystem>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The main window keeps its advertisement state beside the tests, never
    // in the user's state folder.
    qputenv("XDG_STATE_HOME", (std::filesystem::absolute(argv[0]).parent_path() / "state").c_str());
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    SetWebViewMaker(&QuorvelCreateWebView);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
