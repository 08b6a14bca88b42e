#include "platform/ui/Static.h"

#include <QLabel>
#include <QPixmap>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/ui/ControlSupport.h"
#include "platform/ui/CursorHandle.h"
#include "platform/ui/QtText.h"
#include "platform/ui/WindowApi.h"
#include "platform/ui/WindowSystem.h"

IMPLEMENT_DYNAMIC(CStatic, CWnd)

namespace {

bool IsTextKind(UINT kind)
{
    return kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT || kind == SS_SIMPLE || kind == SS_LEFTNOWORDWRAP;
}

QString FrameStyleSheet(UINT kind)
{
    switch (kind) {
    case SS_BLACKRECT: return "background: black;";
    case SS_GRAYRECT: return "background: gray;";
    case SS_WHITERECT: return "background: white;";
    case SS_BLACKFRAME: return "border: 1px solid black;";
    case SS_GRAYFRAME: return "border: 1px solid gray;";
    case SS_WHITEFRAME: return "border: 1px solid white;";
    default: return QString();
    }
}

// A device bitmap copied into an image Qt can show.
QImage ImageOfBitmap(HBITMAP bitmap)
{
    BITMAP info = {};
    if (bitmap == nullptr || ::GetObject(bitmap, sizeof(info), &info) == 0 || info.bmWidth <= 0 || info.bmHeight <= 0)
        return QImage();
    QImage image(info.bmWidth, info.bmHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    HDC target = GdiCreateSurfaceDC(&image, GdiScreenDevice(), {}, nullptr);
    HDC source = ::CreateCompatibleDC(nullptr);
    HGDIOBJ old = ::SelectObject(source, bitmap);
    ::BitBlt(target, 0, 0, info.bmWidth, info.bmHeight, source, 0, 0, SRCCOPY);
    ::SelectObject(source, old);
    ::DeleteDC(source);
    ::DeleteDC(target);
    GdiReleaseImage(&image);
    return image;
}

}  // namespace

BOOL CStatic::Create(LPCSTR lpszText, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create("Static", lpszText, dwStyle, rect, pParentWnd, nID);
}

UINT CStatic::Kind() const { return CWindowSystem::IsLive(m_hWnd) ? (m_hWnd->style & SS_TYPEMASK) : 0; }

QLabel* CStatic::Label() const { return qobject_cast<QLabel*>(GetWidget()); }

QWidget* CStatic::CreateWidget(HWND hWnd, const CREATESTRUCT& cs, QWidget* parent)
{
    DWORD style = static_cast<DWORD>(cs.style);
    UINT kind = style & SS_TYPEMASK;
    if (kind == SS_OWNERDRAW)
        return CWnd::CreateWidget(hWnd, cs, parent);
    auto* label = new QLabel(parent);
    label->setTextFormat(Qt::PlainText);
    if (kind == SS_CENTER)
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    else if (kind == SS_RIGHT)
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    else
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    if ((style & SS_CENTERIMAGE) != 0)
        label->setAlignment(label->alignment() & ~Qt::AlignTop);
    label->setWordWrap(kind == SS_LEFT || kind == SS_CENTER || kind == SS_RIGHT);
    if ((style & SS_SUNKEN) != 0 || kind == SS_ETCHEDFRAME)
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (kind == SS_ETCHEDHORZ)
        label->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    if (kind == SS_ETCHEDVERT)
        label->setFrameStyle(QFrame::VLine | QFrame::Sunken);
    QString sheet = FrameStyleSheet(kind);
    if (!sheet.isEmpty())
        label->setStyleSheet(sheet);
    if (IsTextKind(kind))
        label->setText((style & SS_NOPREFIX) != 0 ? AnsiToQString(CString(cs.lpszName != nullptr ? cs.lpszName : ""))
                                                  : TextWithoutMnemonic(CString(cs.lpszName != nullptr ? cs.lpszName : "")));
    if ((style & SS_NOTIFY) == 0)
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
    WatchControlWidget(label, hWnd, CTLCOLOR_STATIC);
    return label;
}

void CStatic::ShowText()
{
    QLabel* label = Label();
    if (label == nullptr) {
        Invalidate();
        return;
    }
    if (!IsTextKind(Kind()))
        return;
    label->setText((m_hWnd->style & SS_NOPREFIX) != 0 ? AnsiToQString(m_hWnd->text)
                                                      : TextWithoutMnemonic(m_hWnd->text));
}

void CStatic::ShowBitmap()
{
    QLabel* label = Label();
    if (label == nullptr)
        return;
    if (Kind() == SS_ICON && m_hIcon != nullptr) {
        QSize size = (m_hWnd->style & SS_REALSIZEIMAGE) != 0 || label->size().isEmpty() ? QSize(32, 32) : label->size();
        label->setPixmap(IconToQt(m_hIcon).pixmap(size));
    } else if (Kind() == SS_BITMAP) {
        QImage image = ImageOfBitmap(m_hBitmap);
        label->setPixmap(image.isNull() ? QPixmap() : QPixmap::fromImage(image));
    }
}

HICON CStatic::SetIcon(HICON hIcon) { return reinterpret_cast<HICON>(SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(hIcon))); }

