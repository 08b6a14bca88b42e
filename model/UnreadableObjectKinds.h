// What a document says when it holds objects of classes that this version of the program does
// not have yet: the kind of object, named as the user knows it, and its stored class name.
#pragma once

#include "platform/mfc/String.h"
#include "platform/win/WinTypes.h"

class UnreadableObjectKinds {
public:
    // The kind of object the stored class name stands for ("text frames"), or NULL for a name
    // that is no class of the program's files.
    static LPCSTR KindOf(LPCSTR className);
    // The message for a file that holds an object of that class; empty when the name does not
    // look like a class name at all (a damaged file says its format is unexpected instead).
    static CString DescribeUnreadable(LPCSTR className);
};
