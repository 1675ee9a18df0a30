/*
 * Holds a grievance as six step models and converts it both ways. storeStepModel takes the models
 * in one by one and stepModels gives them back in order; prefillFromGrievanceDetails instead
 * builds all six from a fetched record. makeRegistrationParameters writes the models into the
 * request, and registrationDocuments picks the files to upload with it. The models are shared
 * pointers and may be missing, so each reader checks for null, and whoever else holds a model sees
 * the same object.
 */
#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"

#include "Base/Converters.h"
#include "Base/UserModel.h"
#include "Network/EncryptionModel.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/MakeDocumentModel.h"

namespace {

// Comma-separated pieces, each trimmed, empty ones dropped.
QStringList splitList(const QString& text)
{
    QStringList pieces;
    for (const QString& piece : text.split(QLatin1Char(','))) {
        const QString trimmed = piece.trimmed();
        if (!trimmed.isEmpty())
            pieces << trimmed;
    }
    return pieces;
}

// "1" for the first case, "2" for the second, "3" for the third.
template <class E> QString positionText(E value)
{
    // The service counts choices from 1 while the enum value counts from 0, so a case with value 1
    // goes out as "2". Reordering the enumerators would change what is sent.
    return QString::number(static_cast<int>(value) + 1);
}

// The id first, then the title, then the first case.
template <class E> E choiceFromRecord(const QString& id, const QString& title)
{
    // The id wins even when the title names another case; the title counts only when the id
    // matches none. With neither known, the result is the case with value 0.
    if (const auto byId = fromId<E>(id))
        return *byId;
    return fromRawValue<E>(title).value_or(E{});
}

// Stores the model only when it really is an M. A null or a model of another class returns false
// and leaves the field as it was, so an earlier model isn't lost.
template <class M>
bool assignIfOfClass(std::shared_ptr<M>& field, const std::shared_ptr<ValidationProtocolModel>& model)
{
    auto typed = std::dynamic_pointer_cast<M>(model);
    if (!typed)
        return false;
    field = std::move(typed);
    return true;
}

} // namespace

// Files the model under its step. False means that the model's class doesn't fit the kind, or that
// the kind is none of those listed, and nothing has changed.
bool RegisterGrievanceContainerWebserviceModel::storeStepModel(const StepModelAndKind& step)
{
    switch (step.kind) {
    case RegisterGrievanceStepKind::lodging:
        return assignIfOfClass(grienvanceRegistrationModel, step.model);
    case RegisterGrievanceStepKind::informerDetails:
        return assignIfOfClass(informationDetailsModel, step.model);
    case RegisterGrievanceStepKind::victimDetails:
        return assignIfOfClass(victimDetailsModel, step.model);
    case RegisterGrievanceStepKind::victimIdentification:
        return assignIfOfClass(victimIdentificationModel, step.model);
    case RegisterGrievanceStepKind::victimResidentialAddress:
        return assignIfOfClass(victimResidentialAddressModel, step.model);
    case RegisterGrievanceStepKind::grievanceDetails:
        return assignIfOfClass(grievanceDetailsModel, step.model);
    }
    return false;
}

StepModelList RegisterGrievanceContainerWebserviceModel::stepModels() const
{
    StepModelList models;
    // This order is the order of the steps. Missing models are skipped, so an index in the result
    // is not a step number: with only the first and third models set, the third sits at index 1.
    const std::shared_ptr<ValidationProtocolModel> all[] = {
        grienvanceRegistrationModel, informationDetailsModel,       victimDetailsModel,
        victimIdentificationModel,   victimResidentialAddressModel, grievanceDetailsModel};
    for (const auto& model : all) {
        if (model)
            models << model;
    }
    return models;
}

