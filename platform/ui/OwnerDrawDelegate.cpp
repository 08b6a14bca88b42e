/*
 * Paints each item into an off-screen image that DrawItemThroughParent has the parent fill, then
 * copies that image to the view. Heights come from the index's own stored height in a variable
 * control, and otherwise from one measurement kept in m_fixedHeight.
 */
#include "platform/ui/OwnerDrawDelegate.h"

#include <QPainter>

#include "platform/ui/ControlSupport.h"
#include "platform/ui/WindowSystem.h"

OwnerDrawDelegate::OwnerDrawDelegate(HWND control, UINT ctlType, bool variable, QObject* parent)
    : QStyledItemDelegate(parent), m_hWnd(control), m_ctlType(ctlType), m_variable(variable)
{
}

int OwnerDrawDelegate::FixedHeight() const
{
    // Zero or less means not measured yet, so a positive SetFixedHeight beforehand replaces the
    // question to the parent.
    if (m_fixedHeight <= 0)
        m_fixedHeight = static_cast<int>(MeasureItemThroughParent(m_hWnd, m_ctlType, 0, 0, 16));
    return m_fixedHeight;
}

void OwnerDrawDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QRect rect = option.rect;
    if (rect.isEmpty() || !CWindowSystem::IsLive(m_hWnd))
        return;
    QImage image(rect.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    UINT state = 0;
    if ((option.state & QStyle::State_Selected) != 0)
        state |= ODS_SELECTED;
    if ((option.state & QStyle::State_HasFocus) != 0)
        state |= ODS_FOCUS;
    if ((option.state & QStyle::State_Enabled) == 0)
        state |= ODS_DISABLED;
    ULONG_PTR data = static_cast<ULONG_PTR>(index.data(kItemDataRole).toULongLong());
    // The parent draws in image coordinates, from (0, 0); rect.topLeft() puts the result in its
    // place. If the call reports failure, nothing is painted.
    if (DrawItemThroughParent(m_hWnd, m_ctlType, static_cast<UINT>(index.row()), ODA_DRAWENTIRE, state, data, &image,
                              QRect(QPoint(0, 0), rect.size())))
        painter->drawImage(rect.topLeft(), image);
}

QSize OwnerDrawDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    int width = option.rect.width() > 0 ? option.rect.width() : 100;
    if (!m_variable)
        return QSize(width, FixedHeight());
    QVariant height = index.data(kItemHeightRole);
    return QSize(width, height.isValid() ? height.toInt() : FixedHeight());
}
