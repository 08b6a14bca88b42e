#include "platform/ui/PackageFileName.h"

namespace package_file_name_local {

bool IsControlByte(unsigned char c) { return c < 0x20 || c == 0x7F; }

bool IsPlainExtension(const CString& extension)
{
    if (extension.IsEmpty() || extension.GetLength() > 16)
        return false;
    for (int i = 0; i < extension.GetLength(); ++i) {
        const unsigned char c = static_cast<unsigned char>(extension[i]);
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')))
            return false;
    }
    return true;
}

// What follows the last '/' or '\', the separators of both file systems a name may come from.
CString LastPart(const CString& name)
{
    const int slash = name.ReverseFind('/');
    const int backslash = name.ReverseFind('\\');
    const int cut = slash > backslash ? slash : backslash;
    return cut < 0 ? name : name.Mid(cut + 1);
}

CString WithoutControlBytes(const CString& name)
{
    CString kept;
    for (int i = 0; i < name.GetLength(); ++i)
        if (!IsControlByte(static_cast<unsigned char>(name[i])))
            kept += name[i];
    return kept;
}

CString WithoutLeadingDotsAndDashes(const CString& name)
{
    int first = 0;
    while (first < name.GetLength() && (name[first] == '.' || name[first] == '-' || name[first] == ' '))
        ++first;
    return name.Mid(first);
}

// Trailing blanks and dots vanish in some file managers' listings; they go too.
CString WithoutTrailingBlanks(CString name)
{
    while (!name.IsEmpty() && (name[name.GetLength() - 1] == ' ' || name[name.GetLength() - 1] == '.'))
        name = name.Left(name.GetLength() - 1);
    return name;
}

CString RawExtension(const CString& name)
{
    const int dot = name.ReverseFind('.');
    return dot < 0 ? CString() : name.Mid(dot + 1);
}

}  // namespace package_file_name_local

using namespace package_file_name_local;

CString CPackageFileName::SafeBaseName(const CString& storedName)
{
    const CString clean = WithoutControlBytes(storedName);
    const CString whole = LastPart(clean);
    CString base = WithoutTrailingBlanks(WithoutLeadingDotsAndDashes(whole));
    // Only an extension was left (".pdf", "-.txt"): it still tells what the file is.
    const CString wholeExtension = RawExtension(whole);
    if (!base.IsEmpty() && base == wholeExtension && IsPlainExtension(base))
        return CString("object.") + base;
    if (base.GetLength() > kMaxLength) {
        // Long names keep their extension, which tells the desktop what opens them.
        const CString extension = RawExtension(base);
        const int keep = IsPlainExtension(extension) ? kMaxLength - extension.GetLength() - 1 : kMaxLength;
        base = IsPlainExtension(extension) ? base.Left(keep) + "." + extension : base.Left(keep);
    }
    if (!base.IsEmpty())
        return base;
    const CString extension = RawExtension(LastPart(clean));
    return IsPlainExtension(extension) ? CString("object.") + extension : CString("object");
}

CString CPackageFileName::UpperExtension(const CString& name)
{
    CString extension = RawExtension(LastPart(name));
    extension.MakeUpper();
    return extension;
}
