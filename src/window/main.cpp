// The executable: the main routine on the Qt display.

#include "platform/qt/QtPlatform.h"
#include "window/software.h"

int main(int argc, char** argv) {
    return RunWithQt(argc, argv, [] { return QuorvelMain(); });
}
