#include "tests/dialogs/PickerTestSupport.h"

BEGIN_MESSAGE_MAP(PickerHostWnd, CWnd)
    ON_MESSAGE(WM_USER + 36, OnPicked)
END_MESSAGE_MAP()
