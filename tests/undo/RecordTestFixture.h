// A document shown in a real view for the undo records' tests, with objects that count how many
// of them are alive, so that a record deleting too much or too little shows as a wrong count
// (and a double delete as a fault under the address sanitizer).
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>

#include "commands/TelvaView.h"
#include "model/CurrentTool.h"
#include "model/Page.h"
#include "model/TelvaDoc.h"
#include "model/TelvaObj.h"
#include "model/UndoAction.h"
#include "tests/model/ViewTestSupport.h"

class CountedObj : public CTelvaObj {
public:
    explicit CountedObj(const CRect& bounds) : CTelvaObj(bounds) { ++s_nAlive; }
    ~CountedObj() override { --s_nAlive; }
    inline static int s_nAlive = 0;
};

class RecordTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CountedObj::s_nAlive = 0;
        CCurrentTool::Set(CCurrentTool::kSelectTool);
        window.Resize(400, 300);
        doc.OnNewDocument();
    }
    void TearDown() override { CCurrentTool::Set(CCurrentTool::kSelectTool); }

    template <class T>
    T* AddObject(T* pObj)
    {
        doc.Add(pObj);
        return pObj;
    }
    void SelectOnly(std::initializer_list<CTelvaObj*> objects)
    {
        view.ClearSelectionList();
        for (CTelvaObj* pObj : objects)
            view.AddToSelectionList(pObj);
        view.StoreSelectionRect();
    }
    // A record of the given class stamped as its creator would: the current page, tool and
    // the selection.
    template <class R>
    R* MakeRecord(WORD nAction)
    {
        int nPage = 0;
        int bMaster = 0;
        doc.GetCurrentPagePos(nPage, bMaster);
        return new R(nAction, nPage, bMaster, CCurrentTool::Get(), CopyOfSelection());
    }
    // The records copy the list they are given: a copy of the view's selection serves.
    CObList* CopyOfSelection()
    {
        selectionCopy.RemoveAll();
        for (POSITION pos = view.GetSelection().GetHeadPosition(); pos;)
            selectionCopy.AddTail(view.GetSelection().GetNext(pos));
        return &selectionCopy;
    }
    BOOL OnPage(CObject* pObj) { return doc.GetCurrentPage()->m_objects.Find(pObj) != nullptr; }
    CObList& PageObjects() { return doc.GetCurrentPage()->m_objects; }
    // A record made after an Undo empties the redo array, deleting the records in it.
    void RecordSomethingElse() { doc.GetUndoStack().Push(new CUndoAction(7, 0, 0, 0, nullptr)); }

    ViewWindow window;
    CTelvaDoc& doc = *window.doc;
    CTelvaView& view = *window.view;
    CObList selectionCopy;
};
