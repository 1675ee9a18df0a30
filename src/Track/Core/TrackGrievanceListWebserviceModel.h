#pragma once

#include "Track/Core/TrackGrievanceResponseModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The request model of the grievance list: one page of the user's grievances,
// optionally only those with a complaint number.
class TrackGrievanceListWebserviceModel {
public:
    QString language = QStringLiteral("default");
    QString grievanceId; // complaint number searched for; "" when none
    QString pageOffset;  // page number as decimal text, from 1

    // "language", "userid" (enciphered), "access_token" (the key), "searchbycomplaintno", "page".
    QVariantMap makeListParameters(const QString& key) const;
};