// Replaces all six step models with new objects, so a holder of an earlier pointer no longer edits
// this grievance. `isdraft` is left as it is.
void RegisterGrievanceContainerWebserviceModel::prefillFromGrievanceDetails(const GrievanceDetailsModel& g)
{
    // Keeping the record's id makes makeRegistrationParameters send it as "id" with the next
    // submission.
    id_SaveAsDraft = g.id;

    auto lodging = std::make_shared<LoginWebserviceModel>();
    lodging->grievanceRelatedToType =
        choiceFromRecord<GrievanceRelatedTo>(g.grivienceRelatedforId, g.grivienceRelatedfor);
    // Runs the change rule against the new model's Informer.
    lodging->setLogingGrievanceForType(choiceFromRecord<LodgingGrievanceFor>(g.loadGrivienceAsId, g.loadGrivienceAs));
    grienvanceRegistrationModel = lodging;

    auto informer = std::make_shared<InformerDetailsWebserviceModel>();
    // Depends on the lodging choice restored above, so that block has to come first. Only one
    // group of the record is read, because the NGO and the informer share the model's e-mail and
    // mobile fields.
    if (lodging->logingGrievanceForType() == LodgingGrievanceFor::ngo) {
        informer->ngoId = g.ngo_id;
        informer->ngoPanNo = g.ngo_pancard;
        informer->ngo_name = g.ngo_name;
        informer->mobileNo = g.ngo_mobile_number;
        informer->email = g.ngo_email;
    } else {
        informer->firstName = g.informerFirstName;
        informer->middleName = g.informerMiddleName;
        informer->lastName = g.informerLastName;
        informer->landline = g.informerLandline;
        informer->mobileNo = g.informerMobile;
        informer->email = g.informerEmail;
    }
    informationDetailsModel = informer;

    auto victim = std::make_shared<VictimDetailsWebserviceModel>();
    victim->firstName = g.victimFirstName;
    victim->setMiddleName(g.victimMiddleName);
    victim->lastName = g.victimLastName;
    victim->fatherName = g.victimFatherName;
    victim->dob = g.victimDob;
    victim->age = g.victimiAge;
    victim->gender = g.victimGender;
    victimDetailsModel = victim;

    auto identification = std::make_shared<VictimIdentificationWebserviceModel>();
    identification->nearestMobileNo = g.victimMobile;
    identification->email = g.victimEmail;
    identification->category = g.victimCategory;
    identification->categoryId = g.victimCategoryId;
    identification->nationality = g.nationality;
    identification->nationalityId = g.nationalityId;
    identification->otherId = g.victimDocTypeId;
    identification->otherIdTitle = g.victimDocType;
    identification->otherIdValue = g.victimDocumentNo;
    identification->otherIdPlaceOfIssue = g.placeOfIssue;
    identification->otherIdPlaceOfIssueId = g.placeOfIssueId;
    victimIdentificationModel = identification;

    auto address = std::make_shared<VictimResidentialAddressWebserviceModel>();
    address->address = g.victimAddress;
    address->state = g.victimState;
    address->stateId = g.victimStateId;
    address->district = g.victimDistrict;
    address->districtId = g.victimDistrictId;
    address->taluka = g.victimTaluka;
    address->talukaId = g.victimTalukaId;
    address->pincode = g.victimPincode;
    victimResidentialAddressModel = address;

    auto details = std::make_shared<GrievanceDetailsWebserviceModel>();
    // Ids and titles are split separately, and only the ids are sent again.
    details->natureOfGrievanceIds = splitList(g.grivieceNatureIds);
    details->natureOfGrievance = splitList(g.grivieceNature);
    details->problem = g.grivieceDescription;
    details->firRegistered = anyToBool(g.isRegisterFIR);
    details->firNo = g.firNo;
    details->dateOfFIR = g.firDate;
    details->firSanctionNo = anyToBool(g.isSanctionNo);
    details->sanctionNo = g.sanctionNo;
    details->sanctionAmount = g.sanctionAmount;
    details->sanctionDate = g.sanctionDate;
    // The record's "place of offence" is a flag here, not a text; it returns to the service as
    // "placeofoffence", 1 or 0.
    details->fir_victim_condition = anyToBool(g.placeOfOffence);
    details->dateAndTimeOfOffense = g.datetimeOfOffence;
    details->fir_victim_state = g.placeOfOffenceStates;
    details->fir_victim_stateId = g.placeOfOffenceStatesId;
    details->fir_victim_district = g.placeOfOffenceDistrict;
    details->fir_victim_districtId = g.placeOfOffenceDistrictId;
    details->nearestPoliceStation = g.nearestPoliceStation;
    details->nearestPoliceStationId = g.nearestPoliceStationId;
    const QStringList names = splitList(g.files);
    const QString base = g.filesBaseUrl.trimmed();
    // Without a base address the files can be neither shown nor removed.
    if (!base.isEmpty()) {
        // These entries come marked as already stored, which is why registrationDocuments leaves
        // them out.
        for (const QString& name : names)
            details->documentModels << makeDocumentModel(name, base);
    }
    grievanceDetailsModel = details;
}

