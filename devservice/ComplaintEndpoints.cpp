/*
 * Answers the grievance requests of the local service: saving a draft or a final grievance,
 * returning one grievance in full, and locating an uploaded document. When saving, the bearer
 * token is matched with the encrypted user id, the fields are decrypted and merged into the stored
 * record, and only then are files moved and the store written. Reading goes the other way: the
 * stored record is laid out on a fixed set of keys and its texts are encrypted under the
 * access_token of that request. The record keeps both ids and titles, and the titles are worked
 * out from the master data at each save. Most refusals travel with status 200 and a false
 * "_resultflag", while 401 and 500 are kept for failed authorization and failed storage.
 */
#include "ComplaintEndpoints.h"

#include "MasterData.h"
#include "ServiceCipher.h"
#include "UserStore.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <map>
#include <set>

namespace devservice {

namespace {
using nlohmann::json;

// Identity values: cipher text both in "grievance_data" and in the details reply.
constexpr std::array kIdentityKeys = {"informerfirstname", "informermiddlename", "informerlastname", "informerlandline",
                                      "informermobile",    "informeremail",      "ngo_id",           "ngo_pancard",
                                      "ngo_name",          "ngo_mobile_number",  "ngo_email",        "victimfirstname",
                                      "victimmiddlename",  "victimlastname",     "victimfathername", "victimdob",
                                      "victimage",         "victimmobile",       "victimemail",      "victidocumentno",
                                      "victimaddress"};

// Both key sets below start from the identity keys, so a key added to that list is at once
// decrypted on arrival and copied into the record. Keys that need only one of the two treatments
// go into the extra list of that set.
std::set<std::string> withIdentityKeys(std::initializer_list<const char*> more)
{
    std::set<std::string> keys(kIdentityKeys.begin(), kIdentityKeys.end());
    keys.insert(more.begin(), more.end());
    return keys;
}

// "grievance_data" keys that arrive as cipher text under its "access_token".
const std::set<std::string> kEncryptedRequestKeys =
    withIdentityKeys({"userid", "victimdoctype", "placeofissue", "removeFiles"});
// Request keys kept under the same name in the stored grievance.
const std::set<std::string> kCopiedKeys =
    withIdentityKeys({"victimgender", "victimpincode", "griviecedescription", "firno", "sanctionno", "sanctionamount",
                      "datetimeooffence"});

// The 65 keys of a grievance in get-complaint-details.
constexpr std::array kDetailKeys = {"id",
                                    "userId",
                                    "grievancetoken",
                                    "grivienceRelatedfor",
                                    "loadGrivienceAs",
                                    "informerfirstname",
                                    "informermiddlename",
                                    "informerlastname",
                                    "informerlandline",
                                    "informermobile",
                                    "informeremail",
                                    "ngo_id",
                                    "ngo_pancard",
                                    "ngo_name",
                                    "ngo_mobile_number",
                                    "ngo_email",
                                    "victimfirstname",
                                    "victimmiddlename",
                                    "victimlastname",
                                    "victimmobile",
                                    "victimemail",
                                    "victimfathername",
                                    "victimage",
                                    "victimaddress",
                                    "victimdoctype",
                                    "victidocumentno",
                                    "placeofissue",
                                    "issanctionno",
                                    "sanctionno",
                                    "sanctionamount",
                                    "firno",
                                    "isRegisterFIR",
                                    "griviecedescription",
                                    "nationality",
                                    "victimcategory",
                                    "victimpincode",
                                    "victimgender",
                                    "placeofoffence",
                                    "placeofoffenceStates",
                                    "placeofoffenceDistrict",
                                    "griviecenature",
                                    "victimstate",
                                    "victimdistrict",
                                    "datetimeooffence",
                                    "nearestpolicestation",
                                    "victimtaluka",
                                    "files",
                                    "filesBaseUrl",
                                    "victimdob",
                                    "firdate",
                                    "victimStateId",
                                    "status",
                                    "placeofissueId",
                                    "sanctiondate",
                                    "grivienceRelatedforId",
                                    "placeofoffenceStatesId",
                                    "victimdoctypeId",
                                    "loadGrivienceAsId",
                                    "nearestpolicestationId",
                                    "placeofoffenceDistrictId",
                                    "victimTalukaId",
                                    "victimcategoryId",
                                    "victimDistrictId",
                                    "nationalityId",
                                    "griviecenatureId"};
// The array takes its size from its entries, so a key added or dropped by accident stops the build
// here.
static_assert(kDetailKeys.size() == 65);

// The position in these two lists is the id: choiceTitle() counts from 1, so "2" means "Relief"
// here and "Victim" below. Reordering them would change the meaning of ids already stored.
const std::array kRelatedTo = {"FIR", "Relief", "Charge Sheet"};
const std::array kLodgedAs = {"Informer", "Victim", "NGO"};

// Text made only of white space returns early, because there is no first character to cut from.
// For " a b " the first kept index is 1 and the last 3, which gives three characters, "a b".
std::string trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Cuts at commas, trims each piece and drops empty ones, so "3, ,5" gives "3" and "5" and a blank
// text gives an empty list.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> pieces;
    size_t start = 0;
    // A missing comma is clipped to the text's length, so the last piece needs no special case.
    // For "a,b" the start moves from 0 to 2 and then to 4, past the size of 3, which ends the
    // loop.
    while (start <= text.size()) {
        const size_t comma = std::min(text.find(',', start), text.size());
        if (std::string piece = trimmed(text.substr(start, comma - start)); !piece.empty())
            pieces.push_back(std::move(piece));
        start = comma + 1;
    }
    return pieces;
}

// The stored and sent form of a list, which splitList() reads back. An empty list gives "".
std::string joined(const std::vector<std::string>& pieces)
{
    std::string out;
    for (const auto& piece : pieces)
        out += (out.empty() ? "" : ",") + piece;
    return out;
}

// A plain value as text: texts as they are, whole numbers as digits, Booleans as "true"/"false".
std::string valueText(const json& value)
{
    if (value.is_string())
        return value.get<std::string>();
    if (value.is_number_integer())
        return std::to_string(value.get<long long>());
    if (value.is_boolean())
        return value.get<bool>() ? "true" : "false";
    // Fractions, null, arrays and objects end up here and so count as blank.
    return {};
}

std::string textOf(const json& object, const std::string& key)
{
    // The contains() test has to come first, since operator[] on a const object must not be used
    // with a missing key.
    return object.is_object() && object.contains(key) ? valueText(object[key]) : std::string();
}

// Reduces a yes/no text to "1" or "0". The comparison is case-sensitive, so "TRUE", like a blank
// or unknown text, becomes "0".
std::string flagText(const std::string& value)
{
    const std::string v = trimmed(value);
    return v == "1" || v == "true" ? "1" : "0";
}

// Looks up the title of an id in a master data list; an unknown id gives "".
std::string titleIn(const json& entries, const std::string& id)
{
    // An entry without an id reads as "" in the loop, so a blank id would otherwise match it and
    // pick up its title.
    if (id.empty())
        return {};
    for (const auto& entry : entries)
        if (entry.value("id", "") == id)
            return entry.value("value", "");
    return {};
}

// A numbered choice ("1" is the first case) and its title; "" for anything else.
template <size_t N> std::string choiceTitle(const std::array<const char*, N>& titles, const std::string& id)
{
    // The ids are compared as text, so "0", "01" and, with three titles, "4" match nothing.
    for (size_t i = 0; i < N; ++i)
        if (id == std::to_string(i + 1))
            return titles[i];
    return {};
}

// The local date as day-month-year, for example "05-03-2024": ten characters and the closing zero,
// which fit the buffer of 16.
std::string today()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char text[16];
    std::strftime(text, sizeof(text), "%d-%m-%Y", &tm);
    return text;
}

