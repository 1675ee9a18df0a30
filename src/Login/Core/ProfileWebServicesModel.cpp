#include "Login/Core/ProfileWebServicesModel.h"

#include "App/Core/BannerPresenter.h"
#include "App/Core/Converters.h"
#include "App/Core/UserModel.h"
#include "Network/EncryptionModel.h"
#include "UI/Core/ColorPalette.h"

ProfileWebServicesModel::ProfileWebServicesModel(QObject* parent) : QObject(parent) {}

QVariantMap ProfileWebServicesModel::editProfileParameters() const
{
    const QString key = EncryptionModel::makeRequestKey();
    const EncryptionModel& cipher = EncryptionModel::shared();
    return {
        {"language", QStringLiteral("default")},
        {"userid", cipher.encrypt(UserModel::loadUserDetail().id, key)},
        {"firstname", cipher.encrypt(firstName, key)},
        {"middlename", cipher.encrypt(middleName, key)},
        {"lastname", cipher.encrypt(lastName, key)},
        {"gender", cipher.encrypt(gender, key)},
        {"mobile", cipher.encrypt(mobileNo, key)},
        {"email", cipher.encrypt(email, key)},
        {"access_token", key},
    };
}

void ProfileWebServicesModel::handleEditProfileResponse(const QVariantMap& reply, int status,
                                                        const Completion& completion)
{
    const bool ok = status == 200;
    const QString text = anyToString(reply.value(ok ? "message" : "errormsg"));
    BannerPresenter::show(BannerMessage{QString(), text, QString(), UIColor::customSignUpDarkPurpleGradient()});
    if (ok && anyToBool(reply.value("_resultflag")))
        completion(reply);
    else
        completion(std::nullopt);
}
