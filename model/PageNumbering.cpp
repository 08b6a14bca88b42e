/*
 * Passes the settings through the shared record functions; a refused block makes FromBytes return
 * FALSE and Read throw.
 */
#include "model/PageNumbering.h"

#include "core/FixedRecordImage.h"
#include "platform/mfc/ArchiveException.h"

void PageNumbering::ToBytes(BYTE* out) const
{
    StoreRecordImage(*this, out);
}

BOOL PageNumbering::FromBytes(const BYTE* in)
{
    // Loaded into a spare, so that a refusal partway leaves the present settings untouched.
    PageNumbering read;
    if (!LoadRecordImage(read, in))
        return FALSE;
    *this = read;
    return TRUE;
}

void PageNumbering::Write(CArchive& ar) const
{
    WriteRecordImage(ar, *this);
}

void PageNumbering::Read(CArchive& ar)
{
    if (!ReadRecordImage(ar, *this))
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}
