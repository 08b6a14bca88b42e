#include "dialogs/MeasurementText.h"

#include "dialogs/TransformPageHost.h"

namespace MeasurementText {

BOOL HasNoLetter(const CString& text)
{
    if (CTransformPageHost* pHost = CTransformPageHost::Find())
        return pHost->IsNumericText(text);
    for (int i = 0; i < text.GetLength(); ++i) {
        const char c = text.GetAt(i);
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'))
            return FALSE;
    }
    return TRUE;
}

}  // namespace MeasurementText
