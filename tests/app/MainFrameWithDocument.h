// The program's main frame loaded from its resources and shown at 1000 x 700, with the program's
// document template and one new document open in a window: the set-up of the view tests that
// drive a real document window, and its tear-down.
#pragma once

#include <QCoreApplication>

#include <gtest/gtest.h>

#include "app/MainFrame.h"
#include "app/SplitFrame.h"
#include "app/res/resource.h"
#include "commands/TelvaView.h"
#include "model/TelvaDoc.h"
#include "platform/ui/MultiDocTemplate.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/WindowApi.h"

// The frame and the template, no document yet; a fatal failure when the frame does not load.
inline void LoadMainFrameWithTemplate(CWinApp& app, CMainFrame*& main, CMultiDocTemplate*& docTemplate)
{
    main = new CMainFrame;
    ASSERT_TRUE(main->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE));
    app.m_pMainWnd = main;
    main->MoveWindow(0, 0, 1000, 700);
    main->ShowWindow(SW_SHOW);
    docTemplate = new CMultiDocTemplate(IDR_TELVATYPE, RUNTIME_CLASS(CTelvaDoc), RUNTIME_CLASS(CSplitFrame),
                                        RUNTIME_CLASS(CTelvaView));
    app.AddDocTemplate(docTemplate);
}

// Fatal failures when the frame does not load or the document or its view does not open.
inline void OpenMainFrameWithDocument(CWinApp& app, CMainFrame*& main, CMultiDocTemplate*& docTemplate,
                                      CTelvaDoc*& doc, CTelvaView*& view)
{
    LoadMainFrameWithTemplate(app, main, docTemplate);
    if (::testing::Test::HasFatalFailure())
        return;
    doc = static_cast<CTelvaDoc*>(docTemplate->OpenDocumentFile(nullptr));
    ASSERT_NE(doc, nullptr);
    view = main->GetActiveTelvaView();
    ASSERT_NE(view, nullptr);
}

// The document's changes dropped, the frame's windows destroyed and the events that leaves run.
inline void CloseMainFrameWithDocument(CWinApp& app, CMainFrame* main, CTelvaDoc* doc)
{
    if (doc)
        doc->SetModifiedFlag(FALSE);
    if (::IsWindow(main->m_hWnd))
        main->DestroyWindow();
    app.m_pMainWnd = nullptr;
    QCoreApplication::processEvents();
}