// Builds the frame common to the replies of this class. The message is repeated in "errormsg" only
// when the flag is false, and the extra keys are merged last, so they would replace a frame key of
// the same name.
EndpointReply envelope(int status, bool flag, const std::string& message, json extra = json::object())
{
    json body = {{"_resultflag", flag}, {"message", message}, {"errormsg", flag ? "" : message}};
    body.update(extra);
    return {status, std::move(body)};
}

// The status stays 200, so a caller has to look at "_resultflag" to tell a refusal from a success.
EndpointReply refusal(const std::string& message)
{
    return envelope(200, false, message);
}

EndpointReply unauthorized()
{
    return envelope(401, false, "Unauthorized access. Please login again.");
}

// A file name not yet taken among the grievance's files.
std::string uniqueName(const std::string& wanted, const std::vector<std::string>& taken)
{
    const auto isTaken = [&](const std::string& name) {
        return std::find(taken.begin(), taken.end(), name) != taken.end();
    };
    std::string name = wanted;
    // Each try puts the number before the wanted name, not before the previous try: "a.pdf" is
    // followed by "1_a.pdf" and then "2_a.pdf". The extension stays at the end, where
    // contentTypeFor() looks for it.
    for (int n = 1; isTaken(name); ++n)
        name = std::to_string(n) + "_" + wanted;
    return name;
}

