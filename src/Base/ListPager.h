#pragma once

#include <QList>
#include <QtGlobal>

// The page bookkeeping of a list the service sends page by page, pages numbered
// from 1: which page to ask for, when to ask for the next one, when to stop, and
// which replies still count. The list itself stays with its owner.
//
// A list asks for the next page when its last row comes into view, it holds at
// least a full page, and the service said there are more rows. It stops on an
// empty page. A failed page is asked for again rather than skipped, so no rows
// go missing. A reset (a new search, a reload) makes replies to earlier requests
// stale: their rows are dropped.
class ListPager {
public:
    explicit ListPager(int pageSize = 20) : m_pageSize(pageSize) {}

    int pageSize() const { return m_pageSize; }
    // The page last asked for.
    int offset() const { return m_offset; }
    // The number of rows the last reply said the service holds over all pages.
    int totalCount() const { return m_totalCount; }
    bool isLoading() const { return m_loading; }
    bool isExhausted() const { return m_exhausted; }

    // Back to page 1 with nothing known of the total.
    void reset();

    // Whether showing `row` of a list of `count` rows should ask for the next page.
    bool shouldLoadNextPage(int row, int count) const;
    // Moves to the page to ask for next: the following one, or the same one again after a failure.
    void advance();

    // A request for offset() goes out; the ticket identifies its reply.
    quint64 requestStarted();
    // False once a reset (or a later request) came after the ticket's request.
    bool isCurrent(quint64 ticket) const { return ticket == m_ticket; }

    // The reply of the current request: page 1 replaces the rows, a later page is appended.
    template <class Row> void pageReceived(QList<Row>& rows, const QList<Row>& page, int totalCount)
    {
        m_loading = false;
        m_failed = false;
        m_totalCount = totalCount;
        if (m_offset <= 1) {
            rows = page;
            return;
        }
        m_exhausted = page.isEmpty();
        rows.append(page);
    }
    // The current request failed (no connection, an error reply); rows and total stay.
    void requestFailed();

private:
    int m_pageSize;
    int m_offset = 1;
    int m_totalCount = 0;
    bool m_loading = false;
    bool m_failed = false;
    bool m_exhausted = false;
    quint64 m_ticket = 0;
};
