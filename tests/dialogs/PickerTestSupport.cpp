/*
 * Routes the pick and owner-draw messages to the host's handlers.
 */
#include "tests/dialogs/PickerTestSupport.h"

BEGIN_MESSAGE_MAP(PickerHostWnd, CWnd)
    ON_MESSAGE(WM_USER + 36, OnPicked)
    ON_MESSAGE(WM_DRAWITEM, OnDrawItem)
END_MESSAGE_MAP()