// Renames where possible and falls back to copying, since a rename cannot cross file systems.
// After a copy the source is still in place. Errors come back as false, not as exceptions.
bool moveFile(const std::filesystem::path& from, const std::filesystem::path& to)
{
    std::error_code ec;
    std::filesystem::rename(from, to, ec);
    if (!ec)
        return true;
    std::filesystem::copy_file(from, to, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}
} // namespace

ComplaintEndpoints::ComplaintEndpoints(ComplaintStore& store, const UserStore& users, const MasterData& master,
                                       std::string passphrase)
    : store_(store), users_(users), master_(master), passphrase_(std::move(passphrase))
{
}

// An empty result means that the token belongs to no user; registration() and details() answer
// that with 401.
std::optional<std::string> ComplaintEndpoints::tokenUser(const std::string& bearerToken) const
{
    return users_.userForToken(bearerToken);
}

// Gives each upload a random folder name, so that parallel requests do not mix their files. It
// lies under the files root, where moveFile() can normally rename instead of copy, and the path is
// only composed here, not created.
std::filesystem::path ComplaintEndpoints::spoolFolder() const
{
    return store_.filesRoot() / ".incoming" / cipher::randomHex(8);
}

// "status" is the one Boolean that detailRecord() writes, so there is no text to encrypt.
bool ComplaintEndpoints::isEncryptedDetailKey(const std::string& key)
{
    // Every text, as in the list, so that the app never has to guess which ones are cipher text.
    return key != "status";
}

// The parts are simply strung together, so rootUrl has to end with a slash.
std::string ComplaintEndpoints::filesBaseUrl(const std::string& rootUrl, const std::string& folder)
{
    return rootUrl + "uploads/" + folder + "/";
}