HICON CStatic::GetIcon() const { return m_hIcon; }

HBITMAP CStatic::SetBitmap(HBITMAP hBitmap)
{
    return reinterpret_cast<HBITMAP>(SendMessage(STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(hBitmap)));
}

HBITMAP CStatic::GetBitmap() const { return m_hBitmap; }

void CStatic::PaintOwnerDrawn()
{
    PAINTSTRUCT paint;
    ::BeginPaint(m_hWnd, &paint);
    ::EndPaint(m_hWnd, &paint);
    QRect rect(QPoint(0, 0), CWindowSystem::ClientSize(m_hWnd));
    UINT state = IsWindowEnabled() ? 0 : ODS_DISABLED;
    if (DrawItemThroughParent(m_hWnd, ODT_STATIC, 0, ODA_DRAWENTIRE, state, 0, &m_hWnd->store, rect))
        CWindowSystem::ShowStore(m_hWnd, rect);
}

void CStatic::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CStatic::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message != WM_DRAWITEM)
        return CWnd::OnChildNotify(message, wParam, lParam, pResult);
    DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    if (pResult != nullptr)
        *pResult = TRUE;
    return TRUE;
}

LRESULT CStatic::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_SETTEXT:
        CWnd::DefWindowProc(message, wParam, lParam);
        ShowText();
        return TRUE;
    case WM_SETFONT:
        CWnd::DefWindowProc(message, wParam, lParam);
        ApplyWindowFont(GetWidget(), reinterpret_cast<HFONT>(wParam));
        return 0;
    case STM_SETICON: {
        HICON previous = m_hIcon;
        m_hIcon = reinterpret_cast<HICON>(wParam);
        ShowBitmap();
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETICON:
        return reinterpret_cast<LRESULT>(m_hIcon);
    case STM_SETIMAGE: {
        if (wParam == IMAGE_ICON)
            return DefWindowProc(STM_SETICON, static_cast<WPARAM>(lParam), 0);
        HBITMAP previous = m_hBitmap;
        m_hBitmap = reinterpret_cast<HBITMAP>(lParam);
        ShowBitmap();
        return reinterpret_cast<LRESULT>(previous);
    }
    case STM_GETIMAGE:
        return wParam == IMAGE_ICON ? reinterpret_cast<LRESULT>(m_hIcon) : reinterpret_cast<LRESULT>(m_hBitmap);
    case WM_PAINT:
        if (Label() == nullptr) {
            PaintOwnerDrawn();
            return 0;
        }
        break;
    case WM_LBUTTONUP:
        if ((m_hWnd->style & SS_NOTIFY) != 0)
            NotifyParent(m_hWnd, STN_CLICKED);
        return 0;
    default:
        break;
    }
    return CWnd::DefWindowProc(message, wParam, lParam);
}
