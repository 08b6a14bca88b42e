// The sample MDI program on its own: `sample_mdi [file.shp]`.
#include "SampleApp.h"

CSampleApp theApp;

int main(int argc, char** argv) { return AfxWinMain(argc, argv); }
