#pragma once

#include "Track/Core/TrackGrievanceModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

// The reply of "get-complaint-list": the envelope, one page of grievances and
// how many the search finds over all pages.
class TrackGrievanceResponseModel {
public:
    TrackGrievanceResponseModel(const QVariantMap& dict, const QString& key);

    bool resultFlag = false;
    QString message;
    // Empty unless "complantlist" is an array of dictionaries only.
    QList<TrackGrievanceModel> list;
    int totalCount = 0; // "total_record"
};