// Starts from a copy of the stored record, so a key the request leaves out keeps its old value
// while a key sent blank clears it. The titles are then rebuilt from all ids, sent or stored. The
// values in plain must be strings, as registration() makes them, because value() throws on another
// type.
json ComplaintEndpoints::titledRecord(const json& plain, const json& current) const
{
    json record = current.is_object() ? current : json::object();
    const auto has = [&](const char* key) { return plain.contains(key); };
    const auto text = [&](const char* key) { return plain.value(key, std::string()); };
    // Reads from the record being built, not from the request, so the lookups below see ids just
    // written as well as those kept from an earlier save.
    const auto value = [&](const char* key) { return record.value(key, std::string()); };

    for (const std::string& key : kCopiedKeys)
        if (plain.contains(key))
            record[key] = plain.value(key, std::string());
    // The two dates arrive under other names than the ones they are stored and returned under.
    if (has("firdateandtime"))
        record["firdate"] = text("firdateandtime");
    if (has("datetimeofsanction"))
        record["sanctiondate"] = text("datetimeofsanction");
    for (const char* key : {"isRegisterFIR", "issanctionno", "placeofoffence"})
        if (has(key))
            record[key] = flagText(text(key));

    // Ids as sent; titles looked up in the master data, after every id is in.
    const std::array<std::pair<const char*, const char*>, 13> ids = {
        {{"grivienceRelatedfor", "grivienceRelatedforId"},
         {"loadGrivienceAs", "loadGrivienceAsId"},
         {"victimdoctype", "victimdoctypeId"},
         {"placeofissue", "placeofissueId"},
         {"victimcategory", "victimcategoryId"},
         {"nationality", "nationalityId"},
         {"victimstate", "victimStateId"},
         {"victimdistrict", "victimDistrictId"},
         {"victimtaluka", "victimTalukaId"},
         {"griviecenature", "griviecenatureId"},
         {"fir_victim_state", "placeofoffenceStatesId"},
         {"fir_district", "placeofoffenceDistrictId"},
         {"nearestpolicestation", "nearestpolicestationId"}}};
    // In the request a key such as "victimstate" holds an id; in the record the same name holds
    // the title. The id "12" is therefore moved to "victimStateId" here, and "victimstate" is
    // filled with the matching title below.
    for (const auto& [requestKey, idKey] : ids)
        if (has(requestKey))
            record[idKey] = trimmed(text(requestKey));

    record["grivienceRelatedfor"] = choiceTitle(kRelatedTo, value("grivienceRelatedforId"));
    record["loadGrivienceAs"] = choiceTitle(kLodgedAs, value("loadGrivienceAsId"));
    record["victimdoctype"] = titleIn(master_.list("documentlist"), value("victimdoctypeId"));
    record["placeofissue"] = titleIn(master_.states(), value("placeofissueId"));
    record["victimcategory"] = titleIn(master_.list("category"), value("victimcategoryId"));
    record["nationality"] = titleIn(master_.list("countrylist"), value("nationalityId"));
    record["victimstate"] = titleIn(master_.states(), value("victimStateId"));
    // Districts are searched only within their state, and talukas only within their district. If a
    // draft's state changes while its old district id stays, the district's title becomes ""
    // unless the new state lists that id too.
    record["victimdistrict"] = titleIn(master_.districts(value("victimStateId")), value("victimDistrictId"));
    record["victimtaluka"] = titleIn(master_.talukas(value("victimDistrictId")), value("victimTalukaId"));
    record["placeofoffenceStates"] = titleIn(master_.states(), value("placeofoffenceStatesId"));
    record["placeofoffenceDistrict"] =
        titleIn(master_.districts(value("placeofoffenceStatesId")), value("placeofoffenceDistrictId"));

    // A grievance can have several natures. "3, 5" is stored as "3,5", and the titles are joined
    // in the same order as the ids.
    std::vector<std::string> natureIds = splitList(value("griviecenatureId"));
    std::vector<std::string> natures;
    for (const auto& id : natureIds)
        natures.push_back(titleIn(master_.list("natureofgrivience"), id));
    record["griviecenatureId"] = joined(natureIds);
    record["griviecenature"] = joined(natures);

    // The station list was asked for the place of offence or the victim's address.
    std::string station;
    // The place of offence is tried first, and the victim's address only if the first list has no
    // title for the station's id. If neither has one, the title stays "".
    for (const auto& [state, district] : {std::pair{value("placeofoffenceStatesId"), value("placeofoffenceDistrictId")},
                                          std::pair{value("victimStateId"), value("victimDistrictId")}})
        if (station.empty())
            station = titleIn(master_.policeStations(state, district, ""), value("nearestpolicestationId"));
    record["nearestpolicestation"] = station;
    return record;
}

