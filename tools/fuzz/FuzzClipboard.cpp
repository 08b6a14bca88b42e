// The program's own clipboard and drag data, "Quillomark Object", read into a document as Paste
// and a drop read it; what is read goes onto the page and is written again as Copy writes it.
#include "tools/fuzz/FuzzTargets.h"

#include "model/NativeObjectPayload.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "platform/win/GlobalMemory.h"

int FuzzClipboard(const uint8_t* data, size_t size)
{
    CTelvaDoc doc;
    doc.OnNewDocument();
    CObList objects;
    if (!CNativeObjectPayload::Read(data, static_cast<UINT>(size), &doc, objects))
        return 0;
    for (POSITION pos = objects.GetHeadPosition(); pos;)
        doc.Add(static_cast<CTelvaObj*>(objects.GetNext(pos)));
    if (HGLOBAL block = CNativeObjectPayload::Write(&doc, objects))
        GlobalFree(block);
    return 0;
}
