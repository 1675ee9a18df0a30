#pragma once

#include "Base/Enums.h"
#include "Base/ValidationProtocolModel.h"
#include "Login/Core/GetUserDetailsResponseModel.h"
#include "Login/Core/LoginGetOTPResponseModel.h"
#include "Login/Core/LoginVerifyOTPResponseModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>

#include <functional>
#include <optional>

// The request model of the OTP login: what the user typed, the parameters of
// send-otp, verify-otp and get-user-detail under a per-request key (their owners
// send them). It is also the model of the wizard's first step (what the grievance
// relates to, as whom it is lodged).
class LoginWebserviceModel : public QObject, public ValidationProtocolModel {
    Q_OBJECT
public:
    explicit LoginWebserviceModel(QObject* parent = nullptr);

    // "usertye"; nothing in the app sets officer.
    ::userType userType = ::userType::citizens;
    QString language = QStringLiteral("default");
    // The e-mail address or mobile number as typed.
    QString email;
    QString otp;
    GrievanceRelatedTo grievanceRelatedToType = GrievanceRelatedTo::fir;
    bool isChangeLogingGrievanceForType_ForVictimDetails = false;
    bool isChangeLogingGrievanceForType_ForVictimIdentification = false;
    // "editedData" while the wizard's first step takes the model over from a draft.
    QString accessibilityHint;

    LodgingGrievanceFor logingGrievanceForType() const { return m_logingGrievanceForType; }
    // Both change flags become whether the choice differs from the one held.
    void setLogingGrievanceForType(LodgingGrievanceFor value);

    QVariantMap sendOTPParameters(const QString& key, bool resend) const;
    QVariantMap verifyOTPParameters(const QString& key, const QString& otpType) const;
    QVariantMap userDetailParameters(const QString& key) const;

    static bool isSuccess(const QVariantMap& reply, int status);
    // "message" (status 200) or "errormsg" (other statuses) in the banner, as it came.
    static void showFailure(const QVariantMap& reply, int status);

private:
    LodgingGrievanceFor m_logingGrievanceForType = LodgingGrievanceFor::informer;
};
