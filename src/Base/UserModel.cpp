/*
 * Moves a user between a service reply, the object in memory and the stored form, which is split
 * into an archive and a separate token. One constructor reads both replies and archives, because
 * they share the keys in textFields, and archived() writes from the same table. Loading joins the
 * two stores, while saving and removing touch both, so a change to one path has to keep the
 * archive and the token in step.
 */
#include "Base/UserModel.h"

#include "Base/BannerPresenter.h"
#include "Base/Converters.h"
#include "Base/CredentialStore.h"
#include "Base/Localization.h"
#include "Base/UserDefaults.h"
#include "Base/UserPreferences.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

constexpr auto tokenKey = "token";

// The text fields shared by the reply and the archive, by their keys.
struct TextField {
    const char* key;
    QString UserModel::*member;
};
// A row added here is read from replies and written to the archive with no other change; changing
// a key makes archives already stored lose that field on loading. The token is left out so that
// archived() cannot write it.
constexpr TextField textFields[] = {
    {"first_name", &UserModel::firstname},
    {"middle_name", &UserModel::middlename},
    {"last_name", &UserModel::lastname},
    {"email", &UserModel::email},
    {"mobile", &UserModel::mobileNo},
    {"date_of_birth", &UserModel::date_of_birth},
    {"id", &UserModel::id},
};

Gender readGender(const QVariant& value)
{
    return genderFromText(anyToString(value)).value_or(Gender::male);
}

} // namespace

UserModel::UserModel(const QVariantMap& dict)
{
    for (const TextField& field : textFields)
        this->*field.member = anyToString(dict.value(field.key));
    gender = readGender(dict.value("gender"));
    token = anyToString(dict.value(tokenKey));
}

QByteArray UserModel::archived() const
{
    QJsonObject object;
    for (const TextField& field : textFields)
        object.insert(field.key, this->*field.member);
    object.insert("gender", rawValue(gender));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<UserModel> UserModel::fromArchive(const QByteArray& data, bool* hadToken)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    const QVariantMap dict = document.object().toVariantMap();
    // Tells whether the key is there, not whether it has text: an archive with an empty token also
    // counts and gets rewritten on loading.
    if (hadToken)
        *hadToken = dict.contains(tokenKey);
    return UserModel(dict);
}

UserModel UserModel::loadUserDetail()
{
    bool hadToken = false;
    std::optional<UserModel> stored = fromArchive(UserPreferences::dataForKey(userDetailKey), &hadToken);
    // Without a readable archive the credential store is not asked, so the empty user has no token
    // even if one is stored.
    if (!stored)
        return UserModel(QVariantMap());
    CredentialStore& store = CredentialStore::shared();
    QString token = store.token();
    if (hadToken) {
        // An archive from before the credential store: its token is used only
        // when the store holds none, and never stays on disk.
        if (token.isEmpty() && !stored->token.isEmpty()) {
            token = stored->token;
            // The token reaches the credential store before the archive is rewritten without it,
            // so a stop between the two steps leaves it in the archive for the next load.
            store.setToken(token);
        }
        // Rewritten even when the store already had a token. The new archive lacks the token key,
        // so the next load skips this branch.
        UserDefaults::standard().setKeyedValue(userDetailKey, stored->archived());
    }
    stored->token = token;
    return *stored;
}

void UserModel::saveUserDetail() const
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.setKeyedValue(userDetailKey, archived());
    CredentialStore::shared().setToken(token);
    defaults.synchronize();
}

void UserModel::removeUserDetail()
{
    UserDefaults& defaults = UserDefaults::standard();
    defaults.removeObject(userDetailKey);
    CredentialStore::shared().removeToken();
    defaults.synchronize();
}

bool UserModel::isProfileComplete()
{
    const UserModel user = loadUserDetail();
    // Stops at the first blank field, so one banner is shown however many are missing. The
    // pointers refer to the local user, which outlives the loop.
    for (const QString* value : {&user.firstname, &user.lastname, &user.email, &user.mobileNo}) {
        if (value->trimmed().isEmpty()) {
            BannerPresenter::show(BannerKind::validation,
                                  localizedString("Please complete your profile for Grievance Registration"));
            return false;
        }
    }
    return true;
}
