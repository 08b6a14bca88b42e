// What the Insert Page dialog is opened with and what it returns.
#pragma once

struct InsertPageChoice {
    // The positions of the dialog's list.
    static constexpr int kBeforePage = 0;
    static constexpr int kAfterPage = 1;
    static constexpr int kAtStart = 2;
    static constexpr int kAtEnd = 3;

    int count = 1;          // pages to insert
    int position = kAfterPage;
    int pageNumber = 1;     // 1-based
    int master = 0;         // entry of the master list; 0 is "[None]"
    int pageCount = 1;      // the document's pages, the highest page number offered
};
