// The object lists of pages, the pasteboard and groups in the document file: a count, then one
// object reference per drawing object, bottom first.
#pragma once

#include "platform/mfc/Afx.h"

class CArchive;
class CObList;

// Records owned by their list may nest (groups in groups) this deep and no deeper: no real
// document comes near it, and every level costs the reader stack.
constexpr int kMaxOwnedRecordNesting = 256;

void WriteObjectList(CArchive& ar, const CObList& objects);
// Appends the objects read; the list becomes their only owner. A null reference or another
// class is the archive's bad-class error; a reference to an object read before (listed twice,
// owned by another list, or a group containing itself or a group around it) its bad-format error.
void ReadObjectList(CArchive& ar, CObList& objects);

// Reads one reference for a reader that becomes the object's only owner: NULL, or a new record
// of the class (or one derived from it). A reference to an object read before, here or anywhere
// else in the archive, and records nested deeper than kMaxOwnedRecordNesting are the archive's
// bad-format error; a record whose reading fails is deleted before the error goes on.
CObject* ReadOwnedObject(CArchive& ar, const CRuntimeClass* pClass);
