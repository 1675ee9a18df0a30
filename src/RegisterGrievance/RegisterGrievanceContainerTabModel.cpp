#include "RegisterGrievance/RegisterGrievanceContainerTabModel.h"

#include "App/Core/Converters.h"

RegisterGrievanceContainerTabModel RegisterGrievanceContainerTabModel::fromDictionary(const QVariantMap& dict)
{
    RegisterGrievanceContainerTabModel model;
    model.title = anyToString(dict.value(QStringLiteral("title")));
    return model;
}
