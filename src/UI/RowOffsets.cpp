/*
 * Keeps each height both as given and within partial sums; reset and setHeight change the two
 * together. Row arguments are not checked, so callers keep them in range.
 */
#include "UI/RowOffsets.h"

#include <limits>

void RowOffsets::reset(const std::vector<int>& heights)
{
    m_heights = heights;
    const std::size_t n = m_heights.size();
    m_tree.assign(n + 1, 0);
    for (std::size_t i = 1; i <= n; ++i) {
        m_tree[i] += m_heights[i - 1];
        // Adding the lowest set bit gives the next node that covers this one: 3 leads to 4, 4 to
        // 8.
        const std::size_t parent = i + (i & (~i + 1));
        if (parent <= n)
            m_tree[parent] += m_tree[i];
    }
}

void RowOffsets::setHeight(int row, int height)
{
    const long long delta = static_cast<long long>(height) - m_heights[std::size_t(row)];
    if (delta == 0)
        return;
    m_heights[std::size_t(row)] = height;
    for (std::size_t i = std::size_t(row) + 1; i < m_tree.size(); i += i & (~i + 1))
        m_tree[i] += delta;
}

int RowOffsets::top(int row) const
{
    long long sum = 0;
    for (std::size_t i = std::size_t(row); i > 0; i -= i & (~i + 1))
        sum += m_tree[i];
    // Pixel positions are ints in the view; a list taller than that is cut off.
    return sum > std::numeric_limits<int>::max() ? std::numeric_limits<int>::max() : int(sum);
}

int RowOffsets::rowAt(int y) const
{
    if (y < 0 || m_heights.empty())
        return -1;
    // Walks down the tree for the most rows whose heights together stay <= y.
    std::size_t step = 1;
    while (step * 2 < m_tree.size())
        step *= 2;
    std::size_t rows = 0;
    long long left = y;
    // With heights 10, 20, 30 and y = 30, step 2 takes two rows and leaves 0, step 1 doesn't fit,
    // and the answer is row 2. Rows of height 0 are passed over.
    for (; step > 0; step /= 2) {
        if (rows + step < m_tree.size() && m_tree[rows + step] <= left) {
            rows += step;
            left -= m_tree[rows];
        }
    }
    return rows < m_heights.size() ? int(rows) : -1;
}
