/*
 * Hands the command line to AfxWinMain and returns its exit code.
 */
#include "framework/qt/start/AfxWinMain.h"

int main(int argc, char** argv) {
    return AfxWinMain(argc, argv);
}
