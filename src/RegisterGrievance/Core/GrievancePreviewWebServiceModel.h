#pragma once

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class GrievanceDetailsModel;

// The request model of "get-complaint-details": fetches one grievance by id.
class GrievancePreviewWebServiceModel {
public:
    using Completion = std::function<void(const std::shared_ptr<GrievanceDetailsModel>& record)>;

    // The grievance id to fetch.
    QString id;

    // {"language", "id" encrypted under the key, "access_token"}.
    QVariantMap complaintDetailsParameters(const QString& key) const;
    // Offline: the completion gets nothing first, then the "Internet Issue"
    // banner shows. Otherwise the reply goes through handleComplaintDetailsResponse,
    // unless `context` is gone by then.
    void getComplaintDetails(QObject* context, Completion completion) const;
    // Status 200 with a true "_resultflag": the record read from the first entry of
    // "complantdetails" (an empty one when that list is missing, empty or of
    // another type), deciphered under the exchange's key. Otherwise "message"
    // (status 200) or "errormsg" in the banner and nothing.
    static void handleComplaintDetailsResponse(const QVariantMap& reply, int status, const QString& key,
                                               const Completion& completion);
};
