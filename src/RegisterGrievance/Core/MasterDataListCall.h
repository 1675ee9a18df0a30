#pragma once

#include "Base/DropDownResponseModel.h"
#include "Network/ServiceCall.h"

#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// One master-data list the wizard's steps load: where it lives, whether it takes the
// language, what it is filtered by and under which key its reply holds the entries.
struct MasterDataList {
    const char* endpoint;
    bool takesLanguage;
    const char* listKey;
    // The keys a fetch's values go under, in order; a key left without a value goes empty.
    std::array<const char*, 2> filterKeys{};
    // A key the service wants that always goes empty.
    const char* emptyKey = nullptr;
    // Entries that carry a number's pattern and placeholder (the identity documents).
    bool documentEntries = false;

    DropDownResponseModel read(const QVariantMap& reply) const
    {
        return documentEntries ? DropDownResponseModel::fromDocumentlist(reply)
                               : DropDownResponseModel::fromPlainList(reply, QString::fromLatin1(listKey));
    }
};

namespace MasterDataLists {
// The only list the service wants without any parameter.
inline constexpr MasterDataList victimCategory{"get-victim-category", false, "category"};
inline constexpr MasterDataList nationality{"get-nationality", true, "countrylist"};
inline constexpr MasterDataList documents{"get-document-list", true, "documentlist", {}, nullptr, true};
inline constexpr MasterDataList states{"get-states", true, "statelist"};
inline constexpr MasterDataList districts{"get-districts", true, "districtlist", {"stateid"}};
inline constexpr MasterDataList talukas{"get-talukas", true, "talukalist", {"districtid"}};
inline constexpr MasterDataList pincodes{"get-pincode", true, "pincodelist", {"stateid", "districtid"}};
// The stations of a state and district; "talukaid" always goes empty.
inline constexpr MasterDataList policeStations{
    "get-nearest-police-station", true, "policestationlist", {"stateid", "districtid"}, "talukaid"};
inline constexpr MasterDataList natureOfGrievance{"get-natureof-grivience", true, "natureofgrivience"};
} // namespace MasterDataLists

// What a list request came to, as its owner hands it to a screen.
struct MasterDataReply {
    // How the exchange went; a failure's text is for the screen to show.
    ServiceResult result;
    // The list when the service answered with one.
    std::optional<DropDownResponseModel> response;
    // A later request of the same owner was sent after this one: the reply is out of
    // date and must not replace the list, though it still ends an outstanding request.
    bool superseded = false;
};

// The owner of one master-data list: plain parameters, the reply rule and the failure
// text. The completion runs once, never after `context` is gone.
class MasterDataListCall {
public:
    using Completion = std::function<void(const MasterDataReply& reply)>;

    explicit MasterDataListCall(const MasterDataList& list) : list_(list) {}

    QString endpoint() const { return QString::fromLatin1(list_.endpoint); }

    // `filter` holds the values of the list's filter keys (a state, a district), in order.
    void fetch(const QStringList& filter, QObject* context, Completion completion);
    void fetch(QObject* context, Completion completion) { fetch({}, context, std::move(completion)); }

    static QVariantMap parameters(const MasterDataList& list, const QStringList& filter);
    // The reply rule: the list from a successful exchange, nothing otherwise.
    static MasterDataReply replyOf(const MasterDataList& list, const ServiceResult& result);

private:
    MasterDataList list_;
    // Shared with the requests in flight, so a reply can tell whether it is the latest.
    std::shared_ptr<quint64> latest_ = std::make_shared<quint64>(0);
};
