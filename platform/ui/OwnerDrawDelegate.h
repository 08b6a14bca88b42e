// Internal to platform/ui: draws the items of an owner-drawn list box or combo box through the
// parent's WM_DRAWITEM, and sizes them through WM_MEASUREITEM.
#pragma once

#include <QStyledItemDelegate>

#include "platform/ui/UiTypes.h"

// Item data lives under Qt::UserRole; the measured height of a variable item under UserRole + 1.
constexpr int kItemDataRole = Qt::UserRole;
constexpr int kItemHeightRole = Qt::UserRole + 1;

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(HWND control, UINT ctlType, bool variable, QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // The height of every item of a fixed control; MEASUREITEM is asked once, on first use.
    int FixedHeight() const;
    void SetFixedHeight(int height) { m_fixedHeight = height; }

private:
    HWND m_hWnd;
    UINT m_ctlType;
    bool m_variable;
    mutable int m_fixedHeight = 0;
};
