// Quillomark: the one application object, run by the framework.
#include "app/TelvaApp.h"

CTelvaApp theApp;

int main(int argc, char* argv[]) { return AfxWinMain(argc, argv); }
