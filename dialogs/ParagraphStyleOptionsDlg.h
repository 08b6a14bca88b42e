// Modify... of the Paragraph Styles window: a style's name, and its character, paragraph,
// bullet and numbering formats through their own dialogs, all on a copy of the style. A name
// that is empty or that another style of the document has is refused, since neither could be
// found again in the list.
#pragma once

#include "core/ParagraphStyle.h"
#include "platform/mfc/String.h"
#include "platform/ui/Dialog.h"

class CTelvaDoc;

class CParagraphStyleOptionsDlg : public CDialog {
public:
    static constexpr UINT kTemplateId = 453;
    static constexpr int kNameEdit = 1613;
    static constexpr int kCharacterButton = 1609;
    static constexpr int kParagraphButton = 1610;
    static constexpr int kBulletButton = 1611;
    static constexpr int kNumberingButton = 1612;
    // The most a style name holds, its end not counted.
    static constexpr int kMaxNameLength = 99;

    // pDocument, when given, is asked which names other styles already have.
    explicit CParagraphStyleOptionsDlg(const CTelvaDoc* pDocument = nullptr, CWnd* pParent = nullptr);

    // The style being edited; the caller fills it and the name before DoModal.
    ParagraphStyle m_style;
    CString m_strName;

    // The message a name is refused with; empty when it may be taken.
    CString CheckName(const CString& name) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCharacter();
    void OnParagraph();
    void OnBulletLists();
    void OnNumberedLists();
    DECLARE_MESSAGE_MAP()

private:
    void TakeListFormat(const ParaFormat& format);
    // A list dialog on the style's paragraph format; after OK its presets are kept.
    void RunListDialog(class CListFormatDlg& dialog);

    const CTelvaDoc* m_pDocument;
    CString m_strOpeningName;
};
