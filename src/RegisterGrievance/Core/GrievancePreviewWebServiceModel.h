#pragma once

#include "Network/ServiceCall.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>

class GrievanceDetailsModel;

// What one get-complaint-details exchange came to: the record, or why there is none.
struct ComplaintDetailsResult {
    // The grievance asked for, so that a reply for another one can be told apart.
    QString id;
    std::shared_ptr<GrievanceDetailsModel> record;
    // Nothing was sent: the network was down.
    bool offline = false;
    // Without a record: "Internet Issue", or the service's "message" (status 200) or "errormsg".
    QString failureText;
};

// The owner of "get-complaint-details": fetches one grievance by id.
class GrievancePreviewWebServiceModel {
public:
    using Completion = std::function<void(const ComplaintDetailsResult& result)>;

    static constexpr const char* endpoint = "get-complaint-details";

    // The grievance id to fetch.
    QString id;

    // {"language", "id" encrypted under the key, "access_token"}.
    QVariantMap complaintDetailsParameters(const QString& key) const;
    // The completion runs once, never after `context` is gone; offline, before this returns.
    void getComplaintDetails(QObject* context, Completion completion) const;
    // Status 200 with a true "_resultflag": the record read from the first entry of
    // "complantdetails", deciphered under the exchange's key. Otherwise, and when that
    // list is missing, empty, of another type or holds an empty record, no record and
    // the failure text ("No Record Found" for a missing record).
    static ComplaintDetailsResult handleComplaintDetailsResponse(const ServiceResult& result, const QString& id);
};
