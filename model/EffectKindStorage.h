// The kind word that every effect record starts with.
#pragma once

#include "platform/mfc/Archive.h"
#include "platform/mfc/ArchiveException.h"

// Reads the stored kind word; a record whose kind is not the one its class stands for is damaged,
// and reading on would interpret the rest of it as another effect's fields.
inline void ReadExpectedKind(CArchive& ar, WORD wExpected)
{
    WORD wStored = 0;
    ar >> wStored;
    if (wStored != wExpected)
        AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
}
