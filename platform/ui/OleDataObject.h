// Data offered by the clipboard or by a drop, read by format. Whatever another program put
// there arrives as its bytes, with sizes checked but contents untouched: the caller validates.
#pragma once

#include <memory>

#include "platform/ui/Clipboard.h"

class CFile;
class QMimeData;

class COleDataObject {
public:
    COleDataObject();
    ~COleDataObject();
    COleDataObject(const COleDataObject&) = delete;
    COleDataObject& operator=(const COleDataObject&) = delete;

    // A snapshot of the clipboard's data; FALSE when the clipboard holds nothing.
    BOOL AttachClipboard();
    // The data of a drop, owned by Qt; bAutoRelease FALSE leaves it alone when released.
    void Attach(const QMimeData* pData, BOOL bAutoRelease = TRUE);
    void Release();
    BOOL IsDataAvailable(CLIPFORMAT cfFormat) const;
    // A new moveable block the caller frees; NULL when the format is not offered.
    HGLOBAL GetGlobalData(CLIPFORMAT cfFormat) const;
    // A new memory file over the data the caller deletes; NULL when the format is not offered.
    CFile* GetFileData(CLIPFORMAT cfFormat) const;
    // The formats offered, one by one: BeginEnumFormats, then GetNextFormat until FALSE.
    void BeginEnumFormats();
    BOOL GetNextFormat(CLIPFORMAT* pFormat);

private:
    const QMimeData* m_data = nullptr;
    std::unique_ptr<QMimeData> m_owned;
    int m_nextFormat = 0;
};
