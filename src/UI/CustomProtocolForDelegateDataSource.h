#pragma once

#include <QList>
#include <QPointer>

// What the list data sources share: the rows, the view they fill and the screen
// they report to. Each data source sets its view up in its constructor.
template <class Model, class View, class Delegate> class CustomProtocolForDelegateDataSource {
public:
    CustomProtocolForDelegateDataSource(const QList<Model>& rows, Delegate* owner, View* view)
        : arrSource(rows), delegate(owner), scrlView(view)
    {
    }
    virtual ~CustomProtocolForDelegateDataSource() = default;

    QList<Model> arrSource;
    Delegate* delegate = nullptr;
    QPointer<View> scrlView;
};
