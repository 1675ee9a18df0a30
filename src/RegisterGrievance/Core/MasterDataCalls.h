#pragma once

#include "Base/DropDownResponseModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

// What a master-data list request came to, as its owner hands it to a screen.
struct MasterDataReply {
    // The list when the service answered with one; nothing after a failure or offline.
    std::optional<DropDownResponseModel> response;
    bool offline = false;
    // A later request of the same owner was sent after this one: the reply is out of
    // date and must not replace the list, though it still ends an outstanding request.
    bool superseded = false;
};

// The owner of one master-data endpoint: plain parameters, the reply rule and the
// failure banner ("message" or "errormsg"; "Internet Issue" when offline, after the
// completion). The completion runs once, never after `context` is gone.
class MasterDataCall {
public:
    using Completion = std::function<void(const MasterDataReply& reply)>;
    using Builder = DropDownResponseModel (*)(const QVariantMap& reply);

    MasterDataCall(QString endpoint, Builder build, bool showsFailure = true);

    const QString& endpoint() const { return endpoint_; }

protected:
    void send(const QVariantMap& parameters, QObject* context, Completion completion);

private:
    QString endpoint_;
    Builder build_;
    bool showsFailure_;
    // Shared with the requests in flight, so a reply can tell whether it is the latest.
    std::shared_ptr<quint64> latest_ = std::make_shared<quint64>(0);
};

class StateListCall : public MasterDataCall {
public:
    explicit StateListCall(bool showsFailure = true);
    void fetch(QObject* context, Completion completion);
};

class DistrictListCall : public MasterDataCall {
public:
    DistrictListCall();
    void fetch(const QString& stateId, QObject* context, Completion completion);
};

class TalukaListCall : public MasterDataCall {
public:
    TalukaListCall();
    void fetch(const QString& districtId, QObject* context, Completion completion);
};

class PincodeListCall : public MasterDataCall {
public:
    PincodeListCall();
    void fetch(const QString& stateId, const QString& districtId, QObject* context, Completion completion);
};

// The police stations of a state and district; "talukaid" always goes empty.
class NearestPoliceStationListCall : public MasterDataCall {
public:
    NearestPoliceStationListCall();
    void fetch(const QString& stateId, const QString& districtId, QObject* context, Completion completion);
};

class NatureOfGrievanceListCall : public MasterDataCall {
public:
    NatureOfGrievanceListCall();
    void fetch(QObject* context, Completion completion);
};
