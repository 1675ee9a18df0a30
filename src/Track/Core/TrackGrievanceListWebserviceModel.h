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
    using Completion = std::function<void(const std::optional<TrackGrievanceResponseModel>& reply)>;

    static constexpr const char* endpoint = "get-complaint-list";

    QString language = QStringLiteral("default");
    QString grievanceId; // complaint number searched for; "" when none
    QString pageOffset;  // page number as decimal text, from 1

    // "language", "userid" (enciphered), "access_token" (the key), "searchbycomplaintno", "page".
    QVariantMap makeListParameters(const QString& key) const;
    // Status 200 with "_resultflag" true gives the parsed page; anything else shows
    // "message" (status 200) or "errormsg" in the banner and gives nothing.
    static void handleListResponse(const QVariantMap& reply, int status, const QString& key,
                                   const Completion& completion);
};
