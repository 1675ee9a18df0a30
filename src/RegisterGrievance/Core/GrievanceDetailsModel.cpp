/*
 * Fills a grievance record from a reply map. A table pairing member pointers with reply keys
 * drives the constructor, which looks up each key, turns the value into text, deciphers it and
 * stores it through the pointer. A new text field therefore needs a member and a table row, but no
 * change to the constructor.
 */
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"

#include "Base/Converters.h"
#include "Network/EncryptionModel.h"

GrievanceDetailsModel::GrievanceDetailsModel(const QVariantMap& dict, const QString& key)
{
    // Read apart from the loop because the table's pointers can only refer to QString members, and
    // because this value is not deciphered.
    status = anyToBool(dict.value(QStringLiteral("status")));
    const EncryptionModel& cipher = EncryptionModel::shared();
    // Each row gives a pointer to a member, not an address; this->*field below applies it to the
    // object being built.
    for (const auto& [field, replyKey] : textFields()) {
        const auto it = dict.constFind(QLatin1String(replyKey));
        // A missing key skips the cipher and leaves the member at its empty default. A key that is
        // present is converted and deciphered even when its value is null or empty.
        if (it != dict.cend())
            this->*field = cipher.decrypt(anyToString(*it), key);
    }
}

// The table is built on the first call, which the language makes thread-safe, and the same list is
// returned by reference afterwards. It belongs to the class, not to an instance, so it can be read
// without a record.
const QList<GrievanceDetailsModel::TextField>& GrievanceDetailsModel::textFields()
{
    // Reply keys are matched exactly, letter case included, and several differ from their members:
    // victimDocumentNo reads "victidocumentno", datetimeOfOffence reads "datetimeooffence",
    // victimiAge reads "victimage". Correcting a spelling here would raise no error; the field
    // would just stay empty. All the members have one type, so the compiler does not notice two
    // swapped rows either. The order of the rows has no effect on the result, since each key is
    // looked up by itself.
    static const QList<TextField> fields{
        {&GrievanceDetailsModel::id, "id"},
        {&GrievanceDetailsModel::userId, "userId"},
        {&GrievanceDetailsModel::grievanceToken, "grievancetoken"},
        {&GrievanceDetailsModel::grivienceRelatedfor, "grivienceRelatedfor"},
        {&GrievanceDetailsModel::loadGrivienceAs, "loadGrivienceAs"},
        {&GrievanceDetailsModel::informerFirstName, "informerfirstname"},
        {&GrievanceDetailsModel::informerMiddleName, "informermiddlename"},
        {&GrievanceDetailsModel::informerLastName, "informerlastname"},
        {&GrievanceDetailsModel::informerLandline, "informerlandline"},
        {&GrievanceDetailsModel::informerMobile, "informermobile"},
        {&GrievanceDetailsModel::informerEmail, "informeremail"},
        {&GrievanceDetailsModel::ngo_id, "ngo_id"},
        {&GrievanceDetailsModel::ngo_pancard, "ngo_pancard"},
        {&GrievanceDetailsModel::ngo_name, "ngo_name"},
        {&GrievanceDetailsModel::ngo_mobile_number, "ngo_mobile_number"},
        {&GrievanceDetailsModel::ngo_email, "ngo_email"},
        {&GrievanceDetailsModel::victimFirstName, "victimfirstname"},
        {&GrievanceDetailsModel::victimMiddleName, "victimmiddlename"},
        {&GrievanceDetailsModel::victimLastName, "victimlastname"},
        {&GrievanceDetailsModel::victimMobile, "victimmobile"},
        {&GrievanceDetailsModel::victimEmail, "victimemail"},
        {&GrievanceDetailsModel::victimFatherName, "victimfathername"},
        {&GrievanceDetailsModel::victimiAge, "victimage"},
        {&GrievanceDetailsModel::victimAddress, "victimaddress"},
        {&GrievanceDetailsModel::victimDocType, "victimdoctype"},
        {&GrievanceDetailsModel::victimDocumentNo, "victidocumentno"},
        {&GrievanceDetailsModel::placeOfIssue, "placeofissue"},
        {&GrievanceDetailsModel::isSanctionNo, "issanctionno"},
        {&GrievanceDetailsModel::sanctionNo, "sanctionno"},
        {&GrievanceDetailsModel::sanctionAmount, "sanctionamount"},
        {&GrievanceDetailsModel::firNo, "firno"},
        {&GrievanceDetailsModel::isRegisterFIR, "isRegisterFIR"},
        {&GrievanceDetailsModel::grivieceDescription, "griviecedescription"},
        {&GrievanceDetailsModel::nationality, "nationality"},
        {&GrievanceDetailsModel::victimCategory, "victimcategory"},
        {&GrievanceDetailsModel::victimPincode, "victimpincode"},
        {&GrievanceDetailsModel::victimGender, "victimgender"},
        {&GrievanceDetailsModel::placeOfOffence, "placeofoffence"},
        {&GrievanceDetailsModel::placeOfOffenceStates, "placeofoffenceStates"},
        {&GrievanceDetailsModel::placeOfOffenceDistrict, "placeofoffenceDistrict"},
        {&GrievanceDetailsModel::grivieceNature, "griviecenature"},
        {&GrievanceDetailsModel::victimState, "victimstate"},
        {&GrievanceDetailsModel::victimDistrict, "victimdistrict"},
        {&GrievanceDetailsModel::datetimeOfOffence, "datetimeooffence"},
        {&GrievanceDetailsModel::nearestPoliceStation, "nearestpolicestation"},
        {&GrievanceDetailsModel::victimTaluka, "victimtaluka"},
        {&GrievanceDetailsModel::files, "files"},
        {&GrievanceDetailsModel::filesBaseUrl, "filesBaseUrl"},
        {&GrievanceDetailsModel::victimDob, "victimdob"},
        {&GrievanceDetailsModel::firDate, "firdate"},
        {&GrievanceDetailsModel::victimStateId, "victimStateId"},
        {&GrievanceDetailsModel::placeOfIssueId, "placeofissueId"},
        {&GrievanceDetailsModel::sanctionDate, "sanctiondate"},
        {&GrievanceDetailsModel::grivienceRelatedforId, "grivienceRelatedforId"},
        {&GrievanceDetailsModel::placeOfOffenceStatesId, "placeofoffenceStatesId"},
        {&GrievanceDetailsModel::victimDocTypeId, "victimdoctypeId"},
        {&GrievanceDetailsModel::loadGrivienceAsId, "loadGrivienceAsId"},
        {&GrievanceDetailsModel::nearestPoliceStationId, "nearestpolicestationId"},
        {&GrievanceDetailsModel::placeOfOffenceDistrictId, "placeofoffenceDistrictId"},
        {&GrievanceDetailsModel::victimTalukaId, "victimTalukaId"},
        {&GrievanceDetailsModel::victimCategoryId, "victimcategoryId"},
        {&GrievanceDetailsModel::victimDistrictId, "victimDistrictId"},
        {&GrievanceDetailsModel::nationalityId, "nationalityId"},
        {&GrievanceDetailsModel::grivieceNatureIds, "griviecenatureId"},
    };
    return fields;
}
