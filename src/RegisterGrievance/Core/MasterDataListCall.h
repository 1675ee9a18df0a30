#pragma once

#include "Base/DropDownResponseModel.h"
#include "Network/ServiceCall.h"

#include <QVariantMap>

// One master-data list the wizard's steps load: where it lives, whether it
// takes the language, and how its reply reads.
struct MasterDataList {
    const char* endpoint;
    bool takesLanguage;
    DropDownResponseModel (*build)(const QVariantMap& reply);
};

namespace MasterDataLists {
// The only list the service wants without any parameter.
inline constexpr MasterDataList victimCategory{"get-victim-category", false, &DropDownResponseModel::fromCategory};
inline constexpr MasterDataList nationality{"get-nationality", true, &DropDownResponseModel::fromCountrylist};
inline constexpr MasterDataList documents{"get-document-list", true, &DropDownResponseModel::fromDocumentlist};
inline constexpr MasterDataList states{"get-states", true, &DropDownResponseModel::fromStatelist};
} // namespace MasterDataLists

// The owner of the master-data lists of steps 2 to 4 (steps 5 and 6 keep theirs in
// MasterDataCalls, with superseded-reply handling).
struct MasterDataListCall {
    // `extra` adds what a list is filtered by (a state, a district).
    static void send(const MasterDataList& list, const QVariantMap& extra, QObject* context,
                     ServiceCall::Answer<DropDownResponseModel> answer);
    static QVariantMap parameters(const MasterDataList& list, const QVariantMap& extra);
};
