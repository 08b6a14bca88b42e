// A compound document: its archive lives in the "Contents" stream of a compound file, beside the
// storages of its embedded items, which it keeps through load and save. A plain file is still
// read as a flat archive and is written as a compound file the next time it is saved.
#pragma once

#include <memory>

#include "platform/ui/Document.h"

class CDocItem;
class CStorage;

class COleDocument : public CDocument {
    DECLARE_DYNAMIC(COleDocument)
public:
    COleDocument();
    ~COleDocument() override;   // deletes the items still in its list

    // Off by default: the document then reads and writes flat archives, as CDocument does.
    void EnableCompoundFile(BOOL bEnable = TRUE) { m_bCompoundFile = bEnable; }

    // --- Items ---
    virtual void AddItem(CDocItem* pItem);
    virtual void RemoveItem(CDocItem* pItem);
    virtual POSITION GetStartPosition() const;
    virtual CDocItem* GetNextItem(POSITION& rPosition) const;

    // The items: a DWORD count, then each item that is not blank. Items read back join the list.
    void Serialize(CArchive& ar) override;

    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCSTR lpszPathName) override;
    virtual void OnShowViews(BOOL bVisible);

    // The file's tree: the items keep their storages in it.
    CStorage* GetRootStorage() const { return m_lpRootStg.get(); }

    BOOL m_bCompoundFile = FALSE;

protected:
    // The file's tree as last read or written; the items keep their storages in it.
    std::unique_ptr<CStorage> m_lpRootStg;
    CPtrList m_docItemList;   // of CDocItem*

private:
    void LoadFromStorage(LPCSTR lpszPathName);
    void SaveToStorage(LPCSTR lpszPathName);
};
