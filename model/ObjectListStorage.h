// The object lists of pages, the pasteboard and groups in the document file: a count, then one
// object reference per drawing object, bottom first.
#pragma once

class CArchive;
class CObList;

void WriteObjectList(CArchive& ar, const CObList& objects);
// Appends the objects read. Anything but a distinct drawing object of a registered class
// (a null reference, another class, an object listed twice) is the archive's bad-class error.
void ReadObjectList(CArchive& ar, CObList& objects);
