/*
 * Builds the content of the grievance preview from either the registration being filled in or the
 * record the service returned. fromRegistration() and fromDetails() each copy their input into a
 * Source, and fill() turns that into label texts, captions, row visibility and documents, so both
 * previews follow one set of display rules. fill() writes the fields marked as final text
 * unchanged, so whoever fills the Source must already have put the dash in them; it applies
 * valueOrDash() to the other texts.
 */
#include "RegisterGrievance/Core/GrievancePreviewFill.h"

#include "Base/Converters.h"
#include "Base/Enums.h"
#include "Base/Localization.h"
#include "Base/StringHelpers.h"
#include "RegisterGrievance/Core/GrievanceDetailsModel.h"
#include "RegisterGrievance/Core/MakeDocumentModel.h"
#include "RegisterGrievance/Core/RegisterGrievanceContainerWebserviceModel.h"

#include <QStringList>

// An empty optional means the fill said nothing about this view, which is not the same as an
// explicit false for a hidden one.
std::optional<bool> GrievancePreviewContent::isShown(const QString& view) const
{
    const auto it = shown.constFind(view);
    if (it == shown.constEnd())
        return std::nullopt;
    return *it;
}

namespace GrievancePreviewFill {

// Only the test ignores surrounding spaces: text that is not blank is returned with them.
QString valueOrDash(const QString& text)
{
    return StringHelpers::isBlank(text) ? QStringLiteral("-") : text;
}

QString trimmedOrDash(const QString& text)
{
    // Trimming comes first, so " abc " gives "abc" and a text of spaces gives "-".
    return valueOrDash(StringHelpers::trimmed(text));
}

QString fullName(const QString& first, const QString& middle, const QString& last)
{
    // Blank parts are skipped and the others trimmed, so no double spaces arise: "A", "" and " B "
    // give "A B". The result already has its dash when all three are blank, which makes it a final
    // text.
    QStringList parts;
    for (const QString& part : {first, middle, last}) {
        if (!StringHelpers::isBlank(part))
            parts.append(StringHelpers::trimmed(part));
    }
    return parts.isEmpty() ? QStringLiteral("-") : parts.join(QLatin1Char(' '));
}

QString yesNo(bool flag)
{
    return localizedString(flag ? QStringLiteral("Yes") : QStringLiteral("No"));
}

QList<DocumentModel> storedDocuments(const QString& files, const QString& baseUrl)
{
    QList<DocumentModel> documents;
    const QString base = StringHelpers::trimmed(baseUrl);
    // The stored names are only parts of an address, so without a base no documents are listed,
    // whatever files holds.
    if (base.isEmpty())
        return documents;
    // Empty pieces are passed over: "a.pdf, ,b.pdf" gives two documents, and an empty text, which
    // splits into one empty piece, gives none.
    for (const QString& part : files.split(QLatin1Char(','))) {
        if (StringHelpers::isBlank(part))
            continue;
        const DocumentModel document = makeDocumentModel(StringHelpers::trimmed(part), base);
        documents.append(document);
    }
    return documents;
}

namespace {

// One grievance in the terms both fills share. Texts are raw unless said otherwise;
// the shared plan applies the value rules.
struct Source {
    // Section 100, final texts.
    QString relatedTo;
    QString lodgedAs;
    QString emailOrMobile;
    // This default stands when the first step is absent, and when the record's text is neither
    // "Victim" nor "NGO".
    LodgingGrievanceFor lodging = LodgingGrievanceFor::informer;
    QString ngoId, ngoPanNo, ngoName, ngoMobile, ngoEmail;
    QString informerName; // final text
    // Held untranslated; fillInformer() localizes it, and only in the informer layout.
    QString informerNameCaption;
    QString informerLandline, informerMobile, informerEmail;
    QString victimName; // final text
    QString fatherName, dob, age, gender;
    QString victimMobile, category, victimEmail, nationality;
    // The other identity document: shown or not; the label's final text when set.
    bool otherIdShown = false;
    // When empty, fill() writes no text for the other-ID label, which is different from writing a
    // dash.
    std::optional<QString> otherIdLabel;
    // Written only while otherIdShown is true, as is issuePlace, so both may stay empty otherwise.
    QString idProof;    // final text
    QString issuePlace; // final text
    QString address, state, district, taluka, pincode;
    QString natures, problem;
    // sanction counts only together with fir: without a FIR the sanction rows are hidden whatever
    // it holds.
    bool fir = false, sanction = false, placeIsVictims = false;
    QString firNo, firDate, sanctionNo, sanctionAmount, sanctionDate, offenceDateTime, policeStation;
    QString offenceState, offenceDistrict;
    QList<DocumentModel> documents;
};

// One flag goes to all the names, so rows to show and rows to hide take separate calls.
void showRows(GrievancePreviewContent& c, std::initializer_list<const char*> names, bool shown)
{
    for (const char* name : names)
        c.shown.insert(QString::fromLatin1(name), shown);
}

void set(GrievancePreviewContent& c, const char* label, const QString& text)
{
    c.values.insert(QString::fromLatin1(label), text);
}

// Chooses one of three layouts by who lodges the grievance. The NGO and informer layouts share
// labels, so each sets its own captions and names the rows it hides as well as those it shows; a
// row left out would have no entry at all.
void fillInformer(GrievancePreviewContent& c, const Source& s)
{
    // The whole block is hidden, so no informer text or caption is set.
    if (s.lodging == LodgingGrievanceFor::victim) {
        showRows(c, {"viewInformerDetails"}, false);
        return;
    }
    showRows(c, {"viewInformerDetails"}, true);
    if (s.lodging == LodgingGrievanceFor::ngo) {
        showRows(c, {"lblInformerDetailsNGOID", "lblInformerDetailsNGOPanNo"}, true);
        c.captions.insert(QStringLiteral("lblInformerNGODetailsStatic"),
                          localizedString(QStringLiteral("NGO Details")));
        // The first-name label carries the NGO's name in this layout, so its caption has to change
        // with it.
        c.captions.insert(QStringLiteral("lblInformerDetailsFirstNameStatic"),
                          localizedString(QStringLiteral("NGO Name")));
        set(c, "lblInformerDetailsNGOID", valueOrDash(s.ngoId));
        set(c, "lblInformerDetailsNGOPanNo", valueOrDash(s.ngoPanNo));
        set(c, "lblInformerDetailsFirstName", valueOrDash(s.ngoName));
        set(c, "lblInformerDetailsMobileNumber", valueOrDash(s.ngoMobile));
        set(c, "lblInformerDetailsEmail", valueOrDash(s.ngoEmail));
        // An NGO has a single name and no landline in Source, so these rows have nothing to show.
        showRows(c, {"lblInformerDetailsMiddleName", "lblInformerDetailsLastName", "lblInformerDetailsLandline"},
                 false);
        return;
    }
    showRows(c, {"lblInformerDetailsLandline"}, true);
    c.captions.insert(QStringLiteral("lblInformerNGODetailsStatic"),
                      localizedString(QStringLiteral("Informer Details")));
    // "First Name" for a registration, "Name" for a stored record.
    c.captions.insert(QStringLiteral("lblInformerDetailsFirstNameStatic"), localizedString(s.informerNameCaption));
    set(c, "lblInformerDetailsFirstName", s.informerName);
    set(c, "lblInformerDetailsLandline", valueOrDash(s.informerLandline));
    set(c, "lblInformerDetailsMobileNumber", valueOrDash(s.informerMobile));
    set(c, "lblInformerDetailsEmail", valueOrDash(s.informerEmail));
    // informerName already joins first, middle and last name; showing those rows too would repeat
    // parts of it.
    showRows(c,
             {"lblInformerDetailsMiddleName", "lblInformerDetailsLastName", "lblInformerDetailsNGOID",
              "lblInformerDetailsNGOPanNo"},
             false);
}

// The FIR answer switches between two groups of rows: number, date and sanction with a FIR, the
// time of the offence without one. Both branches name both groups, so each row gets an explicit
// state.
void fillGrievanceDetails(GrievancePreviewContent& c, const Source& s)
{
    set(c, "lblGrievanceDetailsNatureOfGrievance", valueOrDash(s.natures));
    set(c, "lblGrievanceDetailsDescribeTheProblem", valueOrDash(s.problem));
    set(c, "lblGrievanceDetailsHaveYouRegisteredFIR", yesNo(s.fir));
    if (s.fir) {
        set(c, "lblGrievanceDetailsFIRNo", valueOrDash(s.firNo));
        set(c, "lblGrievanceDetailsDateOfFIR", valueOrDash(s.firDate));
        set(c, "lblGrievanceDetailsHaveASanctionNumber", yesNo(s.sanction));
        showRows(c, {"lblGrievanceDetailsDateTimeOfOffence"}, false);
        showRows(
            c,
            {"viewGrievanceDetailsFIRNo", "viewGrievanceDetailsDateOfFIR", "viewGrievanceDetailsHaveASanctionNumber"},
            true);
        // The texts are set only for a yes, but the visibility call after this block runs either
        // way and so hides the rows for a no.
        if (s.sanction) {
            set(c, "lblGrievanceDetailsSanctionNumber", valueOrDash(s.sanctionNo));
            set(c, "lblGrievanceDetailsSanctionAmount", valueOrDash(s.sanctionAmount));
            set(c, "lblGrievanceDetailsSactionDate", valueOrDash(s.sanctionDate));
        }
        showRows(c,
                 {"viewGrievanceDetailsSanctionNumber", "viewGrievanceDetailsSanctionAmount",
                  "viewGrievanceDetailsSanctionDate"},
                 s.sanction);
    } else {
        // The sanction question is asked only under a FIR, so its rows go too, even if s.sanction
        // is true.
        showRows(c,
                 {"viewGrievanceDetailsFIRNo", "viewGrievanceDetailsDateOfFIR",
                  "viewGrievanceDetailsHaveASanctionNumber", "viewGrievanceDetailsSanctionNumber",
                  "viewGrievanceDetailsSanctionAmount", "viewGrievanceDetailsSanctionDate"},
                 false);
        showRows(c, {"lblGrievanceDetailsDateTimeOfOffence"}, true);
        set(c, "lblGrievanceDetailsDateTimeOfOffence", valueOrDash(s.offenceDateTime));
    }
    set(c, "lblGrievanceDetailsNearestPoliceStation", valueOrDash(s.policeStation));
    showRows(c, {"viewGrievanceDetailsIsPlaceOfOffenceVictim"}, true);
    // State and district are shown only when the offence did not take place at the victim's
    // address. Their texts are set in both cases.
    showRows(c, {"viewGrievanceDetailsState", "viewGrievanceDetailsDistrict"}, !s.placeIsVictims);
    set(c, "lblGrievanceDetailsIsPlaceOfOffenceVictim", yesNo(s.placeIsVictims));
    set(c, "lblGrievanceDetailsState", valueOrDash(s.offenceState));
    set(c, "lblGrievanceDetailsDistrict", valueOrDash(s.offenceDistrict));
}

// Depends on nothing but the Source and starts from new content, so nothing carries over from an
// earlier preview. Whether editing is allowed is not part of Source; fromDetails() sets that on
// the result.
GrievancePreviewContent fill(const Source& s)
{
    GrievancePreviewContent c;
    set(c, "lblComplaintRelatedTo", s.relatedTo);
    set(c, "lblLodgeComplaintAs", s.lodgedAs);
    set(c, "lblEmailMobileNo", s.emailOrMobile);

    fillInformer(c, s);

    // victimName holds the joined name, so the separate middle and last name rows stay hidden.
    showRows(c, {"lblVictimDetailsMiddleName", "lblVictimDetailsLastName"}, false);
    set(c, "lblVictimDetailsFirstName", s.victimName);
    set(c, "lblVictimDetailsFatherHusbandName", valueOrDash(s.fatherName));
    set(c, "lblVictimDetailsDOB", valueOrDash(s.dob));
    set(c, "lblVictimDetailsAge", valueOrDash(s.age));
    set(c, "lblVictimDetailsGender", valueOrDash(s.gender));

    set(c, "lblVictimDetailsMobileNumber", valueOrDash(s.victimMobile));
    set(c, "lblVictimDetailsCategory", valueOrDash(s.category));
    set(c, "lblVictimDetailsEmail", valueOrDash(s.victimEmail));
    set(c, "lblVictimDetailsNationality", valueOrDash(s.nationality));
    if (s.otherIdLabel)
        set(c, "lblVictimDetailsOtherId", *s.otherIdLabel);
    if (s.otherIdShown) {
        set(c, "lblVictimDetailsIDProof", s.idProof);
        set(c, "lblVictimDetailsIssuePlace", s.issuePlace);
    }
    // Called outside the condition so that the two rows are explicitly hidden when there is no
    // other document.
    showRows(c, {"viewVictimDetailsIDProof", "viewVictimDetailsIssuePlace"}, s.otherIdShown);

    set(c, "lblVictimDetailsAddress", valueOrDash(s.address));
    set(c, "lblVictimDetailsState", valueOrDash(s.state));
    set(c, "lblVictimDetailsDistrict", valueOrDash(s.district));
    set(c, "lblVictimDetailsTaluka", valueOrDash(s.taluka));
    set(c, "lblVictimDetailsPincode", valueOrDash(s.pincode));

    fillGrievanceDetails(c, s);
    c.documents = s.documents;
    return c;
}

} // namespace

// Each step's model is tested because it may be null. The raw texts of an absent step stay empty
// and fill() turns them into dashes, while its final texts need their dash set here.
GrievancePreviewContent fromRegistration(const RegisterGrievanceContainerWebserviceModel& g)
{
    Source s;
    if (const auto& step1 = g.grienvanceRegistrationModel) {
        s.relatedTo = valueOrDash(localizedTitle(step1->grievanceRelatedToType));
        s.lodgedAs = valueOrDash(localizedTitle(step1->logingGrievanceForType()));
        s.emailOrMobile = valueOrDash(step1->email);
        s.lodging = step1->logingGrievanceForType();
    } else {
        // These three are final texts, so fill() would show them empty without this.
        s.relatedTo = s.lodgedAs = s.emailOrMobile = QStringLiteral("-");
    }
    s.informerNameCaption = QStringLiteral("First Name");
    // Set before the step is read, so the dash remains when there is no informer step.
    s.informerName = QStringLiteral("-");
    if (const auto& informer = g.informationDetailsModel) {
        s.ngoId = informer->ngoId;
        s.ngoPanNo = informer->ngoPanNo;
        s.ngoName = informer->ngo_name;
        // The informer step has one mobile number and one e-mail for both kinds of lodging, so
        // they feed the NGO and the informer fields alike; s.lodging decides which pair is shown.
        s.ngoMobile = s.informerMobile = informer->mobileNo;
        s.ngoEmail = s.informerEmail = informer->email;
        s.informerName = fullName(informer->firstName, informer->middleName, informer->lastName);
        s.informerLandline = informer->landline;
    }
    s.victimName = QStringLiteral("-");
    if (const auto& victim = g.victimDetailsModel) {
        s.victimName = fullName(victim->firstName, victim->middleName(), victim->lastName);
        s.fatherName = victim->fatherName;
        s.dob = victim->dob;
        s.age = victim->age;
        s.gender = victim->gender;
    }
    if (const auto& identification = g.victimIdentificationModel) {
        s.victimMobile = identification->nearestMobileNo;
        s.category = identification->category;
        s.victimEmail = identification->email;
        s.nationality = identification->nationality;
        // Without a chosen document type the other-ID label keeps what it showed.
        if (!StringHelpers::isBlank(identification->otherId)) {
            s.otherIdShown = true;
            // The rows depend on otherId alone, so a chosen type with a blank title, value or
            // place of issue is still shown, with dashes.
            s.otherIdLabel = valueOrDash(identification->otherIdTitle);
            s.idProof = valueOrDash(identification->otherIdValue);
            s.issuePlace = valueOrDash(identification->otherIdPlaceOfIssue);
        }
    }
    if (const auto& address = g.victimResidentialAddressModel) {
        s.address = address->address;
        s.state = address->state;
        s.district = address->district;
        s.taluka = address->taluka;
        s.pincode = address->pincode;
    }
    // Without this step the flags stay false: the preview says "No" to the FIR and shows the
    // offence time, state and district as dashes.
    if (const auto& details = g.grievanceDetailsModel) {
        // Two titles "A" and "B" become "A, B"; an empty list becomes an empty text and then a
        // dash.
        s.natures = details->natureOfGrievance.join(QStringLiteral(", "));
        s.problem = details->problem;
        s.fir = details->firRegistered;
        s.sanction = details->firSanctionNo;
        s.placeIsVictims = details->fir_victim_condition;
        s.firNo = details->firNo;
        s.firDate = details->dateOfFIR;
        s.sanctionNo = details->sanctionNo;
        s.sanctionAmount = details->sanctionAmount;
        s.sanctionDate = details->sanctionDate;
        s.offenceDateTime = details->dateAndTimeOfOffense;
        s.policeStation = details->nearestPoliceStation;
        s.offenceState = details->fir_victim_state;
        s.offenceDistrict = details->fir_victim_district;
        s.documents = details->documentModels;
    }
    return fill(s);
}

// The record has no optional steps: a field the reply lacked is an empty text, so everything is
// copied without null tests and fill() supplies the dashes.
GrievancePreviewContent fromDetails(const GrievanceDetailsModel& r)
{
    Source s;
    s.relatedTo = trimmedOrDash(r.grivienceRelatedfor);
    s.lodgedAs = trimmedOrDash(r.loadGrivienceAs);
    s.emailOrMobile = trimmedOrDash(r.informerMobile);
    // Compared as stored; any other text reads as an informer.
    if (r.loadGrivienceAs == QLatin1String("Victim"))
        s.lodging = LodgingGrievanceFor::victim;
    else if (r.loadGrivienceAs == QLatin1String("NGO"))
        s.lodging = LodgingGrievanceFor::ngo;
    // The record keeps the NGO's contact data in fields of its own, whereas a registration uses
    // one set for both.
    s.ngoId = r.ngo_id;
    s.ngoPanNo = r.ngo_pancard;
    s.ngoName = r.ngo_name;
    s.ngoMobile = r.ngo_mobile_number;
    s.ngoEmail = r.ngo_email;
    s.informerNameCaption = QStringLiteral("Name");
    s.informerName = fullName(r.informerFirstName, r.informerMiddleName, r.informerLastName);
    s.informerLandline = r.informerLandline;
    s.informerMobile = r.informerMobile;
    s.informerEmail = r.informerEmail;
    s.victimName = fullName(r.victimFirstName, r.victimMiddleName, r.victimLastName);
    s.fatherName = r.victimFatherName;
    s.dob = r.victimDob;
    s.age = r.victimiAge;
    s.gender = r.victimGender;
    s.victimMobile = r.victimMobile;
    s.category = r.victimCategory;
    s.victimEmail = r.victimEmail;
    s.nationality = r.nationality;
    // Set beforehand so that the label gets a text in every case, unlike in fromRegistration(),
    // which may leave it without one.
    s.otherIdLabel = QStringLiteral("-");
    // Both the type and the number are required; with only one of them the label keeps its dash
    // and the rows stay hidden.
    if (!StringHelpers::isBlank(r.victimDocType) && !StringHelpers::isBlank(r.victimDocumentNo)) {
        s.otherIdShown = true;
        s.otherIdLabel = r.victimDocType;
        s.idProof = r.victimDocumentNo;
        // The condition covers the type and the number but not the place of issue, so only this
        // one still needs the dash rule.
        s.issuePlace = valueOrDash(r.placeOfIssue);
    }
    s.address = r.victimAddress;
    s.state = r.victimState;
    s.district = r.victimDistrict;
    s.taluka = r.victimTaluka;
    s.pincode = r.victimPincode;
    s.natures = r.grivieceNature;
    s.problem = r.grivieceDescription;
    // The record holds these answers as texts, so they are converted before they can steer the
    // rows.
    s.fir = anyToBool(r.isRegisterFIR);
    s.sanction = anyToBool(r.isSanctionNo);
    // placeOfOffence is read as a yes or no here; the names of the place come from
    // placeOfOffenceStates and placeOfOffenceDistrict.
    s.placeIsVictims = anyToBool(r.placeOfOffence);
    s.firNo = r.firNo;
    s.firDate = r.firDate;
    s.sanctionNo = r.sanctionNo;
    s.sanctionAmount = r.sanctionAmount;
    s.sanctionDate = r.sanctionDate;
    s.offenceDateTime = r.datetimeOfOffence;
    s.policeStation = r.nearestPoliceStation;
    s.offenceState = r.placeOfOffenceStates;
    s.offenceDistrict = r.placeOfOffenceDistrict;
    s.documents = storedDocuments(r.files, r.filesBaseUrl);
    GrievancePreviewContent content = fill(s);
    // Inverted, because a true status means the grievance is closed to editing. It has to follow
    // fill(), which creates the content.
    content.editAllowed = !r.status;
    return content;
}

} // namespace GrievancePreviewFill
