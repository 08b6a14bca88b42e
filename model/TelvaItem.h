// The OLE item of an OLE object on a page: it keeps the object's data and presentation and
// reports changes of its extent back to the drawing object that owns it.
#pragma once

#include <memory>
#include <vector>

#include "platform/ui/OleClientItem.h"

class CEmbeddedPackage;
class CExternalFileEdit;
class COleDataSource;
class CPrivateFolder;
class CTelvaDoc;
class CTelvaOleObj;
class CObjectView;

class CTelvaItem : public COleClientItem {
    DECLARE_SERIAL(CTelvaItem)
public:
    explicit CTelvaItem(CTelvaDoc* pContainer = nullptr, CTelvaOleObj* pDrawObject = nullptr);
    ~CTelvaItem() override;   // the drawing object forgets it

    void Serialize(CArchive& ar) override;
    void OnChange(OLE_NOTIFICATION nCode, DWORD dwParam) override;
    // Where the item lies in the view's client area, and the move of it there.
    void OnGetItemPosition(CRect& position);
    BOOL OnChangeItemPosition(const CRect& position);
    // Follows the object's extent: the first one sizes the drawing object, later ones scale it.
    BOOL UpdateExtent();
    BOOL ResetExtent();
    void SetItemPosition(const CRect& bounds);

    CTelvaOleObj* m_pDrawObject;   // not owned

    // ---- The embedded (or linked) file ---------------------------------------------------------
    // OLE's verbs as the item takes them.
    static constexpr LONG kVerbPrimary = 0;
    static constexpr LONG kVerbShow = -1;
    static constexpr LONG kVerbOpen = -2;
    static constexpr LONG kVerbHide = -3;

    // Takes the file: stores it in the item's storage and makes its picture, extent and type.
    BOOL SetPackage(const CEmbeddedPackage& package);
    BOOL GetPackage(CEmbeddedPackage& package) const;
    BOOL HasPackage() const;
    // The picture made again from the file (the linked file's bytes for a link).
    BOOL RefreshPicture();
    // Open, show and primary hand the file to the desktop's program and watch for its saves;
    // a program or a desktop entry is refused with a message. FALSE when nothing was opened.
    BOOL DoVerb(LONG nVerb, CObjectView* pView);
    // The file being edited outside; empty when the item is not open.
    CString GetEditedPath() const;
    // Takes a save of the edited file now rather than at the system's notice.
    void CheckEditedFile();
    // Ends the outside edit (the written-out copy is removed); the item is loaded again.
    void CloseEdit();
    // A new name for the embedded file; FALSE for a link or an empty name.
    BOOL RenamePackage(const CString& name);
    CString GetIconLabel() const override;
    // The item's data for the clipboard or a drag: a new data source the caller owns, offering
    // the file to file managers (a written-out copy of an embedded file, a linked file where it
    // is). An error while it is filled deletes it and is passed on.
    COleDataSource* OnGetClipboardData(BOOL bIncludeLink, LPPOINT lpOffset, LPSIZE lpSize);
    // Adds those formats to a data source; FALSE when the item holds no file.
    BOOL AddFileFormats(COleDataSource& source);

    // The messages follow the file's quoted safe name.
    static constexpr const char* kRefusedMessage =
        " is a program or a desktop entry. It is not opened, so that nothing it holds can run.";
    static constexpr const char* kNoOpenerMessage = " could not be handed to the desktop's program for it (xdg-open).";
    static constexpr const char* kNoFileMessage = "This object holds no file that can be opened.";

private:
    void TakeSavedBytes(std::vector<BYTE>& bytes);
    BOOL StartEdit(const CEmbeddedPackage& package);
    std::unique_ptr<CExternalFileEdit> m_pEdit;
    std::unique_ptr<CPrivateFolder> m_pCopyFolder;   // the copy offered on the clipboard
    // The label of the icon aspect, made once from the file's record rather than at each paint.
    mutable CString m_strIconLabel;
    mutable BOOL m_bIconLabelKnown = FALSE;

private:
    CTelvaDoc* GetContainer() const;
    CObjectView* GetItemView() const;
    void RedrawObject();
};
