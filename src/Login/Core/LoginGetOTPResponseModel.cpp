/*
 * Reads the send-otp reply into its fields: the address and the OTP go through the cipher, the
 * flag and the message do not.
 */
#include "Login/Core/LoginGetOTPResponseModel.h"

#include "Base/Converters.h"
#include "Network/EncryptionModel.h"

LoginGetOTPResponseModel::LoginGetOTPResponseModel(const QVariantMap& dict, const QString& key)
{
    const EncryptionModel& cipher = EncryptionModel::shared();
    _resultflag = anyToBool(dict.value("_resultflag"));
    mobile = cipher.decrypt(anyToString(dict.value("mobile")), key);
    message = anyToString(dict.value("message"));
    otp = cipher.decrypt(anyToString(dict.value("otp")), key);
}
