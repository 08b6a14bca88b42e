/*
 * Reads data by format from a QMimeData, either a private copy of the clipboard or the borrowed
 * data of a drop. Both ways of attaching end in one pointer that the queries and the enumeration
 * go through. Attaching again releases the earlier data and restarts the enumeration.
 */
#include "platform/ui/OleDataObject.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/mfc/SharedFile.h"

namespace {

const int kMaxDataFormats = 256;

}  // namespace

COleDataObject::COleDataObject() = default;

COleDataObject::~COleDataObject() = default;

BOOL COleDataObject::AttachClipboard()
{
    // Released first, so a failed attach leaves the object empty rather than on its earlier data.
    Release();
    const QMimeData* current = QGuiApplication::instance() != nullptr ? QGuiApplication::clipboard()->mimeData() : nullptr;
    if (current == nullptr || current->formats().isEmpty())
        return FALSE;
    // A copy: the clipboard may change while the program reads.
    m_owned = std::make_unique<QMimeData>();
    for (const QString& mime : current->formats())
        m_owned->setData(mime, current->data(mime));
    m_data = m_owned.get();
    return TRUE;
}

void COleDataObject::Attach(const QMimeData* pData, BOOL)
{
    Release();
    // Borrowed: m_owned stays empty, so the data must outlive its use here.
    m_data = pData;
}

void COleDataObject::Release()
{
    m_data = nullptr;
    m_owned.reset();
    m_nextFormat = 0;
}

BOOL COleDataObject::IsDataAvailable(CLIPFORMAT cfFormat) const
{
    QByteArray bytes;
    return ClipboardFormatBytes(m_data, cfFormat, &bytes);
}

HGLOBAL COleDataObject::GetGlobalData(CLIPFORMAT cfFormat) const
{
    QByteArray bytes;
    if (!ClipboardFormatBytes(m_data, cfFormat, &bytes))
        return nullptr;
    return GlobalBlockOf(bytes);
}

CFile* COleDataObject::GetFileData(CLIPFORMAT cfFormat) const
{
    HGLOBAL block = GetGlobalData(cfFormat);
    if (block == nullptr)
        return nullptr;
    auto* file = new CSharedFile;
    file->SetHandle(block, FALSE);
    return file;
}

void COleDataObject::BeginEnumFormats() { m_nextFormat = 0; }

BOOL COleDataObject::GetNextFormat(CLIPFORMAT* pFormat)
{
    // The list is built anew on each call and m_nextFormat indexes it: with three formats, the
    // fourth call returns FALSE.
    UINT formats[kMaxDataFormats];
    int count = 0;
    ClipboardFormatsOf(m_data, formats, &count, kMaxDataFormats);
    if (m_nextFormat >= count)
        return FALSE;
    *pFormat = static_cast<CLIPFORMAT>(formats[m_nextFormat++]);
    return TRUE;
}