// Saves a new grievance or changes a draft. Whatever can be refused is checked before the first
// file is touched, so a refusal leaves the stored grievance and its documents as they were. After
// that, files are removed, new ones moved in and the store written last.
EndpointReply ComplaintEndpoints::registration(const RegistrationForm& form, const std::string& bearerToken)
{
    const auto fields = form.fields();
    const auto field = fields.find("grievance_data");
    if (field == fields.end() || trimmed(field->second).empty())
        return refusal("grievance_data is required");
    // With exceptions switched off, unreadable text gives a discarded value, which is not an
    // object either, so one test covers both cases.
    const json data = json::parse(field->second, nullptr, false);
    if (!data.is_object())
        return refusal("grievance_data is not valid JSON: it must be one JSON object");
    // The access_token arrives as plain text, because together with the passphrase it is needed to
    // decrypt the other fields.
    const std::string key = textOf(data, "access_token");
    if (trimmed(key).empty())
        return refusal("access_token is required");

    // Blank gives "", anything else must be cipher text under the request's key.
    const auto decrypted = [&](const json& item) -> std::optional<std::string> {
        const std::string cipherText = valueText(item);
        if (trimmed(cipherText).empty())
            return std::string();
        return cipher::decrypt(cipherText, key, passphrase_);
    };
    const auto user = tokenUser(bearerToken);
    // A missing or undecryptable user id gives no value and ends in 401, just like an id that
    // differs from the token's user.
    const auto claimed = data.contains("userid") ? decrypted(data["userid"]) : std::nullopt;
    if (!user || !claimed || trimmed(*claimed) != *user)
        return unauthorized();

    json plain = json::object();
    for (const auto& [name, item] : data.items()) {
        // Both have done their work by now and are kept out of the field values.
        if (name == "access_token" || name == "userid")
            continue;
        // Keys outside the encrypted set are taken as they came. Turning them into text here lets
        // a JSON true in "isdraft" pass the comparison below just like the text "true".
        if (!kEncryptedRequestKeys.count(name)) {
            plain[name] = valueText(item);
            continue;
        }
        // A blank field is accepted as "", but a single field that cannot be decrypted refuses the
        // whole request and names the field.
        const auto text = decrypted(item);
        if (!text)
            return refusal("Could not read " + name);
        plain[name] = *text;
    }
    const std::string isdraft = plain.value("isdraft", "");
    if (isdraft != "true" && isdraft != "false")
        return refusal("isdraft must be \"true\" or \"false\"");
    const bool submit = isdraft == "false";

    StoredComplaint complaint;
    // A filled id selects the update of a stored grievance; a missing or blank one starts a new
    // grievance.
    const bool existing = !trimmed(plain.value("id", "")).empty();
    if (existing) {
        auto found = store_.find(trimmed(plain.value("id", "")));
        // Another user's grievance gets the same answer as one that does not exist.
        if (!found || found->userId != *user)
            return refusal("No Record Found");
        // Only drafts can be changed; once submitted, a grievance is final for this endpoint.
        if (found->submitted)
            return refusal("This grievance has already been submitted and can no longer be changed");
        complaint = std::move(*found);
    } else {
        complaint.userId = *user;
        // storedFile() accepts only folder names of 32 hexadecimal digits, so a change to this
        // name has to keep that form.
        complaint.filesFolder = cipher::randomHex(16);
    }
    complaint.record = titledRecord(plain, complaint.record);
    // The titles are tested rather than the ids, so an unknown choice such as "4" is refused like
    // a missing one. A draft may leave both open.
    if (submit && (complaint.record.value("grivienceRelatedfor", "").empty() ||
                   complaint.record.value("loadGrivienceAs", "").empty()))
        return refusal("Please choose what the grievance relates to and as whom it is lodged");
    // All files are tested for size before any is tested for completeness, so an oversized
    // document is reported as such even when another one arrived incomplete.
    for (const auto& file : form.files())
        if (file.tooLarge)
            return refusal("The document " + file.filename + " is too large. Document should be less than 4.0 MB.");
    for (const auto& file : form.files())
        if (!file.complete)
            return envelope(500, false, "The document " + file.filename + " could not be stored, please try again");

    // Removed first, so that a file sent again under the same name is kept.
    const std::filesystem::path folder = store_.filesPath(complaint.filesFolder);
    for (const auto& name : splitList(plain.value("removeFiles", ""))) {
        // Only names listed for this grievance are deleted; any other name in the request is
        // skipped without an error.
        const auto it = std::find(complaint.files.begin(), complaint.files.end(), name);
        if (it == complaint.files.end())
            continue;
        complaint.files.erase(it);
        // The error is dropped on purpose of the list: a document already gone from the disk still
        // leaves the grievance's list.
        std::error_code ec;
        std::filesystem::remove(folder / name, ec);
    }
    for (const auto& file : form.files()) {
        // The list grows within this loop, so two uploads called "scan.pdf" in one request become
        // "scan.pdf" and "1_scan.pdf". A name is added only after its file has been moved, so the
        // list does not name a file that failed to arrive.
        const std::string name = uniqueName(ComplaintStore::safeFileName(file.filename), complaint.files);
        if (!moveFile(file.path, folder / name))
            return envelope(500, false, "The document " + file.filename + " could not be stored, please try again");
        complaint.files.push_back(name);
    }

    complaint.submitted = submit;
    complaint.grievanceStatus = submit ? "Pending" : "Draft";
    // Set at each save, so a draft submitted days later carries the date of its submission.
    complaint.lodgedOn = today();
    if (!(existing ? store_.update(complaint) : store_.insert(complaint))) {
        // The folder of a new grievance holds nothing but this request's files and can go as a
        // whole. An existing grievance still has earlier documents in its folder, so that one is
        // kept.
        if (!existing) {
            std::error_code ec;
            std::filesystem::remove_all(folder, ec);
        }
        return envelope(500, false, "Could not save the grievance, please try again");
    }
    const std::string message =
        submit ? "Your grievance has been registered successfully. Your complaint number is " + complaint.grievanceToken
               : "Your grievance has been saved as draft";
    // Sending this id back in a later request leads to the update of the same grievance.
    return envelope(200, true, message, {{"id", complaint.id}, {"grievancetoken", complaint.grievanceToken}});
}

