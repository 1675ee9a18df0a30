#include "Base/ListPager.h"

void ListPager::reset()
{
    m_offset = 1;
    m_totalCount = 0;
    m_loading = false;
    m_failed = false;
    m_exhausted = false;
    ++m_ticket;
}

bool ListPager::shouldLoadNextPage(int row, int count) const
{
    if (m_loading || m_exhausted)
        return false;
    return count >= m_pageSize && row == count - 1 && count < m_totalCount;
}

void ListPager::advance()
{
    // The page that failed has not been shown yet: ask for it again.
    if (m_failed && m_offset > 1)
        return;
    ++m_offset;
}

quint64 ListPager::requestStarted()
{
    m_loading = true;
    m_failed = false;
    return ++m_ticket;
}

void ListPager::requestFailed()
{
    m_loading = false;
    m_failed = true;
}
