/*
 * Builds list entries from decoded dictionaries, passing each field through anyToString, so a
 * numeric id 12 becomes "12".
 */
#include "Base/DropDownModel.h"

#include "Base/Converters.h"

DropDownModel::DropDownModel(const QVariantMap& dict)
    : title(anyToString(dict.value("value"))), id(anyToString(dict.value("id")))
{
}

DropDownModel DropDownModel::fromDocumentDict(const QVariantMap& dict)
{
    DropDownModel model(dict);
    model.regexString = anyToString(dict.value("regularExpression"));
    model.placeHolderString = anyToString(dict.value("placeHolderString"));
    return model;
}
