#pragma once

class QAbstractScrollArea;

// The "No Record Found" background of an empty list.
namespace EmptyState {
void update(QAbstractScrollArea* list, bool isEmpty);
bool isShown(const QAbstractScrollArea* list);
} // namespace EmptyState
