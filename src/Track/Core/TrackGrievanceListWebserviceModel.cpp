/*
 * Builds the parameter map of a list request, loading the user's id on each call and encrypting it
 * with the same key that is sent as the access token.
 */
#include "Track/Core/TrackGrievanceListWebserviceModel.h"

#include "Base/UserModel.h"
#include "Network/EncryptionModel.h"

QVariantMap TrackGrievanceListWebserviceModel::makeListParameters(const QString& key) const
{
    return {
        {QStringLiteral("language"), language},
        {QStringLiteral("userid"), EncryptionModel::shared().encrypt(UserModel::loadUserDetail().id, key)},
        {QStringLiteral("access_token"), key},
        {QStringLiteral("searchbycomplaintno"), grievanceId},
        {QStringLiteral("page"), pageOffset},
    };
}
