// The tips file: its bytes split into tips as the Tips of the Day dialog splits them.
#include "tools/fuzz/FuzzTargets.h"

#include "app/TipDlg.h"
#include "platform/mfc/StringArray.h"

int FuzzTips(const uint8_t* data, size_t size)
{
    CStringArray tips;
    CTipDlg::SplitTips(data, size, tips);
    for (INT_PTR i = 0; i < tips.GetSize(); ++i)
        tips[i].GetLength();
    return 0;
}
