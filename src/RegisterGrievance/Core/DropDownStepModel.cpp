/*
 * Turns the reply to a list request into a model through the given builder and calls the
 * completion on both paths, with an empty optional on failure.
 */
#include "RegisterGrievance/Core/DropDownStepModel.h"

#include "Login/Core/LoginWebserviceModel.h"

void DropDownStepModel::handleDropDownResponse(const QVariantMap& reply, int status, Builder build,
                                               const Completion& completion, bool showsFailure)
{
    if (LoginWebserviceModel::isSuccess(reply, status)) {
        completion(build(reply));
        return;
    }
    if (showsFailure)
        LoginWebserviceModel::showFailure(reply, status);
    completion(std::nullopt);
}
