#include "model/Pasteboard.h"

#include "model/ObjectListStorage.h"
#include "model/TelvaObj.h"

IMPLEMENT_SERIAL(CPasteboard, CObject, 1)

CPasteboard::~CPasteboard()
{
    DeleteObjects();
}

void CPasteboard::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        WriteObjectList(ar, m_objects);
    else
        ReadObjectList(ar, m_objects);
}

void CPasteboard::DeleteObjects()
{
    for (POSITION pos = m_objects.GetHeadPosition(); pos;)
        delete m_objects.GetNext(pos);
    m_objects.RemoveAll();
}
