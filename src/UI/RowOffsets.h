#pragma once

#include <cstddef>
#include <vector>

// The heights of a list's rows and where each row starts, in a Fenwick tree:
// one row's new height, a row's top and the row at a height each cost O(log n),
// so a long list whose rows settle one by one never adds them all up again.
class RowOffsets {
public:
    // Takes every row's height at once, in O(n).
    void reset(const std::vector<int>& heights);
    int count() const { return int(m_heights.size()); }
    int height(int row) const { return m_heights[std::size_t(row)]; }
    void setHeight(int row, int height);
    // The sum of the heights of the rows above `row` (0 <= row <= count()).
    int top(int row) const;
    int total() const { return top(count()); }
    // The row whose span [top, top + height) holds `y`; -1 outside the rows.
    int rowAt(int y) const;

private:
    std::vector<int> m_heights;
    // m_tree[i] sums the heights of the rows (i - lowbit(i), i], 1-based.
    std::vector<long long> m_tree;
};
