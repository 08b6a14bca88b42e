// The name under which an embedded file is written out for the desktop's programs. The stored
// name came from wherever the file came from (another user's document, a drop), so it is
// reduced to a plain base name: no folder parts, no leading dot (a hidden or special entry) or
// dash (read as an option by the program it is handed to), no control bytes (a newline would
// split the name wherever it is listed).
#pragma once

#include "platform/mfc/String.h"

class CPackageFileName {
public:
    // The safe base name of the stored name; "object" with the stored name's extension (when
    // that is plain letters and digits) when nothing of the name is left.
    static CString SafeBaseName(const CString& storedName);
    // The extension of a name without its dot, upper case; empty when it has none.
    static CString UpperExtension(const CString& name);

    static constexpr int kMaxLength = 200;
};
