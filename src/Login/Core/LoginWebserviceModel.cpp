/*
 * Builds the parameter maps of the login requests from the typed values and the stored user, and
 * judges and reports replies. Each builder enciphers the identity fields with the key it is given
 * and puts that same key under "access_token", so one key has to serve the whole map.
 */
#include "Login/Core/LoginWebserviceModel.h"

#include "Base/BannerPresenter.h"
#include "Base/Converters.h"
#include "Base/UserModel.h"
#include "Network/EncryptionModel.h"

LoginWebserviceModel::LoginWebserviceModel(QObject* parent) : QObject(parent) {}

void LoginWebserviceModel::setLogingGrievanceForType(LodgingGrievanceFor value)
{
    // Compared before the new value is stored. Choosing the held value again sets both flags back
    // to false.
    const bool changed = rawValue(m_logingGrievanceForType) != rawValue(value);
    m_logingGrievanceForType = value;
    isChangeLogingGrievanceForType_ForVictimDetails = changed;
    isChangeLogingGrievanceForType_ForVictimIdentification = changed;
}

QVariantMap LoginWebserviceModel::sendOTPParameters(const QString& key, bool resend) const
{
    return {
        {"emailormobile", EncryptionModel::shared().encrypt(email, key)},
        {"access_token", key},
        {"usertye", rawValue(userType)},
        {"isresend", resend},
    };
}

QVariantMap LoginWebserviceModel::verifyOTPParameters(const QString& key, const QString& otpType) const
{
    const EncryptionModel& cipher = EncryptionModel::shared();
    return {
        {"emailormobile", cipher.encrypt(email, key)},
        {"access_token", key},
        {"usertye", rawValue(userType)},
        {"otp", cipher.encrypt(otp, key)},
        {"otp_type", otpType},
    };
}

QVariantMap LoginWebserviceModel::userDetailParameters(const QString& key) const
{
    // The id comes from the stored user, not from this model, so a user has to be stored before
    // this request.
    return {
        {"language", language},
        {"userid", EncryptionModel::shared().encrypt(UserModel::loadUserDetail().id, key)},
        {"access_token", key},
    };
}

bool LoginWebserviceModel::isSuccess(const QVariantMap& reply, int status)
{
    // Both are needed: a status of 200 with a false flag is still a failure.
    return status == 200 && anyToBool(reply.value("_resultflag"));
}

void LoginWebserviceModel::showFailure(const QVariantMap& reply, int status)
{
    const QString text = anyToString(reply.value(status == 200 ? "message" : "errormsg"));
    BannerPresenter::show(BannerKind::failure, text);
}
