// Resource ids of the sample MDI program.
#pragma once

#define IDR_MAINFRAME 128
#define IDR_SHAPESTYPE 129
#define ID_INDICATOR_POSITION 32770
#define IDC_PENCIL 130
