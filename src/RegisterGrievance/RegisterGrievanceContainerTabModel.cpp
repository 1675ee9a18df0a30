/*
 * Makes a step mark from a dictionary, taking only its title and leaving both flags at their
 * defaults.
 */
#include "RegisterGrievance/RegisterGrievanceContainerTabModel.h"

#include "Base/Converters.h"

RegisterGrievanceContainerTabModel RegisterGrievanceContainerTabModel::fromDictionary(const QVariantMap& dict)
{
    RegisterGrievanceContainerTabModel model;
    model.title = anyToString(dict.value(QStringLiteral("title")));
    return model;
}