// Fills every key of the fixed list first, with "" where the record has nothing, so that the reply
// has the same shape for a sparse draft and a full grievance. The assignments below must follow,
// because they replace these placeholders with values kept outside the record.
json ComplaintEndpoints::detailRecord(const StoredComplaint& complaint, const std::string& rootUrl)
{
    json out = json::object();
    for (const char* key : kDetailKeys)
        out[key] = complaint.record.is_object() ? complaint.record.value(key, std::string()) : std::string();
    out["id"] = complaint.id;
    out["userId"] = complaint.userId;
    out["grievancetoken"] = complaint.grievanceToken;
    out["status"] = complaint.submitted;
    out["files"] = joined(complaint.files);
    out["filesBaseUrl"] = filesBaseUrl(rootUrl, complaint.filesFolder);
    return out;
}

// Returns one grievance to its owner. The access_token of the request serves twice: to decrypt the
// id and to encrypt the texts of the reply.
EndpointReply ComplaintEndpoints::details(const json& body, const std::string& bearerToken,
                                          const std::string& rootUrl) const
{
    const auto user = tokenUser(bearerToken);
    if (!user)
        return unauthorized();
    const std::string key = textOf(body, "access_token");
    if (trimmed(key).empty())
        return refusal("access_token is required");
    const std::string cipherText = textOf(body, "id");
    // Keeps two failures apart: a blank id becomes "" and is later reported as missing, while an
    // id that cannot be decrypted gives no value and is reported as unreadable.
    const auto id =
        trimmed(cipherText).empty() ? std::optional<std::string>("") : cipher::decrypt(cipherText, key, passphrase_);
    if (!id)
        return refusal("Could not read id");
    if (trimmed(*id).empty())
        return refusal("Please provide the grievance id");
    const auto complaint = store_.find(trimmed(*id));
    if (!complaint || complaint->userId != *user)
        return refusal("No Record Found");

    json record = detailRecord(*complaint, rootUrl);
    // items() gives references into the record, so the assignment replaces each text in place. The
    // string test keeps get() from throwing on another type.
    for (auto& [name, item] : record.items())
        if (isEncryptedDetailKey(name) && item.is_string())
            item = cipher::encrypt(item.get<std::string>(), key, passphrase_);
    return envelope(200, true, "Grievance details found", {{"complantdetails", json::array({record})}});
}

// Finds the path of a document for download. A malformed name, an unknown folder, an unlisted file
// and a file missing on disk all give the same empty result.
std::optional<std::filesystem::path> ComplaintEndpoints::storedFile(const std::string& folder,
                                                                    const std::string& name) const
{
    // The form of both parts is checked before they are looked up or joined into a path.
    if (folder.size() != 32 || folder.find_first_not_of("0123456789abcdef") != std::string::npos ||
        !ComplaintStore::isSafeFileName(name))
        return std::nullopt;
    const auto complaint = store_.findByFilesFolder(folder);
    // Being on disk is not enough: the grievance must still list the file, so a document dropped
    // through removeFiles is no longer found even if its deletion failed.
    if (!complaint || std::find(complaint->files.begin(), complaint->files.end(), name) == complaint->files.end())
        return std::nullopt;
    const std::filesystem::path path = store_.filesRoot() / folder / name;
    std::error_code ec;
    // With an error code passed in, a missing or unreadable path gives false instead of an
    // exception.
    if (!std::filesystem::is_regular_file(path, ec))
        return std::nullopt;
    return path;
}

// Goes by the text after the last dot, in lower case: "scan.v2.PDF" gives "pdf". A name without a
// dot has an empty extension and gets the fallback type.
std::string ComplaintEndpoints::contentTypeFor(const std::string& name)
{
    const auto dot = name.find_last_of('.');
    std::string extension = dot == std::string::npos ? std::string() : name.substr(dot + 1);
    // The cast to unsigned char is needed because tolower() is undefined for negative values,
    // which bytes of non-ASCII names can have where char is signed.
    for (auto& c : extension)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    static const std::map<std::string, std::string> types = {
        {"pdf", "application/pdf"},
        {"png", "image/png"},
        {"jpg", "image/jpeg"},
        {"jpeg", "image/jpeg"},
        {"gif", "image/gif"},
        {"txt", "text/plain; charset=utf-8"},
        {"doc", "application/msword"},
        {"docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"}};
    const auto it = types.find(extension);
    // Anything else is offered as plain bytes, never as a page the viewer would run.
    return it == types.end() ? "application/octet-stream" : it->second;
}

} // namespace devservice
