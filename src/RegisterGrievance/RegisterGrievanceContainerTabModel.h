#pragma once

#include <QString>
#include <QVariantMap>

// One mark of the wizard's step strip.
struct RegisterGrievanceContainerTabModel {
    QString title;
    bool isSelected = false;
    bool isCompleted = false;

    // "title" read as text; both flags false.
    static RegisterGrievanceContainerTabModel fromDictionary(const QVariantMap& dict);
};