// Writes whatever models are present into one map; a missing model leaves its keys out altogether
// instead of sending blanks. `key` must be the key of the exchange, since it both encrypts the
// fields and goes out as "access_token".
QVariantMap RegisterGrievanceContainerWebserviceModel::makeRegistrationParameters(const QString& key) const
{
    const EncryptionModel& cipher = EncryptionModel::shared();
    const auto e = [&](const QString& text) { return cipher.encrypt(text, key); };

    // The draft flag goes as the text "true" or "false", unlike the 1 or 0 used for the flags of
    // the last step.
    QVariantMap d{
        {"language", "default"},
        {"access_token", key},
        {"isdraft", isdraft ? "true" : "false"},
        {"userid", e(UserModel::loadUserDetail().id)},
    };
    // A grievance without an id sends no "id" key at all, not an empty one.
    if (!id_SaveAsDraft.isEmpty())
        d.insert("id", id_SaveAsDraft);

    // Taken once for both blocks below. Without a lodging model it falls back to the enum's zero
    // value, which then decides under which names the informer's details go.
    const LodgingGrievanceFor lodgedAs =
        grienvanceRegistrationModel ? grienvanceRegistrationModel->logingGrievanceForType() : LodgingGrievanceFor{};
    if (const auto& m = grienvanceRegistrationModel) {
        d.insert("grivienceRelatedfor", positionText(m->grievanceRelatedToType));
        d.insert("loadGrivienceAs", positionText(lodgedAs));
    }
    if (const auto& m = informationDetailsModel) {
        // The same e-mail and mobile fields go out under the NGO's or the informer's names, and
        // the other group's keys are absent. A new field must be added to the matching branch here
        // and in prefillFromGrievanceDetails, or it is lost when a draft is reopened.
        if (lodgedAs == LodgingGrievanceFor::ngo) {
            d.insert("ngo_id", e(m->ngoId));
            d.insert("ngo_pancard", e(m->ngoPanNo));
            d.insert("ngo_name", e(m->ngo_name));
            d.insert("ngo_mobile_number", e(m->mobileNo));
            d.insert("ngo_email", e(m->email));
        } else {
            d.insert("informerfirstname", e(m->firstName));
            d.insert("informermiddlename", e(m->middleName));
            d.insert("informerlastname", e(m->lastName));
            d.insert("informerlandline", e(m->landline));
            d.insert("informermobile", e(m->mobileNo));
            d.insert("informeremail", e(m->email));
        }
    }
    if (const auto& m = victimDetailsModel) {
        d.insert("victimfirstname", e(m->firstName));
        d.insert("victimmiddlename", e(m->middleName()));
        d.insert("victimlastname", e(m->lastName));
        d.insert("victimfathername", e(m->fatherName));
        d.insert("victimdob", e(m->dob));
        d.insert("victimage", e(m->age));
        d.insert("victimgender", m->gender);
    }
    if (const auto& m = victimIdentificationModel) {
        d.insert("victimmobile", e(m->nearestMobileNo));
        d.insert("victimemail", e(m->email));
        d.insert("victimdoctype", e(m->otherId));
        d.insert("victidocumentno", e(m->otherIdValue));
        d.insert("placeofissue", e(m->otherIdPlaceOfIssueId));
        // Choices from lists go out by id; the titles held beside them serve display and aren't
        // sent.
        d.insert("victimcategory", m->categoryId);
        d.insert("nationality", m->nationalityId);
    }
    if (const auto& m = victimResidentialAddressModel) {
        d.insert("victimaddress", e(m->address));
        d.insert("victimstate", m->stateId);
        d.insert("victimdistrict", m->districtId);
        d.insert("victimtaluka", m->talukaId);
        d.insert("victimpincode", m->pincode);
    }
    if (const auto& m = grievanceDetailsModel) {
        // Ids "3" and "7" go out as "3,7", the form that splitList takes apart when a record is
        // read back.
        d.insert("griviecenature", m->natureOfGrievanceIds.join(QLatin1Char(',')));
        d.insert("griviecedescription", m->problem);
        // The flag doesn't filter the fields that belong to it: the FIR number and date are sent
        // as held even when it is 0, and the sanction fields likewise.
        d.insert("isRegisterFIR", m->firRegistered ? 1 : 0);
        d.insert("firno", m->firNo);
        d.insert("firdateandtime", m->dateOfFIR);
        d.insert("issanctionno", m->firSanctionNo ? 1 : 0);
        d.insert("sanctionno", m->sanctionNo);
        d.insert("sanctionamount", m->sanctionAmount);
        d.insert("datetimeooffence", m->dateAndTimeOfOffense);
        d.insert("placeofoffence", m->fir_victim_condition ? 1 : 0);
        d.insert("fir_victim_state", m->fir_victim_stateId);
        d.insert("fir_district", m->fir_victim_districtId);
        d.insert("datetimeofsanction", m->sanctionDate);
        d.insert("nearestpolicestation", m->nearestPoliceStationId);
        // Joined first and encrypted once, so the list travels as a single cipher text and not as
        // one per name.
        d.insert("removeFiles", e(m->removeFiles.join(QLatin1Char(','))));
    }
    // All fields sit one level down, under the single key "grievance_data".
    return {{"grievance_data", d}};
}

QList<DocumentModel> RegisterGrievanceContainerWebserviceModel::registrationDocuments() const
{
    QList<DocumentModel> documents;
    if (!grievanceDetailsModel)
        return documents;
    for (const DocumentModel& document : grievanceDetailsModel->documentModels) {
        // Only files added on the device pass; a stored one carries the mark set by
        // makeDocumentModel and would otherwise be uploaded twice.
        if (!document.isEditModeOpen)
            documents << document;
    }
    return documents;
}
